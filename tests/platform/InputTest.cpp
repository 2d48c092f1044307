/*
 * Feeds key, button, wheel and pointer changes into the input module and checks what its accessors
 * report after each NEInputUpdate. Nothing is visible until that update: it samples the source,
 * and the edges, deltas and wheel turns describe only the step between two updates. The scripted
 * tests set the source directly through the seam, so each update is exact. The real ones send
 * events to the X server and have to pump window messages before a sample can see them, which is
 * why they poll through PumpUntil. Input source and screen scales are process-wide, so the
 * fixtures set them up and put them back.
 */
#include "PlatformTestSupport.h"

#include "engine/NEInput.h"
#include "engine/NEKeys.h"

#include <functional>
#include <string>
#include <vector>

// The input module: edge detection across frames, key-code wrapping, cursor scaling and the
// pointer's display counter, fed through the test seam; then the key and button mapping of
// the SDL backend with real key presses sent through the X server.

namespace
{
// Scripted input and unit screen scales around every test that has no window.
class ScriptedInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The seam's keys and cursor outlive a test, so they are cleared before NEInputReset
        // empties the module's own record of the last samples. The first update of a test then
        // compares against nothing held and a cursor at zero.
        NETestUseScriptedInput();
        NETestReleaseAllKeys();
        NETestSetCursorPosition(0, 0);
        NEInputReset();
        SetScreen(1.0f, 0, 0);
    }
    void TearDown() override
    {
        // The cursor test ends with a scale of 0.625, which later tests in the same process would
        // otherwise inherit.
        NETestUseRealInput();
        SetScreen(1.0f, 0, 0);
    }
    // Sets one scale for both axes. The offsets are the widths of the left and top bars in raw
    // pixels, taken off before the division by the scale.
    static void SetScreen(float scale, int offsetX, int offsetY)
    {
        gNEScreenScaleX = scale;
        gNEScreenScaleY = scale;
        gNEScreenOffsetX = offsetX;
        gNEScreenOffsetY = offsetY;
    }
};
} // namespace

TEST_F(ScriptedInputTest, HeldKeyIsTriggeredOnceAndReleasedOnce)
{
    // One row per update: the key state set before it, then the four reads expected after it. The
    // previous value is the current value of the row above, a trigger is current 1 with previous
    // 0, and a release is the reverse.
    struct Frame
    {
        bool down;
        int current, previous;
        bool triggered, released;
    };
    const Frame frames[] = {
        {false, 0, 0, false, false}, {true, 1, 0, true, false},  {true, 1, 1, false, false},
        {true, 1, 1, false, false},  {false, 0, 1, false, true}, {false, 0, 0, false, false},
        {true, 1, 0, true, false},   {false, 0, 1, false, true},
    };
    int index = 0;
    for (const Frame& frame : frames)
    {
        SCOPED_TRACE(index++);
        NETestSetKey(kNEKeyW, frame.down);
        NEInputUpdate();
        EXPECT_EQ(NEInputCheckCurr(kNEKeyW), frame.current);
        EXPECT_EQ(NEInputCheckPrev(kNEKeyW), frame.previous);
        EXPECT_EQ(NEInputCheckTriggered(kNEKeyW), frame.triggered);
        EXPECT_EQ(NEInputCheckReleased(kNEKeyW), frame.released);
    }
}

