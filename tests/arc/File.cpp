// Loading and saving .arc files through the game's file services.
#include "core/ArcNode.h"
#include "tests/arc/ArcTestBytes.h"
#include "tests/support/GameAppTest.h"

namespace
{

using namespace arcbytes;

// Gives each test a root node to build or load into and releases its tree afterwards, so only
// tests with a node of their own must call DeleteChildren themselves.
class ArcFileTest : public GameAppTest
{
protected:
    void TearDown() override
    {
        root.DeleteChildren();
        root.Clear();
        GameAppTest::TearDown();
    }

    // Builds Level{music=sea, name=Overworld}[Ship{x=10,y=-4}, " odd \n"{v=a = b}].
    void BuildLevel()
    {
        ArcNode& level = root.AddChild("Level");
        // Set before music on purpose of the order check: parameters iterate sorted by name, so
        // music comes first after loading.
        level.SetParameter("name", "Overworld");
        level.SetParameter("music", "sea");
        ArcNode& ship = level.AddChild("Ship");
        ship.SetParameter("y", "-4");
        ship.SetParameter("x", "10");
        ArcNode& odd = level.AddChild(" odd \n");
        // The length 6 keeps the zero byte after the five visible characters; without it the
        // string would end at that byte. Together with the spaces and line break in the node's
        // name, this checks that names and values are stored byte for byte.
        odd.SetParameter("v", std::string("a = b\0", 6));
    }

