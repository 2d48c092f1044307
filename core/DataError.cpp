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

// The value of a converted number, or a fatal data error with its error text.
template <typename T>
T ValueOrFatal(const ArcNumber<T>& number, const std::string& text, const std::string& file,
               const std::string& element, const std::string& parameter)
{
    if (!number.Ok())
    {
        FatalDataError(file, element, parameter,
                       std::string(number.error) + " (value \"" + text + "\")");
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

FatalDataHandler gFatalDataHandler = nullptr;

} // namespace

void SetFatalDataHandler(FatalDataHandler handler)
{
    gFatalDataHandler = handler;
}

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
    GameFlushLog();
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
    // The game may be in the middle of a frame: skip the static destructors of scenes.
    std::_Exit(kFatalDataExitCode);
}

void DataWarning(const std::string& file, const std::string& element, const std::string& reason)
{
    const std::string message = DescribeDataProblem("Data warning", file, element, "", reason);
    GameLogWarning(message);
    std::fprintf(stderr, "%s\n", message.c_str());
}

int DataTextToInt(const std::string& text, const std::string& file, const std::string& element,
                  const std::string& parameter)
{
    return ValueOrFatal(ArcNode::ArcToInt(text), text, file, element, parameter);
}

float DataTextToFloat(const std::string& text, const std::string& file, const std::string& element,
                      const std::string& parameter)
{
    return ValueOrFatal(ArcNode::ArcToFloat(text), text, file, element, parameter);
}

int DataInt(const ArcNode& node, const std::string& parameter, const std::string& file)
{
    return DataTextToInt(RequiredParameter(node, parameter, file), file, node.name, parameter);
}

int DataInt(const ArcNode& node, const std::string& parameter, const std::string& file,
            const std::string& defaultText)
{
    return DataTextToInt(node.GetParameter(parameter, defaultText), file, node.name, parameter);
}

float DataFloat(const ArcNode& node, const std::string& parameter, const std::string& file)
{
    return DataTextToFloat(RequiredParameter(node, parameter, file), file, node.name, parameter);
}

float DataFloat(const ArcNode& node, const std::string& parameter, const std::string& file,
                const std::string& defaultText)
{
    return DataTextToFloat(node.GetParameter(parameter, defaultText), file, node.name, parameter);
}
