// Captions and the quit questions stand centred on what they belong to, and captions stay on
// their button's face clear of its rivets, read back from the
// pixels of the main menu's (every page, the Controls page with its key captions), the pause menu's
// (every page), the game-over (every reason) and the victory screens' own drawing, in fullscreen
// and in a window.

#include "combat/CombatCompletionScene.h"
#include "core/GameConstants.h"
#include "gui/WidgetRunTest.h"

#include "core/Audio.h"
#include "menus/GameOverScene.h"
#include "menus/MainMenu.h"
#include "menus/PauseScene.h"
#include "support/InkFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// How far, in screen pixels, a centred ink box may stand off the middle.
constexpr double kTolerance = 2.0;
// How far, in screen pixels, a glyph's smoothed edge may reach past its measured ink.
constexpr double kEdgeBleed = 1.0;

class CaptionCentringTest : public WidgetRunTest
{
protected:
    void SetUp() override
    {
        WidgetRunTest::SetUp();
        menu = app->mainMenu.get();
        app->requestedScene = menu;
        Frames(2);
        ASSERT_EQ(app->currentScene, menu);
    }

    void SetFullscreen(bool on)
    {
        app->fullscreen = on;
        NEToogleFullScreen(on);
    }

    // One screen of buttons: the scene that draws it, what brings the screen up once the
    // scene is current, and the buttons it shows.
    struct Screen
    {
        std::string name;
        Scene* scene;
        std::function<void()> show;
        std::vector<const Button*> buttons;
    };

    // Makes the screen's scene current, brings the screen up, parks the pointer in a corner
    // away from every button and reads back one frame of the scene's drawing.
    Frame DrawScreen(const Screen& screen)
    {
        if (app->currentScene != screen.scene)
        {
            app->requestedScene = screen.scene;
            Frames(1);
        }
        screen.show();
        MoveCursorTo(1270.0f, 5.0f);
        Frames(2);
        return DrawFrame(*screen.scene);
    }

    // A page of the pause menu, opened over the main menu.
    Screen PausePage(const char* name, void (PauseScene::*show)(Button*),
                     std::vector<const Button*> buttons)
    {
        PauseScene* pause = app->pauseScene.get();
        pause->returnScene = menu;
        return {std::string("pause ") + name, pause, [pause, show] { (pause->*show)(nullptr); },
                std::move(buttons)};
    }

    // The Controls page's buttons: every action's key, Reset To Defaults and Back.
    static std::vector<const Button*> ControlsButtons(ControlsPage& page)
    {
        const std::vector<Button*> buttons = page.Buttons();
        return {buttons.begin(), buttons.end()};
    }

    // The game-over scene for a reason.
    Screen GameOverScreen(const char* name, int reason)
    {
        GameOverScene* over = app->gameOverScene.get();
        return {std::string("game over, ") + name,
                over,
                [over, reason] { over->reason = reason; },
                {&over->restartButton, &over->quitToMenuButton}};
    }

    // The caption's ink on a button, looked for inside the button's rectangle.
    static InkBox CaptionInk(const Frame& frame, const Button& button)
    {
        const float sx = gNEScreenScaleX;
        const float sy = gNEScreenScaleY;
        return FindInk(frame, static_cast<int>(button.position.x * sx),
                       static_cast<int>(button.position.y * sy),
                       static_cast<int>((button.position.x + button.width) * sx),
                       static_cast<int>((button.position.y + button.height) * sy), frame.width,
                       frame.height);
    }

    // Checks that the caption's ink on a button is centred on it, across and up.
    static void ExpectCaptionCentred(const Frame& frame, const Button& button)
    {
        SCOPED_TRACE("\"" + button.label.text + "\"");
        const InkBox ink = CaptionInk(frame, button);
        ASSERT_FALSE(ink.Empty());
        EXPECT_NEAR(ink.CentreX(), (button.position.x + button.width / 2) * gNEScreenScaleX,
                    kTolerance);
        EXPECT_NEAR(ink.CentreY(), (button.position.y + button.height / 2) * gNEScreenScaleY,
                    kTolerance);
    }

    // Checks that the caption's ink stays on the button's face, between the rivets at its
    // ends: a caption too wide for it is drawn smaller.
    static void ExpectCaptionOnFace(const Frame& frame, const Button& button)
    {
        SCOPED_TRACE("\"" + button.label.text + "\" at size " + std::to_string(button.label.size));
        const InkBox ink = CaptionInk(frame, button);
        ASSERT_FALSE(ink.Empty());
        EXPECT_GE(ink.left, (button.position.x + button.FaceLeft()) * gNEScreenScaleX - kEdgeBleed);
        EXPECT_LE(ink.right,
                  (button.position.x + button.FaceRight()) * gNEScreenScaleX + kEdgeBleed);
    }

    MainMenu* menu = nullptr;
};

