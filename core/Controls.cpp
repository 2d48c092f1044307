#include "core/Controls.h"

#include "core/KeyBindings.h"
#include "engine/NEGamepad.h"
#include "engine/NEInput.h"

#include <algorithm>

namespace
{
// What a game controller does for an action: a button, and a stick direction (an axis and
// the sign of its push) or none.
struct PadBinding
{
    unsigned button;
    int axis;
    float sign;
};

constexpr int kNoAxis = -1;

// The controller's part of each action, in the order of Action: the left stick or the
// d-pad sail, walk and move through menus; A lands and confirms, B goes back, Start
// pauses and Back shows the crew.
constexpr PadBinding kPadBindings[kActionCount] = {
    {kNEPadUp, kNEPadLeftY, -1.0f},   {kNEPadDown, kNEPadLeftY, 1.0f},
    {kNEPadLeft, kNEPadLeftX, -1.0f}, {kNEPadRight, kNEPadLeftX, 1.0f},
    {kNEPadA, kNoAxis, 0.0f},         {kNEPadBack, kNoAxis, 0.0f},
    {kNEPadStart, kNoAxis, 0.0f},     {kNEPadUp, kNEPadLeftY, -1.0f},
    {kNEPadDown, kNEPadLeftY, 1.0f},  {kNEPadLeft, kNEPadLeftX, -1.0f},
    {kNEPadRight, kNEPadLeftX, 1.0f}, {kNEPadA, kNoAxis, 0.0f},
    {kNEPadB, kNoAxis, 0.0f}};

// A stick pushed less than this far counts as at rest (worn sticks do not centre exactly).
constexpr float kStickDeadZone = 0.25f;
// A stick pushed at least this far holds the action like a key.
constexpr float kStickHoldsAt = 0.5f;

const PadBinding& PadOf(Action action)
{
    return kPadBindings[static_cast<int>(action)];
}

// How far the stick is pushed toward the action, 0 to 1, now or in the previous frame.
float StickPush(Action action, bool previous)
{
    const PadBinding& pad = PadOf(action);
    if (pad.axis == kNoAxis)
    {
        return 0.0f;
    }
    const auto axis = static_cast<unsigned>(pad.axis);
    const float value = previous ? NEGamepadAxisPrev(axis) : NEGamepadAxis(axis);
    return std::max(0.0f, value * pad.sign);
}

// True while the key, the button or the stick held the action, now or in the previous
// frame.
bool HeldIn(Action action, bool previous)
{
    const unsigned key = gKeyBindings.KeyOf(action);
    const unsigned button = PadOf(action).button;
    const bool keyDown = previous ? NEInputCheckPrev(key) != 0 : NEInputCheckCurr(key) != 0;
    const bool buttonDown = previous ? NEGamepadCheckPrev(button) : NEGamepadCheckCurr(button);
    return keyDown || buttonDown || StickPush(action, previous) >= kStickHoldsAt;
}
} // namespace

bool ActionTriggered(Action action)
{
    return HeldIn(action, false) && !HeldIn(action, true);
}

bool ActionHeld(Action action)
{
    return HeldIn(action, false);
}

bool ActionReleased(Action action)
{
    return !HeldIn(action, false) && HeldIn(action, true);
}

float ActionAmount(Action action)
{
    const bool pressed = NEInputCheckCurr(gKeyBindings.KeyOf(action)) != 0 ||
                         NEGamepadCheckCurr(PadOf(action).button);
    if (pressed)
    {
        return 1.0f;
    }
    const float push = StickPush(action, false);
    return std::max(0.0f, (push - kStickDeadZone) / (1.0f - kStickDeadZone));
}
