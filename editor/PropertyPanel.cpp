#include "editor/PropertyPanel.h"

#include "core/GameConstants.h"
#include "editor/EditorEntity.h"
#include "entity/EntityHost.h"

#include <algorithm>

namespace
{
constexpr int kFontSize = 16;

// Property rows at the right edge: labels 288 pixels from it, inputs ending 8 pixels before
// it, so that a long value is not cut off by the edge of the view. The inputs leave room
// for the keys before them, so that a long key stays clear of the palette's last column.
constexpr float kPropertyLabelInset = 288.0f;
constexpr float kPropertyRowHeight = 33.0f;
constexpr float kPropertyInputWidth = 160.0f;
constexpr float kPropertyInputHeight = 32.0f;
constexpr float kPropertyInputMargin = 8.0f;
constexpr float kPropertyInputX = kViewWidth - kPropertyInputMargin - kPropertyInputWidth;
// A key stands level with its value, which its input centres down the row.
constexpr float kPropertyLabelDown = (kPropertyInputHeight - static_cast<float>(kFontSize)) * 0.5f;
// A key too long for the room before the inputs moves the whole label column left, so that
// it ends this far before them.
constexpr float kPropertyLabelGap = 8.0f;
} // namespace

void PropertyPanel::SetUpLabel(Text& label, float x, float y)
{
    label.SetFont(kFontSize, true, false, kInterfaceFont);
    label.offset = {x, y};
}

void PropertyPanel::SetUp(EntityHost& owner, const TextInput::Callback& focusGained,
                          const TextInput::Callback& focusLost)
{
    scene = &owner;
    onFocusGained = focusGained;
    onFocusLost = focusLost;
}

void PropertyPanel::Free()
{
    labels.clear();
    inputs.clear();
}

Text* PropertyPanel::Label(std::size_t row, NEVec2 camera)
{
    if (row < labels.size())
    {
        return labels[row].get();
    }
    labels.push_back(std::make_unique<Text>());
    Text* label = labels.back().get();
    SetUpLabel(*label, camera.x + kViewWidth - kPropertyLabelInset,
               kPropertyRowHeight * static_cast<float>(row) + kPropertyLabelDown + camera.y);
    return label;
}

TextInput* PropertyPanel::Input(std::size_t row)
{
    if (row < inputs.size())
    {
        TextInput* input = inputs[row];
        input->visible = true;
        input->collidable = true;
        return input;
    }
    TextInput* input = scene->AddEntity(std::make_unique<TextInput>());
    inputs.push_back(input);
    input->onFocusLost = onFocusLost;
    input->onFocusGained = onFocusGained;
    input->SetWidth(kPropertyInputWidth);
    input->SetHeight(kPropertyInputHeight);
    input->position = {kPropertyInputX, kPropertyRowHeight * static_cast<float>(row)};
    return input;
}

void PropertyPanel::HideRows(std::size_t first)
{
    for (std::size_t row = first; row < labels.size(); ++row)
    {
        labels[row]->text.clear();
    }
    for (std::size_t row = first; row < inputs.size(); ++row)
    {
        // Hidden first, so that losing the focus commits nothing.
        TextInput* input = inputs[row];
        input->visible = false;
        input->collidable = false;
        input->Unfocus();
    }
}

void PropertyPanel::Show(const EditorEntity* object, NEVec2 camera)
{
    if (object == nullptr)
    {
        HideRows(0);
        return;
    }
    std::size_t row = 0;
    float widestKey = 0.0f;
    for (const auto& [key, value] : object->properties)
    {
        Text* label = Label(row, camera);
        label->text = key;
        widestKey = std::max(widestKey, label->Width());
        Input(row)->text = value;
        ++row;
    }
    // Rows of an earlier, larger object would edit keys this object does not have.
    HideRows(row);
    PlaceLabels(widestKey, camera.x);
}

void PropertyPanel::PlaceLabels(float widestKey, float cameraX)
{
    const float column =
        std::min(kViewWidth - kPropertyLabelInset, kPropertyInputX - kPropertyLabelGap - widestKey);
    for (const std::unique_ptr<Text>& label : labels)
    {
        label->offset.x = cameraX + std::max(column, 0.0f);
    }
}

void PropertyPanel::Commit(TextInput* input, EditorEntity& object)
{
    const auto found = std::find(inputs.begin(), inputs.end(), input);
    if (found == inputs.end() || !input->visible)
    {
        return;
    }
    const std::size_t row = static_cast<std::size_t>(found - inputs.begin());
    if (input->text.empty())
    {
        // Appended rather than assigned: GCC 12 warns (falsely) about the assignment here.
        input->text.push_back('0');
    }
    object.SetProperty(labels[row]->text, input->text);
}

bool PropertyPanel::AnyFocused() const
{
    return std::any_of(inputs.begin(), inputs.end(),
                       [](const TextInput* input) { return input->focused; });
}

void PropertyPanel::DrawLabels(float dx, float dy)
{
    for (const std::unique_ptr<Text>& label : labels)
    {
        label->offset.x += dx;
        label->offset.y += dy;
        label->Draw();
    }
}
