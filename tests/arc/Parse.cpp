// The .arc reader: accepted forms, the leniencies files rely on, every error, and how it
// tells content that was cut short.
#include "core/ArcNode.h"
#include "tests/arc/ArcTestBytes.h"

#include <gtest/gtest.h>

namespace
{

using namespace arcbytes;

// The tree is expected for failing cases as well, because what was read before the error stays in
// the root.
struct ParseCase
{
    const char* name;
    // Holds zero bytes in some cases, so it has to be a std::string with its own length.
    std::string plain;
    bool ok;
    std::string tree;    // Describe of the root afterwards
    std::string message; // error message when not ok
    // Counted in bytes from the start of the content to the first byte of the offending keyword or
    // text. Keywords are five bytes long: a second open after an open and "A" is at 5 + 1 = 6.
    std::size_t offset;  // error offset when not ok
};

class ArcParseTest : public testing::TestWithParam<ParseCase>
{
protected:
    // Runs after failed cases too, where a partly built tree is left in the root.
    void TearDown() override { root.DeleteChildren(); }
    ArcNode root;
};

// A successful parse must leave the message empty, so the message is compared in both outcomes.
// The offset has a meaning only after a failure.
TEST_P(ArcParseTest, BuildsTheTreeOrStopsWithTheMessage)
{
    ArcNode::ParseError error;
    EXPECT_EQ(root.Parse(GetParam().plain, &error), GetParam().ok);
    EXPECT_EQ(Describe(root), GetParam().tree);
    EXPECT_EQ(error.message, GetParam().message);
    if (!GetParam().ok)
    {
        EXPECT_EQ(error.offset, GetParam().offset);
    }
}

// Expected when an open keyword arrives while the header of the current element is still
// unfinished. These messages are compared whole, so their exact spelling is part of the test.
const char* const kNestedOpen =
    "Corrupt Data! We've opened a new element without closing the previous one!";
// Expected for a header end at the very start, and equally for a second one after the header has
// already ended.
const char* const kHeaderEndWithoutOpen =
    "Corrupt Data! We have closed an element without having opened one!";
// Expected when a name keyword follows a finished header.
const char* const kParameterOutside =
    "Corrupt Data! We've defined a parameter without having opened an element!";
// Expected when a value keyword arrives inside a header while no parameter name has been
// collected.
const char* const kValueWithoutName =
    "Corrupt Data! We have defined a parameter value for an unedefined parameter!";
// Takes precedence over the missing name: content that starts with a value keyword has neither a
// header nor a name, and this is the message it gets.
const char* const kValueOutside =
    "Corrupt Data! We have defined a parameter value without having opened an element!";
// Covers both a run of keyword bytes that forms no keyword and ordinary text where a keyword has
// to stand.
const char* const kUnrecognized = "Corrupt Data! Unrecognized keyword!";

// A keyword takes effect only once something follows it, so a parameter end as the last thing in
// the content stores nothing, while the same parameter before a header end is stored. Texts build
// up until a parameter end clears them: the names "k" and "2" join to k2 and the values "x" and
// "y" to xy. A header end does not clear them, so a name begun in A is completed in B. A close at
// the top level changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Accepted, ArcParseTest,
    testing::Values(
        ParseCase{"MinimalElement", kOpen + "A" + kHeaderEnd + kClose, true, "[A]", "", 0},
        ParseCase{"EmptyContent", "", true, "", "", 0},
        ParseCase{"ParameterGivenTwiceKeepsTheSecond",
                  kOpen + "A" + Param("k", "1") + Param("k", "2") + kHeaderEnd + kClose + kClose,
                  true, "[A{k=2}]", "", 0},
        ParseCase{"ParameterGivenTwiceAmongOthersKeepsTheSecond",
                  kOpen + "A" + Param("k", "1") + Param("b", "x") + Param("k", "2") + kHeaderEnd +
                      kClose,
                  true, "[A{b=x,k=2}]", "", 0},
        ParseCase{"ParametersOutOfOrderAreSortedByName",
                  kOpen + "A" + Param("z", "1") + Param("B", "2") + Param("a", "3") + kHeaderEnd +
                      kClose,
                  true, "[A{B=2,a=3,z=1}]", "", 0},
        ParseCase{"RepeatedNameAndValueKeywordsContinueTheTexts",
                  kOpen + "A" + Param("k", "1") + kName + "k" + kName + "2" + kValue + "x" +
                      kValue + "y" + kEnd + Param("k", "3") + kHeaderEnd + kClose,
                  true, "[A{k=3,k2=xy}]", "", 0},
        ParseCase{"UnfinishedTextsCarryOverToTheNextElement",
                  kOpen + "A" + kName + "k" + kHeaderEnd + kOpen + "B" + kName + "2" + kValue +
                      "v" + kEnd + kHeaderEnd + kClose + kClose,
                  true, "[A[B{k2=v}]]", "", 0},
        ParseCase{"SpacesLineBreaksAndZeroBytesAreStored",
                  kOpen + " a b\n" + Param("x y\r\n", std::string(" \0v\n", 4)) + kHeaderEnd +
                      kClose + kClose,
                  true, "[ a b\n{x y\r\n= " + std::string(1, '\0') + "v\n}]", "", 0},
        ParseCase{"EmptyNameAndValue", kOpen + kName + "k" + kValue + kEnd + kHeaderEnd + kClose,
                  true, "[{k=}]", "", 0},
        ParseCase{"NestingAndOrder",
                  kOpen + "A" + kHeaderEnd + kOpen + "B" + kHeaderEnd + kClose + kOpen + "C" +
                      kHeaderEnd + kClose + kClose + kOpen + "D" + kHeaderEnd + kClose,
                  true, "[A[B,C],D]", "", 0},
        ParseCase{"CloseWithoutOpenIsAccepted", kClose + kOpen + "A" + kHeaderEnd + kClose, true,
                  "[A]", "", 0},
        ParseCase{"FinalCloseIsNeverNeeded",
                  kOpen + "A" + kHeaderEnd + kOpen + "B" + Param("k", "v") + kHeaderEnd, true,
                  "[A[B{k=v}]]", "", 0},
        ParseCase{"ParameterEndingTheFileIsNotStored", kOpen + "A" + Param("k", "v"), true, "[A]",
                  "", 0},
        ParseCase{"ParameterBeforeTheFinalKeywordIsStored",
                  kOpen + "A" + Param("k", "v") + kHeaderEnd, true, "[A{k=v}]", "", 0}),
    [](const auto& info) { return info.param.name; });

