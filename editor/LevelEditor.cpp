/*
 * Sets up the editor's widgets, turns each frame's keys and mouse into edits of the level, and
 * draws the level, the outlines and the interface. Update handles an open question box first and
 * then stops; otherwise it runs the view, the scene's widgets, selection, dragging, and the
 * resize, rotate, undo and save keys, in that order. Edits go through the properties of the
 * objects in selection and are reported to history, whose state compared with savedState tells
 * whether anything is unsaved. Initialize must have run before the first frame, and Draw must
 * follow Update, because the labels are placed against the camera of the previous Draw.
 */
#include "editor/LevelEditor.h"

#include "core/ArcNode.h"
#include "core/GameApp.h"
#include "core/GameConstants.h"
#include "editor/EditorColumnPlaces.h"
#include "editor/EditorEntity.h"
#include "engine/NEGraphics.h"
#include "engine/NEInput.h"
#include "engine/NEKeys.h"
#include "entity/LevelSchema.h"
#include "gui/WidgetLayout.h"
#include "menus/MainMenu.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace
{
constexpr const char* kDefinitionsPath = "assets/data/Editor_Definitions.arc";
constexpr const char* kSelectionBoxPath = "assets/graphics/sprites/gui/GUI_Editor_SelectionBox.png";
constexpr int kFontSize = 16;

// The grey the editor clears the frame to.
constexpr float kBackgroundGrey = 0.2f;

// The left column: NEW, the load name, LOAD, the save name, SAVE, the camera and view
// lines, PLAY.
constexpr float kColumnWidth = kEditorColumnWidth;
constexpr float kButtonHeight = kEditorButtonHeight;
constexpr float kInputHeight = 31.0f;
constexpr float kNewY = kEditorNewY;
constexpr float kLoadNameY = kEditorLoadNameY;
constexpr float kLoadY = kEditorLoadY;
constexpr float kSaveNameY = kEditorSaveNameY;
constexpr float kSaveY = kEditorSaveY;
constexpr float kStatusY = 160.0f;
constexpr float kViewInfoY = 180.0f;
// PLAY, below the view line.
constexpr float kPlayY = 212.0f;
// The names of the two fields, right of them.
constexpr float kFieldLabelX = kColumnWidth + 8.0f;
constexpr float kFieldLabelDown = 7.0f;
constexpr const char* kLoadFieldCaption = "level to load";
constexpr const char* kSaveFieldCaption = "save as";
// The title line, centred over the level between the left column and the property panel.
constexpr float kTitleCentreX = 544.0f;
constexpr float kTitleY = 4.0f;
constexpr const char* kUntitled = "New level";
constexpr const char* kUnsavedMark = " *";
// The result of the last load or save, at the foot of the view below the palette.
constexpr float kMessageY = 690.0f;

// Resizing: pixels per frame; rotating: radians per second.
constexpr float kResizeStep = 4.0f;
// Half a turn per second: a frame of 1/60 second turns by about 0.052 radians, or 3 degrees.
constexpr float kRotateSpeed = 3.1415925f;
// The selection outline is this much larger than the object on each side.
constexpr float kSelectionMargin = 2.0f;

} // namespace

LevelEditor::LevelEditor() = default;

LevelEditor::~LevelEditor()
{
    // Runs while the members still exist: play, the panel and the scene's entities are all needed
    // to take the editor down.
    Free();
}

void LevelEditor::SetUpButton(Button& button, const char* caption, float y, float r, float g,
                              float b)
{
    button.Setup(kInterfaceFont, kFontSize);
    button.SetWidth(kColumnWidth);
    button.SetHeight(kButtonHeight);
    button.SetText(caption);
    button.position = {0.0f, y};
    button.SetTint(r, g, b, 1.0f);
}

// Gaining and losing the keyboard call the same handler, which asks all the fields for their state
// instead of relying on which event came.
void LevelEditor::SetUpNameInput(TextInput& input, float y)
{
    input.SetWidth(kColumnWidth);
    input.SetHeight(kInputHeight);
    input.position = {0.0f, y};
    input.onFocusGained = [this](TextInput* field) { OnInputFocusChanged(field); };
    input.onFocusLost = [this](TextInput* field) { OnInputFocusChanged(field); };
}

