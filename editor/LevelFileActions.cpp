/*
 * Moves levels between files and the editor's entities, and reports each outcome in one line at
 * the foot of the view. Loading parses the whole file and converts it into a local list first; the
 * level or the palette receives the objects only when each element has converted. Saving passes
 * the checks of name, length and replacement before it writes anything. A replacement takes two
 * calls of Save: the first stores the name in replaceAsked, and CancelReplaceOnOtherInput has to
 * run between them to drop that question when other input arrives.
 */
#include "editor/LevelFileActions.h"

#include "core/ArcNode.h"
#include "core/AtomicFile.h"
#include "core/GameApp.h"
#include "core/GameConstants.h"
#include "core/LevelFiles.h"
#include "editor/EditorEntity.h"
#include "editor/ElementToEditorEntity.h"
#include "editor/LevelEditor.h"
#include "editor/LevelNeeds.h"
#include "editor/SaveLevel.h"
#include "engine/NEInput.h"
#include "engine/NEKeys.h"
#include "entity/LevelSchema.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

namespace
{
constexpr const char* kLevelExtension = ".arc";
// The result of the last load or save keeps its ink this far from the right edge of the
// view, a name in it cut short with the cut mark if need be.
constexpr float kMessageMargin = 8.0f;

// What comes between a level's count and the elements the game needs that it lacks.
constexpr const char* kRefusalIntro = "; the game needs ";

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

// name with its middle cut out, so that kept characters of it remain around the cut mark.
std::string CutInMiddle(const std::string& name, std::size_t kept)
{
    // kept must not exceed the name's length, or the start of the tail would wrap below zero. An
    // odd character goes to the tail: "abcdefg" with 5 kept has a head of 2 and a tail of 3, so
    // "ab", the cut mark and "efg".
    const std::size_t head = kept / 2;
    return name.substr(0, head) + LevelEditor::kCutMark + name.substr(name.size() - (kept - head));
}

// The width of a line's ink in window pixels.
float InkWidth(const Text& text)
{
    const NEGfxTextExtent extent = text.Measure();
    return extent.inkRight - extent.inkLeft;
}
} // namespace

LevelFileActions::LevelFileActions(LevelEditor& owner) : editor(owner) {}

bool LevelFileActions::IsLevelName(const std::string& name)
{
    // The empty test has to come first, as front() needs at least one character. ".." is refused
    // anywhere, so "a..b" is no level name, while a single dot further in, as in "a.b", is
    // accepted.
    return !name.empty() && name.front() != '.' && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find("..") == std::string::npos;
}

std::string LevelFileActions::LevelPath(const std::string& name)
{
    return kShippedLevelFolder + name + kLevelExtension;
}

std::string LevelFileActions::SavedLevelFile(const std::string& name)
{
    // Save takes an empty result to mean that there is no home folder to write to.
    return PlayerLevelFile(name + kLevelExtension);
}

std::string LevelFileActions::LevelFileToLoad(const std::string& name)
{
    const std::string shipped = LevelPath(name);
    // A path that comes back unchanged means the shipped level, which is relative and so gets the
    // game directory in front. Any other path is used as it is.
    const std::string file = LevelFileToRead(shipped);
    return file == shipped ? gGameApp->gameDirectory + shipped : file;
}

bool LevelFileActions::LevelExists(const std::string& name)
{
    // With an error code the file test does not throw; a path that cannot be examined counts as no
    // level. The name is tested first, so no path is built from a refused one.
    std::error_code ignored;
    return IsLevelName(name) && std::filesystem::is_regular_file(LevelFileToLoad(name), ignored);
}

std::size_t LevelFileActions::LongestLevelName() const
{
    const std::size_t longestFile = LongestAtomicFileName(PlayerLevelFolder());
    const std::size_t extension = std::strlen(kLevelExtension);
    // The sizes are unsigned, so a limit shorter than the extension must give 0 rather than wrap
    // to a huge length. A limit of 200 leaves 196 characters for the name.
    return longestFile > extension ? longestFile - extension : 0;
}

