/*
 * Runs the application a frame at a time and checks what its main loop does with scene requests,
 * debug keys, the frame clock, a closing window, start-up and exit. Two probe scenes write each
 * call they get into one shared journal, so a test can compare the exact order of calls, even
 * across a scene change. Most tests first make a probe current and clear the journal, then set
 * keys or a request, run some frames and look at the journal and the application's fields.
 */
#include "app/ProbeScene.h"
#include "core/Audio.h"
#include "editor/LevelEditor.h"
#include "engine/NESystem.h"
#include "engine/NETestSeam.h"
#include "entity/Sprite.h"
#include "menus/MainMenu.h"
#include "menus/StartupScene.h"
#include "support/GameRunTest.h"

#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace
{
class GameFrameTest : public GameRunTest
{
protected:
    // Declared before the probes, which keep its address, so it is destroyed after them.
    std::vector<std::string> journal;
    ProbeScene first{"first", &journal};
    ProbeScene second{"second", &journal};

    // Makes first the current scene and forgets what that took.
    void StartOnFirst()
    {
        // The request is taken up by the frame that follows, whose Enter, Update and Draw entries
        // are then cleared; without the clearing they would stand at the front of each expected
        // list.
        app->requestedScene = &first;
        Frames(1);
        journal.clear();
    }
};

TEST_F(GameFrameTest, RequestingTheCurrentSceneCallsNeitherExitNorEnter)
{
    StartOnFirst();
    app->requestedScene = &first;
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("first.Update", "first.UpdateMotion", "first.Draw"));
}

// A request made in the middle of a frame does not cut that frame short: first still gets
// UpdateMotion and Draw. The switch comes at the start of the next frame, with Exit on the old
// scene before Enter on the new one, and the new scene is updated and drawn in that same frame.
TEST_F(GameFrameTest, SceneRequestedDuringUpdateTakesOverAtTheNextFrame)
{
    StartOnFirst();
    first.requestOnUpdate = &second;
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("first.Update", "first.UpdateMotion", "first.Draw"));
    EXPECT_EQ(app->currentScene, &first);

    journal.clear();
    first.requestOnUpdate = nullptr;
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("first.Exit", "second.Enter", "second.Update",
                                     "second.UpdateMotion", "second.Draw"));
    EXPECT_EQ(app->currentScene, &second);
}

TEST_F(GameFrameTest, FrameTimeIsTheMeasuredLengthOfThePreviousFrame)
{
    StartOnFirst();
    // A frame made by hand, 0.25 seconds long on the test clock. The application's next frame
    // reports this length as its frameTime, not its own.
    NESysFrameStart();
    NETestAdvanceClock(0.25);
    NESysFrameEnd();
    Frames(1);
    EXPECT_DOUBLE_EQ(app->frameTime, 0.25);
}

// The first frame sees the key and only requests the editor; the second makes it current. Left
// control stays down throughout, so releasing and pressing F1 again is a complete second shortcut.
TEST_F(GameFrameTest, LeftControlF1InitialisesTheEditorOnceAndOpensIt)
{
    StartOnFirst();
    SetKeys({kNEKeyLeftControl, kNEKeyF1}, true);
    Frames(1);
    EXPECT_TRUE(app->levelEditor->initialized);
    EXPECT_EQ(app->requestedScene, app->levelEditor.get());
    Frames(1);
    EXPECT_EQ(app->currentScene, app->levelEditor.get());

    // Everything the first Initialize queued or added; a second one would add it again.
    const size_t builtEntities =
        app->levelEditor->entities.size() + app->levelEditor->pendingAdds.size();
    SetKeys({kNEKeyF1}, false);
    Frames(1);
    journal.clear();
    SetKeys({kNEKeyF1}, true);
    Frames(2);
    EXPECT_EQ(app->currentScene, app->levelEditor.get());
    // The sum is compared because entities can move from pendingAdds to entities as frames run,
    // which changes each size but not the total.
    EXPECT_EQ(app->levelEditor->entities.size() + app->levelEditor->pendingAdds.size(),
              builtEntities);
    EXPECT_TRUE(journal.empty()) << "the editor stays current without Exit or Enter";
}

TEST_F(GameFrameTest, ShutDownReleasesTheEditorToo)
{
    StartOnFirst();
    SetKeys({kNEKeyLeftControl, kNEKeyF1}, true);
    Frames(1);
    // The palette must hold something before the exit, or finding it empty afterwards would prove
    // nothing.
    ASSERT_FALSE(app->levelEditor->palette.empty());
    started = false;
    EXPECT_EQ(app->GameExit(), 0);
    EXPECT_TRUE(app->levelEditor->palette.empty()) << "the editor's Free ran at exit";
}

