#pragma once

#include "content/audio/synth/StereoBuffer.h"

#include <cstdint>
#include <string>

namespace synth
{

// Encoder quality (libvorbisenc's -0.1 ... 1 scale) used for all game sounds.
constexpr float kVorbisQuality = 0.4f;

// What the encoder is told follows the last frame.
enum class Ending
{
    Once, // a sound that plays once
    Loop, // a sound that repeats: its start follows its end
};

// Encodes the buffer as a stereo 44.1 kHz Ogg Vorbis file. The stream serial number is
// fixed by the caller, and the encoder itself is deterministic, so the same buffer always
// gives the same bytes. The encoder is fed a little more than the buffer (silence, or for a
// loop the buffer's start again) and the stream's final position cuts the decoded sound to
// exactly the buffer's length: the last frames are then coded as faithfully as the rest,
// which keeps loop seams clean. Returns false (with a message on standard error) when the
// encoder cannot be set up or the file cannot be written.
bool WriteOggVorbis(const StereoBuffer& buffer, Ending ending, const std::string& path,
                    std::uint32_t serial, float quality = kVorbisQuality);

} // namespace synth
