/*
 * Builds and runs the title menu from one table that ties each button to its caption, place and
 * click handler. Initialize sets up pictures, buttons and the cross; Enter must follow before the
 * menu is used, since it shows the first page and re-arms Play. A click calls a Show method, which
 * goes through ShowPage to queue button changes for the scene's update. No variable names the open
 * page: drawing works it out from which buttons are in the scene. Play only sets a flag, which
 * Draw answers with the loading screen and the next Update with the load itself.
 */
#include "menus/MainMenu.h"

#include "core/Audio.h"
#include "core/GameClock.h"
#include "core/GameConstants.h"
#include "core/GameMath.h"
#include "menus/MenuActions.h"
#include "menus/MenuButtonPlaces.h"
#include "menus/MenuLayout.h"

#include <cmath>

namespace
{
constexpr const char* kLogoPath = "assets/graphics/sprites/logo/Logo_Game.png";
constexpr const char* kBackgroundPath = "assets/graphics/backgrounds/Background_MainMenu.png";
constexpr const char* kCreditsPath = "assets/graphics/sprites/gui/GUI_Credits.png";
constexpr const char* kLoadingScreenPath = "assets/graphics/sprites/gui/GUI_LoadingScreen.png";
constexpr const char* kCrossPath = "assets/graphics/sprites/gui/MainMenu_Cross.png";
constexpr const char* kDotPath = "assets/graphics/sprites/gui/MainMenu_Dot.png";
constexpr const char* kMusicPath = "assets/audio/music/Music_MainMenu.ogg";
constexpr const char* kMusicName = "MainMenu";

constexpr float kLogoWidth = 475.0f;
constexpr float kLogoHeight = 275.0f;
constexpr float kLogoY = 150.0f;
constexpr float kBackgroundWidth = 1600.0f;

constexpr int kButtonFontSize = 32;

// The cross and its dots.
constexpr float kCrossSize = 64.0f;
constexpr double kFullTurn = 2.0 * 3.141592502593994;
// Largest heading change per frame is half of this, either way.
constexpr double kCrossTurnRange = 0.1;
// With 1.5 dots a second living 8 seconds each, the trail settles at about 12 dots. At the cross's
// 75 pixels a second they lie some 50 pixels apart.
constexpr float kDotsPerSecond = 1.5f;
constexpr double kDotLifetime = 8.0;
constexpr double kDotFadeTime = 1.0;
constexpr double kDotSize = 64.0;
// Past these lines the cross reappears on the other side.
constexpr float kWrapLeft = -128.0f;
constexpr float kWrapRight = 1408.0f;
constexpr float kWrapTop = -128.0f;
constexpr float kWrapBottom = 848.0f;
constexpr float kReenterFromRight = 1344.0f;
constexpr float kReenterFromBottom = 784.0f;
constexpr float kReenterLeftOrTop = -64.0f;

// One button of the menu: where it sits, what it says and what a click does.
struct ButtonLayout
{
    // A pointer to member, so the table can name buttons before any menu exists;
    // this->*layout.button picks the real one.
    Button MainMenu::*button;
    const char* caption;
    float y;
    Color tint;
    void (MainMenu::*onClick)(Button*);
};

// The mute and fullscreen captions are placeholders here; RefreshCaptions sets them.
const ButtonLayout kButtonLayouts[] = {
    {&MainMenu::playButton, "Play", kMainMenuRowY[0], kMenuForwardTint, &MainMenu::StartGame},
    {&MainMenu::optionsButton, "Options", kMainMenuRowY[1], kMenuForwardTint,
     &MainMenu::ShowOptionsPage},
    {&MainMenu::howToPlayButton, "How To Play", kMainMenuRowY[2], kMenuForwardTint,
     &MainMenu::ShowHowToPlayPage},
    {&MainMenu::creditsButton, "Credits", kMainMenuRowY[3], kMenuForwardTint,
     &MainMenu::ShowCreditsPage},
    {&MainMenu::quitButton, "Quit", kMainMenuRowY[4], kMenuForwardTint, &MainMenu::ShowQuitPage},
    {&MainMenu::muteButton, "Mute Sound", kMainMenuRowY[1], kMenuForwardTint,
     &MainMenu::ToggleMute},
    {&MainMenu::fullscreenButton, "Fullscreen", kMainMenuRowY[2], kMenuForwardTint,
     &MainMenu::ToggleFullscreen},
    {&MainMenu::optionsBackButton, "Back", kMainMenuOptionsBackY, kMenuBackTint,
     &MainMenu::ShowMainPage},
    {&MainMenu::controlsButton, "Controls", kMainMenuControlsY, kMenuForwardTint,
     &MainMenu::ShowControlsPage},
    {&MainMenu::howToPlayBackButton, "Back", kMainMenuRowY[4], kMenuBackTint,
     &MainMenu::ShowMainPage},
    {&MainMenu::creditsBackButton, "Back", kMainMenuRowY[4], kMenuBackTint,
     &MainMenu::ShowMainPage},
    {&MainMenu::confirmQuitButton, "Quit", kMainMenuRowY[2], kMenuForwardTint, &MainMenu::QuitGame},
    {&MainMenu::cancelQuitButton, "Back", kMainMenuCancelQuitY, kMenuBackTint,
     &MainMenu::ShowMainPage},
};

float RandomFloat()
{
    return static_cast<float>(RandomUnit());
}
} // namespace

