// Fatal data errors: a malformed or missing number stops the game with one message that
// names the file, the element and the parameter, in the log and on standard error.
#include "core/DataError.h"
#include "core/ArcNode.h"
#include "tests/support/GameAppTest.h"

namespace
{

// Holds an element whose parameters cover the ways a number can be good or bad. Names left out on
// purpose, such as "level" and "defence", serve the tests for defaults and missing values.
class DataErrorTest : public GameAppTest
{
protected:
    void SetUp() override
    {
        GameAppTest::SetUp();
        enemy.name = "Enemy";
        enemy.SetParameter("hp", "12x");
        enemy.SetParameter("speed", "fast");
        enemy.SetParameter("attack", "7");
        enemy.SetParameter("scale", "1.5");
        // 1e40 is well formed but beyond the largest float, about 3.4e38, so it fails by range and
        // not by syntax.
        enemy.SetParameter("huge", "1e40");
    }

    ArcNode enemy;
};

using DataErrorDeathTest = DataErrorTest;

TEST_F(DataErrorTest, WellFormedNumbersAreRead)
{
    EXPECT_EQ(DataInt(enemy, "attack", "Combat1.arc"), 7);
    // "12x" gives 12: conversion stops at the first character that is not a digit, and the rest is
    // ignored. "fast" has no leading digits and is fatal.
    EXPECT_EQ(DataInt(enemy, "hp", "Combat1.arc"), 12);
    EXPECT_FLOAT_EQ(DataFloat(enemy, "scale", "Combat1.arc"), 1.5f);
    // The element has no "level", so the default is used. It is passed as text and goes through
    // the same conversion as a stored value.
    EXPECT_EQ(DataInt(enemy, "level", "Combat1.arc", "3"), 3);
    EXPECT_FLOAT_EQ(DataFloat(enemy, "level", "Combat1.arc", "0.25"), 0.25f);
    EXPECT_EQ(DataTextToInt("-4", "GlobalData.arc", "ShipSpeed", "value"), -4);
}

TEST_F(DataErrorDeathTest, MalformedNumberStopsNamingFileElementAndParameter)
{
    // The stop happens in a child process. The pattern is anchored at both ends, so standard error
    // may hold nothing besides this one message.
    EXPECT_EXIT(DataFloat(enemy, "speed", "assets/data/Combat1.arc"),
                testing::ExitedWithCode(kFatalDataExitCode),
                "^Fatal data error in \"assets/data/Combat1.arc\", element \"Enemy\", "
                "parameter \"speed\": invalid stof argument \\(value \"fast\"\\)\n$");
    // The same line went to the log before the game stopped.
    EXPECT_EQ(LogFile(),
              "ERROR: Fatal data error in \"assets/data/Combat1.arc\", element "
              "\"Enemy\", parameter \"speed\": invalid stof argument (value \"fast\")\n");
}

TEST_F(DataErrorDeathTest, MissingNumberStops)
{
    EXPECT_EXIT(DataInt(enemy, "defence", "Combat1.arc"),
                testing::ExitedWithCode(kFatalDataExitCode),
                "element \"Enemy\", parameter \"defence\": missing parameter");
}

TEST_F(DataErrorDeathTest, OutOfRangeAndMalformedDefaultStop)
{
    EXPECT_EXIT(DataFloat(enemy, "huge", "Combat1.arc"),
                testing::ExitedWithCode(kFatalDataExitCode),
                "parameter \"huge\": stof argument out of range");
    // A default gets no special treatment: "none" is converted because "level" is absent, and
    // stops the game like a bad stored value.
    EXPECT_EXIT(DataInt(enemy, "level", "Combat1.arc", "none"),
                testing::ExitedWithCode(kFatalDataExitCode),
                "parameter \"level\": invalid stoi argument");
}

TEST_F(DataErrorDeathTest, FileLevelErrorLeavesOutEmptyNames)
{
    // An empty element or parameter name drops its whole part of the message, including the comma
    // before it.
    EXPECT_EXIT(FatalDataError("assets/data/levels/overworld.arc", "", "", "missing level file"),
                testing::ExitedWithCode(kFatalDataExitCode),
                "^Fatal data error in \"assets/data/levels/overworld.arc\": missing level file\n$");
}

// A harness's handler receives the message in place of the stop; one that returns still
// stops the process.
TEST_F(DataErrorDeathTest, HandlerTakesTheMessageInPlaceOfTheStop)
{
    struct Stopped
    {
        std::string message;
    };
    // Throwing from the handler carries control out of DataInt before the process would stop. The
    // local type keeps the catch below from taking any other exception.
    SetFatalDataHandler([](const std::string& message) { throw Stopped{message}; });
    std::string caught;
    try
    {
        DataInt(enemy, "speed", "Combat1.arc");
    }
    catch (const Stopped& stopped)
    {
        caught = stopped.message;
    }
    // The text names stoi here and stof for DataFloat, so the message shows which conversion
    // failed.
    EXPECT_EQ(caught, "Fatal data error in \"Combat1.arc\", element \"Enemy\", parameter "
                      "\"speed\": invalid stoi argument (value \"fast\")");
    // This handler returns normally. DataInt has no valid number to give back, so the process must
    // still exit.
    SetFatalDataHandler([](const std::string&) {});
    EXPECT_EXIT(DataInt(enemy, "speed", "Combat1.arc"),
                ::testing::ExitedWithCode(kFatalDataExitCode), "invalid stoi argument");
    // The handler outlives the test, so it is removed here to give later tests in the same process
    // the normal stop.
    SetFatalDataHandler(nullptr);
}

} // namespace
