#include "editor/LevelEditor.h"

#include "core/ArcNode.h"
#include "core/AtomicFile.h"
#include "core/GameApp.h"
#include "core/GameConstants.h"
#include "editor/EditorEntity.h"
#include "editor/ElementToEditorEntity.h"
#include "editor/SaveLevel.h"
#include "engine/NEGraphics.h"
#include "engine/NEInput.h"
#include "engine/NEKeys.h"
#include "entity/LevelSchema.h"
#include "menus/MainMenu.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace
{
constexpr const char* kDefinitionsPath = "assets/data/Editor_Definitions.arc";
constexpr const char* kLevelFolder = "assets/data/levels/";
constexpr const char* kLevelExtension = ".arc";
constexpr const char* kSelectionBoxPath = "assets/graphics/sprites/gui/GUI_Editor_SelectionBox.png";
constexpr int kFontSize = 16;

// The grey the editor clears the frame to.
constexpr float kBackgroundGrey = 0.2f;

// The left column: NEW, the load name, LOAD, the save name, SAVE, then the camera line.
constexpr float kColumnWidth = 96.0f;
constexpr float kButtonHeight = 32.0f;
constexpr float kInputHeight = 31.0f;
constexpr float kNewY = 0.0f;
constexpr float kLoadNameY = 32.0f;
constexpr float kLoadY = 64.0f;
constexpr float kSaveNameY = 96.0f;
constexpr float kSaveY = 128.0f;
constexpr float kStatusY = 160.0f;
// The result of the last load or save, at the foot of the view below the palette; its ink
// keeps this far from the right edge, a name in it cut short with kCutMark if need be.
constexpr float kMessageY = 690.0f;
constexpr float kMessageMargin = 8.0f;

// Palette buttons: ten to a row from (0, 480), rows 32 apart.
constexpr float kPaletteTop = 480.0f;
constexpr float kPaletteRowEnd = 896.0f;
// A palette caption still too wide for its button's face at the button's smallest caption
// size is cut short with kCutMark.
constexpr const char* kCutMark = "..";

// Property rows at the right edge: labels 288 pixels from it, inputs ending 8 pixels before
// it, so that a long value is not cut off by the edge of the view.
constexpr float kPropertyLabelInset = 288.0f;
constexpr float kPropertyRowHeight = 33.0f;
constexpr float kPropertyInputWidth = 192.0f;
constexpr float kPropertyInputHeight = 32.0f;
constexpr float kPropertyInputMargin = 8.0f;
constexpr float kPropertyInputX = kViewWidth - kPropertyInputMargin - kPropertyInputWidth;
// A key too long for the room before the inputs moves the whole label column left, so that
// it ends this far before them.
constexpr float kPropertyLabelGap = 8.0f;

// Resizing: pixels per frame; rotating: radians per second.
constexpr float kResizeStep = 4.0f;
constexpr float kRotateSpeed = 3.1415925f;
// The selection outline is this much larger than the object on each side.
constexpr float kSelectionMargin = 2.0f;

// Colours of the result line.
constexpr Color kMessageColour = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kQuestionColour = {1.0f, 0.85f, 0.3f, 1.0f};
constexpr Color kFailureColour = {1.0f, 0.45f, 0.4f, 1.0f};

// The key table holds the codes 0 to 255; code 0 is no key.
constexpr unsigned kFirstKeyCode = 1;
constexpr unsigned kKeyCodeCount = 256;

// "1 object", "42 objects".
std::string CountText(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " object" : " objects");
}

// name with its middle cut out, so that kept characters of it remain around kCutMark.
std::string CutInMiddle(const std::string& name, std::size_t kept)
{
    const std::size_t head = kept / 2;
    return name.substr(0, head) + kCutMark + name.substr(name.size() - (kept - head));
}

// The width of a line's ink in window pixels.
float InkWidth(const Text& text)
{
    const NEGfxTextExtent extent = text.Measure();
    return extent.inkRight - extent.inkLeft;
}

