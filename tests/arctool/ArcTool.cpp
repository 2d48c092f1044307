// The arc command-line tool: dump and pack round trips, check, and every bad input.
#include "core/ArcNode.h"
#include "tests/arc/ArcTestBytes.h"
#include "tests/support/TempFolder.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

namespace
{

using namespace arcbytes;

// What a run of the tool gave back.
struct ToolRun
{
    // Stays -1 when the tool could not be started or was ended by a signal, so it matches none of
    // the exit codes 0, 1 and 2 that the tests expect.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Each test writes its input into its own folder, starts the real tool as a child process through
// Run, and compares the exit code, both output streams and any file written. Run returns the
// streams as strings, so an earlier result stays usable after a later run has overwritten the two
// capture files.
class ArcToolTest : public testing::Test
{
protected:
    // Runs the tool with arguments; standard output and error are captured.
    ToolRun Run(const std::vector<std::string>& arguments)
    {
        // The program path comes first because a program expects its own name as argument 0. It is
        // also the path given to posix_spawn, which does not search PATH.
        std::vector<std::string> words = {ARC_TOOL_PATH};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        // argv points into the strings of words, so words must not change until the child has been
        // started.
        for (std::string& word : words)
        {
            argv.push_back(word.data());
        }
        // posix_spawn finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        const std::string outPath = folder.File("stdout");
        const std::string errPath = folder.File("stderr");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptors 1 and 2 are replaced in the child only. O_TRUNC drops what an earlier run in
        // the same test left in the file.
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        pid_t child = 0;
        ToolRun run;
        // posix_spawn returns an error number, with 0 for success. After a failure there is no
        // child to wait for.
        if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        {
            int status = 0;
            // Once the child has ended its output is complete, so the capture files may be read
            // below.
            waitpid(child, &status, 0);
            // WEXITSTATUS has a meaning only after a normal exit.
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        run.out = ReadTestFile(outPath);
        run.err = ReadTestFile(errPath);
        return run;
    }

    // Writes a scrambled .arc file from plain content.
    std::string WriteArc(const std::string& name, const std::string& plain)
    {
        WriteTestFile(folder.File(name), Scrambled(plain));
        // The tool repeats this path word for word in its messages, which the tests compare in
        // full.
        return folder.File(name);
    }

    // GoogleTest builds a new fixture object for each test, so tests do not see each other's
    // files.
    TempFolder folder;
};

// Names and values that need every escape of the text form.
std::string AwkwardFile()
{
    // The length is given because the second byte is zero; without it the string would end after
    // the first byte.
    const std::string control("\x01\0\x1f\x7f\x80\xff", 6);
    // Level holds a nameless element with a child called "end", then a sibling with spaces around
    // its name; Second is another top-level element. The names "end" and "param x" and the value
    // "= v" look like the text form's own syntax, so they must be told apart by position.
    return kOpen + "Level" + Param("  padded  ", " lead and trail ") + Param("a=b", "x = y = z") +
           Param("empty", "") + Param("escapes", "back\\slash\nline\rreturn\ttab" + control) +
           Param("#hash", "# not a comment") + Param(" ", " ") + kHeaderEnd + kOpen + kHeaderEnd +
           kOpen + "end" + Param("param x", "= v") + kHeaderEnd + kClose + kClose + kOpen +
           "  element  " + kHeaderEnd + kClose + kClose + kOpen + "Second" + kHeaderEnd + kClose;
}

TEST_F(ArcToolTest, DumpAndPackRoundTripAwkwardValues)
{
    const std::string original = WriteArc("awkward.arc", AwkwardFile());
    const ToolRun dump = Run({"dump", original});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_EQ(dump.err, "");
    WriteTestFile(folder.File("awkward.txt"), dump.out);

    const ToolRun pack = Run({"pack", folder.File("awkward.txt"), folder.File("packed.arc")});
    ASSERT_EQ(pack.exitCode, 0) << pack.err;
    // The packed file holds the same tree, written in the writer's canonical order.
    ArcNode tree;
    // The expected bytes come from parsing and serializing the same content in this process,
    // because packing may order parameters differently from the original file.
    ASSERT_TRUE(tree.Parse(AwkwardFile(), nullptr));
    std::string canonical;
    tree.Serialize(canonical);
    tree.DeleteChildren();
    EXPECT_EQ(ReadTestFile(folder.File("packed.arc")), Scrambled(canonical));
    // Dumping the packed file must give the first dump again, so the text form is stable over a
    // full round trip.
    EXPECT_EQ(Run({"dump", folder.File("packed.arc")}).out, dump.out);
}

// Parameters come out sorted by name, so "a=b" precedes "name". The = inside a name is escaped
// because it could pass for the separator, while the one in the value stays. Only the outer spaces
// of a value become \x20.
TEST_F(ArcToolTest, DumpWritesTheDocumentedForm)
{
    const std::string path =
        WriteArc("small.arc", kOpen + "Level" + Param("name", " Sea=1 ") + Param("a=b", "") +
                                  kHeaderEnd + kOpen + kHeaderEnd + kClose + kClose);
    const ToolRun dump = Run({"dump", path});
    EXPECT_EQ(dump.exitCode, 0);
    EXPECT_EQ(dump.out, "element Level\n"
                        "    param a\\x3Db =\n"
                        "    param name = \\x20Sea=1\\x20\n"
                        "    element\n"
                        "    end\n"
                        "end\n");
}

// Text as a content engineer writes it: tabs, comments, blank lines, CR LF line ends.
TEST_F(ArcToolTest, PackReadsHandWrittenText)
{
    // The first " = " ends the name, so music gets the whole of "sea = calm". The doubled
    // backslashes put real escapes into the file: \n becomes a line feed and \x21 an exclamation
    // mark.
    WriteTestFile(folder.File("level.txt"), "# the sea\r\n"
                                            "element Level\r\n"
                                            "\tparam music = sea = calm\r\n"
                                            "\r\n"
                                            "\telement Ship\r\n"
                                            "\t\tparam x = 10\r\n"
                                            "\t\tparam label =\r\n"
                                            "\t\tparam tip = Press F\\nto land\\x21\r\n"
                                            "\tend\r\n"
                                            "end\r\n");
    const ToolRun pack = Run({"pack", folder.File("level.txt"), folder.File("level.arc")});
    ASSERT_EQ(pack.exitCode, 0) << pack.err;
    // The text gives x, label, tip; the packed order is label, tip, x. The values hold no carriage
    // return, so it was dropped with the line end.
    EXPECT_EQ(ReadTestFile(folder.File("level.arc")),
              Scrambled(kOpen + "Level" + Param("music", "sea = calm") + kHeaderEnd + kOpen +
                        "Ship" + Param("label", "") + Param("tip", "Press F\nto land!") +
                        Param("x", "10") + kHeaderEnd + kClose + kClose));
}

TEST_F(ArcToolTest, CheckReportsElementsOrTheFirstErrorWithItsOffset)
{
    const std::string good =
        WriteArc("good.arc", kOpen + "A" + kHeaderEnd + kOpen + "B" + kHeaderEnd + kClose + kClose);
    const ToolRun ok = Run({"check", good});
    EXPECT_EQ(ok.exitCode, 0);
    // Nested elements count too: A and the B inside it make 2.
    EXPECT_EQ(ok.out, good + ": ok (2 elements)\n");

    // The open and header-end keywords take five bytes each, so A's header fills 5 + 1 + 5 = 11
    // bytes and "junk" starts at byte 11.
    const std::string bad = WriteArc("bad.arc", kOpen + "A" + kHeaderEnd + "junk" + kClose);
    const ToolRun failed = Run({"check", bad});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.err, "arc: " + bad + ": byte 11: Corrupt Data! Unrecognized keyword!\n");
}

struct CutCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::string plain;
    std::string error; // what follows "arc: <file>" on standard error
};

class ArcToolCheckCutTest : public ArcToolTest, public testing::WithParamInterface<CutCase>
{
};

// The writer closes every element, so a file that ends inside one, or holds none, was cut
// short: check names the element path where it ends (at the file's size).
TEST_P(ArcToolCheckCutTest, ReportsAFileCutShortAsDamaged)
{
    const std::string path = WriteArc("cut.arc", GetParam().plain);
    const ToolRun check = Run({"check", path});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_EQ(check.out, "");
    EXPECT_EQ(check.err, "arc: " + path + GetParam().error + "\n");
}

// 56 bytes long. The name "Ship" starts at byte 20 (5 + 5 + 5 + 5) and ends before byte 24; the
// cut cases rely on these offsets.
const std::string kLevel =
    kOpen + "Level" + kHeaderEnd + kOpen + "Ship" + Param("x", "1") + kHeaderEnd + kClose + kClose;

// At byte 55 Ship is already closed, so the path is just "Level". Byte 30 lies six bytes past the
// name "Ship", within its parameter, and byte 22 leaves only "Sh" of that name. The last case adds
// a five-byte open keyword to 56 bytes, giving 61 and no name to report.
INSTANTIATE_TEST_SUITE_P(
    Cut, ArcToolCheckCutTest,
    testing::Values(CutCase{"Empty", "", ": the file holds no element"},
                    CutCase{"OnlyAStrayClose", kClose, ": the file holds no element"},
                    CutCase{"InTheFinalClose", kLevel.substr(0, kLevel.size() - 1),
                            ": byte 55: the file ends inside the element \"Level\""},
                    CutCase{"InAParameter", kLevel.substr(0, 30),
                            ": byte 30: the file ends inside the element \"Level/Ship\""},
                    CutCase{"InAName", kLevel.substr(0, 22),
                            ": byte 22: the file ends inside the element \"Level/Sh\""},
                    // A combat file's enemies are top-level elements: the last one is lost.
                    CutCase{"RightAfterATopLevelElementOpens", kLevel + kOpen,
                            ": byte 61: the file ends right after an element opens"}),
    [](const auto& info) { return info.param.name; });

// Above the file size limit the write fails and is reported; nothing is left behind.
TEST_F(ArcToolTest, PackAboveTheFileSizeLimitReportsTheWriteError)
{
    // The values alone take 500 * 40 = 20000 bytes, far above the limit of 4096 set below.
    std::string text = "element Level\n";
    for (int i = 0; i < 500; ++i)
    {
        text += "    param p" + std::to_string(i) + " = " + std::string(40, 'v') + "\n";
    }
    // Must be written before the limit is lowered, which applies to this process as well as to the
    // child that inherits it.
    WriteTestFile(folder.File("big.txt"), text + "end\n");
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit limited = previous;
    // Only the soft limit changes, so it can be raised again up to the hard limit without
    // privileges.
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const ToolRun pack = Run({"pack", folder.File("big.txt"), folder.File("big.arc")});
    // Restored before the checks, so a failing one cannot leave later tests with the low limit.
    setrlimit(RLIMIT_FSIZE, &previous);
    // Writing past the limit also raises SIGXFSZ, which ends a process by default. Exit code 1
    // instead of -1 shows that the tool survives it and reports the error.
    EXPECT_EQ(pack.exitCode, 1);
    EXPECT_EQ(pack.err, "arc: " + folder.File("big.arc") + ": cannot write: File too large\n");
    EXPECT_FALSE(std::filesystem::exists(folder.File("big.arc")));
    // Counting the entries also finds a temporary file left under some other name.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    {
        ++files;
    }
    EXPECT_EQ(files, 3u) << "only big.txt and the captured stdout and stderr";
}

