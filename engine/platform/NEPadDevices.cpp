#include "engine/platform/NEPadDevices.h"

#include "engine/platform/NEKeyEvents.h"
#include "engine/platform/NEPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
std::vector<SDL_GameController*> sControllers;
// The buttons as the controllers' events report them, all controllers together.
NEKeyEvents sButtonEvents = {};

// SDL numbers its buttons and axes as the engine does.
static_assert(kNEPadA == SDL_CONTROLLER_BUTTON_A && kNEPadRight == SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
              "engine button codes are SDL's");
static_assert(kNEPadLeftX == SDL_CONTROLLER_AXIS_LEFTX &&
                  kNEPadRightTrigger == SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
              "engine axis codes are SDL's");

// SDL's axis values run from -32768 to 32767.
constexpr float kAxisScale = 32767.0f;

// True while an open controller other than the one given (null for none) holds the
// button.
bool AnyHolds(unsigned button, SDL_GameController* except)
{
    const auto sdlButton = static_cast<SDL_GameControllerButton>(button);
    return std::any_of(sControllers.begin(), sControllers.end(),
                       [sdlButton, except](SDL_GameController* controller) {
                           return controller != except &&
                                  SDL_GameControllerGetButton(controller, sdlButton) != 0;
                       });
}

// Brings every button of the gathered state in line with the open controllers.
void SyncButtons()
{
    for (unsigned button = 0; button < kNEPadButtonCount; ++button)
    {
        NEKeyEventsSet(sButtonEvents, static_cast<unsigned char>(button),
                       AnyHolds(button, nullptr));
    }
}

void Open(int deviceIndex)
{
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr)
        return;
    if (std::find(sControllers.begin(), sControllers.end(), controller) != sControllers.end())
    {
        SDL_GameControllerClose(controller); // SDL counts opens; this one was open already
        return;
    }
    sControllers.push_back(controller);
    // Buttons held while it was plugged in send no event.
    SyncButtons();
}

void Close(SDL_JoystickID instance)
{
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(instance);
    auto found = std::find(sControllers.begin(), sControllers.end(), controller);
    if (found == sControllers.end())
        return;
    sControllers.erase(found);
    SDL_GameControllerClose(controller);
    SyncButtons();
}

void OnButton(const SDL_ControllerButtonEvent& event)
{
    if (event.button >= kNEPadButtonCount)
        return;
    // The event's own controller may not have its new state yet; the others have theirs.
    SDL_GameController* own = SDL_GameControllerFromInstanceID(event.which);
    const bool down = event.state == SDL_PRESSED || AnyHolds(event.button, own);
    NEKeyEventsSet(sButtonEvents, event.button, down);
}
} // namespace

bool NEPadDevicesInit()
{
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        return true;
    NEKeyEventsClear(sButtonEvents);
    return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void NEPadDevicesShutdown()
{
    // After the game's SDL_Quit the controllers are gone already.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
    {
        for (SDL_GameController* controller : sControllers)
            SDL_GameControllerClose(controller);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    sControllers.clear();
    NEKeyEventsClear(sButtonEvents);
}

bool NEPadDevicesTakeEvent(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_CONTROLLERDEVICEADDED:
        Open(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        Close(event.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        OnButton(event.cbutton);
        return true;
    default:
        return false;
    }
}

void NEPlatformReadPadButtons(unsigned char buttons[kNEPadButtonCount])
{
    unsigned char all[256];
    NEKeyPresses presses; // kept for text entry; controllers type nothing
    NEKeyEventsRead(sButtonEvents, all, presses);
    std::copy(all, all + kNEPadButtonCount, buttons);
}

void NEPlatformReadPadAxes(float axes[kNEPadAxisCount])
{
    for (unsigned axis = 0; axis < kNEPadAxisCount; ++axis)
    {
        float furthest = 0.0f;
        for (SDL_GameController* controller : sControllers)
        {
            const Sint16 raw =
                SDL_GameControllerGetAxis(controller, static_cast<SDL_GameControllerAxis>(axis));
            const float value = std::clamp(static_cast<float>(raw) / kAxisScale, -1.0f, 1.0f);
            furthest = std::fabs(value) > std::fabs(furthest) ? value : furthest;
        }
        axes[axis] = furthest;
    }
}

int NEPlatformPadCount()
{
    return static_cast<int>(sControllers.size());
}