// Cuts short a palette button's caption that the button could not step down far enough,
// until its ink fits the face.
void CutCaption(Button& button)
{
    const std::string caption = button.label.text;
    for (std::size_t kept = caption.size(); !button.CaptionFits() && kept > 1;)
    {
        --kept;
        button.SetText(caption.substr(0, kept) + kCutMark);
    }
}

// Sets up a label in the interface font.
void SetUpLabel(Text& label, float x, float y)
{
    label.SetFont(kFontSize, true, false, kInterfaceFont);
    label.offset = {x, y};
}
} // namespace

LevelEditor::~LevelEditor()
{
    Free();
}

bool LevelEditor::IsLevelName(const std::string& name)
{
    return !name.empty() && name.front() != '.' && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find("..") == std::string::npos;
}

std::string LevelEditor::LevelPath(const std::string& name)
{
    return kLevelFolder + name + kLevelExtension;
}

std::size_t LevelEditor::LongestLevelName() const
{
    const std::size_t longestFile = LongestAtomicFileName(gGameApp->gameDirectory + kLevelFolder);
    const std::size_t extension = std::strlen(kLevelExtension);
    return longestFile > extension ? longestFile - extension : 0;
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
    for (Entity* widget : std::initializer_list<Entity*>{&newButton, &loadNameInput, &loadButton,
                                                         &saveButton, &saveNameInput})
    {
        AddEntity(widget);
    }
    SetUpLabel(statusText, 0.0f, kStatusY);
    SetUpLabel(messageText, 0.0f, kMessageY);
    selectionBox.visible = false;
    selectionBox.SetLayer(1);
    selectionSprite.SetTexture(kSelectionBoxPath);
    selectionBox.SetGraphics(&selectionSprite);
    selectionSprite.width = 1.0f;
    selectionSprite.height = 1.0f;
    LoadDefinitions(kDefinitionsPath);
    AddPaletteButtons();
    initialized = true;
}

void LevelEditor::AddPaletteButtons()
{
    float x = 0.0f;
    float y = kPaletteTop;
    for (EditorEntity* entry : palette)
    {
        auto* button = new Button;
        SetUpButton(*button, entry->elementName.c_str(), y, 0.0f, 0.0f, 1.0f);
        CutCaption(*button);
        button->position.x = x;
        button->onPress = [this](Button* pressed) { OnPalettePressed(pressed); };
        paletteButtons.push_back(button);
        ownedEntities.push_back(button);
        AddEntity(button);
        x += kColumnWidth;
        if (x >= kPaletteRowEnd)
        {
            x = 0.0f;
            y += kButtonHeight;
        }
    }
}

void LevelEditor::Free()
{
    RemoveAllEntities();
    for (EditorEntity* entry : palette)
    {
        delete entry;
    }
    for (Text* label : propertyLabels)
    {
        delete label;
    }
    for (Entity* entity : ownedEntities)
    {
        delete entity;
    }
    palette.clear();
    propertyLabels.clear();
    ownedEntities.clear();
    propertyInputs.clear();
    paletteButtons.clear();
    selection.clear();
    pendingAdds.clear();
    pendingRemoves.clear();
}

void LevelEditor::Enter()
{
    NEGfxSetBackgroundColor(kBackgroundGrey, kBackgroundGrey, kBackgroundGrey);
    MoveCamera(0.0f, 0.0f);
}