TEST_F(ScriptedInputTest, PressesAndReleasesBetweenTwoUpdatesAreEachSeenOnce)
{
    struct Case
    {
        const char* name;
        std::vector<bool> changes; // presses (true) and releases before the updates
        std::vector<int> current;  // the key at each update from then on
        std::vector<bool> triggered, released;
    };
    // All changes of a case land before its first update. A tap has already ended by then, yet
    // must still read 1 once and 0 afterwards, or quick clicks would be lost. Several changes
    // merge: two taps give one trigger and one release, and a tap followed by a press reads as one
    // unbroken hold, 1 then 1, with no release.
    const Case cases[] = {
        {"tap", {true, false}, {1, 0, 0}, {true, false, false}, {false, true, false}},
        {"press", {true}, {1, 1}, {true, false}, {false, false}},
        {"tap, then press again", {true, false, true}, {1, 1}, {true, false}, {false, false}},
        {"two taps",
         {true, false, true, false},
         {1, 0, 0},
         {true, false, false},
         {false, true, false}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        NETestReleaseAllKeys();
        // The "press" case leaves the button held. The first update can still show its release;
        // the second moves that edge out, so the next case starts with current and previous both
        // 0.
        NEInputUpdate();
        NEInputUpdate();
        for (bool down : c.changes)
            NETestSetKey(kNEKeyLeftMouse, down);
        for (size_t update = 0; update < c.current.size(); ++update)
        {
            SCOPED_TRACE(update);
            NEInputUpdate();
            EXPECT_EQ(NEInputCheckCurr(kNEKeyLeftMouse), c.current[update]);
            EXPECT_EQ(NEInputCheckTriggered(kNEKeyLeftMouse), c.triggered[update]);
            EXPECT_EQ(NEInputCheckReleased(kNEKeyLeftMouse), c.released[update]);
        }
    }
}

TEST_F(ScriptedInputTest, ReleaseAndPressOfAHeldKeyBetweenTwoUpdatesTriggersAgain)
{
    NETestSetKey(kNEKeySpace, true);
    // Two updates make the key plainly held, current and previous both 1, so the press that
    // started it is no longer an edge.
    NEInputUpdate();
    NEInputUpdate();
    NETestSetKey(kNEKeySpace, false);
    NETestSetKey(kNEKeySpace, true);
    // The key is down again when this update samples it, but it must read as released first; the
    // new press follows one update later. Without that gap the second press would look like a
    // continued hold.
    NEInputUpdate();
    EXPECT_TRUE(NEInputCheckReleased(kNEKeySpace));
    NEInputUpdate();
    EXPECT_TRUE(NEInputCheckTriggered(kNEKeySpace));
}

TEST_F(ScriptedInputTest, ResetMakesAHeldKeyTriggerAgain)
{
    NETestSetKey(kNEKeySpace, true);
    NEInputUpdate();
    NEInputUpdate();
    // Shows that the hold alone no longer triggers, so the trigger at the end can only come from
    // the reset.
    ASSERT_FALSE(NEInputCheckTriggered(kNEKeySpace));
    NEInputReset();
    for (unsigned key = 0; key < 256; ++key)
    {
        ASSERT_EQ(NEInputCheckCurr(key), 0) << key;
        ASSERT_EQ(NEInputCheckPrev(key), 0) << key;
    }
    // The reset emptied both tables while the seam still holds the key down, so this update sees a
    // change from 0 to 1.
    NEInputUpdate();
    EXPECT_TRUE(NEInputCheckTriggered(kNEKeySpace));
}

TEST_F(ScriptedInputTest, CodesAboveTwoHundredFiftyFiveWrap)
{
    struct Case
    {
        unsigned code;
        unsigned key;
    };
    // Only the low byte of a code counts. 256, 512 and 0xFFFFFF00 all have a low byte of zero, so
    // adding a key code below 256 leaves that key in the low byte, and the last sum does not
    // overflow.
    const Case cases[] = {{256 + kNEKeyEscape, kNEKeyEscape},
                          {512 + kNEKeyA, kNEKeyA},
                          {0x100 + kNEKeyLeftControl, kNEKeyLeftControl},
                          {0xFFFFFF00u + kNEKeyEnter, kNEKeyEnter}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        NETestReleaseAllKeys();
        NEInputUpdate();
        // The press goes in by the plain key and is read by the large code; the release below goes
        // the other way round.
        NETestSetKey(c.key, true);
        NEInputUpdate();
        EXPECT_EQ(NEInputCheckCurr(c.code), 1);
        EXPECT_EQ(NEInputCheckPrev(c.code), 0);
        EXPECT_TRUE(NEInputCheckTriggered(c.code));
        NETestSetKey(c.code, false); // the seam wraps the same way
        NEInputUpdate();
        EXPECT_TRUE(NEInputCheckReleased(c.code));
        EXPECT_EQ(NEInputCheckCurr(c.key), 0);
    }
}

TEST_F(ScriptedInputTest, OnlyBitSevenCounts)
{
    // The table reads 0x80 for down; a toggle bit alone is not "down".
    NETestSetKey(kNEKeyCapsLock, true);
    NEInputUpdate();
    // The raw table holds 0x80 for a held key, while NEInputCheckCurr turns the same state into 1.
    EXPECT_EQ(NEInputGetCurrentKeys()[kNEKeyCapsLock], 0x80);
    EXPECT_EQ(NEInputGetPreviousKeys()[kNEKeyCapsLock], 0x00);
}

TEST_F(ScriptedInputTest, MouseButtonsAreVirtualKeys)
{
    struct Case
    {
        int button;
        unsigned key;
    };
    // The seam counts right as 2 and middle as 3. X counts them the other way round, as the button
    // table of the real-device test shows.
    const Case cases[] = {{1, kNEKeyLeftMouse},
                          {2, kNEKeyRightMouse},
                          {3, kNEKeyMiddleMouse},
                          {4, kNEKeyX1Mouse},
                          {5, kNEKeyX2Mouse}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.button);
        NETestSetMouseButton(c.button, true);
        NEInputUpdate();
        EXPECT_TRUE(NEInputCheckTriggered(c.key));
        NETestSetMouseButton(c.button, false);
        NEInputUpdate();
        EXPECT_TRUE(NEInputCheckReleased(c.key));
    }
}

