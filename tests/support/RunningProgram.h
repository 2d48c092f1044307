#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

// A program started as a child process of the test, killed if the test leaves it running.
class RunningProgram
{
public:
    // Starts the program in the test's working folder, its output going where the test's goes.
    explicit RunningProgram(const std::string& program);
    // Starts the program (looked up on $PATH unless it is a path) with the arguments in
    // folder, its standard output and error going to the file output.
    RunningProgram(const std::string& program, const std::string& folder, const std::string& output,
                   const std::vector<std::string>& arguments = {});
    // Kills the program if it still runs and waits for it.
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // True when the program could be started.
    bool Started() const { return pid > 0; }
    // The program's process id, as its windows name it (_NET_WM_PID); -1 when it was not
    // started or has ended and been waited for.
    pid_t Id() const { return pid; }
    // True while the program has not ended.
    bool Running() const;
    // Waits for the program to end: its wait status, or -1 when it did not end within patience.
    int WaitForExit(std::chrono::milliseconds patience);
    // Asks the program to end (SIGTERM), so that it can clean up after itself, and waits for it;
    // kills it when it has not ended within patience.
    void Stop(std::chrono::milliseconds patience);

private:
    pid_t pid = -1;
};
