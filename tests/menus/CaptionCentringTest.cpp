// Captions and the quit question stand centred on what they belong to, read back from the
// pixels of the main menu's and the victory screen's own drawing, in fullscreen and in a
// window.

#include "core/GameConstants.h"
#include "gui/WidgetRunTest.h"

#include "core/Audio.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace
{
// How far, in screen pixels, a centred ink box may stand off the middle.
constexpr double kTolerance = 2.0;
// White glyph pixels (and their mostly covered edges); the red and blue button faces, the
// red cross and dots and the yellow pointer have at least one channel well below this.
constexpr int kInkThreshold = 170;

// A frame of the whole scaled window, read back; rows from the top of the screen.
struct Frame
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    const unsigned char* At(int x, int y) const
    {
        return &rgba[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
    }

    bool IsInk(int x, int y) const
    {
        const unsigned char* p = At(x, y);
        return p[0] > kInkThreshold && p[1] > kInkThreshold && p[2] > kInkThreshold;
    }
};

// A frame's pixels that differ clearly from those of the same frame drawn without a text.
struct TextOnlyFrame
{
    const Frame& with;
    const Frame& without;

    bool IsInk(int x, int y) const
    {
        const unsigned char* p = with.At(x, y);
        const unsigned char* q = without.At(x, y);
        return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 96;
    }
};

// The bounding box of the ink inside a screen rectangle.
struct InkBox
{
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;

    bool Empty() const { return right < left; }
    double CentreX() const { return (left + right + 1) * 0.5; }
    double CentreY() const { return (top + bottom + 1) * 0.5; }
    int Height() const { return bottom - top + 1; }
};

template <typename Pixels>
InkBox FindInk(const Pixels& frame, int left, int top, int right, int bottom, int width, int height)
{
    InkBox box;
    for (int y = std::max(top, 0); y < std::min(bottom, height); ++y)
    {
        for (int x = std::max(left, 0); x < std::min(right, width); ++x)
        {
            if (frame.IsInk(x, y))
            {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box;
}

class CaptionCentringTest : public WidgetRunTest
{
protected:
    void SetUp() override
    {
        WidgetRunTest::SetUp();
        menu = &app->mainMenu;
        app->requestedScene = menu;
        Frames(2);
        ASSERT_EQ(app->currentScene, menu);
    }

    void SetFullscreen(bool on)
    {
        app->fullscreen = on;
        NEToogleFullScreen(on);
    }

    // Opens a page, parks the pointer in a corner away from every button and reads back one
    // frame of the menu's drawing.
    Frame DrawPage(void (MainMenu::*show)(Button*))
    {
        (menu->*show)(nullptr);
        MoveCursorTo(1270.0f, 5.0f);
        Frames(2);
        return DrawFrame(*menu);
    }

    // One frame of a scene's drawing as it stands, read back.
    static Frame DrawFrame(Scene& scene)
    {
        Frame frame;
        frame.width = static_cast<int>(kViewWidth * gNEScreenScaleX);
        frame.height = static_cast<int>(kViewHeight * gNEScreenScaleY);
        frame.rgba.resize(static_cast<size_t>(frame.width) * frame.height * 4);
        NESysFrameStart();
        scene.Draw();
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());
        NESysFrameEnd();
        return frame;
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

    MainMenu* menu = nullptr;
};

TEST_F(CaptionCentringTest, EveryCaptionIsCentredOnItsButtonInFullscreenAndInAWindow)
{
    struct Page
    {
        const char* name;
        void (MainMenu::*show)(Button*);
        std::vector<const Button*> buttons;
    };
    const Page pages[] = {
        {"main",
         &MainMenu::ShowMainPage,
         {&menu->playButton, &menu->optionsButton, &menu->howToPlayButton, &menu->creditsButton,
          &menu->quitButton}},
        {"options",
         &MainMenu::ShowOptionsPage,
         {&menu->muteButton, &menu->fullscreenButton, &menu->optionsBackButton}},
        {"quit", &MainMenu::ShowQuitPage, {&menu->confirmQuitButton, &menu->cancelQuitButton}},
        {"how to play", &MainMenu::ShowHowToPlayPage, {&menu->howToPlayBackButton}},
    };
    for (bool fullscreen : {true, false})
    {
        SetFullscreen(fullscreen);
        // Both mute captions: the long one covered the button's rivet before.
        for (bool muted : {false, true})
        {
            SetSoundMuted(muted);
            menu->Enter();
            for (const Page& page : pages)
            {
                const Frame frame = DrawPage(page.show);
                SCOPED_TRACE(std::string(fullscreen ? "fullscreen, " : "windowed, ") + page.name +
                             " page");
                for (const Button* button : page.buttons)
                {
                    ExpectCaptionCentred(frame, *button);
                }
            }
        }
    }
}

TEST_F(CaptionCentringTest, TheQuitQuestionStandsInTheMiddleOfTheView)
{
    for (bool fullscreen : {true, false})
    {
        SCOPED_TRACE(fullscreen ? "fullscreen" : "windowed");
        SetFullscreen(fullscreen);
        // The same frame drawn with and without the question: the sunlit sky behind it is
        // left out.
        const Frame with = DrawPage(&MainMenu::ShowQuitPage);
        const std::string question = menu->confirmText.text;
        menu->confirmText.text.clear();
        const Frame without = DrawFrame(*menu);
        menu->confirmText.text = question;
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

TEST_F(CaptionCentringTest, TheVictoryScreensContinueIsCentred)
{
    CombatCompletionScene& victory = app->combatCompletionScene;
    victory.foodReward = 20;
    victory.hpReward = 15;
    victory.xpReward = 50;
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
        ExpectCaptionCentred(DrawFrame(victory), victory.continueButton);
    }
}
} // namespace
