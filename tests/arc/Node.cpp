// ArcNode's writer, tree operations, debug dump, scrambling and number conversions.
#include "core/ArcNode.h"
#include "tests/arc/ArcTestBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace arcbytes;

// A tree built by hand as a level saver would: A{b=2, B=1, a=1}[C[D], E].
class ArcTreeTest : public testing::Test
{
protected:
    // The calls run b, a, B on purpose: the tests expect B, a, b, so the order has to come from
    // the parameter container and not from the order of insertion.
    void SetUp() override
    {
        a->SetParameter("b", "2");
        a->SetParameter("a", "1");
        a->SetParameter("B", "1");
    }

    // Members are initialized in the order of their declaration, so root must stay first and each
    // parent must precede its children. The pointers refer to nodes owned by the tree and dangle
    // once DeleteChildren has run on an ancestor.
    ArcNode root;
    ArcNode* a = &root.AddChild("A");
    ArcNode* c = &a->AddChild("C");
    ArcNode* d = &c->AddChild("D");
    ArcNode* e = &a->AddChild("E");
};

// The nameless root gets no keywords of its own, so the output begins with A. B is 0x42, a is 0x61
// and b is 0x62, which gives the parameter order.
TEST_F(ArcTreeTest, SerializeWritesParametersInAscendingByteOrder)
{
    std::string bytes;
    root.Serialize(bytes);
    EXPECT_EQ(bytes, kOpen + "A" + Param("B", "1") + Param("a", "1") + Param("b", "2") +
                         kHeaderEnd + kOpen + "C" + kHeaderEnd + kOpen + "D" + kHeaderEnd + kClose +
                         kClose + kOpen + "E" + kHeaderEnd + kClose + kClose);
}

// Called on a node with a name, Serialize includes that node's own open, header end and close,
// unlike the call on the nameless root above.
TEST_F(ArcTreeTest, SerializeOfANamedNodeWritesTheNodeItself)
{
    std::string bytes;
    e->Serialize(bytes);
    EXPECT_EQ(bytes, kOpen + "E" + kHeaderEnd + kClose);
}

// A nested element with an empty name and no parameters is still a level of the tree.
TEST_F(ArcTreeTest, NamelessChildKeepsItsLevelThroughParsing)
{
    // With its name gone, this node is written as an open keyword directly followed by the header
    // end. Only the top of the tree may be left out for want of a name; dropping this level would
    // make F a child of A.
    e->name.clear();
    e->AddChild("F");
    std::string bytes;
    root.Serialize(bytes);
    ArcNode loaded;
    ASSERT_TRUE(loaded.Parse(bytes, nullptr));
    ASSERT_EQ(loaded.children.size(), 1u);
    ASSERT_EQ(loaded.children[0]->children.size(), 2u);
    const ArcNode* nameless = loaded.children[0]->children[1].get();
    EXPECT_EQ(nameless->name, "");
    ASSERT_EQ(nameless->children.size(), 1u);
    EXPECT_EQ(nameless->children[0]->name, "F");
    EXPECT_EQ(nameless->parent, loaded.children[0].get());
    loaded.DeleteChildren();
}

// Each parameter is followed by a space. A leaf ends with "/>" on its own line, while a node with
// children gets a separate closing line without a tab. Children get a single tab whatever their
// depth: D, two levels below A, is indented like C.
TEST_F(ArcTreeTest, PrintDumpsTheTree)
{
    // Capturing must begin before Print, which writes straight to standard output;
    // GetCapturedStdout then ends the capture.
    testing::internal::CaptureStdout();
    a->Print();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "<A B='1' a='1' b='2' >\n"
                                                      "\t<C >\n"
                                                      "\t<D />\n"
                                                      "<C/>\n"
                                                      "\t<E />\n"
                                                      "<A/>\n");
}

