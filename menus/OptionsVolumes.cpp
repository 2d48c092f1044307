/*
 * Ties two volume rows to the music and effect levels in gAudio, so that a click on a row's button
 * changes, applies, shows and saves its level through Step.
 */
#include "menus/OptionsVolumes.h"

#include "core/PlayerOptions.h"

namespace
{
constexpr const char* kMusicName = "Music Volume";
constexpr const char* kEffectsName = "Effects Volume";
} // namespace

void OptionsVolumes::SetUp(const float (&rowY)[2], int musicFullVolume)
{
    musicFullVolume_ = musicFullVolume;
    music.SetUp(kMusicName, rowY[0],
                [this](int step) { Step(&AudioState::musicLevel, step, music); });
    effects.SetUp(kEffectsName, rowY[1],
                  [this](int step) { Step(&AudioState::effectLevel, step, effects); });
}

void OptionsVolumes::Refresh()
{
    music.Show(gAudio.musicLevel);
    effects.Show(gAudio.effectLevel);
}

void OptionsVolumes::Draw()
{
    music.Draw();
    effects.Draw();
}

std::vector<Button*> OptionsVolumes::Buttons()
{
    return {&music.lowerButton, &music.raiseButton, &effects.lowerButton, &effects.raiseButton};
}

void OptionsVolumes::Step(int AudioState::*level, int step, VolumeStepper& stepper)
{
    const int stepped = gAudio.*level + step;
    const bool isMusic = level == &AudioState::musicLevel;
    // Both levels are set together, so the one not being stepped is passed with its current value.
    SetVolumeLevels(isMusic ? stepped : gAudio.musicLevel, isMusic ? gAudio.effectLevel : stepped,
                    musicFullVolume_);
    // Reads the level back instead of showing stepped, so the row displays what was actually
    // stored.
    stepper.Show(gAudio.*level);
    SaveOptions();
}
