/*
 * Feeds faked mouse and key input to one TextInput and checks its text, its focus, its look and
 * the callbacks it fires. Input is set first and takes effect in the next frame, when the field
 * handles the presses in the order they came. Its callbacks append names to events, so a test can
 * compare their order as well as their number. Most keyboard tests begin with Focus, which clicks
 * into the field and empties that log.
 */
#include "WidgetRunTest.h"

#include "engine/NEKeys.h"
#include "engine/NETestSeam.h"
#include "gui/TextInput.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{
// A 200 x 24 editor field at (100, 100) in the test scene, recording its focus changes.
class TextInputTest : public WidgetRunTest
{
protected:
    static constexpr float kLeft = 100.0f;
    static constexpr float kTop = 100.0f;

    void SetUp() override
    {
        WidgetRunTest::SetUp();
        input.SetWidth(200.0f);
        input.SetHeight(24.0f);
        input.position = {kLeft, kTop};
        input.onFocusGained = [this](TextInput*) { events.push_back("gained"); };
        input.onFocusLost = [this](TextInput*) { events.push_back("lost"); };
        input.onPress = [this](TextInput*) { events.push_back("press"); };
        input.onClick = [this](TextInput*) { events.push_back("click"); };
        scene.AddEntity(&input); // the scene's add calls Initialize
        Frames(1);
    }

    void TearDown() override
    {
        // The field belongs to this fixture and is destroyed before the scene in the base class,
        // so it has to leave the scene first.
        scene.RemoveAllEntities();
        WidgetRunTest::TearDown();
    }

    // (120, 112) lies within the field, which spans 100 to 300 across and 100 to 124 down.
    // CursorOff keeps the same x but goes to y = 300, well below it.
    static void CursorOver() { MoveCursorTo(kLeft + 20.0f, kTop + 12.0f); }
    static void CursorOff() { MoveCursorTo(kLeft + 20.0f, kTop + 200.0f); }

    // Clicks into the field and forgets the events so far.
    void Focus()
    {
        // Call this only while the field is unfocused, since a click on a focused field ends the
        // focus. The ASSERT leaves only this helper when it fails, and the calling test runs on.
        CursorOver();
        ClickFrames();
        ASSERT_TRUE(input.focused);
        events.clear();
    }

    // Holds the keys down for one frame, then lets them go for one frame.
    void Tap(std::initializer_list<unsigned> keys)
    {
        // All keys go down within one frame but in the order listed, which decides what is typed:
        // Shift before A gives a capital, Shift after it does not.
        SetKeys(keys, true);
        Frames(1);
        SetKeys(keys, false);
        Frames(1);
    }

