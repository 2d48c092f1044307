// Sound effects and music through the mixer, measured on SDL's disk audio driver: the
// mixed output is written to a raw file (16-bit stereo at 44100 Hz) that the tests read.

#include "core/Audio.h"
#include "core/GameApp.h"
#include "core/SoundRecord.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// About a quarter of the 16-bit range, so a tone at full volume stays clear of clipping.
constexpr int kToneAmplitude = 8000;
constexpr int kSampleRate = 44100;
// One mixer buffer in the output file: 2048 stereo frames of two bytes each.
constexpr std::size_t kBufferBytes = kAudioChunkSize * 4;
// Buffers skipped after a change (mixed before it, or still in the file's write buffer)
// and buffers measured after them.
constexpr std::size_t kSkipBuffers = 2;
// Three buffers hold about 60 periods of the 440 Hz tone, so the measured part surely contains its
// peak. Skipped and measured buffers together last about 0.23 s, less than the shortest tone the
// tests listen to (0.3 s).
constexpr std::size_t kMeasureBuffers = 3;
constexpr Uint32 kPollMs = 5;
// Ends a wait when the device stops producing output, so that a test fails instead of hanging.
constexpr Uint32 kTimeoutMs = 10000;

// Highest absolute sample value on each side; 0 means silence.
struct Peaks
{
    int left = 0;
    int right = 0;
};

