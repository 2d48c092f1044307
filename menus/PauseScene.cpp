/*
 * Runs the pause menu over a suspended scene and hands control back to returnScene on resume. A
 * table ties buttons to handlers, and the handlers switch pages by queuing button changes through
 * ShowPage. Enter and Exit work as a pair around each pause: Enter lowers the music to its paused
 * volume, halts the sound effects and re-arms Resume, and Exit puts the normal music volume back.
 * As the open page is known only by which buttons are in the scene, Enter also clears out those of
 * the page left open last time.
 */
#include "menus/PauseScene.h"

#include "core/Audio.h"
#include "core/GameClock.h"
#include "core/GameConstants.h"
#include "core/SceneSwitch.h"
#include "menus/MenuActions.h"
#include "menus/MenuButtonPlaces.h"
#include "menus/MenuLayout.h"

#include <SDL_mixer.h>

namespace
{
constexpr const char* kLogoPath = "assets/graphics/sprites/logo/Logo_Paused.png";
constexpr const char* kBackgroundPath = "assets/graphics/backgrounds/Background_GameOver.png";
constexpr float kLogoWidth = 525.0f;
constexpr float kLogoHeight = 300.0f;
constexpr float kLogoY = 175.0f;
constexpr float kBackgroundWidth = 1600.0f;

// The rows of the buttons' column.
constexpr float kFirstRowY = kPauseMenuRowY[0];
constexpr float kSecondRowY = kPauseMenuRowY[1];
constexpr float kThirdRowY = kPauseMenuRowY[2];
constexpr float kLastRowY = kPauseMenuRowY[3];
constexpr int kFontSize = 32;
// The long captions of the quit page take a smaller font.
constexpr int kLongCaptionFontSize = 24;

// One button of the menu: where it sits, what it says and what a click does.
struct ButtonLayout
{
    Button PauseScene::*button;
    const char* caption;
    int fontSize;
    float y;
    Color tint;
    void (PauseScene::*onClick)(Button*);
};

// The mute and fullscreen captions are placeholders here; RefreshCaptions sets them.
const ButtonLayout kButtonLayouts[] = {
    {&PauseScene::resumeButton, "Resume", kFontSize, kFirstRowY, kMenuForwardTint,
     &PauseScene::ResumeGame},
    {&PauseScene::optionsButton, "Options", kFontSize, kSecondRowY, kMenuForwardTint,
     &PauseScene::ShowOptionsPage},
    {&PauseScene::howToPlayButton, "How To Play", kFontSize, kThirdRowY, kMenuForwardTint,
     &PauseScene::ShowHowToPlayPage},
    {&PauseScene::quitButton, "Quit", kFontSize, kLastRowY, kMenuForwardTint,
     &PauseScene::ShowQuitPage},
    {&PauseScene::muteButton, "Mute Sound", kFontSize, kSecondRowY, kMenuForwardTint,
     &PauseScene::ToggleMute},
    {&PauseScene::fullscreenButton, "Fullscreen", kFontSize, kThirdRowY, kMenuForwardTint,
     &PauseScene::ToggleFullscreen},
    {&PauseScene::controlsButton, "Controls", kFontSize, kPauseMenuControlsY, kMenuForwardTint,
     &PauseScene::ShowControlsPage},
    {&PauseScene::optionsBackButton, "Back", kFontSize, kPauseMenuOptionsBackY, kMenuBackTint,
     &PauseScene::ShowMainPage},
    {&PauseScene::howToPlayBackButton, "Back", kFontSize, kLastRowY, kMenuBackTint,
     &PauseScene::ShowMainPage},
    {&PauseScene::quitToMenuButton, "Quit To Main Menu", kLongCaptionFontSize, kSecondRowY,
     kMenuForwardTint, &PauseScene::QuitToMenu},
    {&PauseScene::quitToDesktopButton, "Quit To Desktop", kLongCaptionFontSize, kThirdRowY,
     kMenuForwardTint, &PauseScene::QuitGame},
    {&PauseScene::cancelQuitButton, "Back", kFontSize, kLastRowY, kMenuBackTint,
     &PauseScene::ShowMainPage},
};
} // namespace