// Standard output must stay empty even though A's header begins well. Byte 6 is where the second
// open keyword starts: five keyword bytes plus the name "A".
TEST_F(ArcToolTest, DumpOfADamagedFilePrintsNothing)
{
    const std::string bad = WriteArc("bad.arc", kOpen + "A" + kOpen + "B" + kHeaderEnd);
    const ToolRun dump = Run({"dump", bad});
    EXPECT_EQ(dump.exitCode, 1);
    EXPECT_EQ(dump.out, "");
    EXPECT_EQ(dump.err, "arc: " + bad +
                            ": byte 6: Corrupt Data! We've opened a new element "
                            "without closing the previous one!\n");
}

struct BadTextCase
{
    const char* name;
    const char* text;
    const char* error; // what follows "arc: <file>:" on standard error
};

class ArcToolPackErrorTest : public ArcToolTest, public testing::WithParamInterface<BadTextCase>
{
};

// A text that cannot be packed is reported with its line, and OUT keeps its old content.
TEST_P(ArcToolPackErrorTest, ReportsTheLineAndWritesNothing)
{
    WriteTestFile(folder.File("in.txt"), GetParam().text);
    // Old content makes it visible if a failed pack empties or replaces the output.
    WriteTestFile(folder.File("out.arc"), "previous");
    const ToolRun pack = Run({"pack", folder.File("in.txt"), folder.File("out.arc")});
    EXPECT_EQ(pack.exitCode, 1);
    EXPECT_EQ(pack.err, "arc: " + folder.File("in.txt") + ":" + GetParam().error + "\n");
    EXPECT_EQ(ReadTestFile(folder.File("out.arc")), "previous");
}

