// The action layer over the keyboard: the game's own keys as the default bindings, a
// rebinding that swaps instead of doubling a key, and the bindings' settings entries.

#include "core/KeyBindings.h"
#include "core/Controls.h"
#include "core/Settings.h"
#include "engine/NEInput.h"
#include "engine/NEKeys.h"
#include "engine/NETestSeam.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Scripted keys read by NEInputUpdate alone (no window needed), with the bindings put back
// after each test.
class KeyBindingsTest : public ::testing::Test
{
protected:
    // Scripted input is chosen before the reset, so each test starts with no key remembered as
    // held from an earlier one.
    void SetUp() override
    {
        NETestUseScriptedInput();
        NEInputReset();
    }

    // The bindings and the key states are global, so they must be put back here or the next test
    // would inherit them. The scripted keys are released and the input reset before real input
    // returns.
    void TearDown() override
    {
        gKeyBindings = KeyBindings::Defaults();
        NETestReleaseAllKeys();
        NEInputReset();
        NETestUseRealInput();
    }

    // Sets the key and reads the input, as a frame does.
    static void Press(unsigned key, bool down)
    {
        // One call stands for one frame. Triggered and released depend on the change since the
        // previous update, so the number of calls matters as well as the key's state.
        NETestSetKey(key, down);
        NEInputUpdate();
    }
};

TEST_F(KeyBindingsTest, TheGamesOwnKeysDriveTheirActions)
{
    struct Case
    {
        Action action;
        unsigned key;
    };
    const Case cases[] = {
        {Action::Thrust, kNEKeyW},        {Action::Reverse, kNEKeyS},
        {Action::TurnLeft, kNEKeyA},      {Action::TurnRight, kNEKeyD},
        {Action::Land, kNEKeyF},          {Action::PartyPanel, kNEKeyTab},
        {Action::Pause, kNEKeyEscape},    {Action::MenuUp, kNEKeyUp},
        {Action::MenuDown, kNEKeyDown},   {Action::MenuLeft, kNEKeyLeft},
        {Action::MenuRight, kNEKeyRight}, {Action::MenuConfirm, kNEKeyEnter},
        {Action::MenuBack, kNEKeyEscape},
    };
    // Each case presses, holds and releases its key, which leaves nothing held for the next case.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(KeyBindings::EntryName(c.action));
        Press(c.key, true);
        EXPECT_TRUE(ActionTriggered(c.action));
        EXPECT_TRUE(ActionHeld(c.action));
        EXPECT_EQ(ActionAmount(c.action), 1.0f);
        // Checks every action, not just the expected one, so a key that also drove some other
        // action would fail.
        for (int other = 0; other < kActionCount; ++other)
        {
            const auto action = static_cast<Action>(other);
            // Escape is the one default key with two actions, Pause in play and MenuBack in the
            // menus, so both are held together.
            const bool sharesEscape =
                c.key == kNEKeyEscape && (action == Action::Pause || action == Action::MenuBack);
            EXPECT_EQ(ActionHeld(action), action == c.action || sharesEscape)
                << KeyBindings::EntryName(action);
        }
        // A second update with the key still down: the action stays held but is no longer newly
        // triggered.
        Press(c.key, true);
        EXPECT_FALSE(ActionTriggered(c.action));
        EXPECT_TRUE(ActionHeld(c.action));
        Press(c.key, false);
        EXPECT_TRUE(ActionReleased(c.action));
        EXPECT_FALSE(ActionHeld(c.action));
        EXPECT_EQ(ActionAmount(c.action), 0.0f);
    }
}

TEST_F(KeyBindingsTest, AReboundKeyMovesTheActionAndSwapsOnlyWithinPlayOrMenus)
{
    // Up already belongs to MenuUp, but that is a menu action, so nothing swaps and W is left
    // without a play action.
    gKeyBindings.Bind(Action::Thrust, kNEKeyUp);
    Press(kNEKeyW, true);
    EXPECT_FALSE(ActionHeld(Action::Thrust));
    Press(kNEKeyUp, true);
    EXPECT_TRUE(ActionHeld(Action::Thrust));
    EXPECT_TRUE(ActionHeld(Action::MenuUp)) << "menus keep the arrow";

    // A key another play action had: that action takes the old key instead.
    gKeyBindings.Bind(Action::Thrust, kNEKeyS);
    // Thrust was on Up and takes S from Reverse, so Reverse receives Up.
    EXPECT_EQ(gKeyBindings.KeyOf(Action::Thrust), kNEKeyS);
    EXPECT_EQ(gKeyBindings.KeyOf(Action::Reverse), kNEKeyUp);
    gKeyBindings.Bind(Action::MenuConfirm, kNEKeySpace);
    gKeyBindings.Bind(Action::MenuBack, kNEKeySpace);
    // MenuConfirm had moved to Space; when MenuBack asks for Space, MenuConfirm gets MenuBack's
    // old key, Escape. Pause is on Escape too, but as a play action it takes no part in the swap.
    EXPECT_EQ(gKeyBindings.KeyOf(Action::MenuConfirm), kNEKeyEscape);
    EXPECT_EQ(gKeyBindings.KeyOf(Action::Pause), kNEKeyEscape);
}

TEST_F(KeyBindingsTest, SavedBindingsLoadBackAndMissingOrBadOnesAreTheDefaults)
{
    KeyBindings rebound = KeyBindings::Defaults();
    rebound.Bind(Action::Thrust, kNEKeyUp);
    rebound.Bind(Action::Pause, kNEKeyP);
    Settings settings("");
    rebound.Save(settings);
    // An entry holds the key's number as decimal text, not its name.
    EXPECT_EQ(settings.GetString("Key_Thrust", ""), std::to_string(kNEKeyUp));
    KeyBindings loaded = KeyBindings::Defaults();
    // Land is moved off its default first, so the comparison shows that Load replaces what the
    // object held instead of adding to it.
    loaded.Bind(Action::Land, kNEKeyE);
    loaded.Load(settings);
    EXPECT_EQ(loaded, rebound);

    // Text that is not a number, a negative, a fraction and whole numbers that are refused as
    // keys: being readable as a number is not enough.
    for (const char* bad : {"W", "-1", "256", "1", "38.5"})
    {
        SCOPED_TRACE(bad);
        Settings damaged("");
        damaged.SetString("Key_Land", bad);
        // Starts from rebound keys while the settings hold only a bad Key_Land. Thrust must
        // therefore go back from Up to W, as a missing entry means the default and not the key
        // bound before.
        KeyBindings bindings = rebound;
        bindings.Load(damaged);
        EXPECT_EQ(bindings, KeyBindings::Defaults());
    }
}
} // namespace
