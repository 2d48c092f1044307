// Fatal data errors: a malformed or missing number stops the game with one message that
// names the file, the element and the parameter, in the log and on standard error.
#include "core/DataError.h"
#include "core/ArcNode.h"
#include "tests/support/GameAppTest.h"

namespace
{

// Each test gets its own element with good and bad values, so a parameter changed in one test does
// not reach another.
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
        enemy.SetParameter("huge", "1e40");
    }

    ArcNode enemy;
};

using DataErrorDeathTest = DataErrorTest;

TEST_F(DataErrorTest, WellFormedNumbersInRangeAreRead)
{
    // The ranges are chosen so that the values sit on their edges: 7 is the top of 0 to 7 and 1.5
    // the bottom of 1.5 to 2. Both ends are inclusive.
    constexpr IntRange kAttack{0, 7};
    constexpr FloatRange kScale{1.5f, 2.0f};
    EXPECT_EQ(DataInt(enemy, "attack", "Combat1.arc"), 7);
    EXPECT_EQ(DataInt(enemy, "attack", "Combat1.arc", kAttack), 7);
    EXPECT_FLOAT_EQ(DataFloat(enemy, "scale", "Combat1.arc", kScale), 1.5f);
    EXPECT_EQ(DataTextToInt("-4", "GlobalData.arc", "ShipSpeed", "value"), -4);
    // A real number may have a leading space and an exponent: -2.5 times 100 gives -250.
    EXPECT_FLOAT_EQ(DataTextToFloat(" -2.5e2", "GlobalData.arc", "ShipSpeed", "value"), -250.0f);
}

TEST_F(DataErrorDeathTest, MalformedNumberStopsNamingFileElementAndParameter)
{
    // EXPECT_EXIT runs the call in a child process, so the exit does not end the test run. The
    // pattern is matched against the child's standard error; the anchors leave no room for other
    // output, and the literal parentheses need escaping.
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
    // SetUp gives the enemy no "defence". The pattern has no anchors, so matching part of the
    // message is enough.
    EXPECT_EXIT(DataInt(enemy, "defence", "Combat1.arc"),
                testing::ExitedWithCode(kFatalDataExitCode),
                "element \"Enemy\", parameter \"defence\": missing parameter");
}

// Each text is refused, as an integer or as a number, with the reason shown.
struct BadNumberCase
{
    const char* text;
    bool integer; // read as an integer field, else as a real one
    // Becomes part of a regular expression, so special characters such as parentheses would have
    // to be escaped.
    const char* reason;
};

// The fixture already derives from a test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second test base.
class DataErrorBadNumberTest : public DataErrorTest,
                               public testing::WithParamInterface<BadNumberCase>
{
};

TEST_P(DataErrorBadNumberTest, StopsWithTheReason)
{
    // Both ranges begin at zero, so a negative value that parses correctly is still refused for
    // its range.
    constexpr IntRange kCount{0, 1000};
    constexpr FloatRange kSize{0.0f, 4096.0f};
    const BadNumberCase& bad = GetParam();
    enemy.SetParameter("value", bad.text);
    const std::string expected = std::string("parameter \"value\": ") + bad.reason;
    if (bad.integer)
    {
        EXPECT_EXIT(DataInt(enemy, "value", "Combat1.arc", kCount),
                    testing::ExitedWithCode(kFatalDataExitCode), expected);
    }
    else
    {
        EXPECT_EXIT(DataFloat(enemy, "value", "Combat1.arc", kSize),
                    testing::ExitedWithCode(kFatalDataExitCode), expected);
    }
}

// Three kinds of refusal are told apart. Text must be a number of the right kind to its last
// character, so "12x" fails, and so does "1e9" as an integer. It must fit the type: 99999999999
// overflows an int, but as a float it is readable and fails only against 4096, while 1e40 is too
// large even for a float. Last comes the range, with -1 and 1001 just outside 0 to 1000. "inf",
// "nan" and "0x10" are refused although std::stof would accept them.
INSTANTIATE_TEST_SUITE_P(
    Values, DataErrorBadNumberTest,
    testing::Values(BadNumberCase{"1e9", true, "invalid stoi argument"},
                    BadNumberCase{"-0.5", true, "invalid stoi argument"},
                    BadNumberCase{"12x", true, "invalid stoi argument"},
                    BadNumberCase{"", true, "invalid stoi argument"},
                    BadNumberCase{"99999999999", true, "stoi argument out of range"},
                    BadNumberCase{"-1", true, "outside the range 0 to 1000 it can take"},
                    BadNumberCase{"1001", true, "outside the range 0 to 1000 it can take"},
                    BadNumberCase{"inf", false, "invalid stof argument"},
                    BadNumberCase{"nan", false, "invalid stof argument"},
                    BadNumberCase{"0x10", false, "invalid stof argument"},
                    BadNumberCase{"1.5.2", false, "invalid stof argument"},
                    BadNumberCase{"2e", false, "invalid stof argument"},
                    BadNumberCase{"1e40", false, "stof argument out of range"},
                    BadNumberCase{"99999999999", false, "outside the range 0 to 4096 it can take"},
                    BadNumberCase{"-0.5", false, "outside the range 0 to 4096 it can take"}));

TEST_F(DataErrorDeathTest, FileLevelErrorLeavesOutEmptyNames)
{
    // With both names empty the message goes straight from the file to the colon, without empty
    // quotes.
    EXPECT_EXIT(FatalDataError("assets/data/levels/overworld.arc", "", "", "missing level file"),
                testing::ExitedWithCode(kFatalDataExitCode),
                "^Fatal data error in \"assets/data/levels/overworld.arc\": missing level file\n$");
}

TEST_F(DataErrorTest, WarningIsOneLineInTheLogAndOnStandardError)
{
    // A warning returns to its caller, so no child process is needed, but the capture must begin
    // before the call.
    testing::internal::CaptureStderr();
    DataWarning("assets/data/levels/overworld.arc", "Boundry #2", "unknown kind, skipped");
    const std::string line =
        "Data warning in \"assets/data/levels/overworld.arc\", element \"Boundry #2\": "
        "unknown kind, skipped";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line + "\n");
    // The log adds a "WARNING: " prefix that standard error does not get, and the buffer holds
    // nothing else.
    EXPECT_EQ(app->logBuffer, "WARNING: " + line + "\n");
}

// A harness's handler receives the message in place of the stop; one that returns still
// stops the process.
TEST_F(DataErrorDeathTest, HandlerTakesTheMessageInPlaceOfTheStop)
{
    // A type of the test's own, so the catch below takes only what this handler throws.
    struct Stopped
    {
        std::string message;
    };
    // Throwing carries control out of DataInt and back to the test, so the process goes on.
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
    // The handler gets the bare message, without the log's prefix or a newline. Had nothing been
    // thrown, the text would still be empty and the comparison would fail. The reason names stoi
    // because "fast" is read as an integer here.
    EXPECT_EQ(caught, "Fatal data error in \"Combat1.arc\", element \"Enemy\", parameter "
                      "\"speed\": invalid stoi argument (value \"fast\")");
    // This handler returns normally, so the stop that follows has to be watched in a child
    // process.
    SetFatalDataHandler([](const std::string&) {});
    EXPECT_EXIT(DataInt(enemy, "speed", "Combat1.arc"),
                ::testing::ExitedWithCode(kFatalDataExitCode), "invalid stoi argument");
    // The handler outlasts the test, so it is taken out before other tests run.
    SetFatalDataHandler(nullptr);
}

} // namespace
