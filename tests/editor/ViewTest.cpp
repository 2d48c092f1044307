// The editor's view: the wheel zooms about the pointer in fixed steps, the middle button and
// the arrows pan, Home frames the level, and G shows a grid that placing and dragging snap to.
#include "EditorRunTest.h"

#include "engine/NETestSeam.h"

namespace
{
constexpr std::size_t kBox = 0;

class ViewTest : public EditorRunTest
{
protected:
    void Scroll(int notches)
    {
        NETestScrollWheel(notches);
        Frames(1);
    }

    // The world point under a point of the window, as the editor sees it.
    NEVec2 WorldAt(float x, float y) const { return editor->view.ToWorld(*editor, x, y); }
};

TEST_F(ViewTest, WheelZoomsInStepsAboutThePointerAndClicksFollowTheZoom)
{
    OpenEditor();
    EditorEntity* box = Place(kBox);
    ASSERT_NE(box, nullptr);
    MoveCursorTo(900.0f, 200.0f);
    Frames(1);
    const NEVec2 anchor = WorldAt(900.0f, 200.0f);
    struct Case
    {
        int notches;
        float zoom;
    };
    for (const Case& c : std::vector<Case>{{1, 2.0f}, {1, 2.0f}, {-2, 0.5f}, {-9, 0.125f}})
    {
        SCOPED_TRACE(c.notches);
        Scroll(c.notches);
        EXPECT_FLOAT_EQ(editor->view.Zoom(), c.zoom) << "steps end at the first and last";
        const NEVec2 under = WorldAt(900.0f, 200.0f);
        EXPECT_NEAR(under.x, anchor.x, 0.01f) << "the point under the pointer stays";
        EXPECT_NEAR(under.y, anchor.y, 0.01f);
    }
    EXPECT_EQ(editor->viewText.text, "zoom 13%, grid off (G)");

    // At half size the box, 64 by 32 at (640, 360), covers 32 by 16 pixels round where it
    // is drawn; a click there selects it, a click beyond its drawn edge does not.
    Scroll(2);
    ASSERT_FLOAT_EQ(editor->view.Zoom(), 0.5f);
    const float drawnX = 900.0f + (640.0f - anchor.x) * 0.5f;
    const float drawnY = 200.0f + (360.0f - anchor.y) * 0.5f;
    ClickAt(drawnX + 20.0f, drawnY);
    EXPECT_TRUE(editor->selection.empty());
    ClickAt(drawnX + 12.0f, drawnY);
    EXPECT_EQ(editor->selection, std::vector<EditorEntity*>{box});
}

TEST_F(ViewTest, MiddleDragAndArrowsPanAndHomeFramesTheLevel)
{
    WriteLevel("wide", {Entry("Box", {{"x", "-1000"}, {"y", "0"}},
                              {Mask("AABB", {{"width", "10"}, {"height", "10"}})}),
                        Entry("Box", {{"x", "1500"}, {"y", "400"}},
                              {Mask("AABB", {{"width", "10"}, {"height", "10"}})})});
    OpenEditor();
    MoveCursorTo(600.0f, 300.0f);
    Frames(1);
    NETestSetMouseButton(3, true);
    Frames(1);
    MoveCursorTo(500.0f, 250.0f);
    Frames(1);
    NETestSetMouseButton(3, false);
    Frames(1);
    EXPECT_FLOAT_EQ(editor->cameraX, 100.0f) << "the level follows the pointer";
    EXPECT_FLOAT_EQ(editor->cameraY, 50.0f);

    SetKeys({kNEKeyLeft}, true);
    FrameLasting(0.5);
    SetKeys({kNEKeyLeft}, false);
    Frames(1);
    EXPECT_NEAR(editor->cameraX, 100.0f - 0.5f * editor->cameraSpeed, 0.5f);

    editor->loadNameInput.text = "wide";
    ClickOn(editor->loadButton);
    Frames(1);
    Tap(kNEKeyHome);
    // 2510 by 410 pixels fit the view at a quarter of their size, not at half.
    EXPECT_FLOAT_EQ(editor->view.Zoom(), 0.25f);
    const NEVec2 centre = WorldAt(640.0f, 360.0f);
    EXPECT_FLOAT_EQ(centre.x, 250.0f);
    EXPECT_FLOAT_EQ(centre.y, 200.0f);
}

TEST_F(ViewTest, GridSnapsPlacedAndDraggedObjectsToItsLines)
{
    OpenEditor();
    Tap(kNEKeyG);
    ASSERT_TRUE(editor->view.gridShown);
    EXPECT_EQ(editor->viewText.text, "zoom 100%, grid 32 (G)");
    EditorEntity* box = Place(kBox);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetProperty("x"), "640.000000");
    EXPECT_EQ(box->GetProperty("y"), "352.000000") << "360 is nearer 352 than 384";

    MoveCursorTo(640.0f, 352.0f);
    Frames(1);
    MouseFrame(true);
    MoveCursorTo(661.0f, 361.0f);
    Frames(1);
    MouseFrame(false);
    EXPECT_EQ(box->GetProperty("x"), "672.000000");
    EXPECT_EQ(box->GetProperty("y"), "352.000000");

    // Zoomed out, the lines spread so that they stay apart on the screen.
    NETestScrollWheel(-3);
    Frames(1);
    EXPECT_FLOAT_EQ(editor->view.GridStep(), 128.0f);
    Tap(kNEKeyG);
    EXPECT_FALSE(editor->view.gridShown);
    EXPECT_FLOAT_EQ(editor->view.Snap(661.0f), 661.0f);
}
} // namespace
