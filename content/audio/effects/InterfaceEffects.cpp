#include "content/audio/effects/EffectParts.h"
#include "content/audio/effects/Effects.h"

#include "content/audio/synth/Mastering.h"

namespace effects
{

using namespace synth;

namespace
{

constexpr float kClickPeak = 0.5f;

} // namespace

StereoBuffer MakeButtonClick()
{
    // Two knocks a few milliseconds apart, like a wooden toggle snapping over.
    std::vector<float> click = Thud(620.0, 0.07, 11);
    AddAt(click, Blip(2100.0, 1700.0, 0.03), 0, 0.5f);
    AddAt(click, Thud(900.0, 0.05, 12), SecondsToFrames(0.012), 0.45f);
    StereoBuffer out;
    out.MixMono(0, click, 1.0f, 0.0f);
    FadeEdges(out, 0, SecondsToFrames(0.01));
    NormalizePeak(out, kClickPeak);
    return out;
}

} // namespace effects