void LevelEditor::Update()
{
    showCursor = true;
    CancelReplaceOnOtherInput();
    if (NEInputCheckTriggered(kNEKeyEscape))
    {
        ClearLevel();
        gGameApp->requestedScene = gGameApp->mainMenu.get();
    }
    if (shortcutsEnabled)
    {
        const float d = cameraSpeed * gGameApp->ScaledFrameTime();
        const float dx =
            (NEInputCheckCurr(kNEKeyD) ? d : 0.0f) - (NEInputCheckCurr(kNEKeyA) ? d : 0.0f);
        const float dy =
            (NEInputCheckCurr(kNEKeyS) ? d : 0.0f) - (NEInputCheckCurr(kNEKeyW) ? d : 0.0f);
        if (dx != 0.0f || dy != 0.0f)
        {
            MoveCamera(dx, dy);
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
    if (pressed)
    {
        pressX = static_cast<float>(cursorPositionX);
        pressY = static_cast<float>(cursorPositionY);
        if (shortcutsEnabled)
        {
            SelectAt(cameraX + pressX, cameraY + pressY);
        }
    }
    Drag(cursorDX, cursorDY);
    if (shortcutsEnabled && NEInputCheckTriggered(kNEKeyDelete) && !selection.empty())
    {
        for (EditorEntity* entity : selection)
        {
            RemoveEntity(entity);
        }
        selection.clear();
        RefreshPropertyPanel();
    }
    if (shortcutsEnabled && !selection.empty())
    {
        ResizeSelection();
        RotateSelection();
    }
    if (shortcutsEnabled && (NEInputCheckReleased(kNEKeyC) || NEInputCheckReleased(kNEKeyX) ||
                             NEInputCheckReleased(kNEKeyZ)))
    {
        RefreshPropertyPanel();
    }
    ChangeCameraSpeed();
    statusText.text = FormatLevelNumber(cameraX) + ", " + FormatLevelNumber(cameraY);
}

void LevelEditor::SelectAt(float worldX, float worldY)
{
    const auto tagged = tagIndex.find(kEditorEntityTag);
    if (tagged == tagIndex.end() || tagged->second.empty())
    {
        return;
    }
    const bool adding = NEInputCheckCurr(kNEKeyShift) != 0;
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
        if (std::find(selection.begin(), selection.end(), entity) == selection.end())
        {
            selection.push_back(entity);
            RefreshPropertyPanel();
        }
    }
}

void LevelEditor::Drag(int cursorDX, int cursorDY)
{
    const bool held = NEInputCheckCurr(kNEKeyLeftMouse) && NEInputCheckPrev(kNEKeyLeftMouse);
    if (!held)
    {
        if (NEInputCheckReleased(kNEKeyLeftMouse))
        {
            RefreshPropertyPanel();
            dragging = false;
        }
        return;
    }
    if (!dragging)
    {
        dragging = std::any_of(selection.begin(), selection.end(),
                               [this](EditorEntity* entity) {
                                   return entity->ContainsPoint(cameraX + pressX, cameraY + pressY);
                               });
    }
    if (!dragging)
    {
        return;
    }
    for (EditorEntity* entity : selection)
    {
        entity->SetProperty("x",
                            FormatLevelNumber(entity->position.x + static_cast<float>(cursorDX)));
        entity->SetProperty("y",
                            FormatLevelNumber(entity->position.y + static_cast<float>(cursorDY)));
    }
}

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
    for (EditorEntity* entity : selection)
    {
        const ArcNumber<float> size = ArcNode::ArcToFloat(entity->GetProperty(key));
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
    for (EditorEntity* entity : selection)
    {
        const ArcNumber<float> angle = ArcNode::ArcToFloat(entity->GetProperty("graphicAngle"));
        if (angle.Ok())
        {
            entity->SetProperty("graphicAngle", FormatLevelNumber(angle.value + step));
        }
    }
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
    cameraSpeed = std::clamp(cameraSpeed, minCameraSpeed, maxCameraSpeed);
}

void LevelEditor::Draw()
{
    Scene::Draw();
    DrawSelectionBoxes();
    const float dx = cameraX - lastDrawCameraX;
    const float dy = cameraY - lastDrawCameraY;
    for (Text* text : {&statusText, &messageText})
    {
        text->offset.x += dx;
        text->offset.y += dy;
        text->Draw();
    }
    for (Text* label : propertyLabels)
    {
        label->offset.x += dx;
        label->offset.y += dy;
        label->Draw();
    }
    lastDrawCameraX = cameraX;
    lastDrawCameraY = cameraY;
}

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
        selectionSprite.width = width.value + 2.0f * kSelectionMargin;
        selectionSprite.height = height.value + 2.0f * kSelectionMargin;
        selectionBox.Draw();
    }
}

