// Undo and redo in the editor: every kind of edit goes with Ctrl+Z and comes back with
// Ctrl+Y, in order, as far as the editing went.
#include "EditorRunTest.h"

#include "core/ArcNode.h"
#include "core/GameConstants.h"

#include <functional>
#include <map>

namespace
{
// Drives the editor with simulated keys and mouse and compares one box with a recorded list of its
// states. The first test stores the state after each edit, then walks that list backwards with
// Ctrl+Z and forwards with Ctrl+Y. The second looks at where the history ends: a new edit discards
// what was undone, and a new level discards what came before it.
constexpr float kMiddleX = kViewCentreX;
constexpr float kMiddleY = kViewCentreY;
constexpr std::size_t kBox = 0;

class UndoTest : public EditorRunTest
{
protected:
    // What undo must put back of one object: its properties and whether it is in the level.
    struct State
    {
        // The state before the place is recorded with the placed box's properties, so this flag
        // alone tells the two apart.
        bool inLevel;
        std::map<std::string, std::string> properties;
        bool operator==(const State&) const = default;
    };

    // Finds the object by address, so a redo has to bring back the same object and not a copy. Its
    // properties are read even while it is out of the level, so the pointer must stay valid after
    // a delete or an undone place.
    State StateOf(const EditorEntity* object) const
    {
        const std::vector<EditorEntity*> objects = Objects();
        return {std::find(objects.begin(), objects.end(), object) != objects.end(),
                object->properties};
    }

    // Control with a key for one frame, as the keyboard gives it.
    void CtrlTap(unsigned key)
    {
        SetKeys({kNEKeyLeftControl, kNEKeyControl, key}, true);
        Frames(1);
        SetKeys({kNEKeyLeftControl, kNEKeyControl, key}, false);
        Frames(2);
    }

    // A hold of several frames must count as one undo step, since the tests take it back with a
    // single Ctrl+Z.
    void Hold(std::initializer_list<unsigned> keys, int frames)
    {
        SetKeys(keys, true);
        Frames(frames);
        SetKeys(keys, false);
        Frames(1);
    }

    void Drag(float fromX, float fromY, float dx, float dy)
    {
        MoveCursorTo(fromX, fromY);
        Frames(1);
        MouseFrame(true);
        MoveCursorTo(fromX + dx, fromY + dy);
        Frames(2);
        MouseFrame(false);
    }
};

TEST_F(UndoTest, EveryEditGoesWithCtrlZAndComesBackWithCtrlY)
{
    OpenEditor();
    EditorEntity* box = nullptr;
    std::vector<State> states;
    // Each step makes one edit of the box; the state after it is kept.
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"place", [&] { box = Place(kBox); }},
        {"move", [&] { Drag(kMiddleX, kMiddleY, 30.0f, 12.0f); }},
        {"resize",
         [&] {
             Hold({kNEKeyZ, kNEKeyRight}, 3);
         }},
        {"turn",
         [&] {
             Hold({kNEKeyC, kNEKeyLeft}, 3);
         }},
        {"property",
         [&]
         {
             TextInput& speed = *editor->propertyPanel.inputs[5];
             // Guards the fixed index 5. A failed ASSERT leaves only this lambda; the box is then
             // unchanged, and the loop's ASSERT_NE ends the test.
             ASSERT_EQ(editor->propertyPanel.labels[5]->text, "speed");
             TypeInto(speed, "7");
             Tap(kNEKeyEnter);
         }},
        {"delete", [&] { Tap(kNEKeyDelete); }},
    };
    for (const auto& [name, edit] : edits)
    {
        SCOPED_TRACE(name);
        edit();
        ASSERT_NE(box, nullptr);
        if (states.empty())
        {
            // Before the place, the box was nowhere.
            states.push_back({false, box->properties});
        }
        states.push_back(StateOf(box));
        ASSERT_NE(states.back(), states[states.size() - 2]) << "the edit changed the box";
    }
    // There is one state more than there are edits: edits[i - 1] led from states[i - 1] to
    // states[i]. With six edits the walk starts at i = 6, undoes the delete and expects states[5].
    for (std::size_t i = states.size() - 1; i > 0; --i)
    {
        SCOPED_TRACE("undo of " + std::string(edits[i - 1].first));
        CtrlTap(kNEKeyZ);
        EXPECT_EQ(StateOf(box), states[i - 1]);
    }
    CtrlTap(kNEKeyZ);
    EXPECT_EQ(StateOf(box), states.front()) << "nothing is left to undo";
    for (std::size_t i = 1; i < states.size(); ++i)
    {
        SCOPED_TRACE("redo of " + std::string(edits[i - 1].first));
        CtrlTap(kNEKeyY);
        EXPECT_EQ(StateOf(box), states[i]);
    }
    // State compares only the property text, so the position needs its own check.
    EXPECT_FLOAT_EQ(box->position.x, ArcNode::ArcToFloat(box->GetProperty("x")).value)
        << "what is shown follows the properties put back";
}

TEST_F(UndoTest, NewEditAfterUndoDropsWhatWasUndoneAndNewLevelStartsWithoutHistory)
{
    OpenEditor();
    EditorEntity* box = Place(kBox);
    ASSERT_NE(box, nullptr);
    ClickAt(kMiddleX, kMiddleY);
    Hold({kNEKeyZ, kNEKeyRight}, 2);
    CtrlTap(kNEKeyZ);
    EXPECT_EQ(box->GetProperty("width"), "64.000000");
    Hold({kNEKeyZ, kNEKeyDown}, 1);
    // The height edit followed the undo, so this redo must find nothing; a surviving step would
    // widen the box past 64 again.
    CtrlTap(kNEKeyY);
    EXPECT_EQ(box->GetProperty("width"), "64.000000") << "the undone widening is gone";
    EXPECT_EQ(box->GetProperty("height"), "36.000000");

    ClickOn(editor->newButton);
    ClickOn(editor->confirmBox.confirmButton);
    Frames(1);
    ASSERT_TRUE(Objects().empty());
    CtrlTap(kNEKeyZ);
    EXPECT_TRUE(Objects().empty()) << "undo does not reach into the level before NEW";
}
} // namespace