// Each faulty keyword is followed by more bytes, since a keyword ending the content is not acted
// on and would raise no error. The offset 40 is 5 + 1 for the open and "A", plus two parameters of
// 17 bytes: three keywords and two letters each. One case is accepted: the close after B's
// parameter end makes that end take effect, so k=v is kept although the header never ended.
INSTANTIATE_TEST_SUITE_P(
    Rejected, ArcParseTest,
    testing::Values(
        ParseCase{"OpenInsideAHeader", kOpen + "A" + kOpen + "B", false, "[A]", kNestedOpen, 6},
        ParseCase{"ParametersBeforeAnErrorInTheHeaderStay",
                  kOpen + "A" + Param("k", "v") + Param("j", "w") + kOpen + "B", false,
                  "[A{j=w,k=v}]", kNestedOpen, 40},
        ParseCase{"ParametersOfAnUnclosedHeaderAtTheEndStay",
                  kOpen + "A" + kHeaderEnd + kOpen + "B" + Param("k", "v") + kClose, true,
                  "[A[B{k=v}]]", "", 0},
        ParseCase{"HeaderEndWithoutOpen", kHeaderEnd + kClose, false, "", kHeaderEndWithoutOpen, 0},
        ParseCase{"HeaderEndAfterTheHeaderEnded", kOpen + "A" + kHeaderEnd + kHeaderEnd + kClose,
                  false, "[A]", kHeaderEndWithoutOpen, 11},
        ParseCase{"ParameterOutsideAHeader", kOpen + "A" + kHeaderEnd + Param("k", "v"), false,
                  "[A]", kParameterOutside, 11},
        ParseCase{"ValueForAnEmptyParameterName", kOpen + "A" + kName + kValue + "v" + kEnd, false,
                  "[A]", kValueWithoutName, 11},
        ParseCase{"ValueOutsideAHeader", kValue + "v" + kEnd, false, "", kValueOutside, 0},
        ParseCase{"FiveKeywordBytesThatAreNoKeyword", "\x7d\x7d\x7d\x7d\x7d" + kClose, false, "",
                  kUnrecognized, 0},
        ParseCase{"ShortKeywordBeforeText", kOpen + "A" + kHeaderEnd + "\x7d\x89" + "x" + kClose,
                  false, "[A]", kUnrecognized, 11},
        ParseCase{"TextBetweenTokens", kOpen + "A" + kHeaderEnd + kClose + "junk", false, "[A]",
                  kUnrecognized, 16},
        ParseCase{"ElementsBeforeTheErrorStay",
                  kOpen + "A" + kHeaderEnd + kClose + kOpen + "B" + kHeaderEnd + kHeaderEnd +
                      kClose,
                  false, "[A,B]", kHeaderEndWithoutOpen, 27}),
    [](const auto& info) { return info.param.name; });

} // namespace