void LevelEditor::Initialize()
{
    SetUpButton(newButton, "NEW", kNewY, 0.0f, 0.0f, 1.0f);
    newButton.onClick = [this](Button* button) { OnNewPressed(button); };
    SetUpNameInput(loadNameInput, kLoadNameY);
    SetUpButton(loadButton, "LOAD", kLoadY, 1.0f, 0.0f, 0.0f);
    loadButton.onClick = [this](Button* button) { OnLoadPressed(button); };
    SetUpNameInput(saveNameInput, kSaveNameY);
    SetUpButton(saveButton, "SAVE", kSaveY, 1.0f, 0.0f, 0.0f);
    saveButton.onClick = [this](Button* button) { OnSavePressed(button); };
    SetUpButton(playButton, "PLAY", kPlayY, 0.0f, 0.6f, 0.0f);
    playButton.onClick = [this](Button* button) { OnPlayPressed(button); };
    // These widgets are members of the editor, so the scene is given plain pointers. Objects
    // placed from the palette go in as unique_ptr and belong to the scene instead.
    for (Entity* widget : std::initializer_list<Entity*>{&newButton, &loadNameInput, &loadButton,
                                                         &saveButton, &saveNameInput, &playButton})
    {
        AddEntity(widget);
    }
    PropertyPanel::SetUpLabel(statusText, 0.0f, kStatusY);
    PropertyPanel::SetUpLabel(messageText, 0.0f, kMessageY);
    propertyPanel.SetUp(
        *this, [this](TextInput* field) { OnInputFocusChanged(field); },
        [this](TextInput* field) { OnPropertyCommitted(field); });
    // The outline is not added to the scene, so DrawLayers does not draw it; DrawSelectionBoxes
    // shows it and draws it by hand.
    selectionBox.visible = false;
    selectionBox.SetLayer(1);
    selectionSprite.SetTexture(kSelectionBoxPath);
    // The outline has to scale with the objects it surrounds, as it is drawn while the level's
    // zoom is in force.
    selectionSprite.ignoreZoom = false;
    selectionBox.SetGraphics(&selectionSprite);
    selectionSprite.width = 1.0f;
    selectionSprite.height = 1.0f;
    PropertyPanel::SetUpLabel(titleText, 0.0f, kTitleY);
    PropertyPanel::SetUpLabel(viewText, 0.0f, kViewInfoY);
    PropertyPanel::SetUpLabel(loadFieldLabel, kFieldLabelX, kLoadNameY + kFieldLabelDown);
    loadFieldLabel.text = kLoadFieldCaption;
    PropertyPanel::SetUpLabel(saveFieldLabel, kFieldLabelX, kSaveNameY + kFieldLabelDown);
    saveFieldLabel.text = kSaveFieldCaption;
    view.SetUp();
    // Comes after messageText is set up, since the results of file work are shown there.
    files.LoadDefinitions(kDefinitionsPath);
    paletteTabs.SetUp(*this, kDefinitionsPath);
    // Last, so that the box's buttons draw over the palette's.
    confirmBox.SetUp(*this);
    initialized = true;
}

void LevelEditor::Free()
{
    // A play in progress is ended first, as in Enter, so that what it set aside is back before the
    // entities are cleared.
    play.End();
    ClearEntities();
    palette.clear();
    paletteTabs.Free();
    propertyPanel.Free();
    // These two lists hold plain pointers to entities the scene owned, so they are emptied once
    // the entities are gone.
    paletteButtons.clear();
    selection.clear();
}

void LevelEditor::Enter()
{
    // Back from playing the level: everything of the editor is as it was left.
    play.End();
    NEGfxSetBackgroundColor(kBackgroundGrey, kBackgroundGrey, kBackgroundGrey);
    MoveCamera(0.0f, 0.0f);
}