// Each message begins with a line number: a repeated parameter is reported at its second use, an
// unclosed element at the line that opened it. "\\xb6" hands the tool an escape and "\xca" a raw
// byte; both are refused, so escaping does not let a keyword byte through.
INSTANTIATE_TEST_SUITE_P(
    BadText, ArcToolPackErrorTest,
    testing::Values(
        BadTextCase{"UnknownLine", "element A\n  value = 1\nend\n",
                    "2: unknown line (expected element, param, end or a # comment)"},
        BadTextCase{"MissingSeparator", "element A\nparam value=1\nend\n",
                    "2: expected \"param NAME = VALUE\""},
        BadTextCase{"UnknownEscape", "element A\nparam v = a\\qb\nend\n",
                    "2: unknown escape (use \\\\, \\n, \\r, \\t or \\xHH)"},
        BadTextCase{"ShortHexEscape", "element A\\x4\nend\n",
                    "1: \\x needs two hexadecimal digits"},
        BadTextCase{"KeywordByteInAValue", "element A\nparam v = a}b\nend\n",
                    "2: keyword byte 0x7D in a parameter value cannot be stored in an .arc file"},
        BadTextCase{"EscapedKeywordByteInAName", "element A\\xb6\nend\n",
                    "1: keyword byte 0xB6 in an element name cannot be stored in an .arc file"},
        BadTextCase{"KeywordByteInAParameterName", "element A\nparam k\xca = v\nend\n",
                    "2: keyword byte 0xCA in a parameter name cannot be stored in an .arc file"},
        BadTextCase{"EmptyParameterName", "element A\nparam  = v\nend\n",
                    "2: empty parameter name (the game cannot read it back)"},
        BadTextCase{"ParameterTwice", "element A\nparam v = 1\nparam v = 2\nend\n",
                    "3: parameter given twice in one element"},
        BadTextCase{"ParamOutsideAnElement", "param v = 1\n", "1: param outside an element"},
        BadTextCase{"EndWithoutElement", "element A\nend\nend\n", "3: end without an open element"},
        BadTextCase{"ElementNeverClosed", "element A\n  element B\n  end\n",
                    "1: element is never closed (missing end)"}),
    [](const auto& info) { return info.param.name; });