    ArcNode root;
};

TEST_F(ArcFileTest, SaveThenLoadGivesTheSameTree)
{
    BuildLevel();
    // The second argument allows replacing an existing file. The third makes the name relative to
    // the game's folder, here the test folder; with false, as in the scrambling test, the path is
    // used as given.
    ASSERT_TRUE(root.SaveToFile("level.arc", true, true));
    ArcNode loaded;
    ASSERT_TRUE(loaded.LoadFromFile(true, "level.arc"));
    std::string saved;
    std::string reloaded;
    root.Serialize(saved);
    loaded.Serialize(reloaded);
    // Comparing the serialized text covers the whole tree at once; the checks below add what the
    // text alone does not show, such as the parent link.
    EXPECT_EQ(reloaded, saved);
    ASSERT_EQ(loaded.children.size(), 1u);
    const ArcNode& level = *loaded.children[0];
    EXPECT_EQ(level.parent, &loaded);
    EXPECT_EQ(level.parameters.begin()->first, "music");
    ASSERT_EQ(level.children.size(), 2u);
    EXPECT_EQ(level.children[1]->name, " odd \n");
    EXPECT_EQ(level.children[1]->GetParameter("v", ""), std::string("a = b\0", 6));
    loaded.DeleteChildren();
    // An intact file must load without a warning, not merely succeed.
    EXPECT_EQ(app->logBuffer, "");
}

TEST_F(ArcFileTest, FileOnDiskIsScrambled)
{
    BuildLevel();
    ASSERT_TRUE(root.SaveToFile(folder.File("level.arc"), true, false));
    std::string plain;
    root.Serialize(plain);
    // The file is exactly the serialized text after scrambling, with nothing added before or after
    // it.
    EXPECT_EQ(ReadTestFile(folder.File("level.arc")), Scrambled(plain));
}

TEST_F(ArcFileTest, SaveWithoutOverwriteLeavesAnExistingFileAlone)
{
    WriteTestFile(folder.File("level.arc"), "previous");
    BuildLevel();
    EXPECT_FALSE(root.SaveToFile("level.arc", false, true));
    EXPECT_EQ(ReadTestFile(folder.File("level.arc")), "previous");
    EXPECT_TRUE(root.SaveToFile("level.arc", true, true));
    EXPECT_NE(ReadTestFile(folder.File("level.arc")), "previous");
}

// A missing file counts as success with an empty tree, and only the log tells of it. A caller that
// cannot do without the file has to ask the LoadReport for its failure.
TEST_F(ArcFileTest, MissingFileLoadsAsNoElements)
{
    EXPECT_TRUE(root.LoadFromFile(true, "missing.arc"));
    EXPECT_TRUE(root.children.empty());
    EXPECT_EQ(app->logBuffer, "ERROR: Error opening file: " + folder.File("missing.arc") + "\n");
}

TEST_F(ArcFileTest, FileLargerThanTheLoaderTakesIsNotParsed)
{
    const std::string plain = kOpen + "A" + kHeaderEnd + kClose;
    WriteTestFile(folder.File("big.arc"), Scrambled(plain));
    ArcNode::LoadReport report;
    // The content is 5 + 1 + 5 + 5 = 16 bytes, so a limit of 15 refuses it before any node is
    // made. The limit is inclusive: the last load below passes 16 and succeeds.
    EXPECT_FALSE(root.LoadFromFile(true, "big.arc", &report, plain.size() - 1));
    EXPECT_TRUE(root.children.empty());
    EXPECT_EQ(report.Failure(), "the file is larger than any the game reads here (" +
                                    std::to_string(plain.size()) + " bytes)");
    EXPECT_EQ(app->logBuffer, "ERROR: big.arc: " + report.Failure() + "\n");
    EXPECT_TRUE(root.LoadFromFile(true, "big.arc", nullptr, plain.size()));
}

// The first header end closes the header of A; the second has no open header to close and stops
// the parse. Elements read before the error stay in the tree, so a failed load can leave children
// that still need deleting.
TEST_F(ArcFileTest, SyntaxErrorIsLoggedWithThePath)
{
    WriteTestFile(folder.File("bad.arc"),
                  Scrambled(kOpen + "A" + kHeaderEnd + kHeaderEnd + kClose));
    EXPECT_FALSE(root.LoadFromFile(true, "bad.arc"));
    EXPECT_EQ(app->logBuffer,
              "ERROR: Corrupt Data! We have closed an element without having opened one!\n"
              "ERROR: Error parsing file: bad.arc\n");
    ASSERT_EQ(root.children.size(), 1u);
    EXPECT_EQ(root.children[0]->name, "A");
}

// What a load reports and logs for each kind of file: the failure a loader that cannot
// do without the file names, and the warning for one that was cut short.
struct LoadCase
{
    const char* name;
    bool exists;         // whether the file is written at all
    // Written here unscrambled; the test scrambles it before writing the file.
    std::string plain;   // plain content of the file
    std::string failure; // LoadReport::Failure
    std::string log;     // what was logged beyond a read error
};

class ArcLoadReportTest : public GameAppTest, public testing::WithParamInterface<LoadCase>
{
};

TEST_P(ArcLoadReportTest, ReportsAndLogsWhatTheFileHeld)
{
    const LoadCase& test = GetParam();
    if (test.exists)
    {
        WriteTestFile(folder.File("data.arc"), Scrambled(test.plain));
    }
    ArcNode root;
    ArcNode::LoadReport report;
    // The returned value is not checked, since the cases differ in it and the report is what is
    // under test.
    root.LoadFromFile(true, "data.arc", &report);
    // This root is local, so its children are deleted here; the report can still be read
    // afterwards.
    root.DeleteChildren();
    EXPECT_EQ(report.Failure(), test.failure);
    const std::string openError = "ERROR: Error opening file: " + folder.File("data.arc") + "\n";
    // The open error contains the test folder's path, known only at run time, so it is built here
    // and not kept in the table.
    EXPECT_EQ(app->logBuffer, !test.exists ? openError : test.log);
}

// In the corrupt case the failure names byte 11, the offset of the second header end: 5 bytes of
// open keyword, 1 of name and 5 of the first header end precede it. The cut-short case names the
// innermost open element by its path, A/B. An empty file and one without elements log the same
// warning but report different failures. The last argument names each test after its case, so
// names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, ArcLoadReportTest,
    testing::Values(
        LoadCase{"Whole", true, kOpen + "A" + kHeaderEnd + kClose, "", ""},
        LoadCase{"Missing", false, "", "the file is missing or unreadable", ""},
        LoadCase{"WithoutElements", true, kClose, "the file holds no element",
                 "WARNING: data.arc: the file holds no element; it is read as far as it goes\n"},
        LoadCase{"Empty", true, "", "the file is empty",
                 "WARNING: data.arc: the file holds no element; it is read as far as it goes\n"},
        LoadCase{"CutShort", true, kOpen + "A" + kHeaderEnd + kOpen + "B" + Param("k", "v"),
                 "the file ends inside the element \"A/B\"",
                 "WARNING: data.arc: the file ends inside the element \"A/B\"; it is read as far "
                 "as it goes\n"},
        LoadCase{"Corrupt", true, kOpen + "A" + kHeaderEnd + kHeaderEnd + kClose,
                 "byte 11: Corrupt Data! We have closed an element without having opened one!",
                 "ERROR: Corrupt Data! We have closed an element without having opened one!\n"
                 "ERROR: Error parsing file: data.arc\n"}),
    [](const auto& info) { return info.param.name; });

} // namespace