void LevelEditor::Update()
{
    showCursor = true;
    // Runs every frame, even with the box open, and before the widgets: a replace that waits for a
    // second SAVE must be dropped by other input before any button reacts.
    files.CancelReplaceOnOtherInput();
    // The early return keeps Escape from also reaching the test below, which would leave the
    // editor, and stops clicks and keys from changing the level under the question. The widgets
    // are still updated, so their handlers check IsOpen themselves.
    if (confirmBox.IsOpen())
    {
        // Only the box's buttons answer; Escape cancels.
        if (NEInputCheckTriggered(kNEKeyEscape))
        {
            confirmBox.Close();
        }
        Scene::Update();
        UpdateTitle();
        return;
    }
    if (NEInputCheckTriggered(kNEKeyEscape))
    {
        ClearLevel();
        gGameApp->requestedScene = gGameApp->mainMenu.get();
    }
    // With Ctrl held, S saves, so the view must not take the same key as a camera move.
    if (shortcutsEnabled && !NEInputCheckCurr(kNEKeyControl))
    {
        view.HandleInput(*this, cameraSpeed, entities);
        if (NEInputCheckTriggered(kNEKeyF5))
        {
            PlayLevel();
        }
    }
    Scene::Update();

    int cursorPositionX = 0;
    int cursorPositionY = 0;
    int cursorDX = 0;
    int cursorDY = 0;
    NEInputGetCursorPosition(&cursorPositionX, &cursorPositionY);
    NEInputGetCursorPositionDelta(&cursorDX, &cursorDY);
    const bool pressed = NEInputCheckTriggered(kNEKeyLeftMouse);
    // The place is stored for every press, not just for those that select, because Drag looks at
    // it in later frames.
    if (pressed)
    {
        pressX = static_cast<float>(cursorPositionX);
        pressY = static_cast<float>(cursorPositionY);
        if (shortcutsEnabled && !CursorOverWidget())
        {
            const NEVec2 world = view.ToWorld(*this, pressX, pressY);
            SelectAt(world.x, world.y);
        }
    }
    Drag(cursorDX, cursorDY);
    if (shortcutsEnabled && NEInputCheckTriggered(kNEKeyDelete) && !selection.empty())
    {
        DeleteSelection();
    }
    // Ctrl+Z is undo; without the Ctrl test it would also count as the Z of a resize.
    if (shortcutsEnabled && !selection.empty() && !NEInputCheckCurr(kNEKeyControl))
    {
        ResizeSelection();
        RotateSelection();
    }
    // Resizing and rotating call history.Begin on every frame the keys are held, and the step is
    // closed here on release. Holding Z and Right for 30 frames thus adds 120 to the width before
    // a single End. The panel is also refreshed only now, not during the hold.
    if (shortcutsEnabled && (NEInputCheckReleased(kNEKeyC) || NEInputCheckReleased(kNEKeyX) ||
                             NEInputCheckReleased(kNEKeyZ)))
    {
        history.End();
        RefreshPropertyPanel();
    }
    if (shortcutsEnabled && NEInputCheckCurr(kNEKeyControl))
    {
        UndoOrRedo();
        if (NEInputCheckTriggered(kNEKeyS))
        {
            // A level with a name is saved over its own file without a question. A new level takes
            // its name from the save field and asks before replacing, since that file may hold
            // another level.
            const bool named = !levelName.empty();
            SaveNamedLevel(named ? levelName : saveNameInput.text, !named);
        }
    }
    ChangeCameraSpeed();
    statusText.text = FormatLevelNumber(cameraX) + ", " + FormatLevelNumber(cameraY);
    viewText.text = view.Describe();
    UpdateTitle();
}

// Places the title against the camera of the last Draw, because Draw then adds the camera's
// movement since. With the camera at 100 then and 110 now, the centre is set to 644 and Draw moves
// it by 10 to 654, which is 544 from the current camera.
void LevelEditor::UpdateTitle()
{
    titleText.text =
        (levelName.empty() ? kUntitled : levelName) + (HasUnsavedChanges() ? kUnsavedMark : "");
    titleText.offset.y = lastDrawCameraY + kTitleY;
    titleText.CentreOnX(lastDrawCameraX + kTitleCentreX);
}

// StartNewLevel, LoadNamedLevel and SaveNamedLevel take savedState anew, each after the work that
// can change the history. Another operation that leaves the level saved must do the same.
bool LevelEditor::HasUnsavedChanges() const
{
    return history.State() != savedState;
}

// Hidden widgets do not count, so a palette button that is not shown does not block a press on the
// level beneath it.
bool LevelEditor::CursorOverWidget()
{
    return std::any_of(entities.begin(), entities.end(),
                       [](Entity* entity)
                       {
                           const bool widget = dynamic_cast<Button*>(entity) != nullptr ||
                                               dynamic_cast<TextInput*>(entity) != nullptr;
                           return widget && entity->visible && IsCursorOver(*entity);
                       });
}