TEST_F(ArcToolTest, UnreadableInputAndUnwritableOutputFail)
{
    const std::string missing = folder.File("missing.arc");
    for (const char* command : {"dump", "check"})
    {
        const ToolRun run = Run({command, missing});
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_EQ(run.err, "arc: " + missing + ": cannot open: No such file or directory\n");
    }
    // A directory can be opened for reading but not read, hence "cannot read" here and "cannot
    // open" for the missing file.
    const ToolRun folderInput = Run({"dump", folder.Path()});
    EXPECT_EQ(folderInput.exitCode, 1);
    EXPECT_EQ(folderInput.err, "arc: " + folder.Path() + ": cannot read: Is a directory\n");

    WriteTestFile(folder.File("in.txt"), "element A\nend\n");
    // The parent folders do not exist, and pack is expected to fail instead of creating them.
    const std::string out = folder.File("no/folder/out.arc");
    const ToolRun pack = Run({"pack", folder.File("in.txt"), out});
    EXPECT_EQ(pack.exitCode, 1);
    EXPECT_EQ(pack.err, "arc: " + out + ": cannot write: No such file or directory\n");
}

// Exit code 2 keeps a wrong command line apart from a failure on a file, which gives 1.
TEST_F(ArcToolTest, WrongCommandLinePrintsUsage)
{
    // The first entry spells out its type because the element type of the list cannot be deduced
    // from bare braces.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"dump"}, {"pack", "in.txt"}, {"unpack", "a", "b"}})
    {
        const ToolRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.starts_with("usage: arc dump FILE.arc\n")) << run.err;
    }
}

} // namespace