TEST_F(ArcTreeTest, ParametersAndChildren)
{
    EXPECT_EQ(a->GetParameter("a", "x"), "1");
    // The second argument comes back only when the name is absent.
    EXPECT_EQ(a->GetParameter("missing", "x"), "x");
    a->SetParameter("a", "replaced");
    EXPECT_EQ(a->GetParameter("a", ""), "replaced");
    ArcNode& f = a->AddChild("F");
    EXPECT_EQ(f.name, "F");
    EXPECT_EQ(f.parent, a);
    ASSERT_EQ(a->children.size(), 3u);
    // AddChild appends after C and E and returns the stored node itself, not a copy, so later
    // changes through the reference reach the tree.
    EXPECT_EQ(a->children.back().get(), &f);
}

TEST_F(ArcTreeTest, DeleteChildrenAndClearEmptyTheRoot)
{
    root.DeleteChildren();
    EXPECT_TRUE(root.children.empty());
    ArcNode node;
    node.name = "N";
    // The link is set by hand and root does not list this node as a child, so the test sees Clear
    // reset the parent pointer by itself. The name is the one thing checked here that survives
    // Clear.
    node.parent = &root;
    node.SetParameter("k", "v");
    node.AddChild("child");
    node.Clear();
    EXPECT_EQ(node.name, "N");
    EXPECT_TRUE(node.parameters.empty());
    EXPECT_TRUE(node.children.empty());
    EXPECT_EQ(node.parent, nullptr);
}

// The names of the parameters in iteration order, each followed by a comma.
std::string Names(const ArcParameters& parameters)
{
    std::string names;
    for (const auto& [name, value] : parameters)
    {
        // The comma after each name makes an empty name visible: it shows up as a lone comma at
        // the start of the result.
        names.append(name).append(",");
    }
    return names;
}

// Iteration is in ascending byte order, whatever the order of insertion: upper case
// before lower case, a prefix before its extensions, bytes from 0x80 up after ASCII.
TEST(ArcParametersTest, IteratesInAscendingByteOrderOfNames)
{
    ArcParameters parameters;
    for (const char* name : {"b", "\xe9", "ab", "a", "B", "", "a\x01", "z"})
    {
        // The value is the same for every name, since only the order of the names matters. 0xe9
        // must come after z, which holds only if bytes compare as unsigned; as a signed char it
        // would be negative and sort first.
        parameters.insert_or_assign(name, "v");
    }
    EXPECT_EQ(Names(parameters), ",B,a,a\x01,ab,b,z,\xe9,");
    EXPECT_EQ(parameters.size(), 8u);
}

// The key of each byte is its position modulo 251; the file format depends on it.
TEST(ArcScrambleTest, KeyIsThePositionModulo251AndScramblingIsItsOwnInverse)
{
    // 600 bytes cover two full key periods of 251 and part of a third. Position 251 has key 0 and
    // keeps 'A', where a period of 256 would give key 251; position 599 has key 599 - 502 = 97.
    std::string plain(600, 'A');
    std::string disk = plain;
    ArcNode::Scramble(disk.data(), disk.size());
    for (std::size_t i : {0u, 1u, 250u, 251u, 252u, 599u})
    {
        EXPECT_EQ(static_cast<unsigned char>(disk[i]), ('A' ^ (i % 251))) << "position " << i;
    }
    ArcNode::Scramble(disk.data(), disk.size());
    EXPECT_EQ(disk, plain);
}

TEST(ArcScrambleTest, KeywordBytes)
{
    int count = 0;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop.
    for (int byte = 0; byte < 256; ++byte)
    {
        count += ArcNode::IsKeywordByte(static_cast<unsigned char>(byte)) ? 1 : 0;
    }
    EXPECT_EQ(count, 10);
    EXPECT_TRUE(ArcNode::IsKeywordByte('}'));
    EXPECT_TRUE(ArcNode::IsKeywordByte(0xf0));
    EXPECT_FALSE(ArcNode::IsKeywordByte(0xf1));
}

struct IntCase
{
    // A std::string and not a char pointer, because one case holds a zero byte after the digit,
    // which a pointer to a terminated text would lose.
    std::string text;
    int value;
    const char* error;
};

class ArcToIntTest : public testing::TestWithParam<IntCase>
{
};

