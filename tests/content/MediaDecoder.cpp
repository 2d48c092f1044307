/*
 * Decodes an Ogg Vorbis file into one float vector per channel and measures the result. DecodeOgg
 * fills a DecodedSound block by block and sets ok only when it reaches the end of the stream, so
 * callers check ok before they trust the samples. Seconds, Peak and SeamSharpness then work on
 * those vectors alone and need no open file.
 */
#include "MediaDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>

namespace
{

constexpr int kReadFrames = 4096;

} // namespace

double DecodedSound::Seconds() const
{
    // The guard comes first because samples[0] needs a channel and the division needs a positive
    // rate. The length counts the frames of one channel, so stereo does not double it.
    return samples.empty() || sampleRate <= 0
               ? 0.0
               : static_cast<double>(samples[0].size()) / static_cast<double>(sampleRate);
}

float DecodedSound::Peak() const
{
    float peak = 0.0f;
    for (const std::vector<float>& channel : samples)
    {
        for (float sample : channel)
        {
            peak = std::max(peak, std::fabs(sample));
        }
    }
    return peak;
}

DecodedSound DecodeOgg(const std::string& path)
{
    DecodedSound result;
    OggVorbis_File file;
    // After a failed open there is nothing to release, so this path returns without ov_clear.
    if (ov_fopen(path.c_str(), &file) != 0)
    {
        result.error = "not an Ogg Vorbis file";
        return result;
    }
    const vorbis_info* info = ov_info(&file, -1);
    result.channels = info->channels;
    result.sampleRate = info->rate;
    result.samples.resize(static_cast<std::size_t>(info->channels));
    int section = 0;
    for (;;)
    {
        float** pcm = nullptr;
        // The library owns the buffers behind pcm and reuses them on the next call, so the samples
        // are copied out at once. A call may return fewer than kReadFrames frames; 0 marks the end
        // and a negative value an error.
        const long frames = ov_read_float(&file, &pcm, kReadFrames, &section);
        if (frames == 0)
        {
            result.ok = true;
            break;
        }
        if (frames < 0)
        {
            // ok stays false, while the frames decoded so far remain in the result. Leaving by
            // break still reaches ov_clear.
            result.error = "corrupt audio data";
            break;
        }
        for (int c = 0; c < result.channels; ++c)
        {
            result.samples[c].insert(result.samples[c].end(), pcm[c], pcm[c] + frames);
        }
    }
    ov_clear(&file);
    return result;
}

double SeamSharpness(const DecodedSound& sound, std::size_t window)
{
    double sharpest = 0.0;
    for (const std::vector<float>& channel : sound.samples)
    {
        const std::size_t frames = channel.size();
        if (frames < 2 * window + 2)
        {
            return 0.0;
        }
        float largestStep = 0.0f;
        for (std::size_t i = 1; i < window; ++i)
        {
            // The first line takes steps after the seam and the second mirrors them before it. At
            // i = 1 these are frames 0 to 1 and the last two frames.
            largestStep = std::max(largestStep, std::fabs(channel[i] - channel[i - 1]));
            largestStep =
                std::max(largestStep, std::fabs(channel[frames - i] - channel[frames - i - 1]));
        }
        const float jump = std::fabs(channel.front() - channel.back());
        // With no movement near the seam there is nothing to divide by, so a jump between two flat
        // stretches counts as infinitely sharp.
        if (largestStep > 0.0f)
        {
            sharpest = std::max(sharpest, static_cast<double>(jump / largestStep));
        }
        else if (jump > 0.0f)
        {
            return INFINITY; // a step out of silence back into silence
        }
    }
    return sharpest;
}