// RefreshCaptions has to follow SetUpButtons, which writes the placeholder captions and sets up
// the volume rows that are refreshed. No page is shown yet; Enter does that.
void MainMenu::Initialize()
{
    menuMusic = RegisterMusic(kMusicPath, kMusicName);
    SetUpPictures();
    SetUpButtons();
    RefreshCaptions();
    SetUpCross();
}

void MainMenu::SetUpPictures()
{
    PlaceMenuSprite(logo, kLogoPath, kLogoWidth, kLogoHeight, {kViewCentreX, kLogoY});
    PlaceMenuSprite(background, kBackgroundPath, kBackgroundWidth, kViewHeight,
                    {kViewCentreX, kViewCentreY});
    SetUpMenuPanel(panel);
    SetUpPageImage(howToPlayImage, kHowToPlayImagePath);
    // Comes after the picture has its size and place, because the keys are set up from it.
    howToPlayKeys.SetUp(howToPlayImage);
    SetUpPageImage(creditsImage, kCreditsPath);
    PlaceMenuSprite(loadingScreen, kLoadingScreenPath, kViewWidth, kViewHeight,
                    {kViewCentreX, kViewCentreY});
    SetUpConfirmText(confirmText);
}

void MainMenu::SetUpButtons()
{
    for (const ButtonLayout& layout : kButtonLayouts)
    {
        const MenuButtonLook look = {layout.caption,
                                     kButtonFontSize,
                                     kMainMenuColumn.width,
                                     kMainMenuColumn.height,
                                     {kMainMenuColumn.x, layout.y},
                                     layout.tint};
        // Copied so that the lambda holds the member pointer by value. The lambda also keeps this,
        // so the menu must stay at the same address while its buttons can be clicked.
        const auto onClick = layout.onClick;
        SetUpMenuButton(this->*layout.button, look,
                        [this, onClick](Button* clicked) { (this->*onClick)(clicked); });
    }
    volumes.SetUp(kMainMenuVolumeRowY, kMusicVolumeNormal);
    // The Controls page is reached from Options, so its way back leads there and not to the main
    // page.
    controls.SetUp([this](Button* clicked) { ShowOptionsPage(clicked); });
}