void PauseScene::Initialize()
{
    SetUpPictures();
    SetUpButtons();
    RefreshCaptions();
    // Only queues the buttons. When Enter shows the same page again, ShowMenuPage replaces the
    // waiting entries, so no button is added twice.
    ShowMainPage(nullptr);
}

void PauseScene::SetUpPictures()
{
    PlaceMenuSprite(logo, kLogoPath, kLogoWidth, kLogoHeight, {kViewCentreX, kLogoY});
    PlaceMenuSprite(background, kBackgroundPath, kBackgroundWidth, kViewHeight,
                    {kViewCentreX, kViewCentreY});
    SetUpMenuPanel(panel);
    SetUpPageImage(howToPlayImage, kHowToPlayImagePath);
    howToPlayKeys.SetUp(howToPlayImage);
    SetUpConfirmText(confirmText);
}

void PauseScene::SetUpButtons()
{
    for (const ButtonLayout& layout : kButtonLayouts)
    {
        const MenuButtonLook look = {layout.caption,
                                     layout.fontSize,
                                     kPauseMenuColumn.width,
                                     kPauseMenuColumn.height,
                                     {kPauseMenuColumn.x, layout.y},
                                     layout.tint};
        // Held by value in the lambda, together with this; the scene must therefore stay in place
        // as long as its buttons can be clicked.
        const auto onClick = layout.onClick;
        SetUpMenuButton(this->*layout.button, look,
                        [this, onClick](Button* clicked) { (this->*onClick)(clicked); });
    }
    // The rows get the paused volume as their full volume, so a step taken here keeps the music at
    // the quieter level of the pause menu.
    volumes.SetUp(kPauseMenuVolumeRowY, kMusicVolumePaused);
    controls.SetUp([this](Button* clicked) { ShowOptionsPage(clicked); });
}

void PauseScene::Unload()
{
    // The texts and sprites share the base Graphics, which lets one loop free them all, including
    // the lines inside the two volume rows.
    Graphics* const pictures[] = {&confirmText,         &logo,  &howToPlayImage,
                                  &background,          &panel, &volumes.music.line,
                                  &volumes.effects.line};
    for (Graphics* picture : pictures)
    {
        picture->Free();
    }
    controls.Free();
}

void PauseScene::Enter()
{
    SetCamera(0.0f, 0.0f);
    ShowMainPage(nullptr);
    // Carries out the removals now instead of at the next update. After Quit To Main Menu, for
    // example, the quit page's buttons are still in the scene, and its question would count as
    // open until they are gone.
    ApplyPendingRemoves();
    // ResumeGame clears this handler, so from the second pause on it has to be set again.
    if (!resumeButton.onClick)
    {
        resumeButton.onClick = [this](Button* clicked) { ResumeGame(clicked); };
    }
    // While muted the volume is left alone, so that pausing does not make the music heard again.
    if (!SoundMuted())
    {
        SetMusicVolume(PlayerMusicVolume(kMusicVolumePaused));
    }
    RefreshCaptions();
    for (int channel : gAudio.activeChannels)
    {
        // Stops the sound effects only: SDL_mixer plays music apart from its numbered channels, so
        // the menu keeps its music.
        Mix_HaltChannel(channel);
    }
}

void PauseScene::Exit()
{
    // Tests the setting as it is now, not as it was in Enter, so sound muted during the pause
    // stays muted and sound unmuted during it gets the normal volume.
    if (!SoundMuted())
    {
        SetMusicVolume(PlayerMusicVolume(kMusicVolumeNormal));
    }
}

void PauseScene::RefreshCaptions()
{
    ShowMuteCaption(muteButton);
    ShowFullscreenCaption(fullscreenButton);
    volumes.Refresh();
}