TEST_F(ScriptedInputTest, CursorMapsPastTheBarsThroughTheScreenScaleAndTruncates)
{
    struct Case
    {
        const char* name;
        float scale;
        int offsetX, offsetY;
        int fromX, fromY, toX, toY;
        int expectX, expectY, expectDeltaX, expectDeltaY;
    };
    // Reference position is (raw - offset) / scale, cut toward zero. In the corner case 1922 / 1.5
    // = 1281.3 gives 1281 and 1919 / 1.5 = 1279.3 gives 1279, so the delta is -2. Outside the
    // window -1 / 1.5 gives 0 and -2 / 1.5 gives -1, where rounding down would give -1 and -2.
    // Over a bar the result is not clamped: 100 - 152 = -52.
    const Case cases[] = {
        {"windowed", 1.0f, 0, 0, 10, 20, 645, 370, 645, 370, 635, 350},
        {"1920x1080 corner", 1.5f, 0, 0, 1922, 1076, 1919, 1079, 1279, 719, -2, 2},
        {"outside, negative", 1.5f, 0, 0, 0, 0, -1, -2, 0, -1, 0, -1},
        {"1280x1024, bars above and below", 1.0f, 0, 152, 0, 0, 1279, 871, 1279, 719, 1279, 871},
        {"1280x1024, over the top bar", 1.0f, 0, 152, 0, 152, 640, 100, 640, -52, 640, -52},
        {"2560x1080, bars left and right", 1.5f, 320, 0, 320, 0, 2239, 1079, 1279, 719, 1279, 719},
        {"800x600 window", 0.625f, 0, 0, 0, 0, 799, 449, 1278, 718, 1278, 718},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetScreen(c.scale, c.offsetX, c.offsetY);
        // The first update only fixes the starting point; the delta after the second one is
        // measured from it.
        NETestSetCursorPosition(c.fromX, c.fromY);
        NEInputUpdate();
        NETestSetCursorPosition(c.toX, c.toY);
        NEInputUpdate();
        // No case expects -99, so an accessor that leaves its output untouched fails the check.
        int x = -99, y = -99, dx = -99, dy = -99, rawX = 0, rawY = 0;
        NEInputGetCursorPosition(&x, &y);
        NEInputGetCursorPositionDelta(&dx, &dy);
        NEInputGetCursorRawPosition(&rawX, &rawY);
        EXPECT_EQ(x, c.expectX);
        EXPECT_EQ(y, c.expectY);
        EXPECT_EQ(dx, c.expectDeltaX);
        EXPECT_EQ(dy, c.expectDeltaY);
        EXPECT_EQ(rawX, c.toX);
        EXPECT_EQ(rawY, c.toY);
    }
}