// With both keys down in one frame, F1 takes precedence: the editor is requested and the F2 flag
// stays off.
TEST_F(GameFrameTest, F1AndF2TogetherActOnF1Only)
{
    StartOnFirst();
    SetKeys({kNEKeyLeftControl, kNEKeyF1, kNEKeyF2}, true);
    Frames(1);
    EXPECT_EQ(app->requestedScene, app->levelEditor.get());
    EXPECT_FALSE(app->debugInvulnerable);
}

TEST_F(GameFrameTest, HeldDebugKeysToggleOncePerPress)
{
    StartOnFirst();
    struct Case
    {
        unsigned key;
        // A pointer to member, so that one loop can check a different flag of the application for
        // each key.
        bool GameApp::*flag;
    };
    for (const Case& c :
         {Case{kNEKeyF2, &GameApp::debugInvulnerable}, Case{kNEKeyF3, &GameApp::debugHeavyHits}})
    {
        SCOPED_TRACE(c.key);
        // Even frame counts: a key read as held instead of triggered would toggle back.
        SetKeys({kNEKeyLeftControl, c.key}, true);
        // A toggle on each held frame would go on, off, on, off and end at false, whereas one
        // toggle per press ends at true. The two frames of the second press work the same way: one
        // toggle gives false, two would give true again.
        Frames(4);
        EXPECT_TRUE(app.get()->*c.flag);
        SetKeys({c.key}, false);
        Frames(1);
        SetKeys({c.key}, true);
        Frames(2);
        EXPECT_FALSE(app.get()->*c.flag);
        SetKeys({kNEKeyLeftControl, c.key}, false);
        Frames(1);
    }
    EXPECT_EQ(app->requestedScene, &first);
}

TEST_F(GameFrameTest, OtherControlKeysLeaveTheDebugKeysAlone)
{
    StartOnFirst();
    // Zero stands for no control key at all, so the nine combinations include each debug key
    // pressed alone.
    for (unsigned control : {kNEKeyRightControl, kNEKeyControl, 0u})
    {
        SCOPED_TRACE(control);
        for (unsigned key : {kNEKeyF1, kNEKeyF2, kNEKeyF3})
        {
            if (control != 0)
            {
                SetKeys({control}, true);
            }
            SetKeys({key}, true);
            Frames(1);
            NETestReleaseAllKeys();
            // A frame with no key down separates the presses, so the next one counts as new.
            Frames(1);
        }
    }
    EXPECT_FALSE(app->levelEditor->initialized);
    EXPECT_EQ(app->requestedScene, &first);
    EXPECT_FALSE(app->debugInvulnerable);
    EXPECT_FALSE(app->debugHeavyHits);
}

// The frame that handles the close loses the window but does not yet ask to exit. The following
// frame sets exitRequested and still updates and draws the scene, so scenes must cope with one
// frame without a window.
TEST_F(GameFrameTest, ExactlyOneFrameRunsAfterTheWindowCloses)
{
    StartOnFirst();
    NETestPostWindowClose();
    Frames(1); // the close is handled by this frame's message pump
    EXPECT_FALSE(NESysDoesWindowExist());
    EXPECT_FALSE(app->exitRequested);

    journal.clear();
    int framesAfterClose = 0;
    // The limit of five ends the loop if exitRequested is never set, so the test fails instead of
    // hanging.
    while (!app->exitRequested && framesAfterClose < 5)
    {
        Frames(1);
        ++framesAfterClose;
    }
    EXPECT_EQ(framesAfterClose, 1);
    EXPECT_THAT(journal, ElementsAre("first.Update", "first.UpdateMotion", "first.Draw"));
}

TEST_F(GameFrameTest, StartUpLeavesTheGameFullscreenAtZoomOneOnTheSplash)
{
    EXPECT_EQ(gGameApp, app.get());
    EXPECT_TRUE(app->fullscreen);
    EXPECT_TRUE(gNEFullScreen);
    EXPECT_EQ(app->requestedScene, app->startupScene.get());
    EXPECT_EQ(app->startupScene->nextScene, app->mainMenu.get());
    EXPECT_FLOAT_EQ(app->zoomX, 1.0f);
    EXPECT_FLOAT_EQ(app->zoomY, 1.0f);
    EXPECT_FALSE(app->muted);
    EXPECT_EQ(app->gameDirectory.back(), '/');
    EXPECT_FLOAT_EQ(cursorSprite.width, 32.0f);
    EXPECT_EQ(cursorSprite.file, "assets/graphics/sprites/gui/GUI_Cursor.png");
}
TEST_F(GameFrameTest, ResetVolumeUnmutesAndRestoresBothVolumes)
{
    SetSoundMuted(true);
    ASSERT_TRUE(app->muted);
    app->ResetVolume();
    EXPECT_FALSE(app->muted);
    EXPECT_DOUBLE_EQ(gAudio.masterVolume, 1.0);
    // Passing -1 reads the music volume without changing it; 64 is half of SDL_mixer's maximum of
    // 128.
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
}
} // namespace
