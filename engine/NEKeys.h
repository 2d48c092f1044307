/*
 * Gives compile-time names to the key codes that the NEInputCheck functions take, so callers need
 * not write bare numbers. Each value is used directly as a table index and fits in the low 8 bits
 * those functions keep. NEKeyOf covers the case where the key is known as a character rather than
 * by name. Some groups are unbroken runs that allow arithmetic, while others have gaps, as noted
 * beside them.
 */
#pragma once

// Named virtual-key codes: the 0-255 indices of the engine's key table (NEInput.h).
// Letters and digits use their upper-case ASCII codes; the generic Shift, Control and Alt
// codes are set together with their left or right key. Punctuation keys are named after
// their US-layout legend, by physical position.

// Mouse buttons.
constexpr unsigned kNEKeyLeftMouse = 1;
constexpr unsigned kNEKeyRightMouse = 2;
// Code 3 is skipped because Windows uses it for Control-Break, so the mouse buttons do not form an
// unbroken run from 1.
constexpr unsigned kNEKeyMiddleMouse = 4;
constexpr unsigned kNEKeyX1Mouse = 5;
constexpr unsigned kNEKeyX2Mouse = 6;

// Editing and control keys.
constexpr unsigned kNEKeyBackspace = 8;
constexpr unsigned kNEKeyTab = 9;
// Windows also reports this code for keypad 5 while Num Lock is off.
constexpr unsigned kNEKeyClear = 12;
// Both Enter keys share this code, so the key table cannot tell them apart.
constexpr unsigned kNEKeyEnter = 13;   // main and keypad Enter
// Use this code when the side does not matter, and 160 or 161 when it does.
constexpr unsigned kNEKeyShift = 16;   // either Shift
constexpr unsigned kNEKeyControl = 17; // either Control
constexpr unsigned kNEKeyAlt = 18;     // either Alt
constexpr unsigned kNEKeyPause = 19;
constexpr unsigned kNEKeyCapsLock = 20;
constexpr unsigned kNEKeyEscape = 27;
constexpr unsigned kNEKeySpace = 32;
// With Num Lock off, the keypad's digit keys report the navigation codes, such as this one for
// keypad 9, instead of 96 to 105.
constexpr unsigned kNEKeyPageUp = 33;
constexpr unsigned kNEKeyPageDown = 34;
constexpr unsigned kNEKeyEnd = 35;
constexpr unsigned kNEKeyHome = 36;
// The arrows run left, up, right, down from 37 to 40, so opposite directions are two apart.
constexpr unsigned kNEKeyLeft = 37;
constexpr unsigned kNEKeyUp = 38;
constexpr unsigned kNEKeyRight = 39;
constexpr unsigned kNEKeyDown = 40;
constexpr unsigned kNEKeySelect = 41;
constexpr unsigned kNEKeyExecute = 43;
constexpr unsigned kNEKeyPrintScreen = 44;
constexpr unsigned kNEKeyInsert = 45;
constexpr unsigned kNEKeyDelete = 46;
constexpr unsigned kNEKeyHelp = 47;

// Digits and letters.
constexpr unsigned kNEKey0 = '0';
// The value is the character code 49, not the number 1. Keypad digits have codes of their own, so
// a test for this key does not notice keypad 1.
constexpr unsigned kNEKey1 = '1';
constexpr unsigned kNEKey2 = '2';
constexpr unsigned kNEKey3 = '3';
constexpr unsigned kNEKey4 = '4';
constexpr unsigned kNEKey5 = '5';
constexpr unsigned kNEKey6 = '6';
constexpr unsigned kNEKey7 = '7';
constexpr unsigned kNEKey8 = '8';
constexpr unsigned kNEKey9 = '9';
constexpr unsigned kNEKeyA = 'A';
// Only upper-case codes are letters here. The lower-case values fall on other keys: 'b' is 98,
// which is keypad 2, and 'p' is 112, which is F1.
constexpr unsigned kNEKeyB = 'B';
constexpr unsigned kNEKeyC = 'C';
constexpr unsigned kNEKeyD = 'D';
constexpr unsigned kNEKeyE = 'E';
constexpr unsigned kNEKeyF = 'F';
constexpr unsigned kNEKeyG = 'G';
constexpr unsigned kNEKeyH = 'H';
constexpr unsigned kNEKeyI = 'I';
constexpr unsigned kNEKeyJ = 'J';
constexpr unsigned kNEKeyK = 'K';
constexpr unsigned kNEKeyL = 'L';
constexpr unsigned kNEKeyM = 'M';
constexpr unsigned kNEKeyN = 'N';
constexpr unsigned kNEKeyO = 'O';
constexpr unsigned kNEKeyP = 'P';
constexpr unsigned kNEKeyQ = 'Q';
constexpr unsigned kNEKeyR = 'R';
constexpr unsigned kNEKeyS = 'S';
constexpr unsigned kNEKeyT = 'T';
constexpr unsigned kNEKeyU = 'U';
constexpr unsigned kNEKeyV = 'V';
constexpr unsigned kNEKeyW = 'W';
constexpr unsigned kNEKeyX = 'X';
constexpr unsigned kNEKeyY = 'Y';
constexpr unsigned kNEKeyZ = 'Z';

// System keys.
constexpr unsigned kNEKeyLeftSystem = 91;
constexpr unsigned kNEKeyRightSystem = 92;
constexpr unsigned kNEKeyMenu = 93;
constexpr unsigned kNEKeySleep = 95;

