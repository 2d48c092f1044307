#pragma once

#include "content/audio/synth/StereoBuffer.h"

#include <cstdint>
#include <string>

namespace synth
{

// Encoder quality (libvorbisenc's -0.1 ... 1 scale) used for all game sounds.
constexpr float kVorbisQuality = 0.4f;

// Higher quality for the looping ambiences: their quiet, deep noise is where the encoder's
// error is largest, and at the loop point that error shows as a step.
constexpr float kAmbienceQuality = 0.8f;

// Encodes the buffer as a stereo 44.1 kHz Ogg Vorbis file whose decoded length is exactly
// the buffer's. The stream serial number is fixed by the caller, and the encoder itself is
// deterministic, so the same buffer always gives the same bytes. Returns false (with a
// message on standard error) when the encoder cannot be set up or the file cannot be
// written.
bool WriteOggVorbis(const StereoBuffer& buffer, const std::string& path, std::uint32_t serial,
                    float quality = kVorbisQuality);

} // namespace synth
