#pragma once

#include "core/Audio.h"
#include "gui/Button.h"
#include "menus/VolumeStepper.h"

#include <vector>

// The music and effect volumes of an Options page, one row each. A step applies the volume
// at once and keeps it in the player's settings.
class OptionsVolumes
{
public:
    VolumeStepper music;
    VolumeStepper effects;

    // Sets up the rows at the tops rowY (music, then effects); the menu's music plays at
    // musicFullVolume at full volume while the page is open.
    void SetUp(const float (&rowY)[2], int musicFullVolume);
    // Shows the volumes' current values.
    void Refresh();
    // Called by the menu's Draw while the page is open: the volumes' lines.
    void Draw();
    // The four buttons, for the menu's page of options.
    std::vector<Button*> Buttons();

private:
    // Turns one of the player's volumes a step, applies and shows it and saves it.
    void Step(int AudioState::*level, int step, VolumeStepper& stepper);

    int musicFullVolume_ = 0;
};