void MainMenu::SetUpCross()
{
    // Three draws, in this order: x, y, heading.
    const float x = RandomFloat() * kViewWidth;
    const float y = RandomFloat() * kViewHeight;
    PlaceMenuSprite(cross, kCrossPath, kCrossSize, kCrossSize, {x, y});
    crossHeading = static_cast<float>(RandomUnit() * kFullTurn);
    // Sine goes to x and cosine to y, so heading 0 gives (0, 75), straight down, and a quarter
    // turn gives (75, 0), to the right.
    crossVelocity = {std::sin(crossHeading) * crossSpeed, std::cos(crossHeading) * crossSpeed};

    dots.SetTexture(kDotPath);
    // The emitter gets the address of the cross's position, not a copy, so moving the cross in
    // WanderCross also moves the place where dots appear.
    dots.ownerPosition = &cross.offset;
    dots.spawnShape = ParticleEmitter::kSpawnAtOwner;
    dots.spawnRate = kDotsPerSecond;
    dots.lifetimeMin = kDotLifetime;
    dots.SetFades(kDotFadeTime, 0.0, kDotFadeTime, 0.0);
    dots.scaleStartMin = 1.0;
    dots.scaleEndMin = 1.0;
    dots.scaleXStartMin = kDotSize;
    dots.scaleXEndMin = kDotSize;
    dots.scaleYStartMin = kDotSize;
    dots.scaleYEndMin = kDotSize;
    dots.SetEmission(0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
}

void MainMenu::Unload()
{
    dots.Free();
    controls.Free();
}

void MainMenu::Enter()
{
    // Update leaves this flag set after it starts a game. Without the reset, the first Update
    // after coming back to the menu would start another one.
    loading = false;
    SetCamera(0.0f, 0.0f);
    ShowMainPage(nullptr);
    // StartGame clears this handler, so Play needs it again on each return. On the first entry the
    // one from SetUpButtons is still there.
    if (!playButton.onClick)
    {
        playButton.onClick = [this](Button* clicked) { StartGame(clicked); };
    }
    // The pause menu changes the same mute, fullscreen and volume settings, so the captions may be
    // out of date by now.
    RefreshCaptions();
    PlayMusic(menuMusic);
}

void MainMenu::RefreshCaptions()
{
    ShowMuteCaption(muteButton);
    ShowFullscreenCaption(fullscreenButton);
    volumes.Refresh();
}

void MainMenu::Update()
{
    if (loading)
    {
        // The loading screen has been on screen for a frame: now the long load.
        StartNewGame();
    }
    showCursor = true;
    // Before the buttons, so that the press that asks for a new key is not taken as one.
    controlsTookKeys = controls.IsOpen() && controls.Update();
    Scene::Update();
    // A key just taken as a new binding must not also move the focus or press the focused button.
    if (!controlsTookKeys)
    {
        focus.Update();
    }

    const float dt = GameFrameTime();
    SwayBackground(background, swayPhase, dt);
    // Updated before the cross moves, so the emitter still sees the position at which the cross
    // was last drawn.
    dots.Update();
    WanderCross(dt);
}

// Moves by the velocity of the previous frame, then turns and rebuilds the velocity for the next
// one.
void MainMenu::WanderCross(float dt)
{
    cross.offset.x += crossVelocity.x * dt;
    cross.offset.y += crossVelocity.y * dt;
    // Centres the draw on zero: 0.75 turns the heading by 0.025 radians, 0.5 leaves it as it is.
    crossHeading += static_cast<float>((RandomUnit() - 0.5) * kCrossTurnRange);
    // Rebuilt from the heading instead of being adjusted, so the speed stays at crossSpeed however
    // often the cross turns.
    crossVelocity = {std::sin(crossHeading) * crossSpeed, std::cos(crossHeading) * crossSpeed};
    NEVec2& at = cross.offset;
    // Each re-entry point lies 64 pixels inside the limit on its side, so a wrapped cross does not
    // trip the opposite test and jump back. Past 1408 it goes to -64, where its 64-pixel picture
    // ends at -32, still out of view, and it drifts in. The axes are tested apart, so leaving by a
    // corner wraps both.
    if (at.x < kWrapLeft)
    {
        at.x = kReenterFromRight;
    }
    else if (at.x > kWrapRight)
    {
        at.x = kReenterLeftOrTop;
    }
    if (at.y < kWrapTop)
    {
        at.y = kReenterFromBottom;
    }
    else if (at.y > kWrapBottom)
    {
        at.y = kReenterLeftOrTop;
    }
}

void MainMenu::Draw()
{
    if (loading)
    {
        // The opaque loading screen covers the whole view: nothing under it is drawn.
        loadingScreen.Draw();
        return;
    }
    background.Draw();
    dots.Draw();
    cross.Draw();
    DrawMenuPage(controls, panel, *PagePicture(), howToPlayKeys,
                 howToPlayBackButton.scene != nullptr);
    if (IsQuitPageOpen())
    {
        confirmText.Draw();
    }
    if (IsOptionsPageOpen())
    {
        volumes.Draw();
    }
    // The ring goes under the buttons, which Scene::Draw puts on top.
    focus.Draw();
    Scene::Draw();
}

// A page's Back button is in the scene just while that page is open, so it serves as the page's
// marker. ShowPage only queues changes, so the picture switches together with the buttons and not
// at the click.
Sprite* MainMenu::PagePicture()
{
    if (howToPlayBackButton.scene != nullptr)
    {
        return &howToPlayImage;
    }
    if (creditsBackButton.scene != nullptr)
    {
        return &creditsImage;
    }
    return &logo;
}

bool MainMenu::IsQuitPageOpen() const
{
    // ShowQuitPage alone lists this button, so its scene pointer tells whether the quit page is
    // open. IsOptionsPageOpen uses the mute button in the same way.
    return cancelQuitButton.scene != nullptr;
}

bool MainMenu::IsOptionsPageOpen() const
{
    return muteButton.scene != nullptr;
}

// ShowMenuPage can only take away buttons it is given, so one missing here would stay on screen
// after its page closes.
std::vector<Button*> MainMenu::AllButtons()
{
    std::vector<Button*> buttons;
    for (const ButtonLayout& layout : kButtonLayouts)
    {
        buttons.push_back(&(this->*layout.button));
    }
    // Buttons returns a new vector at each call, so it is kept in a local to make begin and end
    // belong to the same one.
    const std::vector<Button*> volumeButtons = volumes.Buttons();
    buttons.insert(buttons.end(), volumeButtons.begin(), volumeButtons.end());
    const std::vector<Button*> controlsButtons = controls.Buttons();
    buttons.insert(buttons.end(), controlsButtons.begin(), controlsButtons.end());
    return buttons;
}

void MainMenu::ShowPage(const std::vector<Button*>& page, Button* back)
{
    ShowMenuPage(*this, AllButtons(), page);
    focus.SetPage(page, back);
}

void MainMenu::ShowMainPage(Button*)
{
    // Back on the main page leads out: to the quit question.
    ShowPage({&playButton, &optionsButton, &howToPlayButton, &creditsButton, &quitButton},
             &quitButton);
}

void MainMenu::ShowOptionsPage(Button*)
{
    std::vector<Button*> page = volumes.Buttons();
    // Put in front of the volume buttons so that Controls comes first in the page and gets the
    // focus.
    page.insert(page.begin(),
                {&controlsButton, &muteButton, &fullscreenButton, &optionsBackButton});
    ShowPage(page, &optionsBackButton);
}

void MainMenu::ShowControlsPage(Button*)
{
    controls.Open();
    ShowPage(controls.Buttons(), &controls.backButton);
}

void MainMenu::ShowHowToPlayPage(Button*)
{
    ShowPage({&howToPlayBackButton}, &howToPlayBackButton);
}

void MainMenu::ShowCreditsPage(Button*)
{
    ShowPage({&creditsBackButton}, &creditsBackButton);
}

void MainMenu::ShowQuitPage(Button*)
{
    // The focus starts on Back, so that a quick confirm does not quit.
    ShowPage({&cancelQuitButton, &confirmQuitButton}, &cancelQuitButton);
}

// Runs inside a frame's update, so that frame can still draw the loading screen before the slow
// load begins. With the handler cleared, Play cannot be triggered again until Enter restores it.
void MainMenu::StartGame(Button*)
{
    loading = true;
    playButton.onClick = nullptr;
}

void MainMenu::QuitGame(Button*)
{
    QuitToDesktop();
}

void MainMenu::ToggleMute(Button*)
{
    ToggleMuteSetting(muteButton);
}

void MainMenu::ToggleFullscreen(Button*)
{
    ToggleFullscreenSetting(fullscreenButton);
}
