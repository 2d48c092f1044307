/*
 * Reports the outcome of a won battle and waits for Continue. Load prepares the parts that stay
 * the same, and Initialize turns the reward fields, which must be set beforehand, into line texts.
 * Enter sets the focus and music, after which Update moves the pulse and Draw paints the result.
 * Pressing Continue only requests returnScene; nothing here switches scenes directly.
 */
#include "combat/CombatCompletionScene.h"

#include "combat/BattleButtonPlaces.h"
#include "core/Audio.h"
#include "core/GameClock.h"
#include "core/GameConstants.h"
#include "core/SceneSwitch.h"
#include "core/WorldView.h"
#include "engine/NEGraphics.h"
#include "entity/GameState.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
constexpr const char* kBackgroundPath = "assets/graphics/backgrounds/Background_Victory.png";
constexpr const char* kPanelPath = "assets/graphics/sprites/gui/GUI_Background.png";
constexpr const char* kMusicPath = "assets/audio/music/Music_Victory.ogg";
constexpr const char* kMusicName = "Victory";

constexpr float kPanelWidth = 512.0f;
constexpr float kPanelHeight = 900.0f;
constexpr float kPanelOpacity = 0.35f;
// Holds only until the first Update, which overwrites the alpha with the pulse.
constexpr float kBackgroundOpacity = 0.3f;

constexpr int kButtonFontSize = 24;
constexpr Color kButtonTint = {1.0f, 0.0f, 0.0f, 1.0f};

constexpr int kLineFontSize = 24;
constexpr float kFirstLineY = 240.0f;
constexpr float kLineStep = 32.0f;
// The member lines follow the three reward lines and the blank one.
constexpr int kFirstMemberLine = 4;

// The pulse: phase per second, and the opacity's middle and swing.
constexpr float kPulseRate = 0.75f;
// With a swing of 0.25 the opacity stays between 0.5 and 1.0; at 0.75 radians per second a full
// cycle takes about 8.4 seconds.
constexpr float kPulseMiddle = 0.75f;
constexpr float kPulseSwing = 0.25f;
} // namespace

void CombatCompletionScene::Load()
{
    background.SetTexture(kBackgroundPath);
    background.width = kViewWidth;
    background.height = kViewHeight;
    background.offset = {kViewCentreX, kViewCentreY};
    panel.SetTexture(kPanelPath);
    panel.width = kPanelWidth;
    panel.height = kPanelHeight;
    panel.offset = {kViewCentreX, kViewCentreY};
    panel.tint.a = kPanelOpacity;
    continueButton.Setup(kInterfaceFont, kButtonFontSize);
    continueButton.SetWidth(kContinueWidth);
    continueButton.SetHeight(kContinueHeight);
    continueButton.SetText("Continue");
    continueButton.SetTint(kButtonTint.r, kButtonTint.g, kButtonTint.b, kButtonTint.a);
    continueButton.position = {kContinueX, kContinueY};
    // The handler keeps this pointer, so the scene must stay at the same address after Load.
    continueButton.onClick = [this](Button* clicked) { OnContinuePressed(clicked); };
    for (int i = 0; i < kLineCount; ++i)
    {
        lines[i].SetFont(kLineFontSize, true, false, kInterfaceFont);
        lines[i].offset = {kViewCentreX, kFirstLineY + kLineStep * static_cast<float>(i)};
    }
    background.tint.a = kBackgroundOpacity;
    victoryMusic = RegisterMusic(kMusicPath, kMusicName);
}

void CombatCompletionScene::Initialize()
{
    // The button may be waiting in pendingAdds without a scene yet, so both places are checked; a
    // second Initialize must not add it twice.
    const bool queued =
        std::find(pendingAdds.begin(), pendingAdds.end(), &continueButton) != pendingAdds.end();
    if (continueButton.scene == nullptr && !queued)
    {
        AddEntity(&continueButton);
    }
    lines[0].text = "Your hunger has replenished by " + std::to_string(foodReward) + " pts!";
    lines[1].text = "Your party's HP has replenished by " + std::to_string(hpReward) + " pts!";
    lines[2].text = "Your party has earned " + std::to_string(xpReward) + " XP!";
    lines[3].text.clear();
    for (size_t j = 0; j < levelGains.size(); ++j)
    {
        // Slot 0 writes lines[4] and slot 3 writes lines[7], the last of the eight, so a larger
        // levelGains needs a larger kLineCount.
        Text& line = lines[kFirstMemberLine + j];
        line.text.clear();
        // kNoLevelGain is -1 and fails this test, which leaves the line blank, as does a slot
        // beyond the party's size.
        if (levelGains[j] >= 0 && j < gGameState.party.size())
        {
            line.text = gGameState.party[j].name + " has leveled up by " +
                        std::to_string(levelGains[j]) + "!";
        }
    }
    // Each line stands centred on the panel, whatever its numbers and names.
    for (Text& line : lines)
    {
        line.CentreOnX(kViewCentreX);
    }
}

void CombatCompletionScene::Enter()
{
    Scene::Enter();
    SetClearColor({0.0f, 0.0f, 0.0f, 1.0f});
    NEGfxSetBackgroundColor(0.0f, 0.0f, 0.0f);
    SetCamera(0.0f, 0.0f);
    // Continue is passed twice: as the page's only button and as the one that back presses.
    focus.SetPage({&continueButton}, &continueButton);
    // Coming back while the victory music is current lets it play on instead of starting over.
    if (gAudio.currentMusic != victoryMusic)
    {
        RestartMusic(victoryMusic, 0);
    }
}

void CombatCompletionScene::Update()
{
    showCursor = true;
    Scene::Update();
    focus.Update();
    pulseAngle += kPulseRate * GameFrameTime();
    background.tint.a = kPulseMiddle + kPulseSwing * std::sin(pulseAngle);
}

void CombatCompletionScene::Draw()
{
    background.Draw();
    panel.Draw();
    // Indices 0 to 7 appear once each; a line added to kLineCount must be added here too, or it is
    // never drawn.
    for (const int i : {0, 3, 1, 2, 4, 5, 6, 7})
    {
        lines[i].Draw();
    }
    focus.Draw();
    Scene::Draw();
}

void CombatCompletionScene::OnContinuePressed(Button*)
{
    // Without a returnScene the press does nothing and the screen stays.
    if (returnScene != nullptr)
    {
        RequestScene(returnScene);
    }
}
