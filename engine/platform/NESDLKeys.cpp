/*
 * Turns SDL's key, mouse-button and wheel events into virtual-key state that is polled, and turns
 * virtual-key codes back into readable names. NESDLKeysTakeEvent takes one event at a time: a key
 * event first marks its physical key in sScancodeDown, then the state of the virtual keys is
 * worked out from kKeyMappings and passed to sKeyEvents, while buttons go to sKeyEvents directly
 * and wheel steps add up in sWheelNotches. NESDLKeysRead and NESDLKeysTakeWheel then draw on what
 * has gathered, so events must be pumped before a read can show them. All of this is file-level
 * state without locks, so calls must not overlap. NEPlatformKeyName searches the same mapping
 * table from virtual key to scancode and leaves the key state alone.
 */
#include "engine/platform/NESDLKeys.h"

#include "engine/NEKeys.h"
#include "engine/platform/NEKeyEvents.h"
#include "engine/platform/NEPlatform.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

namespace
{
// One entry of the scancode -> virtual-key table, with the generic code it also sets
// (kNEKeyShift, kNEKeyControl or kNEKeyAlt), or 0.
struct KeyMapping
{
    SDL_Scancode scancode;
    // May occur in several entries: Return and keypad Enter both give kNEKeyEnter.
    // NEPlatformKeyName names a code after its first entry, so the order of such entries matters.
    unsigned char vk;
    unsigned char generic;
};

// Every key the engine knows, by physical position (the US layout names of the keys).
constexpr KeyMapping kKeyMappings[] = {
    {SDL_SCANCODE_BACKSPACE, kNEKeyBackspace, 0},
    {SDL_SCANCODE_TAB, kNEKeyTab, 0},
    {SDL_SCANCODE_CLEAR, kNEKeyClear, 0},
    {SDL_SCANCODE_RETURN, kNEKeyEnter, 0},
    {SDL_SCANCODE_KP_ENTER, kNEKeyEnter, 0},
    {SDL_SCANCODE_LSHIFT, kNEKeyLeftShift, kNEKeyShift},
    {SDL_SCANCODE_RSHIFT, kNEKeyRightShift, kNEKeyShift},
    {SDL_SCANCODE_LCTRL, kNEKeyLeftControl, kNEKeyControl},
    {SDL_SCANCODE_RCTRL, kNEKeyRightControl, kNEKeyControl},
    {SDL_SCANCODE_LALT, kNEKeyLeftAlt, kNEKeyAlt},
    {SDL_SCANCODE_RALT, kNEKeyRightAlt, kNEKeyAlt},
    {SDL_SCANCODE_PAUSE, kNEKeyPause, 0},
    {SDL_SCANCODE_CAPSLOCK, kNEKeyCapsLock, 0},
    {SDL_SCANCODE_ESCAPE, kNEKeyEscape, 0},
    {SDL_SCANCODE_SPACE, kNEKeySpace, 0},
    {SDL_SCANCODE_PAGEUP, kNEKeyPageUp, 0},
    {SDL_SCANCODE_PAGEDOWN, kNEKeyPageDown, 0},
    {SDL_SCANCODE_END, kNEKeyEnd, 0},
    {SDL_SCANCODE_HOME, kNEKeyHome, 0},
    {SDL_SCANCODE_LEFT, kNEKeyLeft, 0},
    {SDL_SCANCODE_UP, kNEKeyUp, 0},
    {SDL_SCANCODE_RIGHT, kNEKeyRight, 0},
    {SDL_SCANCODE_DOWN, kNEKeyDown, 0},
    {SDL_SCANCODE_SELECT, kNEKeySelect, 0},
    {SDL_SCANCODE_EXECUTE, kNEKeyExecute, 0},
    {SDL_SCANCODE_PRINTSCREEN, kNEKeyPrintScreen, 0},
    {SDL_SCANCODE_INSERT, kNEKeyInsert, 0},
    {SDL_SCANCODE_DELETE, kNEKeyDelete, 0},
    {SDL_SCANCODE_HELP, kNEKeyHelp, 0},
    {SDL_SCANCODE_0, kNEKey0, 0},
    {SDL_SCANCODE_1, kNEKey1, 0},
    {SDL_SCANCODE_2, kNEKey2, 0},
    {SDL_SCANCODE_3, kNEKey3, 0},
    {SDL_SCANCODE_4, kNEKey4, 0},
    {SDL_SCANCODE_5, kNEKey5, 0},
    {SDL_SCANCODE_6, kNEKey6, 0},
    {SDL_SCANCODE_7, kNEKey7, 0},
    {SDL_SCANCODE_8, kNEKey8, 0},
    {SDL_SCANCODE_9, kNEKey9, 0},
    {SDL_SCANCODE_A, kNEKeyA, 0},
    {SDL_SCANCODE_B, kNEKeyB, 0},
    {SDL_SCANCODE_C, kNEKeyC, 0},
    {SDL_SCANCODE_D, kNEKeyD, 0},
    {SDL_SCANCODE_E, kNEKeyE, 0},
    {SDL_SCANCODE_F, kNEKeyF, 0},
    {SDL_SCANCODE_G, kNEKeyG, 0},
    {SDL_SCANCODE_H, kNEKeyH, 0},
    {SDL_SCANCODE_I, kNEKeyI, 0},
    {SDL_SCANCODE_J, kNEKeyJ, 0},
    {SDL_SCANCODE_K, kNEKeyK, 0},
    {SDL_SCANCODE_L, kNEKeyL, 0},
    {SDL_SCANCODE_M, kNEKeyM, 0},
    {SDL_SCANCODE_N, kNEKeyN, 0},
    {SDL_SCANCODE_O, kNEKeyO, 0},
    {SDL_SCANCODE_P, kNEKeyP, 0},
    {SDL_SCANCODE_Q, kNEKeyQ, 0},
    {SDL_SCANCODE_R, kNEKeyR, 0},
    {SDL_SCANCODE_S, kNEKeyS, 0},
    {SDL_SCANCODE_T, kNEKeyT, 0},
    {SDL_SCANCODE_U, kNEKeyU, 0},
    {SDL_SCANCODE_V, kNEKeyV, 0},
    {SDL_SCANCODE_W, kNEKeyW, 0},
    {SDL_SCANCODE_X, kNEKeyX, 0},
    {SDL_SCANCODE_Y, kNEKeyY, 0},
    {SDL_SCANCODE_Z, kNEKeyZ, 0},
    {SDL_SCANCODE_LGUI, kNEKeyLeftSystem, 0},
    {SDL_SCANCODE_RGUI, kNEKeyRightSystem, 0},
    {SDL_SCANCODE_APPLICATION, kNEKeyMenu, 0},
    {SDL_SCANCODE_SLEEP, kNEKeySleep, 0},
    {SDL_SCANCODE_KP_0, kNEKeyKeypad0, 0},
    {SDL_SCANCODE_KP_1, kNEKeyKeypad1, 0},
    {SDL_SCANCODE_KP_2, kNEKeyKeypad2, 0},
    {SDL_SCANCODE_KP_3, kNEKeyKeypad3, 0},
    {SDL_SCANCODE_KP_4, kNEKeyKeypad4, 0},
    {SDL_SCANCODE_KP_5, kNEKeyKeypad5, 0},
    {SDL_SCANCODE_KP_6, kNEKeyKeypad6, 0},
    {SDL_SCANCODE_KP_7, kNEKeyKeypad7, 0},
    {SDL_SCANCODE_KP_8, kNEKeyKeypad8, 0},
    {SDL_SCANCODE_KP_9, kNEKeyKeypad9, 0},
    {SDL_SCANCODE_KP_MULTIPLY, kNEKeyKeypadMultiply, 0},
    {SDL_SCANCODE_KP_PLUS, kNEKeyKeypadPlus, 0},
    {SDL_SCANCODE_KP_MINUS, kNEKeyKeypadMinus, 0},
    {SDL_SCANCODE_KP_PERIOD, kNEKeyKeypadDecimal, 0},
    {SDL_SCANCODE_KP_DECIMAL, kNEKeyKeypadDecimal, 0},
    {SDL_SCANCODE_KP_DIVIDE, kNEKeyKeypadDivide, 0},
    {SDL_SCANCODE_F1, kNEKeyF1, 0},
    {SDL_SCANCODE_F2, kNEKeyF2, 0},
    {SDL_SCANCODE_F3, kNEKeyF3, 0},
    {SDL_SCANCODE_F4, kNEKeyF4, 0},
    {SDL_SCANCODE_F5, kNEKeyF5, 0},
    {SDL_SCANCODE_F6, kNEKeyF6, 0},
    {SDL_SCANCODE_F7, kNEKeyF7, 0},
    {SDL_SCANCODE_F8, kNEKeyF8, 0},
    {SDL_SCANCODE_F9, kNEKeyF9, 0},
    {SDL_SCANCODE_F10, kNEKeyF10, 0},
    {SDL_SCANCODE_F11, kNEKeyF11, 0},
    {SDL_SCANCODE_F12, kNEKeyF12, 0},
    {SDL_SCANCODE_F13, kNEKeyF13, 0},
    {SDL_SCANCODE_F14, kNEKeyF14, 0},
    {SDL_SCANCODE_F15, kNEKeyF15, 0},
    {SDL_SCANCODE_F16, kNEKeyF16, 0},
    {SDL_SCANCODE_F17, kNEKeyF17, 0},
    {SDL_SCANCODE_F18, kNEKeyF18, 0},
    {SDL_SCANCODE_F19, kNEKeyF19, 0},
    {SDL_SCANCODE_F20, kNEKeyF20, 0},
    {SDL_SCANCODE_F21, kNEKeyF21, 0},
    {SDL_SCANCODE_F22, kNEKeyF22, 0},
    {SDL_SCANCODE_F23, kNEKeyF23, 0},
    {SDL_SCANCODE_F24, kNEKeyF24, 0},
    {SDL_SCANCODE_NUMLOCKCLEAR, kNEKeyNumLock, 0},
    {SDL_SCANCODE_SCROLLLOCK, kNEKeyScrollLock, 0},
    {SDL_SCANCODE_AC_BACK, kNEKeyBrowserBack, 0},
    {SDL_SCANCODE_AC_FORWARD, kNEKeyBrowserForward, 0},
    {SDL_SCANCODE_AC_REFRESH, kNEKeyBrowserRefresh, 0},
    {SDL_SCANCODE_AC_STOP, kNEKeyBrowserStop, 0},
    {SDL_SCANCODE_AC_SEARCH, kNEKeyBrowserSearch, 0},
    {SDL_SCANCODE_AC_BOOKMARKS, kNEKeyBrowserFavorites, 0},
    {SDL_SCANCODE_AC_HOME, kNEKeyBrowserHome, 0},
    {SDL_SCANCODE_MUTE, kNEKeyVolumeMute, 0},
    {SDL_SCANCODE_VOLUMEDOWN, kNEKeyVolumeDown, 0},
    {SDL_SCANCODE_VOLUMEUP, kNEKeyVolumeUp, 0},
    {SDL_SCANCODE_AUDIONEXT, kNEKeyMediaNext, 0},
    {SDL_SCANCODE_AUDIOPREV, kNEKeyMediaPrevious, 0},
    {SDL_SCANCODE_AUDIOSTOP, kNEKeyMediaStop, 0},
    {SDL_SCANCODE_AUDIOPLAY, kNEKeyMediaPlay, 0},
    {SDL_SCANCODE_MAIL, kNEKeyLaunchMail, 0},
    {SDL_SCANCODE_MEDIASELECT, kNEKeyLaunchMedia, 0},
    {SDL_SCANCODE_SEMICOLON, kNEKeySemicolon, 0},
    {SDL_SCANCODE_EQUALS, kNEKeyEquals, 0},
    {SDL_SCANCODE_COMMA, kNEKeyComma, 0},
    {SDL_SCANCODE_MINUS, kNEKeyMinus, 0},
    {SDL_SCANCODE_PERIOD, kNEKeyPeriod, 0},
    {SDL_SCANCODE_SLASH, kNEKeySlash, 0},
    {SDL_SCANCODE_GRAVE, kNEKeyGrave, 0},
    {SDL_SCANCODE_LEFTBRACKET, kNEKeyLeftBracket, 0},
    {SDL_SCANCODE_BACKSLASH, kNEKeyBackslash, 0},
    {SDL_SCANCODE_RIGHTBRACKET, kNEKeyRightBracket, 0},
    {SDL_SCANCODE_APOSTROPHE, kNEKeyApostrophe, 0},
    {SDL_SCANCODE_NONUSBACKSLASH, kNEKeyNonUsBackslash, 0},
    {SDL_SCANCODE_NONUSHASH, kNEKeyBackslash, 0},
};
// The keys and buttons as SDL's events report them, and which physical keys are down (one
// virtual key may stand for several, as Shift for both Shift keys).
NEKeyEvents sKeyEvents = {};
bool sScancodeDown[SDL_NUM_SCANCODES] = {};
// Wheel notches gathered from SDL's events since the input last read them.
int sWheelNotches = 0;

// The virtual-key code of each mouse button SDL numbers (1 left, 2 middle, 3 right, 4 and 5
// the side buttons); 0 for none.
constexpr unsigned char kButtonKeys[] = {
    0, kNEKeyLeftMouse, kNEKeyMiddleMouse, kNEKeyRightMouse, kNEKeyX1Mouse, kNEKeyX2Mouse};

// True while any physical key that sets the virtual key (itself or as its generic code) is
// down.
bool VirtualKeyDown(unsigned char vk)
{
    // Scans the whole table because several entries can share a code. vk must not be 0: that value
    // in generic means no generic code, so it would match nearly every entry.
    for (const KeyMapping& mapping : kKeyMappings)
    {
        if ((mapping.vk == vk || mapping.generic == vk) && sScancodeDown[mapping.scancode])
            return true;
    }
    return false;
}

// Records a key press or release for every virtual key of the physical key.
void OnKeyEvent(const SDL_KeyboardEvent& key)
{
    // Auto-repeat of a held key is dropped, so holding a key counts as one press. The range check
    // guards the index into sScancodeDown.
    if (key.repeat || key.keysym.scancode >= SDL_NUM_SCANCODES)
        return;
    // Must come before the loop, since VirtualKeyDown reads this array to work out the new state.
    sScancodeDown[key.keysym.scancode] = key.state == SDL_PRESSED;
    for (const KeyMapping& mapping : kKeyMappings)
    {
        // The loop runs on after a match, so a scancode listed twice would set the codes of both
        // entries. A key with no entry changes only sScancodeDown.
        if (mapping.scancode != key.keysym.scancode)
            continue;
        // Passes the combined state rather than the event's own. With Return and keypad Enter both
        // held, releasing one still reports kNEKeyEnter as down; only the second release reports
        // it up.
        NEKeyEventsSet(sKeyEvents, mapping.vk, VirtualKeyDown(mapping.vk));
        // Same rule for the generic code: releasing left Shift while right Shift is held sets
        // kNEKeyLeftShift up but leaves kNEKeyShift down.
        if (mapping.generic)
            NEKeyEventsSet(sKeyEvents, mapping.generic, VirtualKeyDown(mapping.generic));
    }
}

// Records a mouse button press or release.
void OnButtonEvent(const SDL_MouseButtonEvent& button)
{
    // sizeof equals the number of entries only because each is one byte; a wider element type
    // would need a division. With six entries, buttons 1 to 5 pass and button 6 or above is
    // ignored.
    if (button.button < sizeof(kButtonKeys) && kButtonKeys[button.button] != 0)
        NEKeyEventsSet(sKeyEvents, kButtonKeys[button.button], button.state == SDL_PRESSED);
}

} // namespace