TEST_F(CaptionCentringTest, EveryCaptionIsCentredOnItsButtonsFaceInFullscreenAndInAWindow)
{
    // The page's own lambda holds the menu itself, not the test, like the pause pages.
    const auto mainPage = [owner = menu](const char* name, void (MainMenu::*show)(Button*),
                                         std::vector<const Button*> buttons) {
        return Screen{name, owner, [owner, show] { (owner->*show)(nullptr); }, std::move(buttons)};
    };
    const PauseScene& pause = *app->pauseScene;
    const Screen screens[] = {
        mainPage("main", &MainMenu::ShowMainPage,
                 {&menu->playButton, &menu->optionsButton, &menu->howToPlayButton,
                  &menu->creditsButton, &menu->quitButton}),
        mainPage("options", &MainMenu::ShowOptionsPage,
                 {&menu->controlsButton, &menu->muteButton, &menu->fullscreenButton,
                  &menu->optionsBackButton}),
        mainPage("controls", &MainMenu::ShowControlsPage, ControlsButtons(menu->controls)),
        mainPage("quit", &MainMenu::ShowQuitPage,
                 {&menu->confirmQuitButton, &menu->cancelQuitButton}),
        mainPage("how to play", &MainMenu::ShowHowToPlayPage, {&menu->howToPlayBackButton}),
        mainPage("credits", &MainMenu::ShowCreditsPage, {&menu->creditsBackButton}),
        PausePage(
            "main", &PauseScene::ShowMainPage,
            {&pause.resumeButton, &pause.optionsButton, &pause.howToPlayButton, &pause.quitButton}),
        PausePage("options", &PauseScene::ShowOptionsPage,
                  {&pause.controlsButton, &pause.muteButton, &pause.fullscreenButton,
                   &pause.optionsBackButton}),
        PausePage("quit", &PauseScene::ShowQuitPage,
                  {&pause.quitToMenuButton, &pause.quitToDesktopButton, &pause.cancelQuitButton}),
        PausePage("how to play", &PauseScene::ShowHowToPlayPage, {&pause.howToPlayBackButton}),
        GameOverScreen("starved", kGameOverStarved),
        GameOverScreen("dehydrated", kGameOverDehydrated),
        GameOverScreen("died", kGameOverDied),
        GameOverScreen("victory", kGameOverVictory),
    };
    for (bool fullscreen : {true, false})
    {
        SetFullscreen(fullscreen);
        // Both mute captions: the long one ran into the button's rivets at full size.
        for (bool muted : {false, true})
        {
            SetSoundMuted(muted);
            // Every scene enters afresh, showing the captions for the setting.
            app->requestedScene = nullptr;
            Frames(1);
            for (const Screen& screen : screens)
            {
                const Frame frame = DrawScreen(screen);
                SCOPED_TRACE(std::string(fullscreen ? "fullscreen, " : "windowed, ") +
                             (muted ? "muted, " : "") + screen.name + " page");
                for (const Button* button : screen.buttons)
                {
                    ExpectCaptionCentred(frame, *button);
                    ExpectCaptionOnFace(frame, *button);
                }
            }
        }
    }
}

TEST_F(CaptionCentringTest, TheQuitQuestionsStandInTheMiddleOfTheView)
{
    struct Question
    {
        Screen screen;
        Text* text;
    };
    const Question questions[] = {
        {{"main menu", menu, [this] { menu->ShowQuitPage(nullptr); }, {}}, &menu->confirmText},
        {PausePage("quit", &PauseScene::ShowQuitPage, {}), &app->pauseScene->confirmText},
    };
    for (bool fullscreen : {true, false})
    {
        SetFullscreen(fullscreen);
        for (const Question& question : questions)
        {
            SCOPED_TRACE(std::string(fullscreen ? "fullscreen, " : "windowed, ") +
                         question.screen.name);
            // The same frame drawn with and without the question: the sky behind it is left
            // out.
            const Frame with = DrawScreen(question.screen);
            const std::string line = question.text->text;
            question.text->text.clear();
            const Frame without = DrawFrame(*question.screen.scene);
            question.text->text = line;
            const float sx = gNEScreenScaleX;
            const float sy = gNEScreenScaleY;
            const InkBox ink = FindInk(TextOnlyFrame{with, without}, 0, 0, with.width, with.height,
                                       with.width, with.height);
            ASSERT_FALSE(ink.Empty());
            EXPECT_NEAR(ink.CentreX(), 640 * sx, kTolerance);
            // Its top stays where the line was placed: "A" reaches up to the cap height.
            EXPECT_GT(ink.top, 360 * sy);
            EXPECT_LT(ink.top, (360 + 48 * 0.5) * sy);
        }
    }
}

TEST_F(CaptionCentringTest, TheVictoryScreensContinueAndLinesAreCentred)
{
    CombatCompletionScene& victory = *app->combatCompletionScene;
    victory.foodReward = 20;
    victory.hpReward = 115;
    victory.xpReward = 50;
    // Two members rose a level: lines of their own under the rewards.
    constexpr int kNone = CombatCompletionScene::kNoLevelGain;
    victory.levelGains = {kNone, 1, kNone, 2};
    victory.Initialize();
    app->requestedScene = &victory;
    MoveCursorTo(1270.0f, 5.0f);
    Frames(2);
    ASSERT_EQ(app->currentScene, &victory);
    for (bool fullscreen : {true, false})
    {
        SCOPED_TRACE(fullscreen ? "fullscreen" : "windowed");
        SetFullscreen(fullscreen);
        Frames(1);
        const Frame with = DrawFrame(victory);
        ExpectCaptionCentred(with, victory.continueButton);
        for (Text& line : victory.lines)
        {
            if (line.text.empty())
            {
                continue;
            }
            SCOPED_TRACE("\"" + line.text + "\"");
            // The same frame without this line, looked at in the line's own band.
            const std::string text = line.text;
            line.text.clear();
            const Frame without = DrawFrame(victory);
            line.text = text;
            const float sy = gNEScreenScaleY;
            const InkBox ink =
                FindInk(TextOnlyFrame{with, without}, 0, static_cast<int>(line.offset.y * sy),
                        with.width, static_cast<int>((line.offset.y + line.size * 1.25f) * sy),
                        with.width, with.height);
            ASSERT_FALSE(ink.Empty());
            EXPECT_NEAR(ink.CentreX(), kViewCentreX * gNEScreenScaleX, kTolerance);
        }
    }
}
} // namespace