// Without Shift each hit empties the selection first, so of several overlapping objects the last
// in the tag's list remains: a press on A and B, listed in that order, leaves B. With Shift both
// are added. A press that hits nothing keeps the selection. Pressing one object of a group without
// Shift reduces the group to it, so a group is dragged with a Shift press.
void LevelEditor::SelectAt(float worldX, float worldY)
{
    const auto tagged = tagIndex.find(kEditorEntityTag);
    if (tagged == tagIndex.end() || tagged->second.empty())
    {
        return;
    }
    const bool adding = NEInputCheckCurr(kNEKeyShift) != 0;
    // A copy, because the loop refreshes the property panel, whose inputs belong to the same scene
    // that keeps this index.
    const std::vector<Entity*> candidates = tagged->second;
    for (Entity* candidate : candidates)
    {
        auto* entity = dynamic_cast<EditorEntity*>(candidate);
        if (entity == nullptr || !entity->ContainsPoint(worldX, worldY))
        {
            continue;
        }
        if (!adding)
        {
            selection.clear();
            RefreshPropertyPanel();
        }
        // An object must not be listed twice, or each resize or rotate step would be applied to it
        // twice.
        if (std::find(selection.begin(), selection.end(), entity) == selection.end())
        {
            selection.push_back(entity);
            RefreshPropertyPanel();
        }
    }
}

// Follows the pointer from the frame after the press, once Update has settled the selection. The
// first held frame notes the starting positions, later ones add up the movement, and the release
// closes the undo step.
void LevelEditor::Drag(int cursorDX, int cursorDY)
{
    const bool held = NEInputCheckCurr(kNEKeyLeftMouse) && NEInputCheckPrev(kNEKeyLeftMouse);
    if (!held)
    {
        if (NEInputCheckReleased(kNEKeyLeftMouse))
        {
            history.End();
            RefreshPropertyPanel();
            dragging = false;
        }
        return;
    }
    if (!dragging)
    {
        const NEVec2 press = view.ToWorld(*this, pressX, pressY);
        // Judged by where the button went down, not by where the cursor is now, so sweeping the
        // held pointer across a selected object does not pick it up.
        dragging = std::any_of(selection.begin(), selection.end(),
                               [press](EditorEntity* entity)
                               { return entity->ContainsPoint(press.x, press.y); });
        // Refilled whenever no drag is running, so entries left from an earlier drag are not used
        // after dragging has been set to false.
        dragStarts.clear();
        for (EditorEntity* entity : selection)
        {
            dragStarts.emplace_back(entity, entity->position);
        }
        dragMoved = {0.0f, 0.0f};
    }
    if (!dragging)
    {
        return;
    }
    // Must come before the properties are set, so that the history can still see the values to go
    // back to.
    history.Begin(selection);
    const NEVec2 moved =
        view.ToWorldDelta(static_cast<float>(cursorDX), static_cast<float>(cursorDY));
    // The total is kept unsnapped. On a grid of 10 with rounding to the nearest line, an object at
    // 100 moved by 3 a frame reaches 103, 106, 109 and so lands on 110; snapping each small move
    // by itself would put it back on 100 every time.
    dragMoved = {dragMoved.x + moved.x, dragMoved.y + moved.y};
    // From where each object stood when the drag began, so that snapping does not creep.
    for (const auto& [entity, start] : dragStarts)
    {
        entity->SetProperty("x", FormatLevelNumber(view.Snap(start.x + dragMoved.x)));
        entity->SetProperty("y", FormatLevelNumber(view.Snap(start.y + dragMoved.y)));
    }
}

