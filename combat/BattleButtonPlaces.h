#pragma once

// Where the battle's buttons and its message line stand, in view pixels. The battle screens
// build them from these places, and the tests that fight through the screen find them by
// them.

// The command panel: Attack, Defend, Skill and Flee in a column of rows, which the target
// buttons take over in the same order, and Back below them.
inline constexpr float kCommandX = 544.0f;
inline constexpr float kCommandWidth = 192.0f;
inline constexpr float kCommandHeight = 32.0f;
inline constexpr float kCommandRowY[] = {448.0f, 496.0f, 544.0f, 592.0f};
inline constexpr float kCommandBackY = 640.0f;

// The top of the turn message line, which stands centred across the view.
inline constexpr float kBattleMessageY = 384.0f;

// The victory screen's Continue.
inline constexpr float kContinueX = 480.0f;
inline constexpr float kContinueY = 576.0f;
inline constexpr float kContinueWidth = 320.0f;
inline constexpr float kContinueHeight = 64.0f;
