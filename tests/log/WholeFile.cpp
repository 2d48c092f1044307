// Whole-file reads and writes: modes, path resolution, messages and safe replacement.
#include "tests/support/GameAppTest.h"

#include <csignal>
#include <filesystem>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

class WholeFileTest : public GameAppTest
{
};

TEST_F(WholeFileTest, ReadsEveryByteIncludingZeroBytes)
{
    // The explicit length is needed because the pointer-only constructor would stop at the zero
    // byte and leave just "a".
    const std::string content("a\0b\xff\n", 5);
    WriteTestFile(folder.File("data.bin"), content);
    EXPECT_EQ(app->ReadWholeFile(folder.File("data.bin"), false), content);
    // The last argument selects path resolution: true puts the game directory in front of the
    // name, false takes the path as given. Both calls must reach the same file.
    EXPECT_EQ(app->ReadWholeFile("data.bin", true), content);
    EXPECT_EQ(app->logBuffer, "");
}

TEST_F(WholeFileTest, MissingFileNamesTheGameDirectoryAndPath)
{
    EXPECT_EQ(app->ReadWholeFile("assets/data/missing.arc", true), "");
    EXPECT_EQ(app->logBuffer,
              "ERROR: Error opening file: " + folder.Path() + "/assets/data/missing.arc\n");
}

TEST_F(WholeFileTest, UnreadableFileIsAReadError)
{
    // A folder can be opened for reading, but reading from it fails. That reaches the reading
    // error instead of the opening one.
    std::filesystem::create_directory(folder.File("folder"));
    EXPECT_EQ(app->ReadWholeFile("folder", true), "");
    EXPECT_EQ(app->logBuffer, "ERROR: Error reading file: " + folder.File("folder") + "\n");
}

TEST_F(WholeFileTest, SuccessMessagesOnlyWhileLogEnabled)
{
    // The first write and read run with logging off and must leave no trace; the same pair is then
    // repeated with logging on.
    app->WriteWholeFile("x", "a.txt", GameApp::kWriteCreateOrTruncate, true);
    app->ReadWholeFile("a.txt", true);
    EXPECT_EQ(app->logBuffer, "");

    app->logEnabled = true;
    testing::internal::CaptureStdout();
    app->WriteWholeFile("x", "a.txt", GameApp::kWriteCreateOrTruncate, true);
    app->ReadWholeFile("a.txt", true);
    // Ends the capture and discards the echoed lines, since only the buffer is compared here.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(app->logBuffer, "Successfully wrote file: " + folder.File("a.txt") +
                                  "\nSuccessfully read file: " + folder.File("a.txt") + "\n");
}

struct WriteCase
{
    const char* name;
    int mode;
    bool fileExists;
    bool expectedResult;
    // What the file must hold afterwards, whatever the call returned. A refused write therefore
    // expects the old text.
    const char* expectedContent;
};

class WriteModeTest : public GameAppTest, public testing::WithParamInterface<WriteCase>
{
};

TEST_P(WriteModeTest, WritesAccordingToTheMode)
{
    const std::string path = folder.File("out.txt");
    if (GetParam().fileExists)
    {
        WriteTestFile(path, "old;");
    }
    EXPECT_EQ(app->WriteWholeFile("new", path, GetParam().mode, false), GetParam().expectedResult);
    EXPECT_EQ(ReadTestFile(path), GetParam().expectedContent);
    // Holds for each row, including the refused one: create-new on an existing file returns false
    // without logging an error.
    EXPECT_EQ(app->logBuffer, "");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, WriteModeTest,
    testing::Values(
        WriteCase{"CreateNewMissing", GameApp::kWriteCreateNew, false, true, "new"},
        WriteCase{"CreateNewExisting", GameApp::kWriteCreateNew, true, false, "old;"},
        WriteCase{"AppendMissing", GameApp::kWriteAppend, false, true, "new"},
        WriteCase{"AppendExisting", GameApp::kWriteAppend, true, true, "old;new"},
        WriteCase{"TruncateMissing", GameApp::kWriteCreateOrTruncate, false, true, "new"},
        WriteCase{"TruncateExisting", GameApp::kWriteCreateOrTruncate, true, true, "new"},
        WriteCase{"OtherModeTruncates", 7, true, true, "new"}),
    [](const auto& info) { return info.param.name; });

