#pragma once

#include "content/audio/synth/StereoBuffer.h"

namespace synth
{

// Settings of the room reverb.
struct ReverbSettings
{
    float roomSize = 0.8f; // 0 small ... 1 large hall (feedback of the combs)
    float damping = 0.4f;  // how fast the highs die in the tail
    float wet = 0.25f;     // level of the reverberated sound added to the dry sound
    float width = 1.0f;    // stereo spread of the tail
};

// Adds a stereo room reverb (parallel combs into series all-passes, per channel with
// slightly different lengths) to the buffer, which grows by tailSeconds of ring-out.
void ApplyReverb(StereoBuffer& buffer, const ReverbSettings& settings, double tailSeconds);

// Adds a ping-pong echo: repeats alternate left and right, each feedback times quieter,
// and lose some treble each time like a tape echo.
void ApplyEcho(StereoBuffer& buffer, double delaySeconds, float feedback, float mix,
               double tailSeconds);

} // namespace synth
