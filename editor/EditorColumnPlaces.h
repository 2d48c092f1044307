#pragma once

// Where the editor's left column stands, in view pixels: its width, the height of its
// buttons, and the tops of its rows NEW, the load name, LOAD, the save name and SAVE. The
// editor builds the column from these, and the tests that use the editor through the
// screen find its rows by them.
inline constexpr float kEditorColumnWidth = 96.0f;
inline constexpr float kEditorButtonHeight = 32.0f;
inline constexpr float kEditorNewY = 0.0f;
inline constexpr float kEditorLoadNameY = 32.0f;
inline constexpr float kEditorLoadY = 64.0f;
inline constexpr float kEditorSaveNameY = 96.0f;
inline constexpr float kEditorSaveY = 128.0f;
