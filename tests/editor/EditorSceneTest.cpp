// The editor scene run by real frames: palette, selection, dragging, keys, panel.
#include "EditorRunTest.h"

#include "core/ArcNode.h"
#include "core/GameConstants.h"
#include "entity/LevelSchema.h"
#include "menus/MainMenu.h"

#include <cmath>

namespace
{
// Place puts a new object at this point of the view, so while the camera is at zero a click here
// lands on whatever was placed last.
constexpr float kMiddleX = kViewCentreX;
constexpr float kMiddleY = kViewCentreY;
// These index SmallPalette, so they must follow the order of its entries: the box first, the ball
// second.
constexpr std::size_t kBox = 0;
constexpr std::size_t kBall = 1;

// Properties are stored as text, and the same size may read "64" or "64.000000". Parsing first
// lets the tests compare values where the spelling does not matter.
float Number(const EditorEntity& entity, const std::string& key)
{
    return ArcNode::ArcToFloat(entity.GetProperty(key)).value;
}

// Kinds of no world go on a tab of their own, in file order, in rows under the tabs.
TEST_F(EditorRunTest, PaletteButtonsFillRowsUnderTheTabs)
{
    // The entries have neither a mask nor a picture, so this also covers buttons for bare kinds
    // that carry only a layer.
    std::vector<arcfixture::Element> entries;
    for (int i = 0; i < 23; ++i)
    {
        entries.push_back(Entry("Kind" + std::to_string(i), {{"layer", "1"}}, {}));
    }
    OpenEditor(entries);
    ASSERT_EQ(editor->paletteButtons.size(), 23u);
    for (std::size_t i = 0; i < 23; ++i)
    {
        const Button& button = *editor->paletteButtons[i];
        EXPECT_EQ(button.label.text, "Kind" + std::to_string(i));
        EXPECT_FLOAT_EQ(button.position.x,
                        Palette::kEntryWidth * static_cast<float>(i % Palette::kEntriesPerRow))
            << i;
        // The division is done on integers before the cast, so every entry of a row gets the same
        // y. Casting first would expect each button a little lower than its left neighbour.
        EXPECT_FLOAT_EQ(button.position.y,
                        Palette::kEntriesTop +
                            Palette::kEntryHeight * static_cast<float>(i / Palette::kEntriesPerRow))
            << i;
        EXPECT_TRUE(button.visible && button.active) << i;
    }
}

// An object is placed before leaving so that there is something for Escape to clear. The editor is
// then entered a second time to compare the palette with the first visit.
TEST_F(EditorRunTest, CtrlF1InitialisesOnceAndEscapeReturnsToTheMenu)
{
    OpenEditor();
    EXPECT_TRUE(editor->initialized);
    ASSERT_NE(Place(kBox), nullptr);
    Tap(kNEKeyEscape);
    EXPECT_EQ(app->currentScene, app->mainMenu.get());
    EXPECT_TRUE(Objects().empty()) << "leaving clears the level";
    const std::size_t buttons = editor->paletteButtons.size();
    // The keys are pressed here directly because OpenEditor would also write the palette file
    // again.
    SetKeys({kNEKeyLeftControl, kNEKeyControl, kNEKeyF1}, true);
    Frames(1);
    SetKeys({kNEKeyLeftControl, kNEKeyControl, kNEKeyF1}, false);
    Frames(1);
    EXPECT_EQ(app->currentScene, editor);
    EXPECT_EQ(editor->paletteButtons.size(), buttons) << "the palette is built only once";
}

TEST_F(EditorRunTest, PlacedCopyStandsInTheMiddleOfTheViewOnTheEntrysLayer)
{
    OpenEditor();
    // The camera is moved away from zero first. Otherwise a copy placed at the middle of the view
    // and one placed at a fixed point of the level would look the same.
    SetKeys({kNEKeyD}, true);
    Frames(30);
    SetKeys({kNEKeyD}, false);
    Frames(1);
    const float cameraX = editor->cameraX;
    ASSERT_GT(cameraX, 0.0f);
    EditorEntity* box = Place(kBox);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->elementName, "Box");
    EXPECT_FLOAT_EQ(box->position.x, cameraX + kMiddleX);
    // Only D was held, so the camera moved sideways and y needs no camera part.
    EXPECT_FLOAT_EQ(box->position.y, kMiddleY);
    EXPECT_EQ(box->layer, 3u);
    EXPECT_EQ(box->GetProperty("speed"), "12");
    EXPECT_TRUE(editor->selection.empty()) << "a placed copy is not selected";
}