TEST_F(ScriptedInputTest, WheelNotchesBetweenTwoUpdatesAreReadByTheNextOneOnly)
{
    NETestScrollWheel(2);
    NETestScrollWheel(-1);
    // Notches add up with their signs until an update takes them: 2 - 1 = 1.
    NEInputUpdate();
    EXPECT_EQ(NEInputGetWheel(), 1);
    NEInputUpdate();
    EXPECT_EQ(NEInputGetWheel(), 0) << "a turn is read once";
    NETestScrollWheel(-3);
    NEInputUpdate();
    EXPECT_EQ(NEInputGetWheel(), -3);
}

TEST_F(ScriptedInputTest, FirstUpdateAfterResetMeasuresTheDeltaFromZero)
{
    NETestSetCursorPosition(300, 200);
    NEInputUpdate();
    int dx = 0, dy = 0;
    NEInputGetCursorPositionDelta(&dx, &dy);
    EXPECT_EQ(dx, 300);
    EXPECT_EQ(dy, 200);
    // The reset clears position and delta at once, without an update, although the seam's cursor
    // still stands at (300, 200).
    NEInputReset();
    int x = -1, y = -1;
    NEInputGetCursorPosition(&x, &y);
    NEInputGetCursorPositionDelta(&dx, &dy);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
}

TEST(InputCursor, ShowCursorCountsRequests)
{
    EXPECT_EQ(NEInputInit(), 1);
    // The call itself raises the counter by one, so start is the value before it. The changes in
    // the table count from the raised value: the first hide returns start, the third start - 2,
    // and the three shows climb back to start + 1.
    int start = NEInputShowCursor(true) - 1;
    // Each call adds one show or one hide request and returns the new counter.
    const struct
    {
        bool show;
        int change;
    } steps[] = {{false, -1}, {false, -2}, {false, -3}, {true, -2}, {true, -1}, {true, 0}};
    for (const auto& step : steps)
        EXPECT_EQ(NEInputShowCursor(step.show), start + 1 + step.change);
    NEInputShowCursor(false); // back where it began
    NEInputExit();
}

// ---- The SDL backend with real devices ---------------------------------------------------

namespace
{
// Runs the module against the real window of GameWindowTest. An event passes from the X server
// through the message pump to the backend, and NEInputUpdate samples it there.
class RealInputTest : public GameWindowTest
{
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        NETestUseRealInput();
        // The pointer over the window, so that the X server sends it the keys.
        XMovePointer(kCentredX + 100, kCentredY + 100);
        // Keys reach the window only once it has the focus. The reset comes after this wait, so
        // nothing sampled or moved during start-up counts as an edge or a delta in the test.
        ASSERT_TRUE(PumpUntil([] { return gNESysAppActive == 1; }));
        NEInputReset();
    }

    // Pumps and samples until the key reads down (or up); true when it did.
    static bool WaitForKey(unsigned key, bool down)
    {
        // Each round is a full input update, so edges pass by while waiting; after a success only
        // those of the last update can still be read.
        return PumpUntil(
            [&]
            {
                NEInputUpdate();
                return NEInputCheckCurr(key) == (down ? 1 : 0);
            });
    }

    // Pumps and samples until the cursor reads (x, y) in reference pixels; true when it did.
    static bool WaitForCursor(int x, int y)
    {
        // Stops at the first sample that matches, which keeps the delta of that last movement
        // readable. One more update would turn it to zero.
        return PumpUntil(
            [&]
            {
                NEInputUpdate();
                int cx = 0, cy = 0;
                NEInputGetCursorPosition(&cx, &cy);
                return cx == x && cy == y;
            });
    }

    // Top left corner of the 1280x720 client area centred on the 1920x1080 test screen: 960 - 640
    // = 320 and 540 - 360 = 180. Adding it turns client pixels into the screen pixels XMovePointer
    // takes.
    static constexpr int kCentredX = 320;
    static constexpr int kCentredY = 180;
};
} // namespace

