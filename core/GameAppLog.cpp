// GameApp's log and whole-file services.
#include "core/AtomicFile.h"
#include "core/GameApp.h"
#include "core/PlayerFolders.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

GameApp* gGameApp = nullptr;

namespace
{

// The buffered log is written out once it holds this many characters.
constexpr std::size_t kLogFlushThreshold = 512;
// The log file's name in the player's state folder.
constexpr const char* kLogFileName = "log.txt";

// Writes text and a line feed to standard output.
void EchoLine(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

// Reads up to size bytes into a zeroed text; false on a read error.
bool ReadAll(int fd, std::size_t size, std::string& content)
{
    content.assign(size, '\0');
    std::size_t total = 0;
    while (total < size)
    {
        const ssize_t count = read(fd, content.data() + total, size - total);
        if (count < 0 && errno == EINTR)
        {
            continue;
        }
        if (count < 0)
        {
            return false;
        }
        if (count == 0)
        {
            break;
        }
        total += static_cast<std::size_t>(count);
    }
    content.resize(total);
    return true;
}

// Appending goes straight into the file.
bool AppendToFile(GameApp& app, const std::string& data, const std::string& fullPath)
{
    const int fd = open(fullPath.c_str(), O_WRONLY | O_CLOEXEC | O_CREAT | O_APPEND, kNewFileMode);
    if (fd < 0)
    {
        app.LogError("Error opening file: " + fullPath);
        return false;
    }
    if (lseek(fd, 0, SEEK_END) < 0)
    {
        app.LogError("Error appending file: " + fullPath);
        close(fd);
        return false;
    }
    if (!WriteAllBytes(fd, data))
    {
        app.LogError("Error writing file: " + fullPath);
        close(fd);
        return false;
    }
    close(fd);
    return true;
}

// Logs how a write through a temporary file failed; true when it did not. An existing
// target of a create-new write is no error to log: the caller asked to keep it.
bool ReportAtomicWrite(GameApp& app, AtomicFileResult result, const std::string& fullPath)
{
    switch (result)
    {
    case AtomicFileResult::Written:
        return true;
    case AtomicFileResult::Exists:
        return false;
    case AtomicFileResult::CreateFailed:
        app.LogError("Error creating file: " + fullPath);
        return false;
    case AtomicFileResult::WriteFailed:
        app.LogError("Error writing file: " + fullPath);
        return false;
    }
    return false;
}

// Replacing and creating go through a temporary file, so that a failed or interrupted
// save never leaves an emptied or half-written file where the old one was, or where
// there was none.
bool WriteThroughTemporary(GameApp& app, const std::string& data, const std::string& fullPath,
                           int mode)
{
    const AtomicFileResult result = mode == GameApp::kWriteCreateNew
                                        ? CreateFileAtomically(fullPath, data)
                                        : WriteFileAtomically(fullPath, data);
    return ReportAtomicWrite(app, result, fullPath);
}

// Buffers a line of the log that is kept even while informational lines are off: the
// flag, then the message.
void BufferFlagged(GameApp& app, const char* flag, const std::string& message)
{
    app.logBuffer += flag;
    app.logBuffer += message;
    app.logBuffer += '\n';
    if (app.logBuffer.size() >= kLogFlushThreshold)
    {
        app.FlushLog();
    }
    if (app.logEnabled)
    {
        EchoLine(flag + message + " " + std::to_string(app.logBuffer.size()));
    }
}

} // namespace

void GameApp::Log(std::string message)
{
    if (!logEnabled)
    {
        return;
    }
    logBuffer += message;
    logBuffer += '\n';
    if (logBuffer.size() >= kLogFlushThreshold)
    {
        FlushLog();
    }
    EchoLine(message);
}

void GameApp::LogError(std::string message)
{
    BufferFlagged(*this, "ERROR: ", message);
}

void GameApp::LogWarning(std::string message)
{
    BufferFlagged(*this, "WARNING: ", message);
}

void GameApp::FlushLog()
{
    if (logFlushing)
    {
        return;
    }
    logFlushing = true;
    std::error_code ignored;
    if (!logPath.empty())
    {
        std::filesystem::create_directories(std::filesystem::path(logPath).parent_path(), ignored);
    }
    if (logPath.empty() || !WriteWholeFile(logBuffer, logPath, kWriteAppend, false))
    {
        // The lines would be lost: standard error gets them, with the write's own error.
        std::fwrite(logBuffer.data(), 1, logBuffer.size(), stderr);
        std::fflush(stderr);
    }
    logBuffer.clear();
    logFlushing = false;
}

std::string GameApp::DefaultLogPath()
{
    const std::string folder = PlayerStateFolder();
    return folder.empty() ? folder : folder + "/" + kLogFileName;
}

std::string GameApp::ResolvePath(const std::string& path, bool relative) const
{
    return relative ? gameDirectory + path : path;
}

std::string GameApp::ReadWholeFile(std::string path, bool relative)
{
    std::string content;
    ReadWholeFile(std::move(path), relative, content);
    return content;
}

bool GameApp::ReadWholeFile(std::string path, bool relative, std::string& content)
{
    content.clear();
    const std::string fullPath = ResolvePath(path, relative);
    const int fd = open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        LogError("Error opening file: " + fullPath);
        return false;
    }
    struct stat info;
    if (fstat(fd, &info) != 0)
    {
        LogError("Error getting file size: " + fullPath);
        close(fd);
        return false;
    }
    if (!ReadAll(fd, static_cast<std::size_t>(info.st_size), content))
    {
        LogError("Error reading file: " + fullPath);
        close(fd);
        content.clear();
        return false;
    }
    close(fd);
    if (logEnabled)
    {
        Log("Successfully read file: " + fullPath);
    }
    return true;
}

bool GameApp::WriteWholeFile(std::string data, std::string path, int mode, bool relative)
{
    const std::string fullPath = ResolvePath(path, relative);
    const bool written = mode == kWriteAppend ? AppendToFile(*this, data, fullPath)
                                              : WriteThroughTemporary(*this, data, fullPath, mode);
    if (written && logEnabled)
    {
        Log("Successfully wrote file: " + fullPath);
    }
    return written;
}
