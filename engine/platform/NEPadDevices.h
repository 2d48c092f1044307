#pragma once

union SDL_Event;

// The game controllers SDL reports, for the SDL backend's message pump: opened when they
// are plugged in (SDL reports those already there when its controller support starts),
// closed when unplugged, with their button presses and releases gathered for
// NEPlatformReadPadButtons.

// Starts SDL's controller support (once); false when the system offers none.
bool NEPadDevicesInit();
// Closes every open controller and stops SDL's controller support.
void NEPadDevicesShutdown();
// Takes the controller events: plugging in, unplugging, buttons. False for other events.
bool NEPadDevicesTakeEvent(const SDL_Event& event);
