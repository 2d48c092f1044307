// Unsaved work in the editor: NEW and LOAD ask before they drop it, Ctrl+S saves under the
// level's name, and the title shows the name with a mark while something is unsaved.
#include "EditorRunTest.h"

#include "core/ArcNode.h"

namespace
{
// Puts unsaved work at risk through the editor's buttons and keys, then checks the question box,
// the objects left in the level and the title. The first test declines NEW by button and by Escape
// before confirming it. The other two follow a level's name, which comes from the loaded file or
// from the save field, into the title and the file that Ctrl+S writes.
constexpr std::size_t kBox = 0;

class UnsavedTest : public EditorRunTest
{
protected:
    void CtrlTap(unsigned key)
    {
        SetKeys({kNEKeyLeftControl, kNEKeyControl, key}, true);
        Frames(1);
        SetKeys({kNEKeyLeftControl, kNEKeyControl, key}, false);
        Frames(1);
    }

    // Expects the question to be open already, and checks that the given button closes it. Callers
    // then look at the level to see which answer was taken.
    void Answer(Button& button)
    {
        ASSERT_TRUE(editor->confirmBox.IsOpen());
        ClickOn(button);
        Frames(1);
        EXPECT_FALSE(editor->confirmBox.IsOpen());
    }
};

TEST_F(UnsavedTest, NewAsksWhileWorkIsUnsavedAndClearsAtOnceWhenNothingIs)
{
    OpenEditor();
    EXPECT_EQ(editor->titleText.text, "New level");
    ClickOn(editor->newButton);
    EXPECT_FALSE(editor->confirmBox.IsOpen()) << "nothing to lose: no question";

    ASSERT_NE(Place(kBox), nullptr);
    EXPECT_EQ(editor->titleText.text, "New level *");
    ClickOn(editor->newButton);
    EXPECT_TRUE(editor->confirmBox.IsOpen());
    EXPECT_EQ(Objects().size(), 1u) << "one click asks instead of clearing";
    Answer(editor->confirmBox.cancelButton);
    EXPECT_EQ(Objects().size(), 1u);

    // Each way of declining must keep the box, because the next click on NEW needs the same
    // unsaved work to ask about.
    ClickOn(editor->newButton);
    Tap(kNEKeyEscape);
    EXPECT_FALSE(editor->confirmBox.IsOpen()) << "Escape cancels";
    EXPECT_EQ(app->currentScene, editor) << "and does not leave the editor";
    EXPECT_EQ(Objects().size(), 1u);

    ClickOn(editor->newButton);
    Answer(editor->confirmBox.confirmButton);
    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(editor->titleText.text, "New level");

    // Undoing back to the saved state leaves nothing unsaved.
    ASSERT_NE(Place(kBox), nullptr);
    CtrlTap(kNEKeyZ);
    Frames(1);
    EXPECT_EQ(editor->titleText.text, "New level");
}

TEST_F(UnsavedTest, LoadAsksBeforeReplacingUnsavedWorkAndCtrlSSavesUnderTheLevelsName)
{
    // The file's x of 5 differs from the 640.000000 of a placed box. The object count is 1 before
    // and after the load, so x is what shows whether the level was replaced.
    WriteLevel("harbour", {Entry("Box", {{"x", "5"}, {"y", "6"}}, {})});
    OpenEditor();
    ASSERT_NE(Place(kBox), nullptr);
    TypeInto(editor->loadNameInput, "harbour");
    Tap(kNEKeyEnter);
    ClickOn(editor->loadButton);
    EXPECT_EQ(Objects().size(), 1u);
    EXPECT_EQ(Objects().front()->GetProperty("x"), "640.000000") << "still the placed box";
    Answer(editor->confirmBox.confirmButton);
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(Objects().front()->GetProperty("x"), "5");
    EXPECT_EQ(editor->titleText.text, "harbour");

    ASSERT_NE(Place(kBox), nullptr);
    EXPECT_EQ(editor->titleText.text, "harbour *");
    CtrlTap(kNEKeyS);
    EXPECT_EQ(editor->titleText.text, "harbour") << "saved without asking to replace";
    ArcNode saved;
    ASSERT_TRUE(saved.LoadFromFile(false, SavedLevelFile("harbour")));
    // One box came from the file and one was placed after loading, so two entries show that Ctrl+S
    // wrote the level as edited over the old file.
    EXPECT_EQ(saved.children.front()->children.size(), 2u);
    saved.DeleteChildren();
    saved.Clear();
}

TEST_F(UnsavedTest, CtrlSOfANewLevelSavesUnderTheTypedName)
{
    OpenEditor();
    ASSERT_NE(Place(kBox), nullptr);
    TypeInto(editor->saveNameInput, "cove");
    Tap(kNEKeyEnter);
    // Nothing has been loaded or saved yet, so the name can only come from the save field; the
    // title takes it over once the file is written.
    CtrlTap(kNEKeyS);
    EXPECT_TRUE(std::filesystem::is_regular_file(SavedLevelFile("cove")));
    EXPECT_EQ(editor->titleText.text, "cove");
}
} // namespace