// Changes one dimension per frame by a fixed step, whatever the frame took. X wins when Z is held
// too, and the arrows are tried in the order left, right, up, down, so Left with Up changes only
// the width.
void LevelEditor::ResizeSelection()
{
    const bool boxKey = NEInputCheckCurr(kNEKeyZ) != 0;
    const bool graphicKey = NEInputCheckCurr(kNEKeyX) != 0;
    if (!boxKey && !graphicKey)
    {
        return;
    }
    const std::string widthKey = graphicKey ? "graphicWidth" : "width";
    const std::string heightKey = graphicKey ? "graphicHeight" : "height";
    std::string key;
    float step = 0.0f;
    if (NEInputCheckCurr(kNEKeyLeft))
    {
        key = widthKey;
        step = -kResizeStep;
    }
    else if (NEInputCheckCurr(kNEKeyRight))
    {
        key = widthKey;
        step = kResizeStep;
    }
    else if (NEInputCheckCurr(kNEKeyUp))
    {
        key = heightKey;
        step = -kResizeStep;
    }
    else if (NEInputCheckCurr(kNEKeyDown))
    {
        key = heightKey;
        step = kResizeStep;
    }
    else
    {
        return;
    }
    history.Begin(selection);
    for (EditorEntity* entity : selection)
    {
        const ArcNumber<float> size = ArcNode::ArcToFloat(entity->GetProperty(key));
        // An object whose size is missing or not a number is passed over, while the rest of the
        // selection still changes.
        if (size.Ok())
        {
            entity->SetProperty(key, FormatLevelNumber(size.value + step));
        }
    }
}

void LevelEditor::RotateSelection()
{
    if (!NEInputCheckCurr(kNEKeyC))
    {
        return;
    }
    // Scaled by the frame time, unlike resizing, so the speed of turning does not depend on the
    // frame rate.
    const float turn = kRotateSpeed * gGameApp->ScaledFrameTime();
    float step = 0.0f;
    if (NEInputCheckCurr(kNEKeyLeft))
    {
        step = turn;
    }
    else if (NEInputCheckCurr(kNEKeyRight))
    {
        step = -turn;
    }
    else
    {
        return;
    }
    history.Begin(selection);
    for (EditorEntity* entity : selection)
    {
        const ArcNumber<float> angle = ArcNode::ArcToFloat(entity->GetProperty("graphicAngle"));
        if (angle.Ok())
        {
            entity->SetProperty("graphicAngle", FormatLevelNumber(angle.value + step));
        }
    }
}

// Uses RemoveEntity, not DestroyEntity as ClearLevel does: the objects leave the level but must
// live on for undo. The history needs the list, so the selection is emptied after it is recorded.
void LevelEditor::DeleteSelection()
{
    for (EditorEntity* entity : selection)
    {
        RemoveEntity(entity);
    }
    history.RecordDeleted(selection);
    selection.clear();
    RefreshPropertyPanel();
}

void LevelEditor::UndoOrRedo()
{
    const bool undo = NEInputCheckTriggered(kNEKeyZ);
    // Z is tried before Y, and redo runs only when Z was not pressed. If neither changed anything,
    // the selection and the panel are left alone.
    if (!(undo ? history.Undo() : NEInputCheckTriggered(kNEKeyY) && history.Redo()))
    {
        return;
    }
    // The drag's starting positions may predate the undo; a button still held begins afresh from
    // where the objects stand now.
    dragging = false;
    std::erase_if(selection,
                  [this](EditorEntity* entity)
                  {
                      // Objects the undo or redo has just taken out are looked up among the
                      // scene's pending removals, so that the selection does not keep them.
                      return std::find(pendingRemoves.begin(), pendingRemoves.end(), entity) !=
                             pendingRemoves.end();
                  });
    RefreshPropertyPanel();
}

void LevelEditor::ChangeCameraSpeed()
{
    if (NEInputCheckTriggered(kNEKeyKeypadPlus) || NEInputCheckTriggered(kNEKeyL))
    {
        cameraSpeed += cameraSpeedStep;
    }
    else if (NEInputCheckTriggered(kNEKeyKeypadMinus) || NEInputCheckTriggered(kNEKeyK))
    {
        cameraSpeed -= cameraSpeedStep;
    }
    // With the default values, one step down from 350 gives 150, the minimum, and further presses
    // stay there. Going up, 19950 becomes 20000 rather than 20150.
    cameraSpeed = std::clamp(cameraSpeed, minCameraSpeed, maxCameraSpeed);
}