// Both objects share one centre. The box's mask reaches 32 pixels to either side and the ball's
// only 10, so the middle hits both, and a point 20 pixels to the right hits the box alone.
TEST_F(EditorRunTest, ClickSelectsTheLaterObjectAndShiftAddsWithoutDeselecting)
{
    OpenEditor();
    EditorEntity* first = Place(kBox);
    EditorEntity* second = Place(kBall);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    ClickAt(kMiddleX, kMiddleY);
    EXPECT_EQ(editor->selection, std::vector<EditorEntity*>{second});

    SetKeys({kNEKeyShift}, true);
    ClickAt(kMiddleX, kMiddleY);
    // Shift adds what lies under the cursor and is not yet selected, at the end of the list. The
    // ball was picked first, so it stays in front although the box is earlier in the scene.
    EXPECT_EQ(editor->selection, (std::vector<EditorEntity*>{second, first}));
    ClickAt(kMiddleX + 20.0f, kMiddleY); // only the box is there
    EXPECT_EQ(editor->selection.size(), 2u) << "Shift never deselects";
    SetKeys({kNEKeyShift}, false);

    ClickAt(kMiddleX + 20.0f, kMiddleY);
    EXPECT_EQ(editor->selection, std::vector<EditorEntity*>{first});
    ClickAt(100.0f, 300.0f); // empty space
    EXPECT_EQ(editor->selection, std::vector<EditorEntity*>{first});
}

// The ball is put under a widget while the box is selected. If a press went through the widget to
// the scene, the selection would change to the ball.
TEST_F(EditorRunTest, PressOnAWidgetLeavesTheObjectsBeneathItAlone)
{
    OpenEditor();
    EditorEntity* box = Place(kBox);
    EditorEntity* ball = Place(kBall);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(ball, nullptr);
    // Clicking beside the ball selects the box, whose properties then fill the panel used below.
    ClickAt(kMiddleX + 20.0f, kMiddleY);
    ASSERT_EQ(editor->selection, std::vector<EditorEntity*>{box});

    // The ball moved under the box's first property field and under a palette button.
    const auto under = [&](const auto& widget)
    {
        // Setting x and y moves the ball itself. Its centre goes to the widget's centre, which is
        // exactly where ClickOn presses.
        ball->SetProperty("x", std::to_string(widget.position.x + widget.width / 2));
        ball->SetProperty("y", std::to_string(widget.position.y + widget.height / 2));
    };
    TextInput& field = *editor->propertyPanel.inputs.front();
    under(field);
    ClickOn(field);
    EXPECT_TRUE(field.focused);
    EXPECT_EQ(editor->selection, std::vector<EditorEntity*>{box}) << "the field's object changed";
    // Enter gives the keyboard back, so the palette press that follows is not made while a field
    // is being typed in.
    Tap(kNEKeyEnter);

    Button& paletteButton = *editor->paletteButtons.at(kBox);
    under(paletteButton);
    const std::size_t before = Objects().size();
    ClickOn(paletteButton);
    // One more object shows that the button did receive the press, so the unchanged selection
    // below is not just the result of a missed click.
    EXPECT_EQ(Objects().size(), before + 1);
    EXPECT_EQ(editor->selection, std::vector<EditorEntity*>{box});
}

TEST_F(EditorRunTest, DragMovesFromTheFrameAfterThePressAndPanelShowsSixDecimals)
{
    OpenEditor();
    EditorEntity* box = Place(kBox);
    ASSERT_NE(box, nullptr);
    MoveCursorTo(kMiddleX, kMiddleY);
    Frames(1);
    // The press frame only selects. The box must still be at its old place afterwards, since
    // dragging begins with the next cursor movement.
    MouseFrame(true); // selects
    EXPECT_EQ(editor->selection, std::vector<EditorEntity*>{box});
    EXPECT_FLOAT_EQ(box->position.x, kMiddleX);
    for (int step = 1; step <= 5; ++step)
    {
        MoveCursorTo(kMiddleX + 10.0f * static_cast<float>(step), kMiddleY + 4.0f * step);
        Frames(1);
    }
    MouseFrame(false);
    // Five steps of 10 and 4 pixels add up to 50 and 20, with one pixel of tolerance.
    EXPECT_NEAR(box->position.x, kMiddleX + 50.0f, 1.0f);
    EXPECT_NEAR(box->position.y, kMiddleY + 20.0f, 1.0f);
    char expectedX[32];
    // %f writes six decimals, so a box at 690 is expected as "x = 690.000000", in the form that
    // PanelRows builds.
    std::snprintf(expectedX, sizeof(expectedX), "x = %f", box->position.x);
    const std::vector<std::string> rows = PanelRows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), std::string(expectedX)), rows.end());
    EXPECT_EQ(box->GetProperty("y"), FormatLevelNumber(box->position.y));
}