void LevelEditor::ClearLevel()
{
    for (Entity* entity : entities)
    {
        if (entity->HasTag(kEditorEntityTag))
        {
            RemoveEntity(entity);
        }
    }
    ApplyPendingRemoves();
    selectionSprite.width = 0.0f;
    selectionSprite.height = 0.0f;
    selectionBox.visible = false;
    selection.clear();
    dragging = false;
    RefreshPropertyPanel();
}

void LevelEditor::ShowMessage(const std::string& before, const std::string& name,
                              const std::string& after, MessageKind kind)
{
    messageText.text = before + name + after;
    const float room = kViewWidth - kMessageMargin - messageText.offset.x + lastDrawCameraX;
    for (std::size_t kept = name.size(); InkWidth(messageText) > room && kept > 1;)
    {
        --kept;
        messageText.text = before + CutInMiddle(name, kept) + after;
    }
    messageText.color = kind == MessageKind::Failure || kind == MessageKind::Hint ? kFailureColour
                        : kind == MessageKind::Question                           ? kQuestionColour
                                                                                  : kMessageColour;
    if (kind == MessageKind::Failure)
    {
        gGameApp->LogError("Level editor: " + before + name + after);
    }
}

bool LevelEditor::FieldFocused() const
{
    return loadNameInput.focused || saveNameInput.focused ||
           std::any_of(propertyInputs.begin(), propertyInputs.end(),
                       [](const TextInput* input) { return input->focused; });
}

void LevelEditor::CancelReplaceOnOtherInput()
{
    if (replaceAsked.empty())
    {
        return;
    }
    int cursorX = 0;
    int cursorY = 0;
    NEInputGetCursorPosition(&cursorX, &cursorY);
    const bool overSave = saveButton.ContainsPoint(cameraX + static_cast<float>(cursorX),
                                                   cameraY + static_cast<float>(cursorY));
    // A press on SAVE may become the confirming click; let go elsewhere, it is not one.
    bool other = !overSave && NEInputCheckReleased(kNEKeyLeftMouse);
    for (unsigned key = kFirstKeyCode; key < kKeyCodeCount && !other; ++key)
    {
        other = NEInputCheckTriggered(key) && !(key == kNEKeyLeftMouse && overSave);
    }
    if (other)
    {
        ShowMessage("Kept ", replaceAsked, std::string(kLevelExtension) + " as it was",
                    MessageKind::Done);
        replaceAsked.clear();
    }
}

bool LevelEditor::ConvertElements(const ArcNode& level, std::vector<EditorEntity*>& made,
                                  std::string& fault)
{
    for (std::size_t i = 0; i < level.children.size(); ++i)
    {
        EditorEntity* entity = ElementToEditorEntity(level.children[i], i, &fault);
        if (entity == nullptr)
        {
            for (EditorEntity* done : made)
            {
                delete done;
            }
            made.clear();
            return false;
        }
        made.push_back(entity);
    }
    return true;
}

