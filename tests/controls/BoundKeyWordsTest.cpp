// The words that name keys follow the bindings: the lesson signs' sentences, the How To Play
// page's key caps and the Controls page's hint, for the game's own keys, for rebound ones and
// for keys with long names.

#include "core/HowToPlayTable.h"
#include "core/KeyBindings.h"
#include "core/LessonSigns.h"
#include "engine/NEKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
// The How To Play line whose words are these.
const HowToPlayLine& LineSaying(const std::string& words)
{
    // The search goes through columns, groups and lines in table order and returns the first line
    // whose words match exactly, so a phrase that stood in the table twice would only reach its
    // first line.
    for (const HowToPlayColumn& column : HowToPlayColumns())
    {
        for (const HowToPlayGroup& group : column.groups)
        {
            for (const HowToPlayLine& line : group.lines)
            {
                if (line.words == words)
                {
                    return line;
                }
            }
        }
    }
    // ADD_FAILURE marks the test as failed but does not leave the function, so something must
    // still be returned.
    ADD_FAILURE() << "no line says \"" << words << "\"";
    // Static, because the caller gets a reference that has to stay valid after the return.
    static const HowToPlayLine none{};
    return none;
}

// An image without a lesson becomes a readable placeholder, so a misnamed board fails as a text
// mismatch instead of dereferencing an empty optional.
std::string SignText(const std::string& board, const KeyBindings& keys)
{
    const std::optional<SignWords> words =
        LessonSignWords("assets/graphics/sprites/entity/" + board, keys);
    return words ? words->text : "(no lesson sign)";
}

// Changes are applied in the order listed, on top of the defaults. Bind swaps keys within play or
// within the menus, so a later change can move an earlier one.
KeyBindings Rebound(const std::vector<std::pair<Action, unsigned>>& changes)
{
    KeyBindings keys = KeyBindings::Defaults();
    for (const auto& [action, key] : changes)
    {
        keys.Bind(action, key);
    }
    return keys;
}

using Labels = std::vector<std::string>;

TEST(BoundKeyWordsTest, SignsAndKeyCapsNameTheKeysAsBound)
{
    struct Case
    {
        const char* name;
        KeyBindings keys;
        const char* sail;
        const char* land;
        const char* walk;
        const char* crew;
        Labels walkCaps;
        Labels menuCaps;
    };
    // The rows cover the choices of wording. Four single-letter walk keys run together as "W A S
    // D", but one longer name turns them into a list, "Up, A, S and D". The menu directions fold
    // into "Arrows" only while all four are on arrows; with MenuUp on Keypad 8 each is named.
    // Sentences use the full "Right Shift" where caps use "R Shift". Keypad 8 can serve PartyPanel
    // and MenuUp together because one belongs to play and the other to the menus.
    const Case cases[] = {
        {"the game's own keys",
         KeyBindings::Defaults(),
         "W and S sail forward and back. A and D turn.",
         "Sail close to an island and press F to go ashore.",
         "Walk with W A S D. Carrots feed your crew and logs mend your ship.",
         "Enemy ships give chase: touch one and your crew must fight. Press Tab to see your crew.",
         {"W", "A", "S", "D"},
         {"Arrows", "Return", "Esc"}},
        {"thrust on Up, land on E",
         Rebound({{Action::Thrust, kNEKeyUp}, {Action::Land, kNEKeyE}}),
         "Up and S sail forward and back. A and D turn.",
         "Sail close to an island and press E to go ashore.",
         "Walk with Up, A, S and D. Carrots feed your crew and logs mend your ship.",
         "Enemy ships give chase: touch one and your crew must fight. Press Tab to see your crew.",
         {"Up", "A", "S", "D"},
         {"Arrows", "Return", "Esc"}},
        {"long names, a menu direction off the arrows",
         Rebound({{Action::TurnLeft, kNEKeyRightShift},
                  {Action::PartyPanel, kNEKeyKeypad8},
                  {Action::MenuUp, kNEKeyKeypad8}}),
         "W and S sail forward and back. Right Shift and D turn.",
         "Sail close to an island and press F to go ashore.",
         "Walk with W, Right Shift, S and D. Carrots feed your crew and logs mend your ship.",
         "Enemy ships give chase: touch one and your crew must fight. Press Keypad 8 to see your "
         "crew.",
         {"W", "R Shift", "S", "D"},
         {"Keypad 8", "Down", "Left", "Right", "Return", "Esc"}},
    };
    for (const Case& c : cases)
    {
        // Names the row in a failure message, since all rows share the same checks.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SignText("Tutorial_Sail.png", c.keys), c.sail);
        EXPECT_EQ(SignText("Tutorial_Land.png", c.keys), c.land);
        EXPECT_EQ(SignText("Tutorial_Walk.png", c.keys), c.walk);
        EXPECT_EQ(SignText("Tutorial_Pirates.png", c.keys), c.crew);
        EXPECT_EQ(CapLabels(LineSaying("walk"), c.keys), c.walkCaps);
        EXPECT_EQ(CapLabels(LineSaying("the same, or a controller"), c.keys), c.menuCaps);
    }
}

TEST(BoundKeyWordsTest, OnlyLessonBoardsHaveWordsAndUnknownNamesStayAsWritten)
{
    const KeyBindings keys = KeyBindings::Defaults();
    // The bare file name is enough; the folder in front is not needed for a match.
    const std::optional<SignWords> land = LessonSignWords("Tutorial_Land.png", keys);
    // ASSERT rather than EXPECT, because the next line dereferences the optional.
    ASSERT_TRUE(land);
    EXPECT_EQ(land->title, "Landfall");
    EXPECT_FALSE(LessonSignWords("assets/graphics/sprites/entity/Reef_Corals.png", keys));
    // This name ends in "Tutorial_Land.png", so comparing only the end of the path would wrongly
    // accept it.
    EXPECT_FALSE(LessonSignWords("assets/graphics/sprites/entity/MyTutorial_Land.png", keys))
        << "a board is matched by its whole file name";

    // Each action name in braces gives way to the full name of its key: "Escape" here, where the
    // cap says "Esc".
    EXPECT_EQ(keys.NameKeys("Press {Pause} or {MenuConfirm}."), "Press Escape or Return.");
    // Jump is no action, and "{Land" lacks its closing brace although Land is one; both stay
    // untouched.
    EXPECT_EQ(keys.NameKeys("{Jump} and {Land"), "{Jump} and {Land");
    // The editor's keys are fixed, whatever the bindings.
    EXPECT_EQ(CapLabels(LineSaying("move the view"), Rebound({{Action::Thrust, kNEKeyUp}})),
              (Labels{"W", "A", "S", "D"}));
}

} // namespace
