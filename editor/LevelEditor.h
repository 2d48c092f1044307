#pragma once

#include "editor/ConfirmBox.h"
#include "editor/EditHistory.h"
#include "editor/EditorView.h"
#include "editor/LevelFileActions.h"
#include "editor/LevelTestPlay.h"
#include "editor/Palette.h"
#include "editor/PropertyPanel.h"
#include "entity/Entity.h"
#include "entity/Scene.h"
#include "entity/Sprite.h"
#include "entity/Text.h"
#include "gui/Button.h"
#include "gui/TextInput.h"

#include <memory>
#include <string>
#include <vector>

class EditorEntity;

// The built-in level editor, opened with Left Ctrl+F1 and left with Escape for the main
// menu. A palette of placeable kinds, by world, comes from the worlds' tables of kinds with
// each kind's default element from "assets/data/Editor_Definitions.arc"; a palette button
// places a copy in the middle of the view. Objects are selected with the
// mouse (Shift adds), dragged, deleted, resized (Z, X with the arrows) and rotated (C with
// the arrows); a panel of text inputs at the right edge edits every property of the first
// selected object. W, A, S, D move the camera, L / K (keypad + / -) change its speed. NEW
// clears the level, LOAD and SAVE read and write "assets/data/levels/<name>.arc" in the
// game directory, and the result of each load and save is shown at the foot of the view.
// SAVE asks before it replaces an existing level: a second SAVE of the same name replaces
// it, anything else in between keeps it. PLAY (F5) plays the level as it stands, from its
// ship or its captain; Escape or the end of the play comes back to it.
class LevelEditor : public Scene
{
public:
    // Shown where a caption or a name is cut short.
    static constexpr const char* kCutMark = "..";

    // One entry per element of the palette file, in file order; never in the scene.
    std::vector<std::unique_ptr<EditorEntity>> palette;
    Button newButton;
    Button loadButton;
    TextInput loadNameInput;
    Button saveButton;
    TextInput saveNameInput;
    // Plays the level as it stands (F5 does the same).
    Button playButton;
    // The outline drawn around each selected object; never in the scene.
    Entity selectionBox;
    Sprite selectionSprite;
    // The camera position, and the zoom and grid under it.
    Text statusText;
    Text viewText;
    // What the load and the save fields are for.
    Text loadFieldLabel;
    Text saveFieldLabel;
    // Zoom, panning, framing and the grid.
    EditorView view;
    // The result of the last load or save, or the question before a level is replaced.
    Text messageText;
    // LOAD, SAVE and the palette file, and their results in messageText.
    LevelFileActions files{*this};
    // The level being played from the editor, and what the play set aside.
    LevelTestPlay play{*this};
    // The properties of the first selected object (its inputs owned by the scene).
    PropertyPanel propertyPanel;
    // Undo (Ctrl+Z) and redo (Ctrl+Y) of every edit of the level.
    EditHistory history{*this};
    // The question asked before NEW or LOAD drops unsaved changes.
    ConfirmBox confirmBox;
    // The name of the level being edited and an unsaved mark, at the top of the view.
    Text titleText;
    // The name the level was last loaded or saved under; empty for a new level.
    std::string levelName;
    // The history's state when the level was last loaded, saved or cleared.
    unsigned long savedState = 0;
    // The palette buttons, one per palette entry at the same index (owned by the scene),
    // shown by world under the palette's tabs.
    std::vector<Button*> paletteButtons;
    Palette paletteTabs;
    // Selected objects in the order they were selected (not owned).
    std::vector<EditorEntity*> selection;
    // False while a text input has the keyboard: level keys (Delete among them) and clicks
    // are then ignored.
    bool shortcutsEnabled = true;
    // Camera speed in pixels per second, its bounds and its step per key press.
    float cameraSpeed = 350.0f;
    float maxCameraSpeed = 20000.0f;
    float minCameraSpeed = 150.0f;
    float cameraSpeedStep = 200.0f;
    // Scene camera at the previous Draw.
    float lastDrawCameraX = 0.0f;
    float lastDrawCameraY = 0.0f;
    // Cursor (reference-window pixels) at the last left-button press.
    float pressX = 0.0f;
    float pressY = 0.0f;
    // The selection is being dragged: where each object stood when the drag began, and how
    // far in the world the pointer has moved since.
    bool dragging = false;
    std::vector<std::pair<EditorEntity*, NEVec2>> dragStarts;
    NEVec2 dragMoved = {0.0f, 0.0f};
    // Set at the end of Initialize; the main loop initialises the editor only once.
    bool initialized = false;

    // An editor with nothing set up.
    LevelEditor();
    // Called at exit: frees everything the editor made.
    ~LevelEditor() override;
    // Called by the application on the first Left Ctrl+F1: the interface and the palette.
    void Initialize() override;
    // Called at exit (by the destructor): destroys the palette, the labels and every
    // entity the editor made (palette buttons, objects, property inputs).
    void Free() override;
    // Called by the main loop when the editor becomes current: the end of a play of the
    // level, grey background, camera.
    void Enter() override;
    // Called by the main loop every frame while current: keys, mouse, widgets.
    void Update() override;
    // Called by the main loop after Update: the level, selection boxes, texts.
    void Draw() override;

    // True when the level has changed since it was last loaded, saved or cleared.
    bool HasUnsavedChanges() const;
    // Takes every object out of the level and empties the selection.
    void ClearLevel();
    // Shows the properties of the first selected object, one row each in key order.
    void RefreshPropertyPanel();

    // Widget handlers.
    void OnNewPressed(Button* button);
    void OnLoadPressed(Button* button);
    void OnSavePressed(Button* button);
    void OnPlayPressed(Button* button);
    void OnPalettePressed(Button* button);
    void OnPropertyCommitted(TextInput* input);
    void OnInputFocusChanged(TextInput* input);

private:
    // Places one of the five interface widgets of the left column.
    void SetUpButton(Button& button, const char* caption, float y, float r, float g, float b);
    void SetUpNameInput(TextInput& input, float y);
    // The selection as it is changed by a press on the objects under the cursor.
    void SelectAt(float worldX, float worldY);
    // True when the cursor is over a shown button or text field of the editor: a press
    // there is for the widget, not for the level's objects beneath it.
    bool CursorOverWidget();
    // Dragging while the button is held; the end of a drag when it is released.
    void Drag(int cursorDX, int cursorDY);
    // Z / X and C with the arrows.
    void ResizeSelection();
    void RotateSelection();
    // NEW and LOAD once confirmed, or when nothing unsaved would be lost.
    void StartNewLevel();
    void LoadNamedLevel(const std::string& name);
    // SAVE and Ctrl+S: the level saved under name; replacing an existing file asks first
    // unless askFirst is false.
    void SaveNamedLevel(const std::string& name, bool askFirst);
    // PLAY and F5: the level played from the next frame, or the reason it cannot be.
    void PlayLevel();
    // Does action at once, or asks first when it would drop unsaved changes.
    void ConfirmIfUnsaved(const std::string& question, const std::string& caption,
                          const ConfirmBox::Action& action);
    // The title line: the level's name and the unsaved mark.
    void UpdateTitle();
    // Ctrl+Z and Ctrl+Y; the selection keeps only what is still in the level.
    void UndoOrRedo();
    // Delete: the selected objects leave the level.
    void DeleteSelection();
    // Keypad + / L and keypad - / K.
    void ChangeCameraSpeed();
    // Draws the outline around every selected object.
    void DrawSelectionBoxes();
    // True while one of the editor's text inputs has the keyboard.
    bool FieldFocused() const;
};