bool LevelEditor::LoadLevel(const std::string& name, bool paletteMode)
{
    selectionSprite.width = 0.0f;
    selectionSprite.height = 0.0f;
    if (!paletteMode && !IsLevelName(name))
    {
        RefuseName(name, "Type the name of the level to load");
        return false;
    }
    const std::string path = paletteMode ? name : LevelPath(name);
    // The messages name a palette by its path and a level by its file.
    const std::string kind = paletteMode ? "the palette " : "";
    const std::string extension = paletteMode ? "" : kLevelExtension;
    std::error_code ignored;
    if (!std::filesystem::exists(gGameApp->gameDirectory + path, ignored))
    {
        ShowMessage(paletteMode ? "No palette at " : "No level named ", name, "",
                    MessageKind::Failure);
        return false;
    }
    ArcNode root;
    const bool parsed = root.LoadFromFile(true, path);
    std::string fault = "not a level file";
    std::vector<EditorEntity*> made;
    const bool converted =
        parsed && !root.children.empty() && ConvertElements(*root.children.front(), made, fault);
    root.DeleteChildren();
    root.Clear();
    if (!converted)
    {
        ShowMessage("Could not load " + kind, name, extension + ": " + fault, MessageKind::Failure);
        return false;
    }
    if (!paletteMode)
    {
        // Only now that the new level has been read does the old one go.
        ClearLevel();
    }
    for (EditorEntity* entity : made)
    {
        if (paletteMode)
        {
            palette.push_back(entity);
            continue;
        }
        ownedEntities.push_back(entity);
        AddEntity(entity);
    }
    if (!paletteMode)
    {
        ShowMessage("Loaded ", name, extension + " (" + CountText(made.size()) + ")",
                    MessageKind::Done);
    }
    return true;
}

void LevelEditor::LoadDefinitions(const std::string& path)
{
    for (EditorEntity* entry : palette)
    {
        delete entry;
    }
    palette.clear();
    LoadLevel(path, true);
}

std::size_t LevelEditor::ObjectCount() const
{
    return static_cast<std::size_t>(std::count_if(entities.begin(), entities.end(),
                                                  [](Entity* entity)
                                                  { return entity->HasTag(kEditorEntityTag); }));
}

void LevelEditor::RefuseName(const std::string& name, const char* emptyMessage)
{
    if (name.empty())
    {
        ShowMessage(emptyMessage, "", "", MessageKind::Hint);
        return;
    }
    ShowMessage("Not a level name: \"", name, "\"", MessageKind::Hint);
}

bool LevelEditor::AskBeforeReplacing(const std::string& name)
{
    std::error_code ignored;
    if (name == replaceAsked ||
        !std::filesystem::is_regular_file(gGameApp->gameDirectory + LevelPath(name), ignored))
    {
        replaceAsked.clear();
        return false;
    }
    replaceAsked = name;
    ShowMessage("", name, std::string(kLevelExtension) + " exists: press SAVE again to replace it",
                MessageKind::Question);
    return true;
}

bool LevelEditor::SaveLevel(const std::string& name)
{
    if (!IsLevelName(name))
    {
        RefuseName(name, "Type the name of the level to save");
        return false;
    }
    if (name.size() > LongestLevelName())
    {
        ShowMessage("Level names are at most " + std::to_string(LongestLevelName()) +
                        " characters long",
                    "", "", MessageKind::Failure);
        return false;
    }
    if (AskBeforeReplacing(name))
    {
        return false;
    }
    const std::string extension = kLevelExtension;
    if (!::SaveLevel(entities, LevelPath(name)))
    {
        ShowMessage("Could not save ", name, extension + ": " + std::strerror(errno),
                    MessageKind::Failure);
        return false;
    }
    ShowMessage("Saved ", name, extension + " (" + CountText(ObjectCount()) + ")",
                MessageKind::Done);
    return true;
}

Text* LevelEditor::PropertyLabel(std::size_t row)
{
    if (row < propertyLabels.size())
    {
        return propertyLabels[row];
    }
    auto* label = new Text;
    SetUpLabel(*label, lastDrawCameraX + kViewWidth - kPropertyLabelInset,
               kPropertyRowHeight * static_cast<float>(row) + lastDrawCameraY);
    propertyLabels.push_back(label);
    return label;
}