void LevelEditor::Draw()
{
    // The level under the view's zoom, then the widgets over it at full size.
    view.BeginLevelDraw(*this);
    view.DrawGrid(*this);
    // The two DrawLayers calls use opposite tests on the same tag, so each entity falls in exactly
    // one pass: level objects under the zoom, the rest after it has ended.
    DrawLayers([](const Entity& entity) { return entity.HasTag(kEditorEntityTag); });
    DrawSelectionBoxes();
    view.EndLevelDraw(*this);
    DrawLayers([](const Entity& entity) { return !entity.HasTag(kEditorEntityTag); });
    paletteTabs.DrawPictures();
    // The labels' offsets are world positions, so they are moved along with the camera to stand
    // still in the window.
    const float dx = cameraX - lastDrawCameraX;
    const float dy = cameraY - lastDrawCameraY;
    for (Text* text :
         {&statusText, &viewText, &messageText, &titleText, &loadFieldLabel, &saveFieldLabel})
    {
        text->offset.x += dx;
        text->offset.y += dy;
        text->Draw();
    }
    propertyPanel.DrawLabels(dx, dy);
    confirmBox.Draw();
    // Drawn last so that the cursor lies over everything, the question box included.
    cursorSprite.Draw();
    // Updated only after every label has used the difference; sooner, the labels would slip behind
    // a moving camera.
    lastDrawCameraX = cameraX;
    lastDrawCameraY = cameraY;
}

// One box serves all selected objects, moved and resized before each draw. An object without a
// readable width and height gets no outline but stays selected.
void LevelEditor::DrawSelectionBoxes()
{
    if (selection.empty())
    {
        return;
    }
    selectionBox.visible = true;
    for (EditorEntity* entity : selection)
    {
        const ArcNumber<float> width = ArcNode::ArcToFloat(entity->GetProperty("width"));
        const ArcNumber<float> height = ArcNode::ArcToFloat(entity->GetProperty("height"));
        if (!width.Ok() || !height.Ok())
        {
            continue;
        }
        // The outline surrounds the first mask, which is what a click hits.
        NEVec2 centre = entity->position;
        if (!entity->masks.empty())
        {
            centre.x += entity->masks.front()->offset.x;
            centre.y += entity->masks.front()->offset.y;
        }
        selectionBox.position = centre;
        // The margin counts on both sides: a width of 60 gives an outline of 64.
        selectionSprite.width = width.value + 2.0f * kSelectionMargin;
        selectionSprite.height = height.value + 2.0f * kSelectionMargin;
        selectionBox.Draw();
    }
}

void LevelEditor::ClearLevel()
{
    // Objects out of the level that the history kept for undo go with the rest.
    std::vector<Entity*> objects;
    // The objects are gathered before any is destroyed, because destroying them can change the
    // lists being walked.
    std::copy_if(entities.begin(), entities.end(), std::back_inserter(objects),
                 [](const Entity* entity) { return entity->HasTag(kEditorEntityTag); });
    for (const std::unique_ptr<Entity>& owned : ownedEntities)
    {
        // Finds objects the scene still owns but no longer shows, such as deleted ones. Those
        // already gathered are skipped so that none is destroyed twice.
        if (owned->HasTag(kEditorEntityTag) &&
            std::find(objects.begin(), objects.end(), owned.get()) == objects.end())
        {
            objects.push_back(owned.get());
        }
    }
    for (Entity* object : objects)
    {
        DestroyEntity(object);
    }
    // The history refers to the destroyed objects, so no undo step may outlast them.
    history.Clear();
    selectionSprite.width = 0.0f;
    selectionSprite.height = 0.0f;
    selectionBox.visible = false;
    // Must be emptied before the panel is refreshed, which reads the first selected object.
    selection.clear();
    dragging = false;
    RefreshPropertyPanel();
}

// Decides whether level keys work, so a further text field of the editor must be counted here, or
// typing in it would also act on the level.
bool LevelEditor::FieldFocused() const
{
    return loadNameInput.focused || saveNameInput.focused || propertyPanel.AnyFocused();
}

void LevelEditor::RefreshPropertyPanel()
{
    // Given the camera of the last Draw for the same reason as the title: the next Draw adds the
    // movement since to the panel's labels.
    propertyPanel.Show(selection.empty() ? nullptr : selection.front(),
                       {lastDrawCameraX, lastDrawCameraY});
}

// The action may run at once or in a later frame, when the caller has returned, so it must hold
// copies of the caller's local values. While a question is open a new one is ignored, which keeps
// the waiting action from being replaced.
void LevelEditor::ConfirmIfUnsaved(const std::string& question, const std::string& caption,
                                   const ConfirmBox::Action& action)
{
    if (confirmBox.IsOpen())
    {
        return;
    }
    if (HasUnsavedChanges())
    {
        confirmBox.Ask(question, caption, action);
    }
    else
    {
        action();
    }
}