// Writes the lowest byte first, as WAV files need, whatever the byte order of the machine. For
// example, 44100 (0xAC44) in four bytes becomes 44 AC 00 00.
void PutLE(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
    {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// Writes a 16-bit stereo 440 Hz tone as a WAV file.
void WriteTone(const fs::path& path, double seconds, int amplitude)
{
    // One frame is a left and a right sample of two bytes each. Two seconds give 88200 frames and
    // 352800 data bytes.
    const auto frames = static_cast<std::uint32_t>(seconds * kSampleRate);
    const std::uint32_t dataBytes = frames * 4;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 36 more header bytes, then the
    // samples.
    PutLE(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    // The format block in its fixed order: its size 16, format 1 (PCM), 2 channels, sample rate,
    // bytes per second, bytes per frame, bits per sample. A changed sample format must be carried
    // into the last three and into dataBytes.
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);
    PutLE(out, 2, 2);
    PutLE(out, kSampleRate, 4);
    PutLE(out, kSampleRate * 4, 4);
    PutLE(out, 4, 2);
    PutLE(out, 16, 2);
    out.write("data", 4);
    PutLE(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i)
    {
        // The phase is computed from the frame index instead of being summed up, so rounding
        // errors do not build up over a long tone.
        const double phase = 2.0 * M_PI * 440.0 * i / kSampleRate;
        const auto sample = static_cast<std::int16_t>(std::lround(amplitude * std::sin(phase)));
        // The same sample goes to both sides, so a difference between them in the output comes
        // from the mixer. The cast keeps the bit pattern of negative samples.
        PutLE(out, static_cast<std::uint16_t>(sample), 2);
        PutLE(out, static_cast<std::uint16_t>(sample), 2);
    }
}

// SetUp opens the game's audio on the disk driver, tests act through SoundRecord and the audio
// functions, and ListenNow measures what reaches the output file. The global gAudio and gGameApp
// are shared by all of this, so TearDown resets both for the next test.
class AudioTest : public ::testing::Test
{
protected:
    TempFolder folder;
    // Initialized from folder, so it must stay declared after it.
    fs::path dir = folder.Path();
    fs::path output;
    fs::path tone;
    fs::path longTone;
    GameApp app;

    void SetUp() override
    {
        output = dir / "mix.raw";
        tone = dir / "tone.wav";
        longTone = dir / "long.wav";
        WriteTone(tone, 0.3, kToneAmplitude);
        WriteTone(longTone, 2.0, kToneAmplitude);
        // SDL reads both variables while the audio device is opened, so they must be set before
        // AudioOpen.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        gGameApp = &app;
        AudioOpen();
        // Mix_QuerySpec returns 0 while no device is open. A failure here skips the test body, but
        // TearDown still runs.
        ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << Mix_GetError();
        // The mixer marks a pause with the current tick count, which is still 0 right
        // after start-up; let the device run its first buffer first.
        WaitForOutput(kBufferBytes);
    }

    void TearDown() override
    {
        // Samples and music are freed while the mixer is still open; closing comes after.
        AudioFreeAll();
        AudioClose();
        // Puts master volume, tables and channel lists back to their defaults, which the next test
        // counts on.
        gAudio = AudioState{};
        gGameApp = nullptr;
    }

    // file_size throws for a missing file, and the driver may not have created it yet.
    std::size_t OutputSize() const { return fs::exists(output) ? fs::file_size(output) : 0; }

    // Peak level of each stereo side in the output from byte offset `from` to its end.
    Peaks PeaksSince(std::size_t from) const
    {
        std::ifstream in(output, std::ios::binary);
        // Rounds down to the start of a four-byte frame, for example 8195 to 8192. From any other
        // offset the sides or the bytes of a sample would be mixed up.
        in.seekg(static_cast<std::streamoff>(from & ~std::size_t{3}));
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        Peaks peaks;
        // Skips an incomplete frame at the end, since the driver may still be writing.
        for (std::size_t i = 0; i + 3 < bytes.size(); i += 4)
        {
            auto read = [&](std::size_t at)
            {
                const auto lo = static_cast<unsigned char>(bytes[at]);
                const auto hi = static_cast<unsigned char>(bytes[at + 1]);
                // The cast to 16 bits brings back the sign: bytes C0 E0 give 57536, which becomes
                // -8000 and then 8000. The absolute value is taken as int, so -32768 does not
                // overflow.
                return std::abs(static_cast<int>(static_cast<std::int16_t>(lo | (hi << 8))));
            };
            peaks.left = std::max(peaks.left, read(i));
            peaks.right = std::max(peaks.right, read(i + 2));
        }
        return peaks;
    }

    // Waits until the output file holds at least `size` bytes (or a generous timeout).
    void WaitForOutput(std::size_t size) const
    {
        for (Uint32 waited = 0; OutputSize() < size && waited < kTimeoutMs; waited += kPollMs)
        {
            SDL_Delay(kPollMs);
        }
    }

    // Peaks of what the mixer produces from now on, past the buffers mixed before.
    Peaks ListenNow()
    {
        // With 81920 bytes written and buffers of 8192, the mark is 98304 and the wait lasts until
        // 122880. The sound must play on through that time to be measured.
        const std::size_t mark = OutputSize() + kSkipBuffers * kBufferBytes;
        WaitForOutput(mark + kMeasureBuffers * kBufferBytes);
        return PeaksSince(mark);
    }

    // Waits until a channel has stopped mixing.
    static void WaitUntilFinished(int channel)
    {
        // Mix_Playing also counts paused and looping channels, so on those this runs into the
        // timeout.
        for (Uint32 waited = 0; Mix_Playing(channel) && waited < kTimeoutMs; waited += kPollMs)
        {
            SDL_Delay(kPollMs);
        }
    }
};

TEST_F(AudioTest, PlayedSampleIsAudibleOnBothSides)
{
    SoundRecord record;
    ASSERT_TRUE(record.Load(tone.string()));
    EXPECT_TRUE(record.loaded);
    // The sample belongs to the shared table, not to this record.
    EXPECT_FALSE(record.owned);
    const int channel = record.Play(0);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(record.channels, std::vector<int>{channel});
    const Peaks peaks = ListenNow();
    // The tolerance is 160, two percent of the amplitude; the other volume tests use it too.
    EXPECT_NEAR(peaks.left, kToneAmplitude, kToneAmplitude / 50);
    EXPECT_NEAR(peaks.right, kToneAmplitude, kToneAmplitude / 50);
}

// The baseline for the other tests: without a sound the output is exactly zero.
TEST_F(AudioTest, SilenceWhileNothingPlays)
{
    const Peaks peaks = ListenNow();
    EXPECT_EQ(peaks.left, 0);
    EXPECT_EQ(peaks.right, 0);
}

TEST_F(AudioTest, MutingSilencesRunningLoopAndUnmutingRestoresFullVolume)
{
    SoundRecord loop;
    ASSERT_TRUE(loop.Load(tone.string()));
    loop.SetVolume(64);
    const int channel = loop.Play(SoundRecord::kLoopForever);
    ASSERT_GE(channel, 0);
    // Mix_Volume with -1 only asks for the volume. 64 of 128 halves the tone to a peak of 4000.
    EXPECT_EQ(Mix_Volume(channel, -1), 64);
    EXPECT_NEAR(ListenNow().left, kToneAmplitude / 2, kToneAmplitude / 50);

    SetSoundMuted(true);
    EXPECT_TRUE(app.muted);
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), kMusicVolumeMuted);
    EXPECT_EQ(ListenNow().left, 0);

    SetSoundMuted(false);
    EXPECT_FALSE(app.muted);
    // Unmuting gives the full 128, not the 64 set before muting, so the peak below is 8000.
    EXPECT_EQ(Mix_Volume(channel, -1), 128);
    EXPECT_EQ(Mix_VolumeMusic(-1), kMusicVolumeNormal);
    EXPECT_NEAR(ListenNow().left, kToneAmplitude, kToneAmplitude / 50);
}

