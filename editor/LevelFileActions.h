#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class ArcNode;
class EditorEntity;
class LevelEditor;

// The level editor's file actions and their report at the foot of the view: SAVE of
// "<name>.arc" into the player's levels folder, LOAD of the player's copy of a level or else
// the shipped "assets/data/levels/<name>.arc" in the game directory (core/LevelFiles.h), the
// palette file, the names they accept, and the question SAVE asks before it replaces a level
// the player saved before (a second SAVE of the same name replaces it, anything else in
// between keeps it).
class LevelFileActions
{
public:
    // The actions of an editor, which outlives them.
    explicit LevelFileActions(LevelEditor& editor);

    // Loads the objects of a level by name (the player's name + ".arc", else the shipped
    // one), or of the palette file at path name in palette mode. A level replaces the one being
    // edited, which is cleared only once the new one has been read. When the name is refused or the
    // file is missing, unreadable or malformed, nothing changes; the reason is shown and
    // false is returned. A level lacking an element the game needs is loaded, and the game's
    // reason for refusing it is shown after the count.
    bool Load(const std::string& name, bool paletteMode);
    // Replaces the palette with the entries of the file at path.
    void LoadDefinitions(const std::string& path);
    // Writes every object of the level to name + ".arc" in the player's levels folder, made
    // if need be; the result is shown, and false when nothing was written. An existing
    // level there is replaced only when this is asked for the same name twice in a row (the
    // first time shows the question), or at once when askFirst is false. A level lacking an
    // element the game needs is saved all the same, and the game's reason for refusing it is
    // shown after the count.
    bool Save(const std::string& name, bool askFirst);
    // Shows text at the foot of the view as a hint: about what the designer asked for, not
    // about a file, so it stays out of the log.
    void ShowHint(const std::string& text);
    // Forgets a pending question about replacing a level when anything but a press on
    // SAVE happened this frame.
    void CancelReplaceOnOtherInput();

    // True for a name the editor may turn into a file of the levels folder: not empty, no
    // folder separator or "..", and not starting with ".".
    static bool IsLevelName(const std::string& name);
    // The shipped level file of a name, relative to the game directory.
    static std::string LevelPath(const std::string& name);
    // True when name is a level name whose file is there to load.
    static bool LevelExists(const std::string& name);
    // The file SAVE writes a level name to, in the player's levels folder.
    static std::string SavedLevelFile(const std::string& name);
    // The file LOAD reads a level name from: the player's copy, else the shipped level in
    // the game directory.
    static std::string LevelFileToLoad(const std::string& name);
    // The longest level name that can be saved: its file and the temporary file the save
    // writes first both fit the file system's limit on names.
    std::size_t LongestLevelName() const;

private:
    // What a message at the foot of the view reports: a hint is shown like a failure but is
    // about what was typed, not about a file, and stays out of the log.
    enum class MessageKind
    {
        Done,
        // Done, but the game will refuse the level as it stands.
        Warning,
        Question,
        Hint,
        Failure
    };
    // Shows before + name + after at the foot of the view, the name cut short in the middle
    // when the line would not fit the view; a failure also goes to the log in full.
    void ShowMessage(const std::string& before, const std::string& name, const std::string& after,
                     MessageKind kind);
    // Shows, as a hint, why a typed name is no level name, or emptyMessage when none was
    // typed.
    void RefuseName(const std::string& name, const char* emptyMessage);
    // Shows the question and remembers the name when SAVE would replace an existing level
    // not asked about just before; true when the save must wait for the answer.
    bool AskBeforeReplacing(const std::string& name);
    // Turns the elements of a parsed file into objects; false (and nothing made) on a
    // malformed element, or one of a level that lacks a number the game needs, whose fault
    // is kept in fault.
    bool ConvertElements(const ArcNode& level, const std::string& path, bool paletteMode,
                         std::vector<std::unique_ptr<EditorEntity>>& made, std::string& fault);
    // Shows done + name + ".arc (count)" for the level named name of objects of the kinds
    // given and, for each element the game needs that it lacks, the game's reason, as a
    // warning.
    void ShowDone(const std::string& done, const std::string& name,
                  const std::vector<std::string>& kinds);

    LevelEditor& editor;
    // The level name whose replacement SAVE has asked about; empty when nothing is asked.
    std::string replaceAsked;
};
