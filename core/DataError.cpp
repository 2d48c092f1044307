/*
 * Turns text from data files into checked numbers and reports what is wrong with it, either as
 * returned text, as a warning, or as a fatal error that ends the process. DataInt and DataFloat
 * fetch a parameter from a node and hand it to DataTextToInt and DataTextToFloat, which convert it
 * and check its range. Their failures end in FatalDataError, so callers receive only accepted
 * values. The one shared state is the optional fatal handler.
 */
#include "core/DataError.h"

#include "core/ArcNode.h"
#include "core/GameLog.h"

#include <cstdio>
#include <cstdlib>

namespace
{

// The one-line report of a data problem, headed by what kind of problem it is.
std::string DescribeDataProblem(const std::string& heading, const std::string& file,
                                const std::string& element, const std::string& parameter,
                                const std::string& reason)
{
    // Empty names leave out their part, so a full report reads: Fatal data error in "a.xml",
    // element "ship", parameter "speed": missing parameter.
    std::string message = heading + " in \"" + file + "\"";
    if (!element.empty())
    {
        message += ", element \"" + element + "\"";
    }
    if (!parameter.empty())
    {
        message += ", parameter \"" + parameter + "\"";
    }
    return message + ": " + reason;
}

// A range end as text: integers exactly, numbers in the shortest form that shows them.
std::string RangeEnd(int value)
{
    return std::to_string(value);
}

std::string RangeEnd(float value)
{
    char buffer[32];
    // %g keeps six significant digits and drops trailing zeros, so 0.5 prints as 0.5 and 100 as
    // 100; the longest result fits the buffer easily.
    std::snprintf(buffer, sizeof(buffer), "%g", static_cast<double>(value));
    return buffer;
}

// What is wrong with a converted number: its error text, or the range it lies outside;
// empty text when nothing is.
template <typename T>
std::string NumberProblem(const ArcNumber<T>& number, const DataRange<T>& range,
                          const std::string& text)
{
    const std::string value = " (value \"" + text + "\")";
    // Conversion errors come first, because the range check means something only for a number that
    // was read.
    if (!number.Ok())
    {
        return number.error + value;
    }
    // Both ends are allowed: in a range of 1 to 10, 10 passes and 11 gives: outside the range 1 to
    // 10 it can take (value "11").
    if (number.value < range.least || number.value > range.most)
    {
        return "outside the range " + RangeEnd(range.least) + " to " + RangeEnd(range.most) +
               " it can take" + value;
    }
    return std::string();
}

// The value of a converted number, or a fatal data error saying what is wrong with it.
template <typename T>
T ValueOrFatal(const ArcNumber<T>& number, const DataRange<T>& range, const std::string& text,
               const std::string& file, const std::string& element, const std::string& parameter)
{
    const std::string problem = NumberProblem(number, range, text);
    if (!problem.empty())
    {
        // This call does not return, so the value below is handed out only when no problem was
        // found.
        FatalDataError(file, element, parameter, problem);
    }
    return number.value;
}

// The parameter's text; a missing parameter is fatal.
std::string RequiredParameter(const ArcNode& node, const std::string& parameter,
                              const std::string& file)
{
    const auto found = node.parameters.find(parameter);
    if (found == node.parameters.end())
    {
        FatalDataError(file, node.name, parameter, "missing parameter");
    }
    return std::string(found->second);
}

// Null means no handler, and FatalDataError goes straight to its own report.
FatalDataHandler gFatalDataHandler = nullptr;

} // namespace

// Replaces the handler set before; null removes it.
void SetFatalDataHandler(FatalDataHandler handler)
{
    gFatalDataHandler = handler;
}

// Reports the problem and ends the process; control never returns to the caller. The handler, if
// set, gets the message first, and if it returns, the logging and the exit still follow.
void FatalDataError(const std::string& file, const std::string& element,
                    const std::string& parameter, const std::string& reason)
{
    const std::string message =
        DescribeDataProblem("Fatal data error", file, element, parameter, reason);
    if (gFatalDataHandler != nullptr)
    {
        gFatalDataHandler(message);
    }
    GameLogError(message);
    // _Exit flushes no buffers, so the log and both standard streams are flushed by hand before
    // it.
    GameFlushLog();
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
    // The game may be in the middle of a frame: skip the static destructors of scenes.
    std::_Exit(kFatalDataExitCode);
}

// Loads the file into root, or ends the process when the load report holds a failure text.
void LoadRequiredDataFile(ArcNode& root, bool relative, const std::string& path,
                          std::size_t largest)
{
    ArcNode::LoadReport report;
    root.LoadFromFile(relative, path, &report, largest);
    const std::string failure = report.Failure();
    if (!failure.empty())
    {
        FatalDataError(path, "", "", failure);
    }
}

// Uses the wording of the fatal report without a parameter, then lets the game carry on.
void DataWarning(const std::string& file, const std::string& element, const std::string& reason)
{
    const std::string message = DescribeDataProblem("Data warning", file, element, "", reason);
    GameLogWarning(message);
    std::fprintf(stderr, "%s\n", message.c_str());
}

// Returns the problem as text, empty when the number is fine, so the caller decides what follows;
// DataTextToInt makes the same checks fatal.
std::string DataIntProblem(const std::string& text, const IntRange& range)
{
    return NumberProblem(ArcNode::ArcToInt(text), range, text);
}

std::string DataFloatProblem(const std::string& text, const FloatRange& range)
{
    return NumberProblem(ArcNode::ArcToFloat(text), range, text);
}

int DataTextToInt(const std::string& text, const std::string& file, const std::string& element,
                  const std::string& parameter, const IntRange& range)
{
    return ValueOrFatal(ArcNode::ArcToInt(text), range, text, file, element, parameter);
}

float DataTextToFloat(const std::string& text, const std::string& file, const std::string& element,
                      const std::string& parameter, const FloatRange& range)
{
    return ValueOrFatal(ArcNode::ArcToFloat(text), range, text, file, element, parameter);
}

// A missing parameter, unreadable text and a value outside the range are all fatal, reported under
// the node's name.
int DataInt(const ArcNode& node, const std::string& parameter, const std::string& file,
            const IntRange& range)
{
    return DataTextToInt(RequiredParameter(node, parameter, file), file, node.name, parameter,
                         range);
}

float DataFloat(const ArcNode& node, const std::string& parameter, const std::string& file,
                const FloatRange& range)
{
    return DataTextToFloat(RequiredParameter(node, parameter, file), file, node.name, parameter,
                           range);
}