TEST_F(RealInputTest, KeysMapToWindowsVirtualKeyCodes)
{
    struct Case
    {
        const char* keysym;
        std::vector<unsigned> down; // every code that reads down while the key is held
        std::vector<unsigned> up;   // codes that must not read down
    };
    // Shift, Control and Alt read down under two codes, the general one and the one for their
    // side, and the opposite side must stay up where it is listed. Main-row and keypad keys with
    // the same sign are kept apart. KP_Insert is what the keypad's 0 key sends without Num Lock,
    // and it still has to read as keypad 0.
    const std::vector<Case> cases = {
        {"a", {kNEKeyA}, {'a'}}, // never the lower-case code
        {"c", {kNEKeyC}, {}},
        {"w", {kNEKeyW}, {}},
        {"z", {kNEKeyZ}, {}},
        {"0", {kNEKey0}, {kNEKeyKeypad0}},
        {"7", {kNEKey7}, {kNEKeyKeypad7}},
        {"BackSpace", {kNEKeyBackspace}, {}},
        {"Tab", {kNEKeyTab}, {}},
        {"Return", {kNEKeyEnter}, {}},
        {"Escape", {kNEKeyEscape}, {}},
        {"space", {kNEKeySpace}, {}},
        {"Left", {kNEKeyLeft}, {}},
        {"Up", {kNEKeyUp}, {}},
        {"Right", {kNEKeyRight}, {}},
        {"Down", {kNEKeyDown}, {}},
        {"Delete", {kNEKeyDelete}, {}},
        {"F1", {kNEKeyF1}, {}},
        {"F5", {kNEKeyF5}, {}},
        {"F12", {kNEKeyF12}, {}},
        {"Shift_L", {kNEKeyShift, kNEKeyLeftShift}, {kNEKeyRightShift}},
        {"Shift_R", {kNEKeyShift, kNEKeyRightShift}, {kNEKeyLeftShift}},
        {"Control_L", {kNEKeyControl, kNEKeyLeftControl}, {kNEKeyRightControl}},
        {"Control_R", {kNEKeyControl, kNEKeyRightControl}, {kNEKeyLeftControl}},
        {"Alt_L", {kNEKeyAlt, kNEKeyLeftAlt}, {}},
        {"comma", {kNEKeyComma}, {}},
        {"minus", {kNEKeyMinus}, {kNEKeyKeypadMinus}},
        {"period", {kNEKeyPeriod}, {kNEKeyKeypadDecimal}},
        {"semicolon", {kNEKeySemicolon}, {}},
        {"equal", {kNEKeyEquals}, {}},
        {"slash", {kNEKeySlash}, {}},
        {"grave", {kNEKeyGrave}, {}},
        {"bracketleft", {kNEKeyLeftBracket}, {}},
        {"backslash", {kNEKeyBackslash}, {}},
        {"bracketright", {kNEKeyRightBracket}, {}},
        {"apostrophe", {kNEKeyApostrophe}, {}},
        {"KP_Add", {kNEKeyKeypadPlus}, {kNEKeyEquals}},
        {"KP_Subtract", {kNEKeyKeypadMinus}, {kNEKeyMinus}},
        {"KP_Multiply", {kNEKeyKeypadMultiply}, {}},
        {"KP_Divide", {kNEKeyKeypadDivide}, {}},
        {"KP_Insert", {kNEKeyKeypad0}, {kNEKey0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.keysym);
        XSetKey(c.keysym, true);
        // Only the first code is waited for. The others are checked without another update, so all
        // codes of a key must change in the same sample.
        ASSERT_TRUE(WaitForKey(c.down.front(), true));
        for (unsigned key : c.down)
            EXPECT_EQ(NEInputCheckCurr(key), 1) << key;
        for (unsigned key : c.up)
            EXPECT_EQ(NEInputCheckCurr(key), 0) << key;
        XSetKey(c.keysym, false);
        // The release has to arrive before the next case, or a left Shift still held would spoil
        // the check that it is up while the right one is down.
        ASSERT_TRUE(WaitForKey(c.down.front(), false));
        for (unsigned key : c.down)
            EXPECT_EQ(NEInputCheckCurr(key), 0) << key;
    }
}

TEST_F(RealInputTest, MouseButtonsAndCursorInClientPixels)
{
    // The backend sees the pointer as of the last message pump, like the key state.
    XMovePointer(kCentredX + 100, kCentredY + 50);
    EXPECT_TRUE(WaitForCursor(100, 50));
    int x = 0, y = 0;
    NEInputGetCursorPosition(&x, &y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);

    XMovePointer(kCentredX + 103, kCentredY + 46);
    EXPECT_TRUE(WaitForCursor(103, 46));
    int dx = 0, dy = 0;
    // Measured from the position of the previous wait: 103 - 100 = 3 and 46 - 50 = -4.
    NEInputGetCursorPositionDelta(&dx, &dy);
    EXPECT_EQ(dx, 3);
    EXPECT_EQ(dy, -4);

    XMovePointer(kCentredX + 640, kCentredY + 360);
    // X button numbers beside Windows virtual key codes: X button 3 is the right one, code 2, and
    // X button 2 the middle one, code 4.
    const struct
    {
        int button;
        unsigned key;
    } buttons[] = {{1, 1}, {3, 2}, {2, 4}};
    for (const auto& b : buttons)
    {
        SCOPED_TRACE(b.button);
        XSetButton(b.button, true);
        ASSERT_TRUE(WaitForKey(b.key, true));
        XSetButton(b.button, false);
        ASSERT_TRUE(WaitForKey(b.key, false));
    }
}

TEST_F(RealInputTest, WheelTurnsReadAwayFromTheUserAsPositive)
{
    XMovePointer(kCentredX + 640, kCentredY + 360);
    // The X server sends the wheel as buttons 4 (away from the user) and 5 (toward).
    for (const auto& [button, notches] : {std::pair{4, 1}, std::pair{5, -1}})
    {
        SCOPED_TRACE(button);
        XSetButton(button, true);
        XSetButton(button, false);
        // A turn is readable for one update only, so the value is compared inside the loop, right
        // after each sample.
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                NEInputUpdate();
                return NEInputGetWheel() == notches;
            }));
        // X's wheel buttons 4 and 5 must not turn up as the extra mouse buttons, which carry the
        // same numbers in the seam.
        EXPECT_EQ(NEInputCheckCurr(kNEKeyX1Mouse) + NEInputCheckCurr(kNEKeyX2Mouse), 0)
            << "the wheel is no button";
    }
}