TEST_F(EditorRunTest, PressOnEmptySpaceDragsNothingEvenWithASelection)
{
    OpenEditor();
    EditorEntity* box = Place(kBox);
    ASSERT_NE(box, nullptr);
    // The box is selected beforehand, so a drag that moved the selection without checking what was
    // pressed would carry it along.
    ClickAt(kMiddleX, kMiddleY);
    ASSERT_EQ(editor->selection.size(), 1u);
    MoveCursorTo(200.0f, 300.0f);
    Frames(1);
    MouseFrame(true);
    for (int step = 1; step <= 5; ++step)
    {
        MoveCursorTo(200.0f + 10.0f * static_cast<float>(step), 300.0f);
        Frames(1);
    }
    MouseFrame(false);
    EXPECT_FLOAT_EQ(box->position.x, kMiddleX);
    EXPECT_EQ(editor->selection.size(), 1u);
}

TEST_F(EditorRunTest, ResizeKeysStepFourPixelsAFrameWithoutALowerBound)
{
    OpenEditor();
    EditorEntity* box = Place(kBox);
    EditorEntity* ball = Place(kBall);
    // Both objects lie under the cursor, and a single press with Shift held selects the two of
    // them.
    SetKeys({kNEKeyShift}, true);
    ClickAt(kMiddleX, kMiddleY);
    SetKeys({kNEKeyShift}, false);
    ASSERT_EQ(editor->selection.size(), 2u);

    SetKeys({kNEKeyZ, kNEKeyRight}, true);
    // The number of held frames sets the result: ten frames of 4 pixels add 40. One frame more
    // would make it 44.
    Frames(10);
    SetKeys({kNEKeyZ, kNEKeyRight}, false);
    Frames(1);
    EXPECT_FLOAT_EQ(Number(*box, "width"), 64.0f + 40.0f);
    // The ball's mask has only a radius of 10, which shows as a width of 20. Growing by 40 gives
    // 60, and so the radius of 30 checked below.
    EXPECT_FLOAT_EQ(Number(*ball, "width"), 20.0f + 40.0f);
    EXPECT_FLOAT_EQ(box->masks.front()->GetWidth(), 104.0f) << "the box follows its property";
    EXPECT_FLOAT_EQ(ball->masks.front()->GetRadius(), 30.0f);

    SetKeys({kNEKeyX, kNEKeyUp}, true);
    Frames(10);
    SetKeys({kNEKeyX, kNEKeyUp}, false);
    Frames(1);
    // Ten steps of 4 take 40 from a height of 30, so the value passes zero and ends at -10 without
    // being clamped.
    EXPECT_FLOAT_EQ(Number(*box, "graphicHeight"), 30.0f - 40.0f);
    EXPECT_FLOAT_EQ(box->graphics->height, -10.0f);
}

TEST_F(EditorRunTest, RotatingForOneSecondTurnsByPiStoredFolded)
{
    OpenEditor();
    EditorEntity* box = Place(kBox);
    // Starting at 1 makes half a turn end beyond pi, which is what brings the folding into play.
    box->SetProperty("graphicAngle", "1.000000");
    ClickAt(kMiddleX, kMiddleY);
    SetKeys({kNEKeyC, kNEKeyLeft}, true);
    // The frames have a set length because the turn depends on elapsed time: two halves of a
    // second make one full second, or pi.
    FrameLasting(0.5);
    FrameLasting(0.5);
    SetKeys({kNEKeyC, kNEKeyLeft}, false);
    Frames(1);
    // 1 + 3.1415925 lies beyond the range and is folded once.
    EXPECT_NEAR(Number(*box, "graphicAngle"), 1.0f + 3.1415925f - 6.283185f, 1e-5f);
    // The picture keeps the unfolded angle of about 4.14, while the property holds about -2.14.
    // The two differ by one full turn.
    EXPECT_NEAR(box->graphics->angle, 1.0f + 3.1415925f, 1e-5f);
}

