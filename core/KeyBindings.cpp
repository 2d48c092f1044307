#include "core/KeyBindings.h"

#include "core/Settings.h"
#include "engine/NEInput.h"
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
constexpr int kFirstKeyboardCode = static_cast<int>(kNEKeyBackspace);
constexpr int kLastKeyCode = 255;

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

void KeyBindings::Save(Settings& settings) const
{
    for (int index = 0; index < kActionCount; ++index)
    {
        settings.SetInt(EntryName(static_cast<Action>(index)), static_cast<int>(keys[index]));
    }
}

void KeyBindings::Load(Settings& settings)
{
    for (int index = 0; index < kActionCount; ++index)
    {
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
