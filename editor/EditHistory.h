#pragma once

#include <map>
#include <string>
#include <vector>

class EditorEntity;
class EntityHost;

// The level editor's undo and redo: every edit of the level (placing, moving, resizing,
// rotating, deleting, a property typed in the panel) is kept as the properties and the
// presence in the level of each object it touched, before and after. Undo puts the before
// state back, redo the after state, as far back and forth as the editing went. Objects
// taken out of the level stay owned by the scene, so that undo can put them back.
class EditHistory
{
public:
    using Properties = std::map<std::string, std::string>;

    // The history of the level in a scene, which outlives it.
    explicit EditHistory(EntityHost& scene);

    // Starts an edit of objects that goes on over several frames (a drag, a held resize or
    // turn): their properties now are its before state. Nothing when one is open already.
    void Begin(const std::vector<EditorEntity*>& objects);
    // Ends the open edit: kept when it changed some property of its objects.
    void End();
    // True while an edit begun by Begin is open.
    bool IsOpen() const;
    // Keeps the placing of an object (already queued to join the level).
    void RecordPlaced(EditorEntity* object);
    // Keeps the deleting of objects (already queued to leave the level).
    void RecordDeleted(const std::vector<EditorEntity*>& objects);
    // Keeps a change of one object's properties from before to what they are now.
    void RecordChanged(EditorEntity* object, const Properties& before);

    // Puts the level back as it was before the last kept edit; false when there is none.
    bool Undo();
    // Does again the last undone edit; false when there is none.
    bool Redo();
    // Forgets every edit (a new or loaded level starts without history).
    void Clear();
    // A number that names the level's state as the edits left it: the same after undoing
    // back to a state, a new one after any new edit.
    unsigned long State() const;

private:
    // One object's part in an edit.
    struct Change
    {
        EditorEntity* object;
        Properties before;
        Properties after;
        bool inLevelBefore;
        bool inLevelAfter;
    };
    // One edit, and the state number it leaves the level in.
    struct Edit
    {
        std::vector<Change> changes;
        unsigned long state;
    };

    // Keeps a finished edit and forgets what was undone before it.
    void Push(std::vector<Change> changes);
    // Undoes (after false) or redoes the last edit of from, which then joins to; false when
    // from holds none.
    bool Move(std::vector<Edit>& from, std::vector<Edit>& to, bool after);
    // Gives every object of an edit its before (undo) or after state.
    void Apply(const Edit& edit, bool after);

    EntityHost& scene;
    std::vector<Edit> done;
    std::vector<Edit> undone;
    // The edit Begin opened, not kept yet.
    std::vector<Change> open;
    bool opened = false;
    unsigned long lastState = 0;
};
