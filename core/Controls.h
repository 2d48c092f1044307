#pragma once

// What the player can do, asked for by the game instead of key codes: the keyboard keys
// bound to each action (core/KeyBindings.h, changeable by the player) and the game
// controllers' fixed buttons and left stick both drive them. The sea and island actions
// double as walking: Thrust walks up, Reverse down, TurnLeft left and TurnRight right.
enum class Action
{
    Thrust,
    Reverse,
    TurnLeft,
    TurnRight,
    Land,
    PartyPanel,
    Pause,
    MenuUp,
    MenuDown,
    MenuLeft,
    MenuRight,
    MenuConfirm,
    MenuBack,
    Count
};

// The number of actions, for tables indexed by action.
constexpr int kActionCount = static_cast<int>(Action::Count);

// True when the action started this frame: its key or button went down, or the stick was
// pushed past halfway toward it.
bool ActionTriggered(Action action);
// True while the action's key or button is down or the stick is pushed past halfway.
bool ActionHeld(Action action);
// True when the action stopped this frame (down in the previous frame, up now).
bool ActionReleased(Action action);
// How hard the action is pushed this frame, 0 to 1: 1 while its key or button is down,
// otherwise the stick's push toward it beyond the dead zone.
float ActionAmount(Action action);
