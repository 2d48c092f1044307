/*
 * Runs the splash through real frames of the game and checks its fade, the hand-over to the menu
 * and the ways to skip it. The fixture only requests the splash; the first frame a test runs makes
 * it current and already counts in full toward the fade. Leaving takes two frames as well: one
 * sets requestedScene to the menu, the next makes the menu current, so the tests check the two
 * fields a frame apart.
 */
#include "menus/StartupScene.h"
#include "gui/WidgetRunTest.h"
#include "menus/MainMenu.h"

#include <gtest/gtest.h>

namespace
{
// The splash run by the game's own frames, with frame times chosen by the test.
class StartupSceneTest : public WidgetRunTest
{
protected:
    void SetUp() override
    {
        WidgetRunTest::SetUp();
        app->requestedScene = app->startupScene.get();
    }

    float Opacity() const { return app->startupScene->logoImage.tint.a; }
};

TEST_F(StartupSceneTest, FadesInHoldsFadesOutThenRequestsTheMenu)
{
    struct Step
    {
        double frameTime;
        float opacity;
        bool menuRequested;
    };
    const Step steps[] = {
        {0.5, 0.5f, false}, // at 0.5 s: half way in
        {0.5, 1.0f, false}, // at 1 s: fully in
        {1.0, 1.0f, false}, // at 2 s: holding
        {1.0, 1.0f, false}, // at 3 s: last moment of the hold
        {0.5, 0.5f, false}, // at 3.5 s: half way out
        {0.5, 0.0f, true},  // at 4 s: done
    };
    double elapsed = 0.0;
    for (const Step& step : steps)
    {
        elapsed += step.frameTime;
        SCOPED_TRACE(testing::Message() << elapsed << " s");
        FrameLasting(step.frameTime);
        EXPECT_EQ(app->currentScene, app->startupScene.get());
        EXPECT_NEAR(Opacity(), step.opacity, 1e-5);
        EXPECT_EQ(app->requestedScene == app->mainMenu.get(), step.menuRequested);
    }
    Frames(1);
    EXPECT_EQ(app->currentScene, app->mainMenu.get());
}

TEST_F(StartupSceneTest, LongFirstFrameJumpsStraightToTheMenu)
{
    FrameLasting(5.0);
    EXPECT_EQ(app->currentScene, app->startupScene.get());
    EXPECT_EQ(app->requestedScene, app->mainMenu.get());
    // The fade is not clamped: past 3 s the opacity is 4 minus the elapsed seconds, so one frame
    // of 5 s ends at -1.
    EXPECT_LT(Opacity(), 0.0f);
    Frames(1);
    EXPECT_EQ(app->currentScene, app->mainMenu.get());
}

TEST_F(StartupSceneTest, WithoutANextSceneItStaysForever)
{
    // With no scene to go to, the finished fade has to leave requestedScene as it is, not set it
    // to null.
    app->startupScene->nextScene = nullptr;
    FrameLasting(5.0);
    FrameLasting(10.0);
    Frames(10);
    EXPECT_EQ(app->currentScene, app->startupScene.get());
    EXPECT_EQ(app->requestedScene, app->startupScene.get());
    // 5 s and 10 s make 15 s, which puts the opacity at 4 - 15 = -11; the ten frames after that
    // only lower it.
    EXPECT_LT(Opacity(), -10.0f) << "the fade keeps going below 0";
}

TEST_F(StartupSceneTest, ShowsTheCentredLogoWithoutAPointer)
{
    const StartupScene& splash = *app->startupScene;
    EXPECT_EQ(splash.logoImage.file, "assets/graphics/sprites/gui/Logo_halvern.png");
    EXPECT_FLOAT_EQ(splash.logoImage.offset.x, 640.0f);
    EXPECT_FLOAT_EQ(splash.logoImage.offset.y, 360.0f);
    EXPECT_FALSE(splash.showCursor);
}
// A key or the left mouse button pressed half a second into the splash.
class StartupSceneSkipTest : public StartupSceneTest, public testing::WithParamInterface<unsigned>
{
protected:
    void Press(bool down)
    {
        if (GetParam() == kNEKeyLeftMouse)
        {
            NETestSetMouseButton(kLeftButton, down);
        }
        else
        {
            NETestSetKey(GetParam(), down);
        }
    }
};

TEST_P(StartupSceneSkipTest, APressSkipsToTheMenuAtOnce)
{
    FrameLasting(0.5);
    // Half a second is well short of the 4 s fade, so a menu request in the next frame can only
    // come from the press.
    EXPECT_EQ(app->requestedScene, app->startupScene.get()) << "nothing pressed yet";
    Press(true);
    Frames(1);
    EXPECT_EQ(app->requestedScene, app->mainMenu.get());
    Frames(1);
    EXPECT_EQ(app->currentScene, app->mainMenu.get());
    Press(false);
}

INSTANTIATE_TEST_SUITE_P(KeysAndClick, StartupSceneSkipTest,
                         testing::Values(kNEKeyEscape, kNEKeyEnter, kNEKeySpace, kNEKeyA,
                                         kNEKeyLeftMouse));
} // namespace
