#pragma once

#include <string>

// The game's log (log.txt in the player's state folder), for code that needs only the log
// and not the whole application object. Every call does nothing before the application
// exists.

// True once the application exists, so that lines given to the log are kept.
bool GameLogOpen();
// Buffers an informational line (dropped while the application's logging is off).
void GameLog(std::string message);
// Buffers "WARNING: " + message (see GameApp::LogWarning).
void GameLogWarning(std::string message);
// Buffers "ERROR: " + message.
void GameLogError(std::string message);
// Appends the buffered lines to "log.txt" and empties the buffer.
void GameFlushLog();