void LevelFileActions::ShowMessage(const std::string& before, const std::string& name,
                                   const std::string& after, MessageKind kind)
{
    editor.messageText.text = before + name + after;
    // The line starts at offset.x less the camera's position at the last draw, and the room runs
    // from there to the margin. In a view 800 wide, with offset 110 and camera 100, the line
    // starts at 10 and has 800 - 8 - 10 = 782 of room.
    const float room =
        kViewWidth - kMessageMargin - editor.messageText.offset.x + editor.lastDrawCameraX;
    // Takes one more character out of the name per pass and measures the whole line again. Only
    // the name gives way: before and after stay whole, at least one character of the name remains,
    // and a line with an empty name is left uncut.
    for (std::size_t kept = name.size(); InkWidth(editor.messageText) > room && kept > 1;)
    {
        --kept;
        editor.messageText.text = before + CutInMiddle(name, kept) + after;
    }
    editor.messageText.color =
        kind == MessageKind::Failure || kind == MessageKind::Hint       ? kFailureColour
        : kind == MessageKind::Question || kind == MessageKind::Warning ? kQuestionColour
                                                                        : kMessageColour;
    if (kind == MessageKind::Failure)
    {
        gGameApp->LogError("Level editor: " + before + name + after);
    }
}

void LevelFileActions::ShowHint(const std::string& text)
{
    ShowMessage("", text, "", MessageKind::Hint);
}

void LevelFileActions::CancelReplaceOnOtherInput()
{
    // With no question pending the message line must stay untouched, since it may hold the result
    // of an earlier action.
    if (replaceAsked.empty())
    {
        return;
    }
    int cursorX = 0;
    int cursorY = 0;
    NEInputGetCursorPosition(&cursorX, &cursorY);
    // The cursor is in view coordinates and the button in world coordinates, so the camera's
    // position is added before the test.
    const bool overSave = editor.saveButton.ContainsPoint(
        editor.cameraX + static_cast<float>(cursorX), editor.cameraY + static_cast<float>(cursorY));
    // A press on SAVE may become the confirming click; let go elsewhere, it is not one.
    bool other = !overSave && NEInputCheckReleased(kNEKeyLeftMouse);
    // Only the left mouse button over SAVE is exempt; another key pressed while the cursor rests
    // there still cancels. The scan ends at the first such key.
    for (unsigned key = kFirstKeyCode; key < kKeyCodeCount && !other; ++key)
    {
        other = NEInputCheckTriggered(key) && !(key == kNEKeyLeftMouse && overSave);
    }
    if (other)
    {
        // The message reads the name from replaceAsked, so clearing comes after it.
        ShowMessage("Kept ", replaceAsked, std::string(kLevelExtension) + " as it was",
                    MessageKind::Done);
        replaceAsked.clear();
    }
}

// Works on all or nothing: objects are collected in the order of the elements, and the first one
// that fails empties the list again, so the caller never sees half a level. The fault text comes
// from ElementToEditorEntity.
bool LevelFileActions::ConvertElements(const ArcNode& level, const std::string& path,
                                       bool paletteMode,
                                       std::vector<std::unique_ptr<EditorEntity>>& made,
                                       std::string& fault)
{
    // A level must carry the numbers its world's loader needs; a palette is no level.
    const LevelNeeds needs(level, path);
    for (std::size_t i = 0; i < level.children.size(); ++i)
    {
        const std::vector<std::string> needed =
            paletteMode ? std::vector<std::string>() : needs.Of(*level.children[i]);
        std::unique_ptr<EditorEntity> entity =
            ElementToEditorEntity(level.children[i].get(), i, &fault, needed);
        if (entity == nullptr)
        {
            made.clear();
            return false;
        }
        made.push_back(std::move(entity));
    }
    return true;
}

bool LevelFileActions::Load(const std::string& name, bool paletteMode)
{
    editor.selectionSprite.width = 0.0f;
    editor.selectionSprite.height = 0.0f;
    // A palette is given by a path relative to the game directory, whose folder separators the
    // rules for level names would refuse, so only levels are checked.
    if (!paletteMode && !IsLevelName(name))
    {
        RefuseName(name, "Type the name of the level to load");
        return false;
    }
    const std::string path = paletteMode ? gGameApp->gameDirectory + name : LevelFileToLoad(name);
    // The messages name a palette by its path and a level by its file.
    const std::string kind = paletteMode ? "the palette " : "";
    const std::string extension = paletteMode ? "" : kLevelExtension;
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored))
    {
        ShowMessage(paletteMode ? "No palette at " : "No level named ", name, "",
                    MessageKind::Failure);
        return false;
    }
    ArcNode root;
    ArcNode::LoadReport report;
    root.LoadFromFile(false, path, &report);
    // The game refuses a file that is cut short, or holds a value it cannot use: so does
    // the editor, with the same reason.
    std::string fault = report.Failure();
    std::vector<std::unique_ptr<EditorEntity>> made;
    // The order of the two conditions matters: the root's first child is only looked at once the
    // report has shown no failure.
    const bool converted =
        fault.empty() && ConvertElements(*root.children.front(), path, paletteMode, made, fault);
    // The parsed tree goes on success and failure alike. What is still needed from it is already
    // held in made and fault.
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
        editor.ClearLevel();
    }
    std::vector<std::string> kinds;
    for (std::unique_ptr<EditorEntity>& entity : made)
    {
        // The name is copied before the object is moved on, because the pointer is null after the
        // move.
        kinds.push_back(entity->elementName);
        if (paletteMode)
        {
            editor.palette.push_back(std::move(entity));
        }
        else
        {
            editor.AddEntity(std::move(entity));
        }
    }
    // A palette that loads well shows nothing; only its failures reach the message line.
    if (!paletteMode)
    {
        ShowDone("Loaded ", name, kinds);
    }
    return true;
}

