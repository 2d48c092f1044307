#include "tests/support/RunningProgram.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{
using namespace std::chrono_literals;

constexpr auto kPollInterval = 50ms;

// Starts program with the arguments and the test's environment: its pid, or -1 when it could
// not be started.
pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments,
            const posix_spawn_file_actions_t* actions)
{
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
    {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, program.c_str(), actions, nullptr, argv.data(), environ) != 0)
    {
        return -1;
    }
    return pid;
}
} // namespace

RunningProgram::RunningProgram(const std::string& program) : pid(Spawn(program, {}, nullptr)) {}

RunningProgram::RunningProgram(const std::string& program, const std::string& folder,
                               const std::string& output, const std::vector<std::string>& arguments)
{
    // The output file is opened before the move into folder, so a relative path is the test's.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid = Spawn(program, arguments, &actions);
    posix_spawn_file_actions_destroy(&actions);
}

RunningProgram::~RunningProgram()
{
    if (pid > 0)
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

bool RunningProgram::Running() const
{
    // Looks without reaping, so that the end status stays for WaitForExit and the pid is not
    // handed to another process while this one still holds it.
    siginfo_t info = {};
    return pid > 0 &&
           waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == 0;
}

void RunningProgram::Stop(std::chrono::milliseconds patience)
{
    if (pid > 0)
    {
        kill(pid, SIGTERM);
        WaitForExit(patience);
    }
}

int RunningProgram::WaitForExit(std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline)
    {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
        {
            pid = -1;
            return status;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return -1;
}
