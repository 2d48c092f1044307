#include "tests/support/PrivateXServer.h"
#include "tests/support/EnvironmentSet.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace
{
using namespace std::chrono_literals;

// Display numbers tried for the servers, and how long one may take to take connections.
constexpr int kFirstDisplay = 140;
constexpr int kLastDisplay = 199;
constexpr auto kStartPatience = 60s;
constexpr auto kStopPatience = 30s;
constexpr auto kPollInterval = 50ms;

// The process that holds the display number's lock, or 0 when there is no lock.
pid_t LockHolder(int display)
{
    std::ifstream lock("/tmp/.X" + std::to_string(display) + "-lock");
    pid_t holder = 0;
    return lock >> holder ? holder : 0;
}

// True when no X server holds the display number: it has no lock file, or the lock of a server
// that is gone (a new server takes over its lock and socket).
bool DisplayFree(int display)
{
    const pid_t holder = LockHolder(display);
    return holder == 0 || (kill(holder, 0) != 0 && errno == ESRCH);
}

// A connection to the display once the server there takes one; null when the server ends
// first or the screen is not the size asked for. Two tests may start a server on the same free
// number at once: the one that loses sees the winner's lock and ends, but until it has ended
// its test could connect to the winner's server, so only a server holding the lock counts.
std::unique_ptr<XDesktop> Connect(int display, const RunningProgram& server, int width, int height)
{
    const std::string name = ":" + std::to_string(display);
    const auto deadline = std::chrono::steady_clock::now() + kStartPatience;
    auto connection = std::make_unique<XDesktop>(name);
    while (!connection->IsOpen() && server.Running() && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(kPollInterval);
        connection = std::make_unique<XDesktop>(name);
    }
    if (!connection->IsOpen() || !server.Running() || LockHolder(display) != server.Id())
    {
        return nullptr;
    }
    int screenWidth = 0;
    int screenHeight = 0;
    connection->GetScreenSize(&screenWidth, &screenHeight);
    return screenWidth == width && screenHeight == height ? std::move(connection) : nullptr;
}

} // namespace

PrivateXServer::PrivateXServer(int width, int height, const std::string& folder)
{
    const std::string depth = std::to_string(width) + "x" + std::to_string(height) + "x24";
    for (int display = kFirstDisplay; display <= kLastDisplay && desktop == nullptr; ++display)
    {
        if (!DisplayFree(display))
        {
            continue;
        }
        name = ":" + std::to_string(display);
        server = std::make_unique<RunningProgram>(
            "Xvfb", folder, folder + "/xvfb.txt",
            std::vector<std::string>{name, "-screen", "0", depth, "-nolisten", "tcp"});
        // Another test may have taken the number meanwhile: then this server gives up.
        desktop = Connect(display, *server, width, height);
    }
}

PrivateXServer::~PrivateXServer()
{
    desktop.reset();
    if (server != nullptr)
    {
        server->Stop(kStopPatience);
    }
}

std::unique_ptr<RunningProgram>
PrivateXServer::Run(const std::string& program, const std::string& folder,
                    const std::string& output, const std::vector<std::string>& arguments,
                    const std::vector<std::string>& environment) const
{
    std::vector<std::string> variables = environment;
    variables.push_back("DISPLAY=" + name);
    const EnvironmentSet set(variables);
    return std::make_unique<RunningProgram>(program, folder, output, arguments);
}
