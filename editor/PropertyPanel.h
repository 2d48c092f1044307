#pragma once

#include "entity/Text.h"
#include "gui/TextInput.h"

#include <cstddef>
#include <memory>
#include <vector>

class EditorEntity;
class EntityHost;

// The property panel at the right edge of the editor's view: one row per property of an
// object in key order, the key as a label and the value in a text input. Rows are made on
// first use and kept; rows beyond the object's properties are hidden.
class PropertyPanel
{
public:
    // Row labels, and the row inputs (owned by the scene they join).
    std::vector<std::unique_ptr<Text>> labels;
    std::vector<TextInput*> inputs;

    // Called by the editor before the first row is made: the scene the inputs join and
    // belong to, and what an input calls when it gains the keyboard and when it lets go of it.
    void SetUp(EntityHost& owner, const TextInput::Callback& focusGained,
               const TextInput::Callback& focusLost);
    // Destroys the labels and forgets the inputs (their scene destroys them).
    void Free();

    // Shows the properties of an object, or hides every row for none; camera is the scene
    // camera at the last draw, which the labels are placed in.
    void Show(const EditorEntity* object, NEVec2 camera);
    // Writes a row's value into the object when input is one of the shown rows (an empty
    // value becomes "0").
    void Commit(TextInput* input, EditorEntity& object);
    // Sets up a line in the editor's label font at (x, y).
    static void SetUpLabel(Text& label, float x, float y);
    // True while one of the row inputs has the keyboard.
    bool AnyFocused() const;
    // Moves the labels by the camera's movement since the last draw and draws them.
    void DrawLabels(float dx, float dy);

private:
    // The label and input of row i, made on first use.
    Text* Label(std::size_t row, NEVec2 camera);
    TextInput* Input(std::size_t row);
    // Hides and unfocuses the inputs from row first on, and empties their labels.
    void HideRows(std::size_t first);
    // Puts the label column where the widest shown key ends before the inputs, or at its
    // usual place when every key fits there.
    void PlaceLabels(float widestKey, float cameraX);

    EntityHost* scene = nullptr;
    TextInput::Callback onFocusGained;
    TextInput::Callback onFocusLost;
};