// Keypad.
constexpr unsigned kNEKeyKeypad0 = 96;
// The keypad digits are an unbroken run, so digit n is 96 + n; keypad 7 is 103.
constexpr unsigned kNEKeyKeypad1 = 97;
constexpr unsigned kNEKeyKeypad2 = 98;
constexpr unsigned kNEKeyKeypad3 = 99;
constexpr unsigned kNEKeyKeypad4 = 100;
constexpr unsigned kNEKeyKeypad5 = 101;
constexpr unsigned kNEKeyKeypad6 = 102;
constexpr unsigned kNEKeyKeypad7 = 103;
constexpr unsigned kNEKeyKeypad8 = 104;
constexpr unsigned kNEKeyKeypad9 = 105;
constexpr unsigned kNEKeyKeypadMultiply = 106;
constexpr unsigned kNEKeyKeypadPlus = 107;
// Code 108 is the Windows separator key and has no name here, so the operator keys are not an
// unbroken run.
constexpr unsigned kNEKeyKeypadMinus = 109;
constexpr unsigned kNEKeyKeypadDecimal = 110;
constexpr unsigned kNEKeyKeypadDivide = 111;

// Function keys.
constexpr unsigned kNEKeyF1 = 112;
// The function keys are an unbroken run, so key n is 111 + n: F12 is 123 and F24 is 135.
constexpr unsigned kNEKeyF2 = 113;
constexpr unsigned kNEKeyF3 = 114;
constexpr unsigned kNEKeyF4 = 115;
constexpr unsigned kNEKeyF5 = 116;
constexpr unsigned kNEKeyF6 = 117;
constexpr unsigned kNEKeyF7 = 118;
constexpr unsigned kNEKeyF8 = 119;
constexpr unsigned kNEKeyF9 = 120;
constexpr unsigned kNEKeyF10 = 121;
constexpr unsigned kNEKeyF11 = 122;
constexpr unsigned kNEKeyF12 = 123;
constexpr unsigned kNEKeyF13 = 124;
constexpr unsigned kNEKeyF14 = 125;
constexpr unsigned kNEKeyF15 = 126;
constexpr unsigned kNEKeyF16 = 127;
constexpr unsigned kNEKeyF17 = 128;
constexpr unsigned kNEKeyF18 = 129;
constexpr unsigned kNEKeyF19 = 130;
constexpr unsigned kNEKeyF20 = 131;
constexpr unsigned kNEKeyF21 = 132;
constexpr unsigned kNEKeyF22 = 133;
constexpr unsigned kNEKeyF23 = 134;
constexpr unsigned kNEKeyF24 = 135;

// Lock keys and the left and right modifiers.
constexpr unsigned kNEKeyNumLock = 144;
// For lock keys the down bit says that the key is being held, not that the lock is switched on.
constexpr unsigned kNEKeyScrollLock = 145;
constexpr unsigned kNEKeyLeftShift = 160;
constexpr unsigned kNEKeyRightShift = 161;
constexpr unsigned kNEKeyLeftControl = 162;
constexpr unsigned kNEKeyRightControl = 163;
constexpr unsigned kNEKeyLeftAlt = 164;
// On layouts where this key acts as AltGr, Windows also reports Left Control as down, so a test
// for Control can succeed while only this key is held.
constexpr unsigned kNEKeyRightAlt = 165;

// Browser, volume and media keys.
constexpr unsigned kNEKeyBrowserBack = 166;
constexpr unsigned kNEKeyBrowserForward = 167;
constexpr unsigned kNEKeyBrowserRefresh = 168;
constexpr unsigned kNEKeyBrowserStop = 169;
constexpr unsigned kNEKeyBrowserSearch = 170;
constexpr unsigned kNEKeyBrowserFavorites = 171;
constexpr unsigned kNEKeyBrowserHome = 172;
constexpr unsigned kNEKeyVolumeMute = 173;
constexpr unsigned kNEKeyVolumeDown = 174;
constexpr unsigned kNEKeyVolumeUp = 175;
constexpr unsigned kNEKeyMediaNext = 176;
constexpr unsigned kNEKeyMediaPrevious = 177;
constexpr unsigned kNEKeyMediaStop = 178;
constexpr unsigned kNEKeyMediaPlay = 179;
constexpr unsigned kNEKeyLaunchMail = 180;
constexpr unsigned kNEKeyLaunchMedia = 181;

// Punctuation.
constexpr unsigned kNEKeySemicolon = 186;
// Punctuation codes are not character codes: '=' is 61 in ASCII while this key is 187, so NEKeyOf
// cannot be used for them.
constexpr unsigned kNEKeyEquals = 187;
constexpr unsigned kNEKeyComma = 188;
constexpr unsigned kNEKeyMinus = 189;
constexpr unsigned kNEKeyPeriod = 190;
constexpr unsigned kNEKeySlash = 191;
constexpr unsigned kNEKeyGrave = 192;
// The codes jump from 192 to 219, so the punctuation keys cannot be looped over as one range.
constexpr unsigned kNEKeyLeftBracket = 219;
constexpr unsigned kNEKeyBackslash = 220;
constexpr unsigned kNEKeyRightBracket = 221;
constexpr unsigned kNEKeyApostrophe = 222;
constexpr unsigned kNEKeyNonUsBackslash = 226; // the extra key beside Left Shift on ISO keyboards

// The key code of a letter 'A'..'Z' or a digit '0'..'9'.
constexpr unsigned NEKeyOf(char letterOrDigit)
{
    // The cast through unsigned char keeps a negative char from turning into a huge index. The
    // argument is not checked or folded to upper case: 'A' gives 65 as intended, but 'a' gives 97,
    // the code of keypad 1.
    return static_cast<unsigned char>(letterOrDigit);
}
