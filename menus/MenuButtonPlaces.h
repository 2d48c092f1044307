#pragma once

// Where the menus' buttons stand, in view pixels. The menus build their buttons from these
// places, and the tests that play the menus through the screen find the buttons by them.

// A column of menu buttons of one size: its left edge and the buttons' size.
struct MenuColumn
{
    float x;
    float width;
    float height;
};

// The main menu's column and the tops of its rows: Play, Options, How To Play, Credits and
// Quit on the main page; the other pages put their buttons on the same rows.
inline constexpr MenuColumn kMainMenuColumn = {512.0f, 256.0f, 64.0f};
inline constexpr float kMainMenuRowY[] = {312.0f, 392.0f, 472.0f, 552.0f, 632.0f};
// The quit page's Back, below its Quit on the third row.
inline constexpr float kMainMenuCancelQuitY = 568.0f;

// A row of the options pages' volumes: a "-" button at lowerX and a "+" button at raiseX,
// both buttonWidth wide and height high, the volume's name and value between them.
struct MenuVolumeRow
{
    float lowerX;
    float raiseX;
    float buttonWidth;
    float height;
};
inline constexpr MenuVolumeRow kVolumeRow = {432.0f, 792.0f, 56.0f, 40.0f};

// The main menu's options page: the music and effect volumes below Windowed, and Back
// below them.
inline constexpr float kMainMenuVolumeRowY[] = {552.0f, 600.0f};
inline constexpr float kMainMenuOptionsBackY = 648.0f;

// The options pages' Controls button, which opens the Controls page: on the main menu in
// the first row; on the pause menu right below the title's rule, above Back.
inline constexpr float kMainMenuControlsY = kMainMenuRowY[0];
inline constexpr float kPauseMenuControlsY = 306.0f;

// The pause menu's column and the tops of its rows, 96 pixels apart.
inline constexpr MenuColumn kPauseMenuColumn = {512.0f, 256.0f, 64.0f};
inline constexpr float kPauseMenuRowY[] = {360.0f, 456.0f, 552.0f, 648.0f};
// Its options page: the music and effect volumes below Windowed, down to the foot of the
// view, so Controls and Back share the room between the title's rule and Mute Sound.
inline constexpr float kPauseMenuVolumeRowY[] = {624.0f, 672.0f};
inline constexpr float kPauseMenuOptionsBackY = 380.0f;

// The game-over screen's column: Restart Game above Quit To Menu.
inline constexpr MenuColumn kGameOverColumn = {480.0f, 320.0f, 64.0f};
inline constexpr float kRestartGameY = 480.0f;
inline constexpr float kQuitToMenuY = 608.0f;