void LevelFileActions::LoadDefinitions(const std::string& path)
{
    // Load appends to the palette, so without this the old entries would stay in front of the new
    // ones. When the file cannot be loaded the palette is left empty.
    editor.palette.clear();
    Load(path, true);
}

void LevelFileActions::RefuseName(const std::string& name, const char* emptyMessage)
{
    if (name.empty())
    {
        ShowMessage(emptyMessage, "", "", MessageKind::Hint);
        return;
    }
    ShowMessage("Not a level name: \"", name, "\"", MessageKind::Hint);
}

bool LevelFileActions::AskBeforeReplacing(const std::string& name)
{
    std::error_code ignored;
    // The first SAVE of an existing "cove" finds another name or none in replaceAsked, stores
    // "cove" and returns true. The second finds the same name, clears it and returns false, so the
    // save goes on; a third would ask again. Asking about a different name simply replaces the one
    // remembered.
    if (name == replaceAsked || !std::filesystem::is_regular_file(SavedLevelFile(name), ignored))
    {
        replaceAsked.clear();
        return false;
    }
    replaceAsked = name;
    ShowMessage("", name, std::string(kLevelExtension) + " exists: press SAVE again to replace it",
                MessageKind::Question);
    return true;
}

bool LevelFileActions::Save(const std::string& name, bool askFirst)
{
    if (!IsLevelName(name))
    {
        RefuseName(name, "Type the name of the level to save");
        return false;
    }
    // Tested before the question, so that the designer is not asked to confirm a save that could
    // not be made.
    if (name.size() > LongestLevelName())
    {
        ShowMessage("Level names are at most " + std::to_string(LongestLevelName()) +
                        " characters long",
                    "", "", MessageKind::Failure);
        return false;
    }
    if (askFirst && AskBeforeReplacing(name))
    {
        return false;
    }
    const std::string extension = kLevelExtension;
    const std::string file = SavedLevelFile(name);
    if (file.empty())
    {
        ShowMessage("Could not save ", name,
                    extension + ": there is no home folder to keep levels in",
                    MessageKind::Failure);
        return false;
    }
    // A folder that cannot be made is not reported here: the save that follows fails in turn, and
    // its reason is shown.
    std::error_code ignored;
    std::filesystem::create_directories(PlayerLevelFolder(), ignored);
    if (!::SaveLevel(editor.entities, file))
    {
        // errno must still be that of the failed save, so nothing that could change it belongs
        // between the save and this message.
        ShowMessage("Could not save ", name, extension + ": " + std::strerror(errno),
                    MessageKind::Failure);
        return false;
    }
    std::vector<std::string> kinds;
    for (Entity* entity : editor.entities)
    {
        // The editor's entities are not all objects of the level. The tag keeps the others out of
        // the count and is what makes the cast below valid.
        if (entity->HasTag(kEditorEntityTag))
        {
            kinds.push_back(static_cast<EditorEntity*>(entity)->elementName);
        }
    }
    ShowDone("Saved ", name, kinds);
    return true;
}

void LevelFileActions::ShowDone(const std::string& done, const std::string& name,
                                const std::vector<std::string>& kinds)
{
    // LevelNeeds compares the path with that of the shipped sea level, so it is given the relative
    // shipped path, wherever the file itself lies.
    const std::vector<RequiredElement> missing = LevelNeeds(kinds, LevelPath(name)).Missing();
    std::string after = std::string(kLevelExtension) + " (" + CountText(kinds.size()) + ")";
    // The introduction stands before the first missing element only, and a comma before each later
    // one. Two missing kinds A and B read: ; the game needs element "A": its reason, element "B":
    // its reason.
    const char* separator = kRefusalIntro;
    for (const RequiredElement& element : missing)
    {
        after +=
            separator + std::string("element \"") + element.name + "\": " + element.missingReason;
        separator = ", ";
    }
    ShowMessage(done, name, after, missing.empty() ? MessageKind::Done : MessageKind::Warning);
}
