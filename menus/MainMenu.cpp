#include "menus/MainMenu.h"

#include "core/Audio.h"
#include "core/GameApp.h"
#include "core/GameConstants.h"
#include "core/GameState.h"
#include "engine/NESystem.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr const char* kLogoPath = "assets/graphics/sprites/logo/Logo_Game.png";
constexpr const char* kBackgroundPath = "assets/graphics/backgrounds/Background_MainMenu.png";
constexpr const char* kPanelPath = "assets/graphics/sprites/gui/GUI_Background.png";
constexpr const char* kHowToPlayPath = "assets/graphics/sprites/gui/GUI_HowToPlay.png";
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
constexpr float kPanelWidth = 512.0f;
constexpr float kPanelHeight = 900.0f;
constexpr float kPanelOpacity = 0.35f;
// The how-to-play and credits pictures share one size and place.
constexpr float kPageImageWidth = 853.3333f;
constexpr float kPageImageHeight = 496.5517f;
constexpr float kPageImageY = 306.3830f;

constexpr int kButtonFontSize = 32;
constexpr float kButtonWidth = 256.0f;
constexpr float kButtonHeight = 64.0f;
constexpr float kButtonX = 512.0f;
constexpr const char* kConfirmCaption = "Are you sure?";
constexpr int kConfirmFontSize = 48;
// The confirmation stands centred across the view, its top at this line.
constexpr float kConfirmY = 360.0f;

constexpr const char* kMuteCaption = "Mute Sound";
constexpr const char* kUnmuteCaption = "Unmute Sound";
constexpr const char* kFullscreenCaption = "Fullscreen";
constexpr const char* kWindowedCaption = "Windowed";

// Background sway: phase speed per second and horizontal reach in pixels.
constexpr float kSwayRate = 0.09f;
constexpr float kSwayReach = 125.0f;

// The cross and its dots.
constexpr float kCrossSize = 64.0f;
constexpr double kFullTurn = 2.0 * 3.141592502593994;
// Largest heading change per frame is half of this, either way.
constexpr double kCrossTurnRange = 0.1;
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

// Red for the buttons that go somewhere, blue for the ones that go back.
constexpr Color kForwardTint = {1.0f, 0.1f, 0.1f, 1.0f};
constexpr Color kBackTint = {0.1f, 0.1f, 1.0f, 1.0f};

// One button of the menu: where it sits, what it says and what a click does.
struct ButtonLayout
{
    Button MainMenu::*button;
    const char* caption;
    float y;
    Color tint;
    void (MainMenu::*onClick)(Button*);
};

// The mute and fullscreen captions are placeholders here; RefreshCaptions sets them.
const ButtonLayout kButtonLayouts[] = {
    {&MainMenu::playButton, "Play", 312.0f, kForwardTint, &MainMenu::StartGame},
    {&MainMenu::optionsButton, "Options", 392.0f, kForwardTint, &MainMenu::ShowOptionsPage},
    {&MainMenu::howToPlayButton, "How To Play", 472.0f, kForwardTint, &MainMenu::ShowHowToPlayPage},
    {&MainMenu::creditsButton, "Credits", 552.0f, kForwardTint, &MainMenu::ShowCreditsPage},
    {&MainMenu::quitButton, "Quit", 632.0f, kForwardTint, &MainMenu::ShowQuitPage},
    {&MainMenu::muteButton, kMuteCaption, 392.0f, kForwardTint, &MainMenu::ToggleMute},
    {&MainMenu::fullscreenButton, kFullscreenCaption, 472.0f, kForwardTint,
     &MainMenu::ToggleFullscreen},
    {&MainMenu::optionsBackButton, "Back", 632.0f, kBackTint, &MainMenu::ShowMainPage},
    {&MainMenu::howToPlayBackButton, "Back", 632.0f, kBackTint, &MainMenu::ShowMainPage},
    {&MainMenu::creditsBackButton, "Back", 632.0f, kBackTint, &MainMenu::ShowMainPage},
    {&MainMenu::confirmQuitButton, "Quit", 472.0f, kForwardTint, &MainMenu::QuitGame},
    {&MainMenu::cancelQuitButton, "Back", 568.0f, kBackTint, &MainMenu::ShowMainPage},
};

// Gives a sprite held by the menu its image, size and centre.
void PlaceSprite(Sprite& sprite, const char* path, float width, float height, float x, float y)
{
    sprite.SetTexture(path);
    sprite.width = width;
    sprite.height = height;
    sprite.offset = {x, y};
}

// Removes every queued entry for the entity from a scene queue.
void Unqueue(std::vector<Entity*>& queue, Entity* entity)
{
    queue.erase(std::remove(queue.begin(), queue.end(), entity), queue.end());
}

float RandomFloat()
{
    return static_cast<float>(RandomUnit());
}
} // namespace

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
    PlaceSprite(logo, kLogoPath, kLogoWidth, kLogoHeight, kViewCentreX, kLogoY);
    PlaceSprite(background, kBackgroundPath, kBackgroundWidth, kViewHeight, kViewCentreX,
                kViewCentreY);
    PlaceSprite(panel, kPanelPath, kPanelWidth, kPanelHeight, kViewCentreX, kViewCentreY);
    panel.tint.a = kPanelOpacity;
    PlaceSprite(howToPlayImage, kHowToPlayPath, kPageImageWidth, kPageImageHeight, kViewCentreX,
                kPageImageY);
    PlaceSprite(creditsImage, kCreditsPath, kPageImageWidth, kPageImageHeight, kViewCentreX,
                kPageImageY);
    PlaceSprite(loadingScreen, kLoadingScreenPath, kViewWidth, kViewHeight, kViewCentreX,
                kViewCentreY);
    confirmText.SetFont(kConfirmFontSize, true, false, kInterfaceFont);
    confirmText.text = kConfirmCaption;
    confirmText.offset.y = kConfirmY;
    confirmText.CentreOnX(kViewCentreX);
}

