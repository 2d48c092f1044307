#pragma once

#include "core/GameApp.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <memory>

// Test fixture with a GameApp whose working directory, game directory and log folder are a
// fresh temporary folder, so that "log.txt" and relative paths land there.
class GameAppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(folder.Path().empty());
        previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
        app = std::make_unique<GameApp>();
        app->gameDirectory = folder.Path() + "/";
        app->logPath = folder.File("log.txt");
        gGameApp = app.get();
    }

    void TearDown() override
    {
        gGameApp = nullptr;
        app.reset();
        std::filesystem::current_path(previousDirectory);
    }

    // The log file.
    std::string LogFile() const { return ReadTestFile(folder.File("log.txt")); }

    TempFolder folder;
    std::filesystem::path previousDirectory;
    std::unique_ptr<GameApp> app;
};