void NESDLKeysClear()
{
    NEKeyEventsClear(sKeyEvents);
    // Cleared together with the key table: a physical key left marked here would keep its virtual
    // key down when another key sharing that code is released.
    std::memset(sScancodeDown, 0, sizeof(sScancodeDown));
}

bool NESDLKeysTakeEvent(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        OnKeyEvent(event.key);
        // True means the event was of a kind handled here, even when it changed nothing, as with a
        // repeat or an unmapped key.
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        OnButtonEvent(event.button);
        return true;
    case SDL_MOUSEWHEEL:
        // With flipped (natural) scrolling SDL reports the opposite sign, so it is turned back: y
        // = -1 flipped adds +1. Opposite steps cancel out, so +2 and then -1 leave 1. Horizontal
        // scrolling is not counted.
        sWheelNotches +=
            event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        return true;
    default:
        return false;
    }
}

void NESDLKeysRead(unsigned char keys[256], NEKeyPresses& presses)
{
    NEKeyEventsRead(sKeyEvents, keys, presses);
}

int NESDLKeysTakeWheel()
{
    const int notches = sWheelNotches;
    // Reset on reading, so each notch is handed out once: after three events of +1 the first call
    // returns 3 and the next returns 0.
    sWheelNotches = 0;
    return notches;
}

