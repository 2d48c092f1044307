#pragma once

// Fatal data errors: what the game does when a data file it cannot run without is
// missing, or holds a number that is not a number.
//
// The game has no recovery path for broken data, and a malformed number must never
// quietly become 0. These functions stop the game with one clear message instead:
//
//     Fatal data error in "assets/data/Combat1.arc", element "Enemy", parameter "hp":
//     invalid stoi argument (value "12x")
//
// The message is written to "log.txt" (LogError, then FlushLog, when gGameApp is set)
// and to standard error, and the process ends at once with kFatalDataExitCode. Nothing
// is thrown and nothing after the call runs.
//
// Typical use in a loader:
//
//     const int hp = DataInt(*element, "hp", path);               // required number
//     const float speed = DataFloat(*element, "speed", path, "0"); // "0" when missing
//     if (!root.LoadFromFile(true, path) || root.children.empty())
//     {
//         FatalDataError(path, "", "", "missing, unreadable or empty level file");
//     }
//
// The conversions follow the rules of ArcNode::ArcToInt / ArcToFloat: leading white
// space and a sign are accepted and trailing text is ignored ("12px" reads as 12); a
// text that does not start with a number, or a number out of range, is fatal.

#include <string>

class ArcNode;

// The exit code of a process stopped by a fatal data error.
constexpr int kFatalDataExitCode = 1;

// What runs instead of ending the process, for a harness that must go on after a fatal
// data error (a fuzz target): it receives the message and must leave by throwing; should it
// return, the process ends as usual. None is set in the game.
using FatalDataHandler = void (*)(const std::string& message);
// Sets the handler (null for none).
void SetFatalDataHandler(FatalDataHandler handler);

// Stops the game: reports that file (and, when not empty, the element and the parameter
// in it) cannot be used because of reason, then ends the process. Use it directly for
// data problems other than numbers, e.g. a missing level file or a missing element.
[[noreturn]] void FatalDataError(const std::string& file, const std::string& element,
                                 const std::string& parameter, const std::string& reason);

// Reports a data problem the game can go on without (e.g. an element of a kind it does not
// know, which it skips): one line naming file and element, in the log and on standard
// error, so the skipped data never goes unnoticed.
void DataWarning(const std::string& file, const std::string& element, const std::string& reason);

// The integer in text, or a fatal data error naming file, element and parameter. For
// values that do not come straight from an element's parameter (e.g. a table entry).
int DataTextToInt(const std::string& text, const std::string& file, const std::string& element,
                  const std::string& parameter);
// The float in text, or a fatal data error naming file, element and parameter.
float DataTextToFloat(const std::string& text, const std::string& file, const std::string& element,
                      const std::string& parameter);

// The integer parameter of node read from file; a missing or malformed value is fatal.
int DataInt(const ArcNode& node, const std::string& parameter, const std::string& file);
// The integer parameter of node, reading defaultText when the parameter is missing; a
// malformed value (or a malformed default) is fatal.
int DataInt(const ArcNode& node, const std::string& parameter, const std::string& file,
            const std::string& defaultText);

// The float parameter of node read from file; a missing or malformed value is fatal.
float DataFloat(const ArcNode& node, const std::string& parameter, const std::string& file);
// The float parameter of node, reading defaultText when the parameter is missing; a
// malformed value (or a malformed default) is fatal.
float DataFloat(const ArcNode& node, const std::string& parameter, const std::string& file,
                const std::string& defaultText);
