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
//     constexpr IntRange kHealth{1, 1000000};
//     const int hp = DataInt(*element, "hp", path, kHealth);  // required, 1 to 1000000
//     const float scale = DataFloat(*element, "scale", path); // required, any finite number
//
// The conversions follow the rules of ArcNode::ArcToInt / ArcToFloat: an integer is an
// optional sign and digits, a number a decimal or exponent form, leading white space
// allowed and nothing after it ("12px", "1e9" as an integer, "inf" and "nan" are fatal),
// and a value outside the range the field can mean is fatal too.

#include <cfloat>
#include <climits>
#include <cstddef>
#include <string>

class ArcNode;

// The values a number of a data file can mean, both ends included.
template <typename T> struct DataRange
{
    T least;
    T most;
};
using IntRange = DataRange<int>;
using FloatRange = DataRange<float>;
// Any integer; any finite number.
inline constexpr IntRange kAnyInt{INT_MIN, INT_MAX};
inline constexpr FloatRange kAnyFloat{-FLT_MAX, FLT_MAX};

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

// Reads a data file the game cannot do without into root (relative to the game directory
// when relative). A file that is missing, unreadable, empty, corrupt, cut short, without an
// element or larger than largest bytes (then it is not parsed) is a fatal data error naming
// the file and what is wrong with it.
void LoadRequiredDataFile(ArcNode& root, bool relative, const std::string& path,
                          std::size_t largest);

// Reports a data problem the game can go on without (e.g. an element it skips): one line
// naming file and element, in the log and on standard error, so that skipped data never
// goes unnoticed.
void DataWarning(const std::string& file, const std::string& element, const std::string& reason);

// What makes text no integer in range, as the fatal data error says it ("invalid stoi
// argument (value \"abc\")", "outside the range 0 to 100 it can take (value \"-1\")"), or
// empty text: for readers that report a bad value and go on (the level editor).
std::string DataIntProblem(const std::string& text, const IntRange& range);
// What makes text no number in range, or empty text.
std::string DataFloatProblem(const std::string& text, const FloatRange& range);

// The integer in text, or a fatal data error naming file, element and parameter when it is
// malformed or outside range. For values that do not come straight from an element's
// parameter (e.g. a table entry).
int DataTextToInt(const std::string& text, const std::string& file, const std::string& element,
                  const std::string& parameter, const IntRange& range = kAnyInt);
// The number in text, or a fatal data error naming file, element and parameter.
float DataTextToFloat(const std::string& text, const std::string& file, const std::string& element,
                      const std::string& parameter, const FloatRange& range = kAnyFloat);

// The integer parameter of node read from file; a missing, malformed or out-of-range value
// is fatal.
int DataInt(const ArcNode& node, const std::string& parameter, const std::string& file,
            const IntRange& range = kAnyInt);
// The number parameter of node read from file; a missing, malformed or out-of-range value
// is fatal.
float DataFloat(const ArcNode& node, const std::string& parameter, const std::string& file,
                const FloatRange& range = kAnyFloat);
