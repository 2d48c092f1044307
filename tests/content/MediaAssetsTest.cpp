// Every image and sound under assets/ decodes, with sizes and lengths the game can use.

#include "AssetPaths.h"
#include "MediaDecoder.h"

#include "engine/NEImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace
{

// The limit is inclusive: an image exactly 4096 pixels wide or high still passes.
constexpr int kLargestTextureSide = 4096;
constexpr long kMixerRate = 44100;
constexpr float kSilentPeak = 0.01f;
// 882 frames are 20 ms at 44100 frames per second, so the window keeps that length only while
// kMixerRate stays the same. SeamSharpness needs at least 2 * 882 + 2 = 1766 frames and returns 0
// for a shorter sound.
constexpr std::size_t kSeamWindowFrames = 882; // 20 ms

// Length limits of a kind of sound, in seconds.
struct LengthRange
{
    const char* folder;
    double shortest;
    double longest;
};

constexpr LengthRange kLengths[] = {
    {"assets/audio/sfx", 0.02, 30.0},
    {"assets/audio/music", 20.0, 300.0},
};

// The sounds the game plays in a loop.
constexpr const char* kLoopingSounds[] = {
    "assets/audio/sfx/SFX_OceanWaves_Loop.ogg", "assets/audio/sfx/SFX_BoatWaves_Loop.ogg",
    "assets/audio/sfx/SFX_IslandAmb_Loop.ogg",  "assets/audio/sfx/SFX_Footsteps.ogg",
    "assets/audio/music/Music_MainMenu.ogg",    "assets/audio/music/Music_Overworld.ogg",
    "assets/audio/music/Music_Island.ogg",      "assets/audio/music/Music_Battle.ogg",
    "assets/audio/music/Music_GameOver.ogg",
};

} // namespace

TEST(ImageAssets, EveryPngDecodesToAUsableTexture)
{
    const std::vector<std::filesystem::path> images = FilesWithExtension("assets", ".png");
    // With an empty list the loop below would run no checks and the test would pass.
    ASSERT_FALSE(images.empty()) << "no images under assets/";
    for (const std::filesystem::path& path : images)
    {
        NEImage image;
        std::string error;
        // EXPECT lets the loop go on after a bad image, so one run reports every image that fails.
        // A failed load also leaves the size checks to run on whatever the image holds.
        EXPECT_TRUE(NEImageLoad(path.c_str(), &image, &error)) << path << ": " << error;
        EXPECT_GT(image.width, 0) << path;
        EXPECT_GT(image.height, 0) << path;
        EXPECT_LE(image.width, kLargestTextureSide) << path;
        EXPECT_LE(image.height, kLargestTextureSide) << path;
    }
}

TEST(AudioAssets, EveryOggDecodesToAnAudibleUnclippedSoundOfSensibleLength)
{
    for (const LengthRange& range : kLengths)
    {
        const std::vector<std::filesystem::path> sounds = FilesWithExtension(range.folder, ".ogg");
        ASSERT_FALSE(sounds.empty()) << "no sounds under " << range.folder;
        for (const std::filesystem::path& path : sounds)
        {
            const DecodedSound sound = DecodeOgg(path.string());
            // ASSERT ends the whole test at the first sound that does not decode, so later files
            // go unchecked in that run. The checks below need the decoded rate, channels and
            // samples.
            ASSERT_TRUE(sound.ok) << path << ": " << sound.error;
            EXPECT_EQ(sound.sampleRate, kMixerRate) << path;
            EXPECT_TRUE(sound.channels == 1 || sound.channels == 2) << path;
            EXPECT_GE(sound.Seconds(), range.shortest) << path;
            EXPECT_LE(sound.Seconds(), range.longest) << path;
            const float peak = sound.Peak();
            EXPECT_TRUE(std::isfinite(peak)) << path;
            EXPECT_GT(peak, kSilentPeak) << path << " is silent";
            // Float samples reach full scale at 1.0, and a peak of exactly 1.0 already counts as
            // clipping.
            EXPECT_LT(peak, 1.0f) << path << " clips";
        }
    }
}

TEST(AudioAssets, LoopingSoundsJoinWithoutAClick)
{
    for (const char* path : kLoopingSounds)
    {
        const DecodedSound sound = DecodeOgg(path);
        ASSERT_TRUE(sound.ok) << path << ": " << sound.error;
        // A ratio of 1 means the jump at the seam equals the largest step found near it, so the
        // loop point is no rougher than the sound itself.
        EXPECT_LE(SeamSharpness(sound, kSeamWindowFrames), 1.0) << path;
    }
}

TEST(AudioAssets, SeamSharpnessTellsASmoothLoopFromAClick)
{
    // A wave of whole periods loops smoothly; cutting it mid-swing leaves a jump.
    DecodedSound smooth;
    smooth.channels = 1;
    smooth.sampleRate = kMixerRate;
    smooth.samples.assign(1, std::vector<float>(44100));
    // One period is 44100 / 441 = 100 frames, so 44100 frames hold 441 whole periods. The last
    // sample is about 0.499 and the first 0.5, a jump of 0.001 against a largest step of about
    // 0.031.
    for (std::size_t i = 0; i < smooth.samples[0].size(); ++i)
    {
        smooth.samples[0][i] =
            static_cast<float>(0.5 * std::cos(2.0 * std::numbers::pi * 441.0 * i / 44100.0));
    }
    DecodedSound clicking = smooth;
    // Without the last 25 frames, a quarter period, the wave ends near -0.03 and restarts at 0.5.
    // That jump of about 0.53 is some 17 times the largest step.
    clicking.samples[0].resize(44100 - 25);
    EXPECT_LE(SeamSharpness(smooth, kSeamWindowFrames), 1.0);
    EXPECT_GT(SeamSharpness(clicking, kSeamWindowFrames), 1.0);
}