TEST_F(WholeFileTest, RelativeWritesLandInTheGameDirectory)
{
    std::filesystem::create_directory(folder.File("game"));
    // The game directory now differs from the test folder itself, so a write that ignored it would
    // not produce game/level.arc.
    app->gameDirectory = folder.File("game") + "/";
    EXPECT_TRUE(app->WriteWholeFile("x", "level.arc", GameApp::kWriteCreateOrTruncate, true));
    EXPECT_EQ(ReadTestFile(folder.File("game/level.arc")), "x");
}

struct WriteFailureCase
{
    const char* name;
    int mode;
    const char* message;
};

class WriteFailureTest : public GameAppTest, public testing::WithParamInterface<WriteFailureCase>
{
};

TEST_P(WriteFailureTest, OpenFailureLogsTheModesMessage)
{
    // The parent folders do not exist, so opening fails in each mode. Append reports an opening
    // error, while the other two modes report a creating error.
    const std::string path = folder.File("no/such/folder/out.txt");
    EXPECT_FALSE(app->WriteWholeFile("x", path, GetParam().mode, false));
    const std::string message = GetParam().message;
    EXPECT_EQ(app->logBuffer, message.empty() ? "" : "ERROR: " + message + path + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, WriteFailureTest,
    testing::Values(
        WriteFailureCase{"CreateNew", GameApp::kWriteCreateNew, "Error creating file: "},
        WriteFailureCase{"Append", GameApp::kWriteAppend, "Error opening file: "},
        WriteFailureCase{"Truncate", GameApp::kWriteCreateOrTruncate, "Error creating file: "}),
    [](const auto& info) { return info.param.name; });

// Replacing a file keeps its permissions and leaves no temporary file behind.
TEST_F(WholeFileTest, ReplacementKeepsPermissionsAndLeavesNoTemporaryFile)
{
    const std::string path = folder.File("level.arc");
    WriteTestFile(path, "old");
    // Set explicitly after the file is written, so the starting permissions do not depend on the
    // process's umask.
    chmod(path.c_str(), 0640);
    EXPECT_TRUE(app->WriteWholeFile("new", path, GameApp::kWriteCreateOrTruncate, false));
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // st_mode also carries the file type, so the mask keeps just the permission bits for the
    // comparison.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // The distance from a fresh iterator to the end iterator counts the folder's entries. One
    // entry means only the target is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

// A save that fails after part of the data was written (here the file-size limit is
// reached) must leave the previous file exactly as it was.
TEST_F(WholeFileTest, SaveFailingMidwayLeavesThePreviousFileIntact)
{
    const std::string path = folder.File("level.arc");
    const std::string previous = "the previous level, byte for byte";
    WriteTestFile(path, previous);

    // The size limit and the ignored signal apply to a whole process, so the failing save runs in
    // a child and the parent keeps its normal settings.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // By default SIGXFSZ ends the process when a write passes the limit. Ignoring it makes the
        // write call fail with an error instead, which WriteWholeFile can then report.
        std::signal(SIGXFSZ, SIG_IGN);
        // 4096 bytes is well below the 100000 being saved, so the failure comes after some data
        // could already be written.
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool written = app->WriteWholeFile(std::string(100000, 'x'), path,
                                                 GameApp::kWriteCreateOrTruncate, false);
        const bool reported = app->logBuffer == "ERROR: Error writing file: " + path + "\n";
        // The child reports through its exit code, because test expectations failing in it would
        // not be recorded in the parent. _exit also keeps it from running exit handlers or
        // flushing output buffers copied from the parent.
        _exit(!written && reported ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // WEXITSTATUS has a meaning only after a normal exit, so a child ended by a signal must stop
    // the test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail with the writing message";
    EXPECT_EQ(ReadTestFile(path), previous);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

// The names in the test folder.
std::set<std::string> FilesIn(const std::string& folder)
{
    // A set makes comparisons independent of the unspecified order in which the folder is listed.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// A save in create-new mode that fails midway (here at the file-size limit) leaves no file
// at all, says so, and does not block the retry.
TEST_F(WholeFileTest, CreateNewFailingMidwayLeavesNothingAndTheRetryWorks)
{
    const std::string path = folder.File("level.arc");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool written =
            app->WriteWholeFile(std::string(100000, 'x'), path, GameApp::kWriteCreateNew, false);
        const bool reported = app->logBuffer == "ERROR: Error writing file: " + path + "\n";
        _exit(!written && reported ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail with the writing message";
    EXPECT_EQ(FilesIn(folder.Path()), std::set<std::string>{});
    // Runs in the parent, where the size limit was never lowered. Create-new refuses an existing
    // file, so this also fails if the broken attempt left anything under the target name.
    EXPECT_TRUE(app->WriteWholeFile("level", path, GameApp::kWriteCreateNew, false));
    EXPECT_EQ(ReadTestFile(path), "level");
}

// Saves killed at any moment leave the target absent or complete, in either mode; the
// next save sweeps the temporary files they left.
TEST_F(WholeFileTest, KilledSavesLeaveNoPartialFileAndTheNextSaveSweeps)
{
    // The delay before each kill grows by 500 microseconds, from 0 to 11500, so the signal arrives
    // at different stages of the save.
    constexpr int kRuns = 24;
    // 4 << 20 is 4194304 bytes, large enough to give the kill a chance of landing partway through
    // the writing.
    const std::string content(4 << 20, 'k');
    for (const int mode : {GameApp::kWriteCreateNew, GameApp::kWriteCreateOrTruncate})
    {
        const std::string path = folder.File("level.arc");
        for (int run = 0; run < kRuns; ++run)
        {
            // Each run must start without a target, or create-new would refuse to write and the
            // size check would see an earlier run's file. Removing a missing file is not an error.
            std::filesystem::remove(path);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0)
            {
                app->WriteWholeFile(content, path, mode, false);
                _exit(0);
            }
            usleep(static_cast<useconds_t>(run * 500));
            // The child may have finished already. Until it is waited for, its process id stays
            // reserved, so the signal cannot hit an unrelated process.
            kill(child, SIGKILL);
            int status = 0;
            // Waiting first ensures that no writer is still active when the target is inspected.
            // The status is ignored because both a killed and a finished child are acceptable.
            ASSERT_EQ(waitpid(child, &status, 0), child);
            if (std::filesystem::exists(path))
            {
                // Absent is fine, but a target that exists must have its full size.
                ASSERT_EQ(std::filesystem::file_size(path), content.size()) << "run " << run;
            }
        }
        std::filesystem::remove(path);
        // This save runs to completion, so the folder must end up with the target alone, however
        // many temporary files the killed runs left.
        EXPECT_TRUE(app->WriteWholeFile("saved", path, mode, false));
        EXPECT_EQ(FilesIn(folder.Path()), std::set<std::string>{"level.arc"}) << "mode " << mode;
    }
}

// The sweep removes only temporary files of this target whose writer is gone.
TEST_F(WholeFileTest, SweepKeepsWhatIsNotALeftover)
{
    // A child that exits at once and is then waited for supplies the id of a process that no
    // longer exists.
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0)
    {
        _exit(0);
    }
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const std::string dead = std::to_string(gone);
    // The parent of the test process serves as a living writer that is not the process doing the
    // save.
    const std::string alive = std::to_string(getppid());
    // Each name departs from a real leftover in one way: living writer, other target, missing
    // number, number that is not numeric, extra suffix, or nothing after the dash.
    const std::set<std::string> kept = {"level.arc.tmp-" + alive + "-0",
                                        "other.arc.tmp-" + dead + "-0",
                                        "level.arc.tmp-" + dead,
                                        "level.arc.tmp-" + dead + "-x",
                                        "level.arc.tmp-" + dead + "-1.bak",
                                        "level.arc.tmp-"};
    for (const std::string& name : kept)
    {
        WriteTestFile(folder.File(name), "kept");
    }
    // Two different final numbers show that the sweep does not depend on a particular one.
    for (const std::string& name : {"level.arc.tmp-" + dead + "-0", "level.arc.tmp-" + dead + "-7"})
    {
        WriteTestFile(folder.File(name), "left over");
    }
    EXPECT_TRUE(
        app->WriteWholeFile("new", folder.File("level.arc"), GameApp::kWriteCreateNew, false));
    // Everything in kept must survive and the new target is added. The two leftovers are absent
    // from the set, so either one surviving fails the comparison.
    std::set<std::string> expected = kept;
    expected.insert("level.arc");
    EXPECT_EQ(FilesIn(folder.Path()), expected);
}

} // namespace
