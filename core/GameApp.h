#pragma once

#include <string>

// The application object: one instance for the whole run, reached through gGameApp.
// It owns the permanent scenes and the run-time state every scene shares.
class GameApp
{
public:
    // Modes of WriteWholeFile. Any value other than create-new and append creates the
    // file or replaces an existing one.
    static constexpr int kWriteCreateNew = 0;
    static constexpr int kWriteCreateOrTruncate = 1;
    static constexpr int kWriteAppend = 2;

    // Log lines not yet written to "log.txt", each ending with "\n".
    std::string logBuffer;
    // True only while FlushLog writes the buffer; stops a nested flush.
    bool logFlushing = false;

    // The working directory at start-up followed by "/"; relative file paths resolve
    // against it on request.
    std::string gameDirectory;

    // Gates informational log lines, file success messages and console echo.
    bool logEnabled = false;

    // Buffers an informational line (dropped entirely while logEnabled is false).
    void Log(std::string message);
    // Buffers "ERROR: " + message; echoes it to standard output only while logEnabled.
    void LogError(std::string message);
    // Appends the buffered lines to "log.txt" in the working directory and empties the buffer.
    void FlushLog();

    // The whole content of a file (any bytes), or empty text when it cannot be read.
    std::string ReadWholeFile(std::string path, bool relative);
    // Writes data to a file in one of the kWrite modes; true when every byte was written.
    bool WriteWholeFile(std::string data, std::string path, int mode, bool relative);

private:
    // The path to open: gameDirectory + path when relative, else path unchanged.
    std::string ResolvePath(const std::string& path, bool relative) const;
};

// The application object, set at start-up. Defined beside the log and file services so
// that tools linking only the data modules need nothing else.
extern GameApp* gGameApp;