void PauseScene::Update()
{
    showCursor = true;
    // Before the buttons, so that the press that asks for a new key is not taken as one.
    controlsTookKeys = controls.IsOpen() && controls.Update();
    Scene::Update();
    SwayBackground(background, swayPhase, GameFrameTime());
    // The pause key resumes from every page; the back action alone goes back a page.
    if (!controlsTookKeys && ActionTriggered(Action::Pause))
    {
        ResumeGame(nullptr);
    }
    else if (!controlsTookKeys)
    {
        // Left out in a frame that resumes, so that a key serving as both pause and back does not
        // change the page as well.
        focus.Update();
    }
}

void PauseScene::Draw()
{
    background.Draw();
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
    // Drawn before Scene::Draw so that the buttons cover the ring and not the other way round.
    focus.Draw();
    Scene::Draw();
}

Sprite* PauseScene::PagePicture()
{
    // The logo stands for all the other pages; on the Controls page DrawMenuPage does not use it.
    return howToPlayBackButton.scene != nullptr ? &howToPlayImage : &logo;
}

bool PauseScene::IsQuitPageOpen() const
{
    // This button belongs to the quit page alone, as muteButton below belongs to the options page,
    // so being in the scene marks the page as open.
    return cancelQuitButton.scene != nullptr;
}

bool PauseScene::IsOptionsPageOpen() const
{
    return muteButton.scene != nullptr;
}

// Must list the buttons of all pages, since ShowMenuPage leaves any it is not given where they
// are. The table supplies twelve, the volumes four and the Controls page its own.
std::vector<Button*> PauseScene::AllButtons()
{
    std::vector<Button*> buttons;
    for (const ButtonLayout& layout : kButtonLayouts)
    {
        buttons.push_back(&(this->*layout.button));
    }
    const std::vector<Button*> volumeButtons = volumes.Buttons();
    buttons.insert(buttons.end(), volumeButtons.begin(), volumeButtons.end());
    const std::vector<Button*> controlsButtons = controls.Buttons();
    buttons.insert(buttons.end(), controlsButtons.begin(), controlsButtons.end());
    return buttons;
}

void PauseScene::ShowPage(const std::vector<Button*>& page, Button* back)
{
    ShowMenuPage(*this, AllButtons(), page);
    focus.SetPage(page, back);
}

void PauseScene::ResumeGame(Button*)
{
    // With no scene to return to, nothing is requested.
    if (returnScene != nullptr)
    {
        RequestScene(returnScene);
    }
    // Keeps a further click from asking for the switch again; Enter sets the handler anew at the
    // next pause.
    resumeButton.onClick = nullptr;
}

void PauseScene::ShowMainPage(Button*)
{
    // Resume doubles as the way back, so the back action on this page returns to the game, where
    // the main menu's leads to its quit question.
    ShowPage({&resumeButton, &optionsButton, &howToPlayButton, &quitButton}, &resumeButton);
}

void PauseScene::ShowOptionsPage(Button*)
{
    std::vector<Button*> page = volumes.Buttons();
    // The list order differs from the screen: Back comes after Fullscreen here but stands at 380,
    // between Controls at 306 and Mute Sound at 456.
    page.insert(page.begin(),
                {&controlsButton, &muteButton, &fullscreenButton, &optionsBackButton});
    ShowPage(page, &optionsBackButton);
}

void PauseScene::ShowControlsPage(Button*)
{
    controls.Open();
    // The page's own Back button serves as the way back and, as bound in SetUpButtons, leads to
    // Options.
    ShowPage(controls.Buttons(), &controls.backButton);
}

void PauseScene::ShowHowToPlayPage(Button*)
{
    ShowPage({&howToPlayBackButton}, &howToPlayBackButton);
}

void PauseScene::ShowQuitPage(Button*)
{
    // The focus starts on Back, so that a quick confirm does not quit.
    ShowPage({&cancelQuitButton, &quitToMenuButton, &quitToDesktopButton}, &cancelQuitButton);
}

void PauseScene::ToggleMute(Button*)
{
    ToggleMuteSetting(muteButton);
}

void PauseScene::ToggleFullscreen(Button*)
{
    ToggleFullscreenSetting(fullscreenButton);
}

void PauseScene::QuitToMenu(Button*)
{
    ReturnToMainMenu();
}

void PauseScene::QuitGame(Button*)
{
    QuitToDesktop();
}
