#include "engine/NESystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// NEHalt ends the process with exit code 1; it waits for a key only on a terminal.

TEST(HaltDeathTest, ExitsWithCodeOneWithoutWaitingWhenInputIsNoTerminal)
{
    EXPECT_EXIT(
        {
            std::freopen("/dev/null", "r", stdin);
            NEHalt();
        },
        testing::ExitedWithCode(1), "");
}

TEST(HaltDeathTest, WaitsForOneKeyOnATerminal)
{
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const char* slaveName = ptsname(master);
    ASSERT_NE(slaveName, nullptr);

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        int slave = open(slaveName, O_RDWR);
        if (slave < 0)
            _exit(3);
        dup2(slave, STDIN_FILENO);
        NEHalt();
    }
    // Still waiting while no key came (a generous moment; the check cannot pass early).
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, WNOHANG), 0) << "NEHalt returned without a key";
    // One key, no Enter: the terminal is read a character at a time.
    ASSERT_EQ(write(master, "x", 1), 1);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    close(master);
}