namespace
{
// The names of the codes that no single physical key has.
struct CodeName
{
    unsigned char vk;
    const char* name;
};
// Searched before kKeyMappings. The generic codes need entries here because in that table they
// stand only in the generic field, which the name search does not look at.
constexpr CodeName kCodeNames[] = {{kNEKeyLeftMouse, "Left Mouse"},
                                   {kNEKeyRightMouse, "Right Mouse"},
                                   {kNEKeyMiddleMouse, "Middle Mouse"},
                                   {kNEKeyX1Mouse, "Mouse 4"},
                                   {kNEKeyX2Mouse, "Mouse 5"},
                                   {kNEKeyShift, "Shift"},
                                   {kNEKeyControl, "Ctrl"},
                                   {kNEKeyAlt, "Alt"}};
// Size in bytes including the terminator, so a name longer than 63 bytes is cut off.
constexpr std::size_t kLongestKeyName = 64;
} // namespace

// The result is either a string literal or the static buffer, which a later call overwrites; copy
// it before asking for another name.
const char* NEPlatformKeyName(unsigned char vk)
{
    static char name[kLongestKeyName];
    for (const CodeName& code : kCodeNames)
    {
        if (code.vk == vk)
            return code.name;
    }
    // The first entry with the code decides the name, so kNEKeyEnter is named after Return and not
    // after keypad Enter.
    for (const KeyMapping& mapping : kKeyMappings)
    {
        if (mapping.vk != vk)
            continue;
        // The layout's label where the keyboard has one, else the key's US name.
        const char* label = NEPlatformIsVideoRunning()
                                ? SDL_GetKeyName(SDL_GetKeyFromScancode(mapping.scancode))
                                : "";
        // SDL returns an empty string, not null, for a key without a name, so testing the first
        // character is enough.
        const char* chosen = label[0] != '\0' ? label : SDL_GetScancodeName(mapping.scancode);
        // Copied because SDL may reuse its own string at the next SDL_GetKeyName call. The label
        // is passed as an argument, not as the format, so a key labelled with a percent sign
        // prints as it is.
        std::snprintf(name, sizeof(name), "%s", chosen);
        return name;
    }
    // A code found in neither table still gets a distinct name: 255 would give "Key 255".
    std::snprintf(name, sizeof(name), "Key %u", static_cast<unsigned>(vk));
    return name;
}
