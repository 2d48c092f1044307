#pragma once

// Named virtual-key codes: the 0-255 indices of the engine's key table (NEInput.h).
// Letters and digits use their upper-case ASCII codes; the generic Shift and Control
// codes are set together with their left or right key.

constexpr unsigned kNEKeyLeftMouse = 1;
constexpr unsigned kNEKeyRightMouse = 2;
constexpr unsigned kNEKeyMiddleMouse = 4;
constexpr unsigned kNEKeyBackspace = 8;
constexpr unsigned kNEKeyTab = 9;
constexpr unsigned kNEKeyEnter = 13;
constexpr unsigned kNEKeyShift = 16;
constexpr unsigned kNEKeyControl = 17;
constexpr unsigned kNEKeyAlt = 18;
constexpr unsigned kNEKeyEscape = 27;
constexpr unsigned kNEKeySpace = 32;
constexpr unsigned kNEKeyLeft = 37;
constexpr unsigned kNEKeyUp = 38;
constexpr unsigned kNEKeyRight = 39;
constexpr unsigned kNEKeyDown = 40;
constexpr unsigned kNEKeyDelete = 46;
constexpr unsigned kNEKey0 = '0';
constexpr unsigned kNEKey9 = '9';
constexpr unsigned kNEKeyA = 'A';
constexpr unsigned kNEKeyC = 'C';
constexpr unsigned kNEKeyD = 'D';
constexpr unsigned kNEKeyF = 'F';
constexpr unsigned kNEKeyI = 'I';
constexpr unsigned kNEKeyJ = 'J';
constexpr unsigned kNEKeyK = 'K';
constexpr unsigned kNEKeyL = 'L';
constexpr unsigned kNEKeyS = 'S';
constexpr unsigned kNEKeyW = 'W';
constexpr unsigned kNEKeyX = 'X';
constexpr unsigned kNEKeyZ = 'Z';
constexpr unsigned kNEKeyKeypadPlus = 107;
constexpr unsigned kNEKeyKeypadMinus = 109;
constexpr unsigned kNEKeyF1 = 112;
constexpr unsigned kNEKeyF2 = 113;
constexpr unsigned kNEKeyF3 = 114;
constexpr unsigned kNEKeyF4 = 115;
constexpr unsigned kNEKeyF5 = 116;
constexpr unsigned kNEKeyLeftShift = 160;
constexpr unsigned kNEKeyRightShift = 161;
constexpr unsigned kNEKeyLeftControl = 162;
constexpr unsigned kNEKeyRightControl = 163;

// The key code of a letter 'A'..'Z' or a digit '0'..'9'.
constexpr unsigned NEKeyOf(char letterOrDigit)
{
    return static_cast<unsigned char>(letterOrDigit);
}