    TextInput input;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(TextInputTest, InitializeLoadsTheLooksAndTagsTheField)
{
    EXPECT_TRUE(input.HasTag("TextInput"));
    EXPECT_EQ(input.masks.size(), 1u);
    EXPECT_EQ(input.graphics, &input.normalImage);
    EXPECT_EQ(input.display.font, "Courier New");
    EXPECT_EQ(input.display.size, 16);
    EXPECT_FALSE(input.display.bold);
    EXPECT_EQ(input.focusedImage.file, "assets/graphics/sprites/gui/GUI_TextInput_Focused.png");
}

TEST_F(TextInputTest, ClickIntoAnEmptyFieldFocusesItAndShowsTheCaret)
{
    CursorOver();
    Frames(1);
    EXPECT_EQ(input.graphics, &input.hoverImage);
    // The press alone brings the focus, and the release adds only the click, hence the order
    // press, gained, click.
    MouseFrame(true);
    EXPECT_TRUE(input.focused);
    EXPECT_EQ(input.graphics, &input.focusedImage);
    MouseFrame(false);
    EXPECT_TRUE(input.focused) << "releasing inside keeps the focus";
    EXPECT_EQ(events, (Events{"press", "gained", "click"}));
    EXPECT_EQ(input.display.text, "|");

    // Setting text does not touch display. The next frame copies it over and puts the caret behind
    // it.
    input.text = "Isle";
    Frames(1);
    EXPECT_EQ(input.display.text, "Isle|");
    // Inset from the frame: off the left border, centred down the field.
    EXPECT_EQ(input.display.offset.x, kLeft + TextInput::kTextInsetX);
    // Half of what the 16 high text leaves of the field's height: (24 - 16) * 0.5 = 4, so the text
    // starts at y = 104.
    EXPECT_EQ(input.display.offset.y, kTop + (input.height - 16.0f) * 0.5f);
}

TEST_F(TextInputTest, TypesEveryPressOfAFrameInOrderByTheKeyRules)
{
    struct Case
    {
        std::initializer_list<unsigned> keys;
        const char* typed;
    };
    const Case cases[] = {
        {{kNEKeyA}, "a"},
        {{kNEKeyShift, kNEKeyA}, "A"},
        {{kNEKeyA, kNEKeyShift}, "a"}, // Shift counts only when it came first
        {{kNEKeyZ}, "z"},
        {{kNEKey7}, "7"},
        {{kNEKeyShift, kNEKey1}, "1"}, // no Shift symbols
        {{kNEKeyB, kNEKeyA}, "ba"},    // in the order pressed, not by code
        {{kNEKeyA, kNEKey3, kNEKeyPeriod}, "a3."},
        {{kNEKeyComma, kNEKeySpace, kNEKeyMinus}, ", -"},
        {{kNEKeyA, kNEKeyBackspace, kNEKeyB}, "b"}, // the Backspace takes the a back
        {{kNEKeySemicolon}, ""},                    // nothing else can be typed
        {{kNEKeyShift}, ""},
    };
    Focus();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "typed \"" << c.typed << "\"");
        // The leading x shows that typing appends and that Backspace takes one character only: A,
        // Backspace, B goes xa, x, xb.
        input.text = "x";
        Tap(c.keys);
        EXPECT_EQ(input.text, std::string("x") + c.typed);
        EXPECT_TRUE(input.focused);
    }
}

TEST_F(TextInputTest, ABurstFasterThanTheFramesLosesNoCharacter)
{
    // Each key goes down and up again before the next frame, as a fast typist or a
    // stalled frame gives it: every one of them is typed, in order.
    Focus();
    for (unsigned key : {kNEKeyR, kNEKeyE, kNEKeyE, kNEKeyF, kNEKey2})
    {
        NETestSetKey(key, true);
        // The key is up again before any frame runs, so looking at which keys are down would find
        // nothing. The text can come only from the recorded presses, and the double E shows that
        // repeats of one key are kept apart.
        NETestSetKey(key, false);
    }
    Frames(1);
    EXPECT_EQ(input.text, "reef2");
    Frames(2);
    EXPECT_EQ(input.text, "reef2") << "the catching-up key table types nothing again";
}

TEST_F(TextInputTest, EnterInABurstKeepsWhatCameBeforeIt)
{
    Focus();
    CursorOff();
    // The presses are worked through one by one: o and k are typed, Enter ends the focus, and the
    // A behind it finds an unfocused field.
    Tap({kNEKeyO, kNEKeyK, kNEKeyEnter, kNEKeyA});
    EXPECT_FALSE(input.focused);
    EXPECT_EQ(input.text, "ok");
}

TEST_F(TextInputTest, HeldKeyTypesOnlyOnce)
{
    Focus();
    // Character keys do not repeat while held, unlike Backspace.
    SetKeys({kNEKeyQ}, true);
    Frames(5);
    EXPECT_EQ(input.text, "q");
}

TEST_F(TextInputTest, UnfocusedFieldIgnoresTheKeyboard)
{
    Tap({kNEKeyA});
    EXPECT_EQ(input.text, "");
}

