/*
 * Keeps one key code per action in an array indexed by Action, and turns those codes into settings
 * entries and into words for the player. The name and default tables follow the same order as
 * Action, so a change to that enumeration must be made in both. NameKeys scans a sentence for
 * braces and hands each name to NamedKeys, which answers through WalkKeys or the private KeyName.
 */
#include "core/KeyBindings.h"

#include "core/Settings.h"
#include "engine/NEInput.h"
#include "engine/NEKeys.h"

#include <algorithm>
#include <array>

namespace
{
// The name of each action in the settings, in the order of Action.
constexpr const char* kActionNames[kActionCount] = {
    "Thrust", "Reverse",  "TurnLeft", "TurnRight", "Land",        "PartyPanel", "Pause",
    "MenuUp", "MenuDown", "MenuLeft", "MenuRight", "MenuConfirm", "MenuBack"};

// The game's own key of each action, in the order of Action.
constexpr unsigned kDefaultKeys[kActionCount] = {
    kNEKeyW,  kNEKeyS,    kNEKeyA,    kNEKeyD,     kNEKeyF,     kNEKeyTab,   kNEKeyEscape,
    kNEKeyUp, kNEKeyDown, kNEKeyLeft, kNEKeyRight, kNEKeyEnter, kNEKeyEscape};

// The settings entries start with this, before the action's name.
constexpr const char* kEntryPrefix = "Key_";
// Codes below this are the mouse buttons; the key table has this many entries.
constexpr int kFirstKeyboardCode = static_cast<int>(kNEKeyBackspace);
// The highest code IsKeyboardKey accepts, and the upper limit Load sets for a stored key.
constexpr int kLastKeyCode = 255;

// A sentence's name between braces for the four walking keys, in the order players know
// them: up, left, down, right (W A S D).
constexpr std::string_view kWalkName = "Walk";
constexpr std::array<Action, 4> kWalkActions = {Action::Thrust, Action::TurnLeft, Action::Reverse,
                                                Action::TurnRight};

int IndexOf(Action action)
{
    return static_cast<int>(action);
}
} // namespace

// Starts with the defaults, so the key queries have an answer before Load has run.
KeyBindings gKeyBindings = KeyBindings::Defaults();

std::string KeyBindings::EntryName(Action action)
{
    return std::string(kEntryPrefix) + kActionNames[IndexOf(action)];
}

KeyBindings KeyBindings::Defaults()
{
    KeyBindings bindings;
    std::copy(std::begin(kDefaultKeys), std::end(kDefaultKeys), bindings.keys.begin());
    return bindings;
}

// Relies on Action listing the play actions before MenuUp: a play action placed after it would
// count as a menu action, and Bind would then swap keys within the wrong group.
bool KeyBindings::IsMenuAction(Action action)
{
    return IndexOf(action) >= IndexOf(Action::MenuUp);
}

bool KeyBindings::IsKeyboardKey(unsigned key)
{
    return key >= static_cast<unsigned>(kFirstKeyboardCode) &&
           key <= static_cast<unsigned>(kLastKeyCode);
}

unsigned KeyBindings::KeyOf(Action action) const
{
    return keys[IndexOf(action)];
}

std::string KeyBindings::KeyName(Action action) const
{
    return NEInputKeyName(KeyOf(action));
}

// In "Press {Land} now" the braces are at 6 and 11: "Press " is copied, the four letters between
// them are looked up, and the scan goes on from 12. Replaced words are not scanned again.
std::string KeyBindings::NameKeys(const std::string& sentence, char spaceInNames) const
{
    std::string named;
    std::size_t from = 0;
    while (from < sentence.size())
    {
        const std::size_t open = sentence.find('{', from);
        const std::size_t close =
            open == std::string::npos ? std::string::npos : sentence.find('}', open);
        // An opening brace that is never closed ends the scan, and the rest of the sentence is
        // copied unchanged below.
        if (close == std::string::npos)
        {
            break;
        }
        named.append(sentence, from, open - from);
        std::string words;
        const std::string_view name(sentence.data() + open + 1, close - open - 1);
        named +=
            NamedKeys(name, spaceInNames, words) ? words : sentence.substr(open, close - open + 1);
        from = close + 1;
    }
    // When the sentence ends in a closing brace, from equals its size, which append accepts and
    // adds nothing.
    named.append(sentence, from, std::string::npos);
    return named;
}

bool KeyBindings::NamedKeys(std::string_view name, char spaceInNames, std::string& words) const
{
    if (name == kWalkName)
    {
        words = WalkKeys(spaceInNames);
        return true;
    }
    for (int index = 0; index < kActionCount; ++index)
    {
        // The match is exact, including case, so "{thrust}" is left as written. On failure words
        // is not touched.
        if (name == kActionNames[index])
        {
            words = KeyName(static_cast<Action>(index), spaceInNames);
            return true;
        }
    }
    return false;
}

std::string KeyBindings::WalkKeys(char spaceInNames) const
{
    std::array<std::string, kWalkActions.size()> names;
    bool letters = true;
    for (std::size_t index = 0; index < names.size(); ++index)
    {
        names[index] = KeyName(kWalkActions[index], spaceInNames);
        // One longer name switches the whole list to commas: W, A, S and Right Shift give "W, A, S
        // and Right Shift", where spaces alone would blur the names.
        letters = letters && names[index].size() == 1;
    }
    std::string list = names[0];
    for (std::size_t index = 1; index < names.size(); ++index)
    {
        const bool last = index + 1 == names.size();
        list += letters ? " " : (last ? " and " : ", ");
        list += names[index];
    }
    return list;
}

std::string KeyBindings::KeyName(Action action, char spaceInNames) const
{
    std::string name = KeyName(action);
    std::replace(name.begin(), name.end(), ' ', spaceInNames);
    return name;
}

// With Thrust on W and Land on F, binding Land to W moves Thrust to F. Escape can serve both Pause
// and MenuBack because the swap stays within one kind.
void KeyBindings::Bind(Action action, unsigned key)
{
    // Read before the loop, since the displaced action needs this key and the last line overwrites
    // it.
    const unsigned old = KeyOf(action);
    for (int other = 0; other < kActionCount; ++other)
    {
        const auto otherAction = static_cast<Action>(other);
        if (keys[other] == key && IsMenuAction(otherAction) == IsMenuAction(action))
        {
            keys[other] = old;
        }
    }
    keys[IndexOf(action)] = key;
}

void KeyBindings::Save(Settings& settings) const
{
    for (int index = 0; index < kActionCount; ++index)
    {
        // Entries go by action name rather than index, so reordering the actions does not mix up
        // stored keys.
        settings.SetInt(EntryName(static_cast<Action>(index)), static_cast<int>(keys[index]));
    }
}

void KeyBindings::Load(Settings& settings)
{
    for (int index = 0; index < kActionCount; ++index)
    {
        // The fallback is the action's default, not the key bound before the call. The limits
        // match IsKeyboardKey, so a mouse button's code is out of range.
        const int code = settings.GetInt(EntryName(static_cast<Action>(index)),
                                         static_cast<int>(kDefaultKeys[index]), kFirstKeyboardCode,
                                         kLastKeyCode);
        keys[index] = static_cast<unsigned>(code);
    }
}

std::string PressKeyTo(Action action, const std::string& deed)
{
    return "Press " + gKeyBindings.KeyName(action) + " to " + deed;
}