void MainMenu::SetUpButtons()
{
    for (const ButtonLayout& layout : kButtonLayouts)
    {
        Button& button = this->*layout.button;
        button.Setup(kInterfaceFont, kButtonFontSize);
        button.SetWidth(kButtonWidth);
        button.SetHeight(kButtonHeight);
        button.SetText(layout.caption);
        button.SetTint(layout.tint.r, layout.tint.g, layout.tint.b, layout.tint.a);
        button.position = {kButtonX, layout.y};
        const auto onClick = layout.onClick;
        button.onClick = [this, onClick](Button* clicked) { (this->*onClick)(clicked); };
    }
}

void MainMenu::SetUpCross()
{
    // Three draws, in this order: x, y, heading.
    const float x = RandomFloat() * kViewWidth;
    const float y = RandomFloat() * kViewHeight;
    PlaceSprite(cross, kCrossPath, kCrossSize, kCrossSize, x, y);
    crossHeading = static_cast<float>(RandomUnit() * kFullTurn);
    crossVelocity = {std::sin(crossHeading) * crossSpeed, std::cos(crossHeading) * crossSpeed};

    dots.SetTexture(kDotPath);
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
}

void MainMenu::Enter()
{
    loading = false;
    SetCamera(0.0f, 0.0f);
    ShowMainPage(nullptr);
    if (!playButton.onClick)
    {
        playButton.onClick = [this](Button* clicked) { StartGame(clicked); };
    }
    RefreshCaptions();
    PlayMusic(menuMusic);
}

void MainMenu::RefreshCaptions()
{
    const bool muted = gGameApp->muted;
    muteButton.SetText(muted ? kUnmuteCaption : kMuteCaption);
    fullscreenButton.SetText(gGameApp->fullscreen ? kWindowedCaption : kFullscreenCaption);
}

void MainMenu::Update()
{
    if (loading)
    {
        // The loading screen has been on screen for a frame: now the long load.
        ResetGameState();
        gGameApp->overworld.Load();
        gGameApp->overworld.Initialize();
        gGameApp->requestedScene = &gGameApp->overworld;
    }
    showCursor = true;
    Scene::Update();

    const float dt = gGameApp->ScaledFrameTime();
    swayPhase += dt * kSwayRate;
    background.offset = {kViewCentreX + kSwayReach * std::sin(swayPhase), kViewCentreY};
    dots.Update();
    WanderCross(dt);
}

void MainMenu::WanderCross(float dt)
{
    cross.offset.x += crossVelocity.x * dt;
    cross.offset.y += crossVelocity.y * dt;
    crossHeading += static_cast<float>((RandomUnit() - 0.5) * kCrossTurnRange);
    crossVelocity = {std::sin(crossHeading) * crossSpeed, std::cos(crossHeading) * crossSpeed};
    NEVec2& at = cross.offset;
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
    background.Draw();
    dots.Draw();
    cross.Draw();
    panel.Draw();
    PagePicture()->Draw();
    if (IsQuitPageOpen())
    {
        confirmText.Draw();
    }
    Scene::Draw();
    if (loading)
    {
        loadingScreen.Draw();
    }
}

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
    return cancelQuitButton.scene != nullptr;
}

std::vector<Button*> MainMenu::AllButtons()
{
    std::vector<Button*> buttons;
    for (const ButtonLayout& layout : kButtonLayouts)
    {
        buttons.push_back(&(this->*layout.button));
    }
    return buttons;
}

void MainMenu::ShowPage(const std::vector<Button*>& page)
{
    for (Button* button : AllButtons())
    {
        // A page shown earlier in the same frame is overridden, not combined.
        Unqueue(pendingAdds, button);
        Unqueue(pendingRemoves, button);
        const bool onPage = std::find(page.begin(), page.end(), button) != page.end();
        const bool inScene = button->scene != nullptr;
        if (onPage && !inScene)
        {
            AddEntity(button);
        }
        else if (!onPage && inScene)
        {
            RemoveEntity(button);
        }
    }
}

void MainMenu::ShowMainPage(Button*)
{
    ShowPage({&playButton, &optionsButton, &howToPlayButton, &creditsButton, &quitButton});
}

void MainMenu::ShowOptionsPage(Button*)
{
    ShowPage({&muteButton, &fullscreenButton, &optionsBackButton});
}

void MainMenu::ShowHowToPlayPage(Button*)
{
    ShowPage({&howToPlayBackButton});
}

void MainMenu::ShowCreditsPage(Button*)
{
    ShowPage({&creditsBackButton});
}

void MainMenu::ShowQuitPage(Button*)
{
    ShowPage({&cancelQuitButton, &confirmQuitButton});
}

void MainMenu::StartGame(Button*)
{
    loading = true;
    playButton.onClick = nullptr;
}

void MainMenu::QuitGame(Button*)
{
    gGameApp->exitRequested = true;
}

void MainMenu::ToggleMute(Button*)
{
    SetSoundMuted(!gGameApp->muted);
    RefreshCaptions();
}

void MainMenu::ToggleFullscreen(Button*)
{
    gGameApp->fullscreen = !gGameApp->fullscreen;
    NEToogleFullScreen(gGameApp->fullscreen);
    RefreshCaptions();
}