TEST_F(TextInputTest, BackspaceDeletesAtOnceThenRepeatsOnHeldTime)
{
    // Every frame takes 0.04 s of game time: repeats fall on every third held frame.
    constexpr double kFrame = 0.04;
    Focus();
    input.text = "abcdefgh";
    // The frame of the press deletes a character but adds nothing to the repeat timer. The held
    // frames after it bring the timer to 0.04, 0.08 and 0.12, and only the last is enough for a
    // repeat.
    SetKeys({kNEKeyBackspace}, true);
    FrameLasting(kFrame);
    EXPECT_EQ(input.text, "abcdefg") << "one character at once";
    FrameLasting(kFrame); // 0.04
    FrameLasting(kFrame); // 0.08
    EXPECT_EQ(input.text, "abcdefg");
    FrameLasting(kFrame); // 0.12: one more, timer back to 0
    EXPECT_EQ(input.text, "abcdef");
    FrameLasting(kFrame);
    FrameLasting(kFrame); // 0.08 left over
    EXPECT_EQ(input.text, "abcdef");

    // The leftover carries into the next hold.
    SetKeys({kNEKeyBackspace}, false);
    FrameLasting(kFrame);
    // The new press deletes at once, f here, and leaves the timer at 0.08. One held frame then
    // reaches 0.12 and takes the e, where a fresh timer would have needed three.
    SetKeys({kNEKeyBackspace}, true);
    FrameLasting(kFrame);
    EXPECT_EQ(input.text, "abcde");
    FrameLasting(kFrame); // 0.12
    EXPECT_EQ(input.text, "abcd");
}

TEST_F(TextInputTest, BackspaceOnEmptyTextDoesNothing)
{
    Focus();
    Tap({kNEKeyBackspace});
    EXPECT_EQ(input.text, "");
    EXPECT_TRUE(input.focused);
}

TEST_F(TextInputTest, EnterOrEscapeEndsTheFocusAndTypesNothing)
{
    for (unsigned key : {kNEKeyEnter, kNEKeyEscape})
    {
        SCOPED_TRACE(key);
        // The pass before ended the focus, so this click gives it again. It also clears events,
        // which leaves a single lost to be found in each pass.
        Focus();
        input.text = "Reef";
        // With the cursor still on the field, losing the focus would give the hover look instead
        // of the normal one.
        CursorOff();
        Tap({key, kNEKeyA});
        EXPECT_FALSE(input.focused);
        EXPECT_EQ(input.text, "Reef");
        EXPECT_EQ(events, Events{"lost"});
        EXPECT_EQ(input.graphics, &input.normalImage);
        Frames(1);
        EXPECT_EQ(input.display.text, "Reef");
    }
}

TEST_F(TextInputTest, ReleaseOutsideEndsTheFocus)
{
    Focus();
    CursorOff();
    // Outside the field it is the release that ends the focus, while on the field itself the press
    // already does.
    MouseFrame(true);
    EXPECT_TRUE(input.focused) << "the press alone keeps it";
    EXPECT_EQ(input.graphics, &input.focusedImage);
    MouseFrame(false);
    EXPECT_FALSE(input.focused);
    EXPECT_EQ(events, Events{"lost"});
    EXPECT_EQ(input.graphics, &input.normalImage);
}

TEST_F(TextInputTest, ClickOnTheFocusedFieldEndsTheFocusWithTheHoverLook)
{
    Focus();
    // The cursor is still on the field from Focus, so this is a second click on it. The press is
    // reported before the loss of focus.
    MouseFrame(true);
    EXPECT_FALSE(input.focused);
    EXPECT_EQ(input.graphics, &input.hoverImage);
    EXPECT_EQ(events, (Events{"press", "lost"}));
    MouseFrame(false);
    EXPECT_FALSE(input.focused) << "the release does not give it back";
}

TEST_F(TextInputTest, NotCollidableNeverHoversNorTakesTheFocus)
{
    input.collidable = false;
    CursorOver();
    Frames(1);
    EXPECT_EQ(input.graphics, &input.normalImage);
    ClickFrames();
    EXPECT_FALSE(input.focused);
    // Not even press is reported, so the field ignores the mouse altogether and does not merely
    // refuse the focus.
    EXPECT_TRUE(events.empty());
}

TEST_F(TextInputTest, UnfocusReportsOnlyWhenFocused)
{
    input.Unfocus();
    EXPECT_TRUE(events.empty());
    Focus();
    input.Unfocus();
    EXPECT_FALSE(input.focused);
    EXPECT_EQ(events, Events{"lost"});
    // No frame has run since Unfocus and the cursor is still over the field, so Unfocus itself
    // sets the normal look, whatever the mouse is doing.
    EXPECT_EQ(input.graphics, &input.normalImage);
}
} // namespace