TEST_F(EditorRunTest, SpeedKeysStepByTwoHundredWithinTheBoundsEvenWhileTyping)
{
    OpenEditor();
    for (int i = 0; i < 5; ++i)
    {
        Tap(kNEKeyL);
    }
    EXPECT_FLOAT_EQ(editor->cameraSpeed, 1350.0f);
    // From 350 the first tap gives 150. The next two would lead to -50 and -250, but the speed
    // stays at the lower bound.
    editor->cameraSpeed = 350.0f;
    for (int i = 0; i < 3; ++i)
    {
        Tap(kNEKeyK);
    }
    EXPECT_FLOAT_EQ(editor->cameraSpeed, 150.0f);

    ClickOn(editor->loadNameInput);
    ASSERT_TRUE(editor->loadNameInput.focused);
    EXPECT_FALSE(editor->shortcutsEnabled);
    // The keypad plus raises the speed by the same 200, from 150 to 350, although the name field
    // has the keyboard.
    Tap(kNEKeyKeypadPlus);
    EXPECT_FLOAT_EQ(editor->cameraSpeed, 350.0f);
    SetKeys({kNEKeyD}, true);
    Frames(10);
    SetKeys({kNEKeyD}, false);
    EXPECT_FLOAT_EQ(editor->cameraX, 0.0f) << "the camera keys rest while typing";
}

TEST_F(EditorRunTest, WhileTypingClicksResizeRotateAndDeleteRest)
{
    OpenEditor();
    EditorEntity* box = Place(kBox);
    EditorEntity* ball = Place(kBall);
    ClickAt(kMiddleX + 20.0f, kMiddleY);
    ASSERT_EQ(editor->selection, std::vector<EditorEntity*>{box});
    TypeInto(editor->saveNameInput, "ab");
    ASSERT_TRUE(editor->saveNameInput.focused);

    // Z is held for five frames but typed once, and the arrow adds no character. That is why the
    // name ends as "abzc" after the C below.
    SetKeys({kNEKeyZ, kNEKeyRight}, true);
    Frames(5);
    SetKeys({kNEKeyZ, kNEKeyRight}, false);
    // The text is compared exactly, so even a resize that was later undone in another number
    // format would show.
    EXPECT_EQ(box->GetProperty("width"), "64.000000");
    SetKeys({kNEKeyC, kNEKeyLeft}, true);
    Frames(5);
    SetKeys({kNEKeyC, kNEKeyLeft}, false);
    EXPECT_EQ(box->GetProperty("graphicAngle"), "0.000000");

    Tap(kNEKeyDelete);
    Frames(1);
    EXPECT_EQ(Objects(), (std::vector<EditorEntity*>{box, ball}));
    EXPECT_EQ(editor->selection, std::vector<EditorEntity*>{box});
    EXPECT_EQ(editor->saveNameInput.text, "abzc") << "the keys were typed instead";
}