void LevelEditor::StartNewLevel()
{
    ClearLevel();
    messageText.text.clear();
    // With no name, the next Ctrl+S uses the save field and asks before replacing, so the new
    // level cannot silently overwrite the previous one.
    levelName.clear();
    savedState = history.State();
}

void LevelEditor::LoadNamedLevel(const std::string& name)
{
    // If loading fails, the name and saved state stay as they were, so the title goes on
    // describing the level being edited.
    if (files.Load(name, false))
    {
        levelName = name;
        savedState = history.State();
    }
}

void LevelEditor::SaveNamedLevel(const std::string& name, bool askFirst)
{
    // The name and the saved state change only once the save is reported done; until then the
    // unsaved mark stays.
    if (files.Save(name, askFirst))
    {
        levelName = name;
        savedState = history.State();
    }
}

void LevelEditor::OnNewPressed(Button*)
{
    ConfirmIfUnsaved("Clear the level? Its unsaved changes will be lost.", "CLEAR",
                     [this] { StartNewLevel(); });
}

void LevelEditor::OnLoadPressed(Button*)
{
    const std::string name = loadNameInput.text;
    // Checked before the question, so the designer is not asked to give up changes for a level
    // that cannot be loaded.
    if (!LevelFileActions::LevelExists(name))
    {
        LoadNamedLevel(name); // only says why nothing can be loaded
        return;
    }
    // The name is captured by value: editing the field while the question is open does not change
    // which level is loaded.
    ConfirmIfUnsaved("Load " + name + "? The unsaved changes will be lost.", "LOAD",
                     [this, name] { LoadNamedLevel(name); });
}

void LevelEditor::OnSavePressed(Button*)
{
    if (confirmBox.IsOpen())
    {
        return;
    }
    SaveNamedLevel(saveNameInput.text, true);
}

void LevelEditor::OnPlayPressed(Button*)
{
    if (!confirmBox.IsOpen())
    {
        PlayLevel();
    }
}

void LevelEditor::PlayLevel()
{
    // Start returns an empty string when the play can begin, and otherwise the reason it cannot.
    const std::string why = play.Start();
    if (why.empty())
    {
        // A reason given for an earlier refusal no longer holds.
        messageText.text.clear();
    }
    else
    {
        files.ShowHint("Cannot play the level: " + why);
    }
}

void LevelEditor::OnPalettePressed(Button* button)
{
    if (confirmBox.IsOpen())
    {
        return;
    }
    // Found by place, not by caption: the sea and the islands share some kind names.
    const auto found = std::find(paletteButtons.begin(), paletteButtons.end(), button);
    if (found == paletteButtons.end())
    {
        return;
    }
    // Relies on paletteButtons and palette having the same order and length; a button's index is
    // used directly as its entry's.
    const EditorEntity* entry =
        palette[static_cast<std::size_t>(found - paletteButtons.begin())].get();
    // The entry stays in the palette as a pattern for further copies; the scene owns the copy.
    EditorEntity* copy = AddEntity(std::make_unique<EditorEntity>(*entry));
    copy->SetProperty("x", FormatLevelNumber(view.Snap(cameraX + kViewCentreX)));
    copy->SetProperty("y", FormatLevelNumber(view.Snap(cameraY + kViewCentreY)));
    const auto layer = entry->properties.find("layer");
    if (layer != entry->properties.end())
    {
        copy->SetProperty("layer", layer->second);
    }
    // Recorded after the last property is set, so the history receives the object complete.
    history.RecordPlaced(copy);
}

void LevelEditor::OnPropertyCommitted(TextInput* input)
{
    if (input == nullptr)
    {
        return;
    }
    shortcutsEnabled = !FieldFocused();
    if (!selection.empty())
    {
        // Copied before Commit, which writes into the same properties; afterwards the old values
        // would be lost to undo.
        const EditHistory::Properties before = selection.front()->properties;
        propertyPanel.Commit(input, *selection.front());
        history.RecordChanged(selection.front(), before);
    }
}

void LevelEditor::OnInputFocusChanged(TextInput* input)
{
    // Focus can move straight from one field to another, and the new field may gain it
    // before the old one lets go: only no field at all with the keyboard frees the keys.
    if (input != nullptr)
    {
        shortcutsEnabled = !FieldFocused();
    }
}
