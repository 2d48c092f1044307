/*
 * Adds room reverb and a ping-pong echo to a stereo buffer in place. Both first lengthen the
 * buffer, so the sound has room to die away, then mix the delayed signal onto the dry one frame by
 * frame. The reverb feeds one mono input to two channel networks, each running parallel combs and
 * then all-passes in series. The echo passes its signal between two delay lines of equal length.
 */
#include "content/audio/synth/Reverb.h"

#include "content/audio/synth/OnePole.h"

#include <array>
#include <cstddef>
#include <vector>

namespace synth
{
namespace
{

// Delay lengths (in samples at 44.1 kHz) of the classic Schroeder-Moorer network.
constexpr std::array<std::size_t, 8> kCombLengths = {1116, 1188, 1277, 1356,
                                                     1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kAllPassLengths = {556, 441, 341, 225};
// Extra samples on each delay of the right channel, so its echoes fall at different times from the
// left's and the tail sounds wide.
constexpr std::size_t kStereoSpread = 23;
constexpr float kAllPassFeedback = 0.5f;
// Keeps the level down, since eight combs with feedback are added together.
constexpr float kInputGain = 0.015f;
constexpr float kEchoTreble = 3500.0f;

// A feedback comb with a low-pass in its loop (the damping of a real room).
class DampedComb
{
public:
    explicit DampedComb(std::size_t length) : line(length, 0.0f) {}

    float Process(float input, float feedback, float damping)
    {
        // Read before the slot is overwritten, so the value is as old as the line is long.
        const float output = line[index];
        // Damping 0 feeds the echo back unchanged; higher values take more treble from each round.
        filtered = output * (1.0f - damping) + filtered * damping;
        line[index] = input + filtered * feedback;
        index = (index + 1) % line.size();
        return output;
    }

private:
    std::vector<float> line;
    std::size_t index = 0;
    float filtered = 0.0f;
};

// A Schroeder all-pass that smears the comb echoes into a dense tail.
class AllPass
{
public:
    explicit AllPass(std::size_t length) : line(length, 0.0f) {}

    float Process(float input)
    {
        const float delayed = line[index];
        // The input is subtracted at once and its delayed copy follows, which spreads each echo in
        // time.
        const float output = delayed - input;
        line[index] = input + delayed * kAllPassFeedback;
        index = (index + 1) % line.size();
        return output;
    }

private:
    std::vector<float> line;
    std::size_t index = 0;
};

// One channel of the reverb network.
class ReverbChannel
{
public:
    explicit ReverbChannel(std::size_t spread)
    {
        for (std::size_t length : kCombLengths)
        {
            combs.emplace_back(length + spread);
        }
        for (std::size_t length : kAllPassLengths)
        {
            allPasses.emplace_back(length + spread);
        }
    }

    float Process(float input, float feedback, float damping)
    {
        float sum = 0.0f;
        for (DampedComb& comb : combs)
        {
            sum += comb.Process(input, feedback, damping);
        }
        for (AllPass& allPass : allPasses)
        {
            // Each all-pass takes the previous one's output, so the echoes multiply from stage to
            // stage.
            sum = allPass.Process(sum);
        }
        return sum;
    }

private:
    std::vector<DampedComb> combs;
    std::vector<AllPass> allPasses;
};

} // namespace

void ApplyReverb(StereoBuffer& buffer, const ReverbSettings& settings, double tailSeconds)
{
    buffer.Resize(buffer.Frames() + SecondsToFrames(tailSeconds));
    ReverbChannel leftRoom(0);
    ReverbChannel rightRoom(kStereoSpread);
    // A roomSize from 0 to 1 gives 0.7 to 0.98. The feedback has to stay below 1, or the combs
    // would never die away.
    const float feedback = 0.7f + 0.28f * settings.roomSize;
    // Width 1 keeps each network on its own side, and width 0 gives both sides the same equal mix.
    // At 0.5 the shares are 0.75 and 0.25 of wet.
    const float mainGain = settings.wet * (0.5f + 0.5f * settings.width);
    const float crossGain = settings.wet * (0.5f - 0.5f * settings.width);
    for (std::size_t i = 0; i < buffer.Frames(); ++i)
    {
        const float input = (buffer.left[i] + buffer.right[i]) * kInputGain;
        const float wetLeft = leftRoom.Process(input, feedback, settings.damping);
        const float wetRight = rightRoom.Process(input, feedback, settings.damping);
        buffer.left[i] += wetLeft * mainGain + wetRight * crossGain;
        buffer.right[i] += wetRight * mainGain + wetLeft * crossGain;
    }
}

void ApplyEcho(StereoBuffer& buffer, double delaySeconds, float feedback, float mix,
               double tailSeconds)
{
    buffer.Resize(buffer.Frames() + SecondsToFrames(tailSeconds));
    // The delay must come to at least one frame, because the slot is found with a modulo by it.
    const std::size_t delay = SecondsToFrames(delaySeconds);
    std::vector<float> toLeft(delay, 0.0f);
    std::vector<float> toRight(delay, 0.0f);
    OnePole leftTone(kEchoTreble);
    OnePole rightTone(kEchoTreble);
    for (std::size_t i = 0; i < buffer.Frames(); ++i)
    {
        const std::size_t slot = i % delay;
        // Both echoes are taken out before their slots are refilled below, so a stored value
        // returns exactly one delay later.
        const float echoLeft = toLeft[slot];
        const float echoRight = toRight[slot];
        const float mono = (buffer.left[i] + buffer.right[i]) * 0.5f;
        // Ping-pong: what comes out on the left is fed to the right next time round.
        toRight[slot] = leftTone.LowPass(mono + echoLeft * feedback);
        // The dry sound enters only the right line, so echoes alternate from there. With a 0.3 s
        // delay and feedback 0.5, they come right at 0.3 s, left at 0.6 s at half strength and
        // right at 0.9 s at a quarter, before mix and filtering. Each pass is low-passed again, so
        // later ones are duller.
        toLeft[slot] = rightTone.LowPass(echoRight * feedback);
        buffer.left[i] += echoLeft * mix;
        buffer.right[i] += echoRight * mix;
    }
}

} // namespace synth
