/*
 * Records edits as before and after snapshots and replays them from two stacks, done and undone.
 * Begin and End bracket a long edit, the Record methods keep a finished one at once, and all of
 * them store through Push. Changes hold plain object pointers, so the objects must live as long as
 * their edits.
 */
#include "editor/EditHistory.h"

#include "editor/EditorEntity.h"
#include "entity/EntityHost.h"

EditHistory::EditHistory(EntityHost& owner) : scene(owner) {}

void EditHistory::Begin(const std::vector<EditorEntity*>& objects)
{
    if (opened)
    {
        return;
    }
    opened = true;
    open.clear();
    for (EditorEntity* object : objects)
    {
        // The after state stays empty until End fills it.
        open.push_back({object, object->properties, {}, true, true});
    }
}

void EditHistory::End()
{
    if (!opened)
    {
        return;
    }
    opened = false;
    bool changed = false;
    for (Change& change : open)
    {
        change.after = change.object->properties;
        changed = changed || change.after != change.before;
    }
    // An edit that changed nothing is not pushed, so it leaves the redo steps intact.
    if (changed)
    {
        Push(std::move(open));
    }
    open.clear();
}

bool EditHistory::IsOpen() const
{
    return opened;
}

void EditHistory::RecordPlaced(EditorEntity* object)
{
    Push({{object, object->properties, object->properties, false, true}});
}

void EditHistory::RecordDeleted(const std::vector<EditorEntity*>& objects)
{
    std::vector<Change> changes;
    for (EditorEntity* object : objects)
    {
        changes.push_back({object, object->properties, object->properties, true, false});
    }
    Push(std::move(changes));
}

void EditHistory::RecordChanged(EditorEntity* object, const Properties& before)
{
    if (object->properties != before)
    {
        Push({{object, before, object->properties, true, true}});
    }
}

void EditHistory::Push(std::vector<Change> changes)
{
    // Numbers are not reused: after edits 1 and 2 and one undo, a new edit gets 3.
    done.push_back({std::move(changes), ++lastState});
    undone.clear();
}

void EditHistory::Apply(const Edit& edit, bool after)
{
    for (const Change& change : edit.changes)
    {
        change.object->RestoreProperties(after ? change.after : change.before);
        // Undo swaps the two flags. For a deletion, wasIn is then false and isIn true, so the
        // object is added back.
        const bool wasIn = after ? change.inLevelBefore : change.inLevelAfter;
        const bool isIn = after ? change.inLevelAfter : change.inLevelBefore;
        if (isIn && !wasIn)
        {
            scene.AddEntity(change.object);
        }
        else if (wasIn && !isIn)
        {
            scene.RemoveEntity(change.object);
        }
    }
}

bool EditHistory::Undo()
{
    return Move(done, undone, false);
}

bool EditHistory::Redo()
{
    return Move(undone, done, true);
}

bool EditHistory::Move(std::vector<Edit>& from, std::vector<Edit>& to, bool after)
{
    // An edit still open becomes the newest one, so Undo during a drag takes back that drag.
    End();
    if (from.empty())
    {
        return false;
    }
    Apply(from.back(), after);
    to.push_back(std::move(from.back()));
    from.pop_back();
    return true;
}

void EditHistory::Clear()
{
    done.clear();
    undone.clear();
    open.clear();
    opened = false;
}

unsigned long EditHistory::State() const
{
    // Numbering starts at 1, so 0 can only mean no edits.
    return done.empty() ? 0 : done.back().state;
}