// Play still returns a channel while muted; the loop runs at volume 0 instead of being refused.
TEST_F(AudioTest, LoopStartedWhileMutedIsSilent)
{
    SetSoundMuted(true);
    SoundRecord loop;
    ASSERT_TRUE(loop.Load(tone.string()));
    const int channel = loop.Play(SoundRecord::kLoopForever);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
    EXPECT_EQ(ListenNow().left, 0);
}

TEST_F(AudioTest, RecordsLoadingOnePathShareOneSampleThatOutlivesRelease)
{
    SoundRecord first;
    SoundRecord second;
    ASSERT_TRUE(first.Load(tone.string()));
    ASSERT_TRUE(second.Load(tone.string()));
    EXPECT_EQ(first.chunk, second.chunk);
    EXPECT_EQ(gAudio.soundTable.size(), 1u);
    // The table is keyed by the hash of the path, which is how the second Load finds the first
    // one's sample.
    EXPECT_EQ(gAudio.soundTable.at(HashSoundPath(tone.string())), first.chunk);

    // Release clears only the record's own pointer. The table keeps the sample, so second can
    // still play it.
    first.Release();
    EXPECT_EQ(first.chunk, nullptr);
    EXPECT_EQ(gAudio.soundTable.size(), 1u);
    ASSERT_GE(second.Play(0), 0);
    EXPECT_GT(ListenNow().left, kToneAmplitude / 2);
}

// Panning lowers only the side turned away from: 0.5 leaves the right side full and gives the left
// 8000 * 127 / 255 = 3984. The multiplication must come first, since 127 / 255 is 0 in integers.
TEST_F(AudioTest, PanningSetsSideGains)
{
    struct Case
    {
        double pan;
        int left;
        int right;
    };
    // Mix_SetPanning scales each side by gain / 255.
    const Case cases[] = {{0.5, kToneAmplitude * 127 / 255, kToneAmplitude},
                          {-1.0, kToneAmplitude, 0},
                          {1.0, 0, kToneAmplitude}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pan);
        SoundRecord record;
        ASSERT_TRUE(record.Load(longTone.string()));
        record.pan = c.pan;
        ASSERT_GE(record.Play(0), 0);
        const Peaks peaks = ListenNow();
        EXPECT_NEAR(peaks.left, c.left, kToneAmplitude / 50);
        EXPECT_NEAR(peaks.right, c.right, kToneAmplitude / 50);
        // Stops the long tone, which would otherwise be mixed into the next case.
        record.Stop();
    }
}

TEST_F(AudioTest, MasterVolumeScalesNewChannels)
{
    SetMasterVolume(0.5);
    SoundRecord record;
    ASSERT_TRUE(record.Load(longTone.string()));
    const int channel = record.Play(0);
    ASSERT_GE(channel, 0);
    // 128 * 0.5 = 64.
    EXPECT_EQ(Mix_Volume(channel, -1), 64);
    EXPECT_NEAR(ListenNow().left, kToneAmplitude / 2, kToneAmplitude / 50);
}