TextInput* LevelEditor::PropertyInput(std::size_t row)
{
    if (row < propertyInputs.size())
    {
        TextInput* input = propertyInputs[row];
        input->visible = true;
        input->collidable = true;
        return input;
    }
    auto* input = new TextInput;
    ownedEntities.push_back(input);
    propertyInputs.push_back(input);
    AddEntity(input);
    input->onFocusLost = [this](TextInput* field) { OnPropertyCommitted(field); };
    input->onFocusGained = [this](TextInput* field) { OnInputFocusChanged(field); };
    input->SetWidth(kPropertyInputWidth);
    input->SetHeight(kPropertyInputHeight);
    input->position = {kPropertyInputX, kPropertyRowHeight * static_cast<float>(row)};
    return input;
}

void LevelEditor::HidePropertyRows(std::size_t first)
{
    for (std::size_t row = first; row < propertyLabels.size(); ++row)
    {
        propertyLabels[row]->text.clear();
    }
    for (std::size_t row = first; row < propertyInputs.size(); ++row)
    {
        // Hidden first, so that losing the focus commits nothing.
        TextInput* input = propertyInputs[row];
        input->visible = false;
        input->collidable = false;
        input->Unfocus();
    }
}

void LevelEditor::RefreshPropertyPanel()
{
    if (selection.empty())
    {
        HidePropertyRows(0);
        return;
    }
    std::size_t row = 0;
    float widestKey = 0.0f;
    for (const auto& [key, value] : selection.front()->properties)
    {
        Text* label = PropertyLabel(row);
        label->text = key;
        widestKey = std::max(widestKey, label->Width());
        PropertyInput(row)->text = value;
        ++row;
    }
    // Rows of an earlier, larger selection would edit keys this object does not have.
    HidePropertyRows(row);
    PlacePropertyLabels(widestKey);
}

void LevelEditor::PlacePropertyLabels(float widestKey)
{
    const float column =
        std::min(kViewWidth - kPropertyLabelInset, kPropertyInputX - kPropertyLabelGap - widestKey);
    for (Text* label : propertyLabels)
    {
        label->offset.x = lastDrawCameraX + std::max(column, 0.0f);
    }
}

void LevelEditor::OnNewPressed(Button*)
{
    ClearLevel();
    messageText.text.clear();
}

void LevelEditor::OnLoadPressed(Button*)
{
    LoadLevel(loadNameInput.text, false);
}

void LevelEditor::OnSavePressed(Button*)
{
    SaveLevel(saveNameInput.text);
}

void LevelEditor::OnPalettePressed(Button* button)
{
    // Found by place, not by caption: the sea and the islands share some kind names.
    const auto found = std::find(paletteButtons.begin(), paletteButtons.end(), button);
    if (found == paletteButtons.end())
    {
        return;
    }
    const EditorEntity* entry = palette[static_cast<std::size_t>(found - paletteButtons.begin())];
    auto* copy = new EditorEntity(*entry);
    AddEntity(copy);
    ownedEntities.push_back(copy);
    copy->SetProperty("x", FormatLevelNumber(cameraX + kViewCentreX));
    copy->SetProperty("y", FormatLevelNumber(cameraY + kViewCentreY));
    const auto layer = entry->properties.find("layer");
    if (layer != entry->properties.end())
    {
        copy->SetProperty("layer", layer->second);
    }
}

void LevelEditor::OnPropertyCommitted(TextInput* input)
{
    if (input == nullptr)
    {
        return;
    }
    shortcutsEnabled = !FieldFocused();
    const auto found = std::find(propertyInputs.begin(), propertyInputs.end(), input);
    if (selection.empty() || found == propertyInputs.end() || !input->visible)
    {
        return;
    }
    const std::size_t row = static_cast<std::size_t>(found - propertyInputs.begin());
    if (input->text.empty())
    {
        input->text = "0";
    }
    selection.front()->SetProperty(propertyLabels[row]->text, input->text);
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
