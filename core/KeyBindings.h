#pragma once

#include "core/Controls.h"

#include <array>
#include <string>
#include <string_view>

class Settings;

// The keyboard key of every action, as virtual-key codes (engine/NEKeys.h). The defaults
// are the game's own keys: W, S, A, D to sail and walk, F to land or go back to the ship,
// Tab for the crew panel, Escape to pause, and the arrows, Return and Escape in menus.
class KeyBindings
{
public:
    // The parameter name under which an action's key is stored ("Key_Thrust", ...).
    static std::string EntryName(Action action);
    // The game's own keys.
    static KeyBindings Defaults();
    // True for the actions of the menus (MenuUp to MenuBack), false for those of play.
    static bool IsMenuAction(Action action);
    // True for a code of the keyboard's keys, which actions may be bound to; false for the
    // mouse buttons.
    static bool IsKeyboardKey(unsigned key);

    // The key bound to the action.
    unsigned KeyOf(Action action) const;
    // The name of the key bound to the action, as the keyboard's layout labels it.
    std::string KeyName(Action action) const;
    // The sentence with every action's name between braces ("{Thrust}", "{MenuConfirm}") replaced
    // by the name of its key; "{Walk}" names the four walking keys ("W A S D"). Any other
    // name between braces stays as it is. The spaces inside a key's name ("Right Shift")
    // become spaceInNames, so that a text wrapped at spaces can keep such a name whole.
    std::string NameKeys(const std::string& sentence, char spaceInNames = ' ') const;
    // Binds the key to the action. Another action of the same kind (play or menu) that had
    // the key takes this action's old key instead, so no key does two things at once.
    void Bind(Action action, unsigned key);
    // Stores one whole number per action in the player's settings: EntryName = key code
    // (the settings file is written by the caller).
    void Save(Settings& settings) const;
    // Reads the values Save stored; an action without one gets its default key, and one
    // whose value is no keyboard key code is damage that the settings report and replace.
    void Load(Settings& settings);

    bool operator==(const KeyBindings& other) const { return keys == other.keys; }

private:
    // The words a name between braces stands for; false when it names nothing.
    bool NamedKeys(std::string_view name, char spaceInNames, std::string& words) const;
    // The four walking keys: "W A S D" while every name is one letter, else a list that
    // keeps names of several words apart ("Up, Left, Down and Right").
    std::string WalkKeys(char spaceInNames) const;
    // The name of the action's key with its spaces replaced.
    std::string KeyName(Action action, char spaceInNames) const;

    std::array<unsigned, kActionCount> keys = {};
};

// "Press <the action's key> to <deed>", for the game's calls to action.
std::string PressKeyTo(Action action, const std::string& deed);

// The bindings in force, read by the action queries of core/Controls.h.
extern KeyBindings gKeyBindings;