TEST_F(RealInputTest, PressAndReleaseSentTogetherAreTriggeredAndReleasedOnce)
{
    XMovePointer(kCentredX + 640, kCentredY + 360);
    struct Case
    {
        const char* name;
        std::function<void(bool)> press;
        unsigned key;
    };
    const Case cases[] = {
        {"left button", [](bool down) { XSetButton(1, down); }, kNEKeyLeftMouse},
        {"Escape", [](bool down) { XSetKey("Escape", down); }, kNEKeyEscape},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.press(true);
        c.press(false);
        int triggered = 0;
        // Counts triggers over all updates up to the release, since the press and the release are
        // seen in different updates even when both events arrive together.
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                NEInputUpdate();
                triggered += NEInputCheckTriggered(c.key) ? 1 : 0;
                return NEInputCheckReleased(c.key);
            }));
        EXPECT_EQ(triggered, 1);
        // One more pump and sample shows that no second press is left waiting.
        NESysUpdate();
        NEInputUpdate();
        EXPECT_EQ(NEInputCheckCurr(c.key), 0);
        EXPECT_FALSE(NEInputCheckTriggered(c.key));
    }
}

TEST_F(RealInputTest, FullscreenCursorReadsInReferencePixels)
{
    ASSERT_EQ(NEToogleFullScreen(true), 1);
    // The last screen pixel must give the last reference pixel: at scale 1.5, 1919 becomes 1279
    // and 1079 becomes 719, while the raw position stays unscaled.
    XMovePointer(1919, 1079);
    EXPECT_TRUE(WaitForCursor(1279, 719));
    int rawX = 0, rawY = 0;
    NEInputGetCursorRawPosition(&rawX, &rawY);
    EXPECT_EQ(rawX, 1919);
    EXPECT_EQ(rawY, 1079);
}
