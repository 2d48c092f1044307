#pragma once

// The debug keys' switches (Left Ctrl+F2 and Left Ctrl+F3), for the rules that heed them
// without needing the whole application object. Both are off before the application exists.

// The player's side takes no damage.
bool DebugInvulnerable();
// Player-side attacks deal five times their attack power.
bool DebugHeavyHits();