// The record's own volume is kept apart from the master volume. 100 at master 0.5 gives 50 and 80
// gives 40, and raising the master again brings back the full 100, so scaling does not pile up.
TEST_F(AudioTest, MasterVolumeClampsAndRescalesPlayingChannels)
{
    SoundRecord record;
    ASSERT_TRUE(record.Load(longTone.string()));
    record.SetVolume(100);
    const int channel = record.Play(SoundRecord::kLoopForever);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_Volume(channel, -1), 100);

    SetMasterVolume(0.5);
    EXPECT_EQ(Mix_Volume(channel, -1), 50);
    // A loop whose loudness its scene sets anew every frame stays at the master volume.
    record.SetVolume(80);
    EXPECT_EQ(Mix_Volume(channel, -1), 40);
    record.SetVolume(100);
    // Values outside 0 to 1 are clamped: 2.0 acts as 1.0, and -3.0 below as 0.0.
    SetMasterVolume(2.0);
    EXPECT_DOUBLE_EQ(gAudio.masterVolume, 1.0);
    EXPECT_EQ(Mix_Volume(channel, -1), 100);
    SetMasterVolume(-3.0);
    EXPECT_DOUBLE_EQ(gAudio.masterVolume, 0.0);
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
}

// Changing the master volume also drops channels that have ended from the active list, so it does
// not keep stale numbers.
TEST_F(AudioTest, MasterVolumeForgetsFinishedChannels)
{
    SoundRecord record;
    ASSERT_TRUE(record.Load(tone.string()));
    const int channel = record.Play(0);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(gAudio.activeChannels, std::vector<int>{channel});
    WaitUntilFinished(channel);
    SetMasterVolume(0.5);
    EXPECT_TRUE(gAudio.activeChannels.empty());
}

TEST_F(AudioTest, ReusedChannelIsRescaledOnce)
{
    // With a single channel the loop has to take over channel 0 after the short sound.
    Mix_AllocateChannels(1);
    SoundRecord shortSound;
    SoundRecord loop;
    ASSERT_TRUE(shortSound.Load(tone.string()));
    ASSERT_TRUE(loop.Load(longTone.string()));
    ASSERT_EQ(shortSound.Play(0), 0);
    WaitUntilFinished(0);
    ASSERT_EQ(loop.Play(SoundRecord::kLoopForever), 0);
    // Channel 0 must be listed once although two sounds used it. 128 * 0.5 gives 64; scaling it a
    // second time would give 32.
    EXPECT_EQ(gAudio.activeChannels, std::vector<int>{0});
    SetMasterVolume(0.5);
    EXPECT_EQ(Mix_Volume(0, -1), 64);
}

TEST_F(AudioTest, PlayWithoutFreeChannelKeepsNoChannel)
{
    Mix_AllocateChannels(1);
    SoundRecord busy;
    SoundRecord other;
    ASSERT_TRUE(busy.Load(longTone.string()));
    ASSERT_TRUE(other.Load(tone.string()));
    ASSERT_EQ(busy.Play(SoundRecord::kLoopForever), 0);
    // The only channel is taken, so Play returns -1, and that -1 must not end up in either channel
    // list.
    EXPECT_EQ(other.Play(0), -1);
    EXPECT_TRUE(other.channels.empty());
    EXPECT_EQ(gAudio.activeChannels, std::vector<int>{0});
}

TEST_F(AudioTest, PauseWithNothingPlayingOnlySetsFlag)
{
    SoundRecord idle;
    ASSERT_TRUE(idle.Load(tone.string()));
    SoundRecord other;
    ASSERT_TRUE(other.Load(longTone.string()));
    const int channel = other.Play(0);
    ASSERT_GE(channel, 0);

    // SDL_mixer takes channel -1 to mean all channels, so pausing a record without channels must
    // not reach the mixer that way. The other record's channel shows whether it did.
    idle.Pause();
    EXPECT_TRUE(idle.paused);
    EXPECT_TRUE(idle.channels.empty());
    EXPECT_EQ(Mix_Paused(channel), 0);
    idle.Resume();
    EXPECT_FALSE(idle.paused);
}

