// ArcNode's writer, tree operations, debug dump, scrambling and number conversions.
#include "core/ArcNode.h"
#include "tests/arc/ArcTestBytes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace arcbytes;

// A tree built by hand as a level saver would: A{b=2, B=1, a=1}[C[D], E].
class ArcTreeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        a->name = "A";
        a->SetParameter("b", "2");
        a->SetParameter("a", "1");
        a->SetParameter("B", "1");
        c->name = "C";
        d->name = "D";
        e->name = "E";
        c->AddChild(d);
        a->AddChild(c);
        a->AddChild(e);
        root.AddChild(a);
    }
    void TearDown() override { root.DeleteChildren(); }

    ArcNode root;
    ArcNode* a = new ArcNode;
    ArcNode* c = new ArcNode;
    ArcNode* d = new ArcNode;
    ArcNode* e = new ArcNode;
};

TEST_F(ArcTreeTest, SerializeWritesParametersInAscendingByteOrder)
{
    std::string bytes;
    root.Serialize(bytes);
    EXPECT_EQ(bytes, kOpen + "A" + Param("B", "1") + Param("a", "1") + Param("b", "2") +
                         kHeaderEnd + kOpen + "C" + kHeaderEnd + kOpen + "D" + kHeaderEnd + kClose +
                         kClose + kOpen + "E" + kHeaderEnd + kClose + kClose);
}

TEST_F(ArcTreeTest, SerializeOfANamedNodeWritesTheNodeItself)
{
    std::string bytes;
    e->Serialize(bytes);
    EXPECT_EQ(bytes, kOpen + "E" + kHeaderEnd + kClose);
}

// A nested element with an empty name and no parameters is still a level of the tree.
TEST_F(ArcTreeTest, NamelessChildKeepsItsLevelThroughParsing)
{
    e->name.clear();
    ArcNode* inner = new ArcNode;
    inner->name = "F";
    e->AddChild(inner);
    std::string bytes;
    root.Serialize(bytes);
    ArcNode loaded;
    ASSERT_TRUE(loaded.Parse(bytes, nullptr));
    ASSERT_EQ(loaded.children.size(), 1u);
    ASSERT_EQ(loaded.children[0]->children.size(), 2u);
    const ArcNode* nameless = loaded.children[0]->children[1];
    EXPECT_EQ(nameless->name, "");
    ASSERT_EQ(nameless->children.size(), 1u);
    EXPECT_EQ(nameless->children[0]->name, "F");
    EXPECT_EQ(nameless->parent, loaded.children[0]);
    loaded.DeleteChildren();
}

TEST_F(ArcTreeTest, PrintDumpsTheTree)
{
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
    EXPECT_EQ(a->GetParameter("missing", "x"), "x");
    a->SetParameter("a", "replaced");
    EXPECT_EQ(a->GetParameter("a", ""), "replaced");
    a->AddChild(c);
    EXPECT_EQ(a->children.size(), 2u);
}

TEST_F(ArcTreeTest, DeleteChildrenAndClearEmptyTheRoot)
{
    d->parent = c;
    root.DeleteChildren();
    EXPECT_TRUE(root.children.empty());
    ArcNode node;
    node.name = "N";
    node.parent = &root;
    node.SetParameter("k", "v");
    node.AddChild(&root);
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
        parameters.insert_or_assign(std::string(name), std::string("v"));
    }
    EXPECT_EQ(Names(parameters), ",B,a,a\x01,ab,b,z,\xe9,");
    EXPECT_EQ(parameters.size(), 8u);
}

// Assigning replaces the value of a name and reports whether it inserted one.
TEST(ArcParametersTest, InsertOrAssignReplacesTheValueOfAName)
{
    ArcParameters parameters;
    EXPECT_TRUE(parameters.insert_or_assign("k", "1"));
    EXPECT_FALSE(parameters.insert_or_assign("k", "2"));
    EXPECT_EQ(parameters.find("k")->second, "2");
    EXPECT_TRUE(parameters.insert_or_assign("j", "4"));
    EXPECT_EQ(Names(parameters), "j,k,");
    const ArcParameters listed = {{"b", "1"}, {"a", "2"}, {"b", "3"}};
    EXPECT_EQ(Names(listed), "a,b,");
    EXPECT_EQ(listed.find("b")->second, "3");
}

TEST(ArcParametersTest, LookupsAndRemoval)
{
    ArcParameters parameters = {{"y", "2"}, {"x", "1"}, {"new", ""}};
    EXPECT_EQ(parameters.size(), 3u);
    ASSERT_NE(parameters.find("y"), parameters.end());
    EXPECT_EQ(parameters.find("y")->second, "2");
    EXPECT_EQ(parameters.find("new")->second, "");
    EXPECT_EQ(parameters.find("w"), parameters.end());
    EXPECT_EQ(parameters.find("zz"), parameters.end());
    EXPECT_TRUE(parameters.contains("x"));
    EXPECT_FALSE(parameters.contains("xx"));
    EXPECT_EQ(parameters.erase("x"), 1u);
    EXPECT_EQ(parameters.erase("x"), 0u);
    EXPECT_FALSE(parameters.contains("x"));
    EXPECT_EQ(Names(parameters), "new,y,");
    parameters.clear();
    EXPECT_TRUE(parameters.empty());
    EXPECT_EQ(parameters.begin(), parameters.end());
}