namespace
{

// Bytes next to the keyword bytes ("}"'s neighbours, bytes above 0x7f that are no keyword
// byte, zero bytes) at every position of texts of many lengths must not end them.
TEST(ArcReadTest, TextsOfAnyLengthKeepLookalikeBytes)
{
    const char lookalikes[] = {'\x7c', '\x7e', '\x80', '\x88', '\xff', '\0'};
    // Lengths 1 to 40 give 820 pairs of length and position, and with six lookalikes 4920 parses.
    for (std::size_t length = 1; length <= 40; ++length)
    {
        for (std::size_t position = 0; position < length; ++position)
        {
            for (char lookalike : lookalikes)
            {
                std::string text(length, 'a');
                text[position] = lookalike;
                ArcNode root;
                // The same text serves as element name, parameter name and parameter value, so all
                // three kinds of text are read in one parse.
                ASSERT_TRUE(
                    root.Parse(kOpen + text + Param(text, text) + kHeaderEnd + kClose, nullptr));
                // This has to stop the test when it fails, because the next lines index the first
                // child.
                ASSERT_EQ(root.children.size(), 1u);
                EXPECT_EQ(root.children[0]->name, text);
                // The fallback "missing" cannot equal a text made of a's and one lookalike, so a
                // failed lookup is noticed.
                EXPECT_EQ(root.children[0]->GetParameter(text, "missing"), text);
                root.DeleteChildren();
            }
        }
    }
}

} // namespace

namespace
{

// How content ends: as the writer ends it, or cut short inside elements (the last open
// one may be a name cut short), or with no element at all.
struct EndCase
{
    const char* name;
    std::string plain;
    // Empty when the content ends as it should.
    std::string damage; // ParseEnd::Damage afterwards
};

class ArcParseEndTest : public testing::TestWithParam<EndCase>
{
};

// Content that was cut short still parses successfully; only the ParseEnd passed as third argument
// tells it from whole content.
TEST_P(ArcParseEndTest, TellsWhereTheContentEnds)
{
    ArcNode root;
    ArcNode::ParseEnd end;
    ASSERT_TRUE(root.Parse(GetParam().plain, nullptr, &end));
    EXPECT_EQ(end.Damage(), GetParam().damage);
    root.DeleteChildren();
}

// Ends in two closes of five bytes each, Ship's and then Level's, and the cases below cut it by
// counting back from there: dropping 2 bytes leaves three bytes of Level's close, dropping 10
// removes both closes.
const std::string kWhole =
    kOpen + "Level" + Param("k", "v") + kHeaderEnd + kOpen + "Ship" + kHeaderEnd + kClose + kClose;

// The path joins the names of the elements still open with slashes, and a name cut short counts as
// far as it goes. An element without any name bytes yet is reported as just opened, with the path
// of those around it, if there are any. A broken keyword is named as such only at the top level;
// inside an element the element is reported. The final close counts as complete even though
// nothing follows it, and a stray close is neither damage nor an element.
INSTANTIATE_TEST_SUITE_P(
    Ends, ArcParseEndTest,
    testing::Values(EndCase{"AsTheWriterEndsIt", kWhole, ""},
                    EndCase{"SeveralTopLevelElements", kWhole + kOpen + "B" + kHeaderEnd + kClose,
                            ""},
                    EndCase{"WithAStrayCloseAfterTheLastElement", kWhole + kClose, ""},
                    EndCase{"InsideTheFinalClose", kWhole.substr(0, kWhole.size() - 2),
                            "the file ends inside the element \"Level\""},
                    EndCase{"InsideANestedElement", kWhole.substr(0, kWhole.size() - 10),
                            "the file ends inside the element \"Level/Ship\""},
                    EndCase{"InsideAParameter", kOpen + "Level" + kName + "k" + kValue + "v",
                            "the file ends inside the element \"Level\""},
                    EndCase{"AtAParameterEndNeverActedOn", kOpen + "Level" + Param("k", "v"),
                            "the file ends inside the element \"Level\""},
                    EndCase{"InsideANameCutShort", kOpen + "Level" + kHeaderEnd + kOpen + "Sh",
                            "the file ends inside the element \"Level/Sh\""},
                    EndCase{"RightAfterANestedElementOpens", kOpen + "Level" + kHeaderEnd + kOpen,
                            "the file ends right after an element opens, in the element "
                            "\"Level\""},
                    EndCase{"RightAfterATopLevelElementOpens", kWhole + kOpen,
                            "the file ends right after an element opens"},
                    EndCase{"InsideATopLevelOpenKeyword", kWhole + kOpen.substr(0, 3),
                            "the file ends inside a keyword"},
                    EndCase{"WithNothing", "", "the file holds no element"},
                    EndCase{"WithOnlyAStrayClose", kClose, "the file holds no element"}),
    [](const auto& info) { return info.param.name; });

} // namespace