TEST_F(AudioTest, PauseAndResumeTouchOnlyOwnChannels)
{
    SoundRecord first;
    SoundRecord second;
    ASSERT_TRUE(first.Load(longTone.string()));
    ASSERT_TRUE(second.Load(tone.string()));
    const int a = first.Play(SoundRecord::kLoopForever);
    const int b = second.Play(SoundRecord::kLoopForever);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);

    first.Pause();
    EXPECT_EQ(Mix_Paused(a), 1);
    EXPECT_EQ(Mix_Paused(b), 0);
    // A paused channel still counts as playing, so pruning must keep it or Resume could not find
    // it.
    first.PruneChannels();
    EXPECT_EQ(first.channels, std::vector<int>{a});
    first.Resume();
    EXPECT_EQ(Mix_Paused(a), 0);

    first.Stop();
    EXPECT_TRUE(first.channels.empty());
    EXPECT_EQ(Mix_Playing(a), 0);
    EXPECT_EQ(Mix_Playing(b), 1);
}

// Channel 0 passes from first to second once the short sound ends. Stop must notice that the
// channel now plays another sample, because the number alone would make it halt the wrong sound.
TEST_F(AudioTest, StopLeavesChannelTakenOverByAnotherSample)
{
    Mix_AllocateChannels(1);
    SoundRecord first;
    SoundRecord second;
    ASSERT_TRUE(first.Load(tone.string()));
    ASSERT_TRUE(second.Load(longTone.string()));
    ASSERT_EQ(first.Play(0), 0);
    WaitUntilFinished(0);
    ASSERT_EQ(second.Play(SoundRecord::kLoopForever), 0);
    first.Stop();
    EXPECT_EQ(Mix_Playing(0), 1);
}

TEST_F(AudioTest, MissingFileIsReportedOnceAndPlaysNothing)
{
    const std::string missing = (dir / "nothing.ogg").string();
    SoundRecord record;
    SoundRecord again;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(record.Load(missing));
    // The second request for the same path fails as well but prints nothing more.
    EXPECT_FALSE(again.Load(missing));
    const std::string printed = testing::internal::GetCapturedStdout();
    // One line, on the terminal and in the log, however often the path is asked for.
    EXPECT_EQ(printed.rfind("Error loading sound " + missing + ": ", 0), 0u) << printed;
    // The only line feed is the last character, so exactly one line was printed.
    EXPECT_EQ(printed.find('\n'), printed.size() - 1) << printed;
    EXPECT_EQ(app.logBuffer, "WARNING: " + printed) << app.logBuffer;
    EXPECT_FALSE(record.loaded);
    EXPECT_EQ(record.Play(0), -1);
    // A failed load leaves no entry in the sample table.
    EXPECT_TRUE(gAudio.soundTable.empty());
    // Another path is still tried.
    SoundRecord present;
    EXPECT_TRUE(present.Load(tone.string()));
}

TEST_F(AudioTest, MusicRegisteredTwiceUnderOneNameKeepsFirstTrack)
{
    const fs::path other = dir / "other.wav";
    WriteTone(other, 0.5, kToneAmplitude / 2);
    MusicRecord* first = RegisterMusic(longTone.string(), "Theme");
    ASSERT_NE(first, nullptr);
    // The name decides, not the file: a different path under a known name returns the existing
    // record.
    EXPECT_EQ(RegisterMusic(other.string(), "Theme"), first);
    EXPECT_EQ(gAudio.musicTable.size(), 1u);

    // An empty path, an empty name or a missing file gives null, and a failed track leaves its
    // name free.
    EXPECT_EQ(RegisterMusic("", "Empty"), nullptr);
    EXPECT_EQ(RegisterMusic(other.string(), ""), nullptr);
    EXPECT_EQ(RegisterMusic((dir / "missing.ogg").string(), "Missing"), nullptr);
    EXPECT_EQ(gAudio.musicTable.count("Missing"), 0u);
}

