#pragma once

#include "entity/Scene.h"
#include "entity/Sprite.h"
#include "entity/Text.h"
#include "gui/Button.h"
#include "gui/FocusNavigator.h"

#include <array>

struct MusicRecord;

// The victory screen after a won battle that was not a boss battle. The battle applies the
// rewards and fills the fields; this screen reports them and Continue returns to the scene
// where the battle began.
class CombatCompletionScene : public Scene
{
public:
    // A levelGains entry of a member that gained no level.
    static constexpr int kNoLevelGain = -1;
    static constexpr int kLineCount = 8;

    // Where Continue leads (not owned).
    Scene* returnScene = nullptr;
    int foodReward = 0;
    int hpReward = 0;
    int xpReward = 0;
    // Levels gained in the battle per party slot, kNoLevelGain for none.
    std::array<int, 4> levelGains = {kNoLevelGain, kNoLevelGain, kNoLevelGain, kNoLevelGain};
    // Phase of the background's pulsing.
    float pulseAngle = 0.0f;
    Sprite background;
    Sprite panel;
    Button continueButton;
    // The keyboard focus on Continue, which back presses as well.
    FocusNavigator focus;
    // The rewards, a blank line and one line per party slot, top to bottom.
    std::array<Text, kLineCount> lines;
    // The victory music, registered as "Victory".
    MusicRecord* victoryMusic = nullptr;

    // Called by the application at start-up: the pictures, the button, the lines, the music.
    void Load() override;
    // Called by the battle after every victory, once the fields are set: the line texts,
    // each centred on the panel.
    void Initialize() override;
    // Called by the main loop when the screen becomes current: the victory music, once, and
    // the focus on Continue.
    void Enter() override;
    // Called by the main loop every frame: the button and its focus, and the background's
    // pulse.
    void Update() override;
    // Called by the main loop after Update: background, panel, lines, the focus ring, the
    // button and the pointer.
    void Draw() override;

    // Continue's click handler: back to returnScene.
    void OnContinuePressed(Button* pressed);
};
