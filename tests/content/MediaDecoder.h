#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The outcome of decoding an Ogg Vorbis file completely.
struct DecodedSound
{
    bool ok = false;
    std::string error;
    int channels = 0;
    long sampleRate = 0;
    std::vector<std::vector<float>> samples; // one vector per channel

    // Length in seconds.
    double Seconds() const;
    // Largest absolute sample value over all channels.
    float Peak() const;
};

// Decodes an Ogg Vorbis file to float samples with libvorbisfile.
DecodedSound DecodeOgg(const std::string& path);

// How sharply a looping sound jumps where its end runs into its start: the jump from the
// last frame to the first one divided by the largest frame-to-frame step within `window`
// frames on either side of the seam (largest over the channels). Below 1 the seam is no
// sharper than the sound around it; a click shows as a value well above 1.
double SeamSharpness(const DecodedSound& sound, std::size_t window);