TEST_F(AudioTest, SceneMusicStartsOnlyWhenNotCurrent)
{
    MusicRecord* theme = RegisterMusic(longTone.string(), "Theme");
    ASSERT_NE(theme, nullptr);
    // The peak check below needs the music at full volume.
    SetMusicVolume(kMixerMaxVolume);
    PlayMusic(theme);
    EXPECT_EQ(gAudio.currentMusic, theme);
    EXPECT_GT(ListenNow().left, kToneAmplitude / 2);

    // Halting the mixer directly leaves currentMusic at theme, so PlayMusic takes it as already
    // current and starts nothing. RestartMusic starts it regardless.
    Mix_HaltMusic();
    PlayMusic(theme);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    RestartMusic(theme, 0);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(AudioTest, FreeAllEmptiesTables)
{
    SoundRecord record;
    ASSERT_TRUE(record.Load(tone.string()));
    ASSERT_NE(RegisterMusic(longTone.string(), "Theme"), nullptr);
    // The table owns the record; currentMusic only points to it, so AudioFreeAll must clear that
    // pointer too.
    PlayMusic(gAudio.musicTable.at("Theme").get());
    AudioFreeAll();
    EXPECT_TRUE(gAudio.soundTable.empty());
    EXPECT_TRUE(gAudio.musicTable.empty());
    EXPECT_EQ(gAudio.currentMusic, nullptr);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// Start-up with no sound device to open: SDL is pointed at an audio driver that does not exist.
class NoSoundDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stays set in the process after the test; AudioTest overwrites it in its own SetUp.
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        gGameApp = &app;
    }

    void TearDown() override
    {
        // Both calls run here although no device was opened, so they have to cope with that.
        AudioFreeAll();
        AudioClose();
        gAudio = AudioState{};
        gGameApp = nullptr;
    }

    TempFolder folder;
    GameApp app;
};

TEST_F(NoSoundDeviceTest, OneLineSaysWhyAndEverySoundStaysQuiet)
{
    testing::internal::CaptureStdout();
    EXPECT_FALSE(AudioOpen());
    const std::string opening = testing::internal::GetCapturedStdout();
    EXPECT_EQ(opening.rfind("No sound device could be opened (", 0), 0u) << opening;
    // The driver's name in the message shows that SDL's reason is passed on.
    EXPECT_NE(opening.find("no-such-driver"), std::string::npos) << "says why: " << opening;
    EXPECT_NE(opening.find("the game runs without sound"), std::string::npos) << opening;
    EXPECT_EQ(opening.find('\n'), opening.size() - 1) << "one line: " << opening;
    EXPECT_EQ(app.logBuffer, "WARNING: " + opening);

    // Samples, music and playing them: nothing is tried, nothing more is said.
    const std::string tone = folder.File("tone.wav");
    WriteTone(tone, 0.1, kToneAmplitude);
    testing::internal::CaptureStdout();
    // Repeated attempts on a file that exists: loading fails because there is no device, and
    // repeating it must not repeat the warning.
    for (int click = 0; click < 3; ++click)
    {
        SoundRecord record;
        EXPECT_FALSE(record.Load(tone));
        EXPECT_EQ(record.Play(0), -1);
    }
    EXPECT_EQ(RegisterMusic(tone, "Theme"), nullptr);
    // Null is what RegisterMusic has just returned, so callers may pass it on without a check.
    PlayMusic(nullptr);
    SetSoundMuted(true);
    SetSoundMuted(false);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // The log still holds only the opening warning.
    EXPECT_EQ(app.logBuffer, "WARNING: " + opening);
}

// FNV-1a starts from 2166136261 and, for each byte, first XORs it in and then multiplies by
// 16777619, keeping 32 bits. With no bytes the start value comes back unchanged. The fixed values
// would reveal a swapped order of the two steps.
TEST(SoundPathHash, IsFnv1a)
{
    EXPECT_EQ(HashSoundPath(""), 2166136261u);
    EXPECT_EQ(HashSoundPath("a"), 0xE40C292Cu);
    EXPECT_EQ(HashSoundPath("foobar"), 0xBF9CF968u);
    EXPECT_NE(HashSoundPath("assets/a.ogg"), HashSoundPath("assets/b.ogg"));
}
} // namespace
