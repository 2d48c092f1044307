#include "core/Controls.h"

#include "core/KeyBindings.h"
#include "engine/NEInput.h"

bool ActionTriggered(Action action)
{
    return NEInputCheckTriggered(gKeyBindings.KeyOf(action));
}

bool ActionHeld(Action action)
{
    return NEInputCheckCurr(gKeyBindings.KeyOf(action)) != 0;
}

bool ActionReleased(Action action)
{
    return NEInputCheckReleased(gKeyBindings.KeyOf(action));
}

float ActionAmount(Action action)
{
    return ActionHeld(action) ? 1.0f : 0.0f;
}
