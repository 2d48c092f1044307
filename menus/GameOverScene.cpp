/*
 * Runs the screen at the end of a game, choosing background, title and music by reason. Initialize
 * builds the pictures and buttons and registers the music; Enter then runs at each game end, so
 * reason must be set before it. Update serves the buttons and the focus, while Draw paints the
 * screen and also advances the pulse, which therefore moves only while the scene is drawn. The
 * buttons hand over to StartNewGame or ReturnToMainMenu.
 */
#include "menus/GameOverScene.h"

#include "core/Audio.h"
#include "core/GameClock.h"
#include "core/GameConstants.h"
#include "menus/MenuActions.h"
#include "menus/MenuButtonPlaces.h"
#include "menus/MenuLayout.h"

#include <cmath>

namespace
{
constexpr const char* kGameOverBackgroundPath =
    "assets/graphics/backgrounds/Background_GameOver.png";
constexpr const char* kVictoryBackgroundPath = "assets/graphics/backgrounds/Background_Victory.png";
constexpr const char* kStarvedPath = "assets/graphics/sprites/gui/Text_GameOver_Starved.png";
constexpr const char* kDehydratedPath = "assets/graphics/sprites/gui/Text_GameOver_Dehydrated.png";
constexpr const char* kDiedPath = "assets/graphics/sprites/gui/Text_GameOver_Died.png";
constexpr const char* kVictoryPath = "assets/graphics/sprites/gui/Text_GameOver_Victory.png";
constexpr const char* kVictoryMusicPath = "assets/audio/music/Music_Victory.ogg";
constexpr const char* kGameOverMusicPath = "assets/audio/music/Music_GameOver.ogg";
constexpr const char* kVictoryMusicName = "Victory";
constexpr const char* kGameOverMusicName = "GameOver";

constexpr float kTitleWidth = 512.0f;
constexpr float kTitleHeight = 256.0f;
constexpr float kTitleY = 288.0f;

constexpr int kFontSize = 32;
constexpr float kButtonWidth = kGameOverColumn.width;
constexpr float kButtonHeight = kGameOverColumn.height;
constexpr NEVec2 kRestartPosition = {kGameOverColumn.x, kRestartGameY};
constexpr NEVec2 kQuitToMenuPosition = {kGameOverColumn.x, kQuitToMenuY};
constexpr Color kButtonTint = {1.0f, 0.0f, 0.0f, 1.0f};

// Loop counts of the two tracks: the victory music plays through once, the game-over music
// repeats until another track starts.
constexpr int kPlayOnce = 0;
constexpr int kLoopForever = -1;

// The game-over background's opacity swings by this much about its middle value, at this
// phase speed per second: between 0.5 and 1.0, about every 8.4 seconds.
constexpr float kPulseReach = 0.25f;
constexpr float kPulseMiddle = 0.75f;
constexpr float kPulseRate = 0.75f;
} // namespace

void GameOverScene::Initialize()
{
    // A repeated call without an Unload in between does nothing; otherwise the buttons would be
    // added to the scene a second time.
    if (initialized)
    {
        return;
    }
    SetUpPictures();
    SetUpButtons();
    initialized = true;
    victoryMusic = RegisterMusic(kVictoryMusicPath, kVictoryMusicName);
    gameOverMusic = RegisterMusic(kGameOverMusicPath, kGameOverMusicName);
}

void GameOverScene::SetUpPictures()
{
    const NEVec2 centre = {kViewCentreX, kViewCentreY};
    PlaceMenuSprite(gameOverBackground, kGameOverBackgroundPath, kViewWidth, kViewHeight, centre);
    PlaceMenuSprite(victoryBackground, kVictoryBackgroundPath, kViewWidth, kViewHeight, centre);
    // The four titles share one place because Title picks at most one of them for a frame.
    const NEVec2 titleCentre = {kViewCentreX, kTitleY};
    PlaceMenuSprite(starvedImage, kStarvedPath, kTitleWidth, kTitleHeight, titleCentre);
    PlaceMenuSprite(dehydratedImage, kDehydratedPath, kTitleWidth, kTitleHeight, titleCentre);
    PlaceMenuSprite(diedImage, kDiedPath, kTitleWidth, kTitleHeight, titleCentre);
    PlaceMenuSprite(victoryImage, kVictoryPath, kTitleWidth, kTitleHeight, titleCentre);
    SetUpMenuPanel(panel);
}

void GameOverScene::SetUpButtons()
{
    SetUpMenuButton(
        restartButton,
        {"Restart Game", kFontSize, kButtonWidth, kButtonHeight, kRestartPosition, kButtonTint},
        [this](Button* clicked) { RestartGame(clicked); });
    SetUpMenuButton(
        quitToMenuButton,
        {"Quit To Menu", kFontSize, kButtonWidth, kButtonHeight, kQuitToMenuPosition, kButtonTint},
        [this](Button* clicked) { QuitToMenu(clicked); });
    AddEntity(&restartButton);
    AddEntity(&quitToMenuButton);
}

void GameOverScene::Unload()
{
    initialized = false;
}

void GameOverScene::Enter()
{
    // With the camera at (0, 0) world and window pixels coincide, so the buttons are drawn and
    // clicked at the places given in window pixels.
    SetCamera(0.0f, 0.0f);
    // The page is set again at each entry, so the focus does not stay where the previous game end
    // left it. The second argument is the button that back stands for.
    focus.SetPage({&restartButton, &quitToMenuButton}, &quitToMenuButton);
    if (reason == kGameOverVictory)
    {
        RestartMusic(victoryMusic, kPlayOnce);
    }
    else
    {
        // Any reason other than victory gets this music, even one that has no title.
        RestartMusic(gameOverMusic, kLoopForever);
    }
}

void GameOverScene::Update()
{
    Scene::Update();
    focus.Update();
}

void GameOverScene::Draw()
{
    // Painted from back to front: each picture covers the ones before it, so the full-view
    // background has to come first and the buttons after the panel.
    Background()->Draw();
    panel.Draw();
    if (Sprite* title = Title())
    {
        title->Draw();
    }
    focus.Draw();
    Scene::Draw();
    // Scaled by the frame time, so the pulse keeps its speed at any frame rate: a frame of 1/60
    // second adds 0.0125. The phase also advances while the victory background is shown, though
    // only the game-over background takes the opacity.
    pulsePhase += GameFrameTime() * kPulseRate;
    gameOverBackground.tint.a = kPulseReach * std::sin(pulsePhase) + kPulseMiddle;
}

Sprite* GameOverScene::Background()
{
    return reason == kGameOverVictory ? &victoryBackground : &gameOverBackground;
}

Sprite* GameOverScene::Title()
{
    switch (reason)
    {
    case kGameOverStarved:
        return &starvedImage;
    case kGameOverDehydrated:
        return &dehydratedImage;
    case kGameOverDied:
        return &diedImage;
    case kGameOverVictory:
        return &victoryImage;
    // The screen still works without a title: Draw skips the null, and Background falls back to
    // the game-over picture.
    default:
        return nullptr;
    }
}

void GameOverScene::RestartGame(Button*)
{
    StartNewGame();
}

void GameOverScene::QuitToMenu(Button*)
{
    ReturnToMainMenu();
}