TEST_F(EditorRunTest, DeleteAndCameraKeysRestWhicheverFieldHasTheKeyboard)
{
    OpenEditor();
    EditorEntity* box = Place(kBox);
    ClickAt(kMiddleX, kMiddleY);
    ASSERT_EQ(editor->selection, std::vector<EditorEntity*>{box});

    struct Case
    {
        const char* name;
        // The clicks, in order, that give the keyboard to a field.
        std::vector<TextInput*> clicks;
    };
    // The box is selected before this list is built, so that the panel has a first row for front()
    // to return.
    const std::vector<Case> cases = {
        {"load name", {&editor->loadNameInput}},
        {"save name", {&editor->saveNameInput}},
        {"property field", {editor->propertyPanel.inputs.front()}},
        // The new field gains the keyboard on the press, the old one lets go on the release.
        {"load name, then straight to the save name",
         {&editor->loadNameInput, &editor->saveNameInput}},
        {"property field, then straight to the load name",
         {editor->propertyPanel.inputs.front(), &editor->loadNameInput}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (TextInput* field : c.clicks)
        {
            ClickOn(*field);
        }
        TextInput& typing = *c.clicks.back();
        ASSERT_TRUE(typing.focused);
        // In the last two cases the old field lets go after the new one has taken the keyboard.
        // That must not switch the shortcuts back on.
        EXPECT_FALSE(editor->shortcutsEnabled);
        Tap(kNEKeyDelete);
        SetKeys({kNEKeyD}, true);
        Frames(5);
        SetKeys({kNEKeyD}, false);
        Frames(1);
        EXPECT_EQ(Objects(), std::vector<EditorEntity*>{box});
        EXPECT_EQ(editor->selection, std::vector<EditorEntity*>{box});
        EXPECT_FLOAT_EQ(editor->cameraX, 0.0f);
        // Enter returns the editor to its state before the case. The checks after it are
        // assertions because the next case relies on no field being focused.
        Tap(kNEKeyEnter);
        ASSERT_FALSE(typing.focused);
        ASSERT_TRUE(editor->shortcutsEnabled);
    }
    // The same key now deletes the box, which shows that the focused field alone held it back in
    // the cases above.
    Tap(kNEKeyDelete);
    EXPECT_TRUE(Objects().empty()) << "Delete acts once no field has the keyboard";
}

TEST_F(EditorRunTest, EscapeWhileTypingClearsTheLevelAndReturnsToTheMenu)
{
    OpenEditor();
    Place(kBox);
    ClickAt(kMiddleX, kMiddleY);
    ClickOn(*editor->propertyPanel.inputs.front());
    ASSERT_TRUE(editor->propertyPanel.inputs.front()->focused);
    Tap(kNEKeyEscape);
    EXPECT_EQ(app->currentScene, app->mainMenu.get());
    EXPECT_TRUE(Objects().empty());
    // Enter was never pressed in the field, so leaving the editor has to restore the shortcuts by
    // itself.
    EXPECT_TRUE(editor->shortcutsEnabled) << "the keys work again on the next visit";
}

TEST_F(EditorRunTest, PanelListsKeysInOrderAndEditingXMovesOnlyTheFirstSelected)
{
    OpenEditor();
    EditorEntity* box = Place(kBox);
    EditorEntity* ball = Place(kBall);
    // The box is picked first and the ball added with Shift, which makes the box the object whose
    // values the panel shows and edits.
    ClickAt(kMiddleX + 20.0f, kMiddleY);
    SetKeys({kNEKeyShift}, true);
    ClickAt(kMiddleX, kMiddleY);
    SetKeys({kNEKeyShift}, false);
    ASSERT_EQ(editor->selection, (std::vector<EditorEntity*>{box, ball}));
    // The rows are sorted by key. Sizes from the mask and positions appear with six decimals,
    // while the layer, speed and picture size keep the palette's own text.
    EXPECT_EQ(PanelRows(), (std::vector<std::string>{
                               "graphicAngle = 0.000000", "graphicHeight = 30", "graphicWidth = 60",
                               "height = 32.000000", "layer = 3", "speed = 12", "width = 64.000000",
                               "x = 640.000000", "y = 360.000000"}));

    // Counting the rows above from zero, x is number 7. A new property that sorts before it would
    // shift this index.
    TextInput& xInput = *editor->propertyPanel.inputs[7];
    ClickOn(xInput);
    // "640.000000" has ten characters, so twelve taps empty the field and the two extra ones find
    // nothing to remove.
    for (int i = 0; i < 12; ++i)
    {
        Tap(kNEKeyBackspace);
    }
    TypeInto(xInput, "100");
    Tap(kNEKeyEnter);
    EXPECT_FALSE(xInput.focused);
    EXPECT_TRUE(editor->shortcutsEnabled);
    EXPECT_FLOAT_EQ(box->position.x, 100.0f);
    // The property keeps the text as typed, "100", without the six decimals that a drag would
    // write.
    EXPECT_EQ(box->GetProperty("x"), "100");
    EXPECT_FLOAT_EQ(ball->position.x, kMiddleX);
}

TEST_F(EditorRunTest, EmptyCommitStoresZeroAndRowsOfALargerSelectionAreHidden)
{
    OpenEditor();
    EditorEntity* box = Place(kBox);
    EditorEntity* ball = Place(kBall);
    ClickAt(kMiddleX + 20.0f, kMiddleY);
    ASSERT_EQ(PanelRows().size(), 9u);
    // Row 5 of the box is speed, holding "12", so two backspaces leave it empty before Enter
    // commits it.
    TextInput& speedInput = *editor->propertyPanel.inputs[5];
    ClickOn(speedInput);
    Tap(kNEKeyBackspace);
    Tap(kNEKeyBackspace);
    Tap(kNEKeyEnter);
    EXPECT_EQ(box->GetProperty("speed"), "0");
    EXPECT_EQ(speedInput.text, "0");

    ClickAt(kMiddleX, kMiddleY);
    ASSERT_EQ(editor->selection, std::vector<EditorEntity*>{ball});
    EXPECT_EQ(PanelRows(),
              (std::vector<std::string>{"graphicAngle = 0.000000", "graphicHeight = 30",
                                        "graphicWidth = 60", "height = 20.000000", "layer = 2",
                                        "width = 20.000000", "x = 640.000000", "y = 360.000000"}));
    // The ball has no speed and so only eight rows. The ninth input left over from the box still
    // exists, but it must not catch clicks, and its label is blank.
    EXPECT_FALSE(editor->propertyPanel.inputs[8]->collidable);
    EXPECT_TRUE(editor->propertyPanel.labels[8]->text.empty());

    ClickAt(300.0f, 300.0f); // empty space keeps the selection; Delete empties it
    Tap(kNEKeyDelete);
    // The box is still in the level, but with nothing selected no row may stay visible.
    EXPECT_TRUE(PanelRows().empty());
}
} // namespace
