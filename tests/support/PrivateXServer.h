#pragma once

#include "tests/support/RunningProgram.h"
#include "tests/support/XDesktop.h"

#include <memory>
#include <string>
#include <vector>

// An X server of the test's own (Xvfb) with one screen of a given size, on a display number
// that no other server holds, and a connection to it; the server stops with the object.
// Programs started through Run see it as their $DISPLAY.
class PrivateXServer
{
public:
    // Starts the server; its output goes to folder/xvfb.txt. Ready() says whether it came up.
    PrivateXServer(int width, int height, const std::string& folder);
    // Closes the connection, then stops the server.
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // True when the server runs with the screen size asked for and the connection is open.
    bool Ready() const { return desktop != nullptr; }
    // The display's name, such as ":140".
    const std::string& Name() const { return name; }
    // The connection to the server (only while Ready()).
    const XDesktop& Desktop() const { return *desktop; }
    // Starts a program (looked up on $PATH unless it is a path) in folder with this server as
    // its $DISPLAY and the extra environment variables ("NAME=value") set; its output goes
    // to the file output.
    std::unique_ptr<RunningProgram> Run(const std::string& program, const std::string& folder,
                                        const std::string& output,
                                        const std::vector<std::string>& arguments = {},
                                        const std::vector<std::string>& environment = {}) const;

private:
    std::unique_ptr<RunningProgram> server;
    std::unique_ptr<XDesktop> desktop;
    std::string name;
};
