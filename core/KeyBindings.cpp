#include "core/KeyBindings.h"

#include "core/ArcNode.h"
#include "engine/NEKeys.h"

#include <algorithm>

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
constexpr unsigned kFirstKeyboardCode = kNEKeyBackspace;
constexpr unsigned kKeyTableSize = 256;

int IndexOf(Action action)
{
    return static_cast<int>(action);
}
} // namespace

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

bool KeyBindings::IsMenuAction(Action action)
{
    return IndexOf(action) >= IndexOf(Action::MenuUp);
}

bool KeyBindings::IsKeyboardKey(unsigned key)
{
    return key >= kFirstKeyboardCode && key < kKeyTableSize;
}

unsigned KeyBindings::KeyOf(Action action) const
{
    return keys[IndexOf(action)];
}

void KeyBindings::Bind(Action action, unsigned key)
{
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

void KeyBindings::Save(ArcNode& node) const
{
    for (int index = 0; index < kActionCount; ++index)
    {
        node.SetParameter(EntryName(static_cast<Action>(index)), std::to_string(keys[index]));
    }
}

void KeyBindings::Load(const ArcNode& node)
{
    for (int index = 0; index < kActionCount; ++index)
    {
        const auto action = static_cast<Action>(index);
        const ArcNumber<int> code = ArcNode::ArcToInt(node.GetParameter(EntryName(action), ""));
        if (code.Ok() && code.value >= 0 && IsKeyboardKey(static_cast<unsigned>(code.value)))
        {
            keys[index] = static_cast<unsigned>(code.value);
        }
    }
}