// Elements read from one file share its content. A change to one gives it parameters of
// its own, even with a text of a sibling, and leaves the siblings alone; whatever still
// holds parameters keeps the content alive.
TEST(ArcParametersTest, ParsedElementsShareTheContentUntilOneChanges)
{
    ArcNode root;
    ASSERT_TRUE(root.Parse(kOpen + "A" + Param("k", "one") + Param("z", "last") + kHeaderEnd +
                               kClose + kOpen + "B" + Param("k", "two") + kHeaderEnd + kClose,
                           nullptr));
    ASSERT_EQ(root.children.size(), 2u);
    ArcNode* first = root.children[0];
    ArcNode* second = root.children[1];
    first->parameters.insert_or_assign("m", second->parameters.find("k")->second);
    EXPECT_EQ(first->parameters.erase("z"), 1u);
    EXPECT_EQ(Names(first->parameters), "k,m,");
    EXPECT_EQ(first->GetParameter("k", ""), "one");
    EXPECT_EQ(first->GetParameter("m", ""), "two");
    EXPECT_EQ(Names(second->parameters), "k,");

    const ArcParameters copy = second->parameters;
    root.DeleteChildren();
    EXPECT_EQ(copy.find("k")->second, "two");
    ArcParameters changed = copy;
    changed.insert_or_assign("k", "three");
    EXPECT_EQ(copy.find("k")->second, "two");
    EXPECT_EQ(changed.find("k")->second, "three");
}

// Storing a name or value taken from the same parameters must copy it before the pairs
// move.
TEST(ArcParametersTest, StoringTextsOfTheSameParametersWhileThePairsMove)
{
    ArcNode node;
    for (const char* name : {"a", "b", "c", "d"})
    {
        node.SetParameter(name, std::string(40, name[0]));
    }
    node.SetParameter("e", std::string(node.parameters.find("a")->second));
    node.parameters.insert_or_assign("0", node.parameters.find("b")->second);
    node.parameters.insert_or_assign(node.parameters.find("c")->second,
                                     node.parameters.find("d")->second);
    EXPECT_EQ(node.GetParameter("e", ""), std::string(40, 'a'));
    EXPECT_EQ(node.GetParameter("0", ""), std::string(40, 'b'));
    EXPECT_EQ(node.GetParameter(std::string(40, 'c'), ""), std::string(40, 'd'));
    EXPECT_EQ(Names(node.parameters), "0,a,b,c," + std::string(40, 'c') + ",d,e,");
}

// Nodes come from a pool of their own: thousands at once (several of its chunks), some
// freed and made again, some made on another thread and freed here, are all distinct
// and keep what was stored in them.
TEST(ArcNodePoolTest, NodesStayDistinctThroughFreeingAndReuse)
{
    constexpr int kNodes = 3000;
    std::vector<ArcNode*> nodes;
    for (int i = 0; i < kNodes; ++i)
    {
        nodes.push_back(new ArcNode);
        nodes.back()->name = std::to_string(i);
    }
    std::vector<ArcNode*> kept;
    for (int i = 0; i < kNodes; ++i)
    {
        if (i % 2 == 1)
        {
            delete nodes[i];
        }
        else
        {
            kept.push_back(nodes[i]);
        }
    }
    std::thread(
        [&kept]
        {
            for (int i = 0; i < kNodes / 4; ++i)
            {
                kept.push_back(new ArcNode);
                kept.back()->name = "thread " + std::to_string(i);
            }
        })
        .join();
    for (int i = 0; i < kNodes / 2; ++i)
    {
        kept.push_back(new ArcNode);
        kept.back()->name = "again " + std::to_string(i);
    }
    EXPECT_EQ(std::set<ArcNode*>(kept.begin(), kept.end()).size(), kept.size());
    for (int i = 0; i < kNodes / 2; ++i)
    {
        EXPECT_EQ(kept[i]->name, std::to_string(2 * i));
        EXPECT_EQ(kept[kNodes / 2 + kNodes / 4 + i]->name, "again " + std::to_string(i));
    }
    EXPECT_EQ(kept[kNodes / 2]->name, "thread 0");
    for (ArcNode* node : kept)
    {
        delete node;
    }
}

// The key of each byte is its position modulo 251; the file format depends on it.
TEST(ArcScrambleTest, KeyIsThePositionModulo251AndScramblingIsItsOwnInverse)
{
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
    const char* text;
    int value;
    const char* error;
};

class ArcToIntTest : public testing::TestWithParam<IntCase>
{
};

TEST_P(ArcToIntTest, ConvertsLikeTheStandardIntegerConversion)
{
    const ArcNumber<int> number = ArcNode::ArcToInt(GetParam().text);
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

INSTANTIATE_TEST_SUITE_P(
    Texts, ArcToIntTest,
    testing::Values(
        IntCase{"42", 42, nullptr}, IntCase{"  -17px", -17, nullptr}, IntCase{"+8", 8, nullptr},
        IntCase{"3.9", 3, nullptr}, IntCase{"2147483647", 2147483647, nullptr},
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

INSTANTIATE_TEST_SUITE_P(Texts, ArcToFloatTest,
                         testing::Values(FloatCase{"0.5", 0.5f, nullptr},
                                         FloatCase{" -2.5e2 m", -250.0f, nullptr},
                                         FloatCase{"7", 7.0f, nullptr},
                                         FloatCase{"", 0.0f, "invalid stof argument"},
                                         FloatCase{"fast", 0.0f, "invalid stof argument"},
                                         FloatCase{"1e39", 0.0f, "stof argument out of range"}));

} // namespace
