#pragma once

#include "content/audio/synth/StereoBuffer.h"

#include <cstddef>

namespace synth
{

// Peak level the finished sounds are normalised to: about -2 dBFS, leaving headroom for
// the small overshoots of lossy encoding.
constexpr float kMasterPeak = 0.8f;

// Largest absolute sample value in the buffer.
float PeakLevel(const StereoBuffer& buffer);

// Root-mean-square level over both channels.
float RmsLevel(const StereoBuffer& buffer);

// Scales the buffer to the given RMS level (silence is left alone).
void NormalizeRms(StereoBuffer& buffer, float rms);

// Scales the buffer so that its peak is exactly the given level (silence is left alone).
void NormalizePeak(StereoBuffer& buffer, float peak = kMasterPeak);

// Look-ahead peak limiter: the gain glides down over a millisecond and a half before a
// peak that would pass the threshold and recovers over releaseSeconds, so loud drum hits
// neither force the whole mix down nor click. No sample ends above the threshold.
void Limit(StereoBuffer& buffer, float threshold, double releaseSeconds);

// Folds everything after loopFrames back onto the start (reverb tails and notes that ring
// over the end continue at the beginning) and cuts the buffer to loopFrames, so the
// sound repeats without a seam.
void WrapTail(StereoBuffer& buffer, std::size_t loopFrames);

// For sounds without a musical grid (noise ambiences): the buffer holds loopFrames plus
// fadeFrames; its last fadeFrames are cross-faded (equal power) into its first ones and
// it is cut to loopFrames, so the last frame flows into the first.
void CrossfadeLoop(StereoBuffer& buffer, std::size_t loopFrames, std::size_t fadeFrames);

// Fades the first fadeFrames in and the last fadeFrames out (for one-shot sounds).
void FadeEdges(StereoBuffer& buffer, std::size_t fadeInFrames, std::size_t fadeOutFrames);

// Cuts trailing near-silence (below threshold), keeping a short fade at the end.
void TrimSilence(StereoBuffer& buffer, float threshold);

} // namespace synth