TEST_P(ArcToIntTest, ConvertsLikeTheStandardIntegerConversion)
{
    const ArcNumber<int> number = ArcNode::ArcToInt(GetParam().text);
    // The value is checked for failures too: a failed conversion must give 0, not the digits read
    // so far.
    EXPECT_EQ(number.value, GetParam().value);
    if (GetParam().error == nullptr)
    {
        EXPECT_TRUE(number.Ok()) << number.error;
    }
    else
    {
        EXPECT_STREQ(number.error, GetParam().error);
    }
}

// Leading spaces and a plus sign are accepted, but the whole text must be used: "7 " fails, where
// std::stoi would return 7. Out of range begins one past the largest int and gives 0, not the
// nearest limit. The smallest int is spelled as a subtraction because 2147483648 does not fit an
// int literal.
INSTANTIATE_TEST_SUITE_P(
    Texts, ArcToIntTest,
    testing::Values(
        IntCase{"42", 42, nullptr}, IntCase{"  -17", -17, nullptr}, IntCase{"+8", 8, nullptr},
        IntCase{"  -17px", 0, "invalid stoi argument"}, IntCase{"3.9", 0, "invalid stoi argument"},
        IntCase{"1e9", 0, "invalid stoi argument"}, IntCase{"7 ", 0, "invalid stoi argument"},
        IntCase{std::string("7\0", 2), 0, "invalid stoi argument"},
        IntCase{"2147483647", 2147483647, nullptr},
        IntCase{"-2147483648", -2147483647 - 1, nullptr}, IntCase{"", 0, "invalid stoi argument"},
        IntCase{"true", 0, "invalid stoi argument"}, IntCase{"- 1", 0, "invalid stoi argument"},
        IntCase{"2147483648", 0, "stoi argument out of range"},
        IntCase{"-99999999999999999999", 0, "stoi argument out of range"}));

struct FloatCase
{
    const char* text;
    float value;
    const char* error;
};

class ArcToFloatTest : public testing::TestWithParam<FloatCase>
{
};

TEST_P(ArcToFloatTest, ConvertsLikeTheStandardFloatConversion)
{
    const ArcNumber<float> number = ArcNode::ArcToFloat(GetParam().text);
    EXPECT_FLOAT_EQ(number.value, GetParam().value);
    if (GetParam().error == nullptr)
    {
        EXPECT_TRUE(number.Ok()) << number.error;
    }
    else
    {
        EXPECT_STREQ(number.error, GetParam().error);
    }
}

// Only decimal notation counts, so inf, nan and hexadecimal texts fail although std::stof takes
// them. Digits may be missing on one side of the point but not on both, and an exponent needs at
// least one digit. 1e39 is well formed but lies above the largest float, about 3.4e38, hence the
// other error.
INSTANTIATE_TEST_SUITE_P(
    Texts, ArcToFloatTest,
    testing::Values(FloatCase{"0.5", 0.5f, nullptr}, FloatCase{" -2.5e2", -250.0f, nullptr},
                    FloatCase{"+1E-3", 0.001f, nullptr}, FloatCase{".5", 0.5f, nullptr},
                    FloatCase{"5.", 5.0f, nullptr}, FloatCase{"64.000000", 64.0f, nullptr},
                    FloatCase{"7", 7.0f, nullptr},
                    FloatCase{" -2.5e2 m", 0.0f, "invalid stof argument"},
                    FloatCase{"inf", 0.0f, "invalid stof argument"},
                    FloatCase{"-infinity", 0.0f, "invalid stof argument"},
                    FloatCase{"nan", 0.0f, "invalid stof argument"},
                    FloatCase{"0x1p3", 0.0f, "invalid stof argument"},
                    FloatCase{".", 0.0f, "invalid stof argument"},
                    FloatCase{"1e", 0.0f, "invalid stof argument"},
                    FloatCase{"1e+", 0.0f, "invalid stof argument"},
                    FloatCase{"", 0.0f, "invalid stof argument"},
                    FloatCase{"fast", 0.0f, "invalid stof argument"},
                    FloatCase{"1e39", 0.0f, "stof argument out of range"}));

} // namespace
