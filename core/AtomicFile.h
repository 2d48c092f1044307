#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

// Permissions of a newly created file before the process umask is applied.
inline constexpr mode_t kNewFileMode = 0666;

// How an atomic write ended. On failure errno still describes the cause.
enum class AtomicFileResult
{
    Written,
    CreateFailed,
    WriteFailed,
    Exists // a create-new write found the target in place; it was left alone
};

// Writes all of data to an open file descriptor, continuing after partial writes.
bool WriteAllBytes(int fd, std::string_view data);

// Replaces the content of path (creating it when missing) so that a reader sees either
// the old file or the complete new one: the data goes to a temporary file beside path,
// is flushed to disk and only then renamed over path. On any failure the temporary
// file is removed and an existing file at path is left untouched.
AtomicFileResult WriteFileAtomically(const std::string& path, std::string_view data);

// Creates path with data unless it exists, so that path is afterwards either absent or
// complete: the data goes to a temporary file beside it, is flushed to disk and is moved
// into place only if path still does not exist (Exists otherwise).
AtomicFileResult CreateFileAtomically(const std::string& path, std::string_view data);

// The longest file name (without its folder) that the writes above can put into folder:
// the file system's own limit less the longest temporary name they add to it, so that a
// name they accept never fails for the temporary file's sake.
std::size_t LongestAtomicFileName(const std::string& folder);

// Removes the temporary files that earlier writes of path left behind when their process
// was killed or stopped (those whose process no longer runs). Both writes above do this
// first.
void SweepLeftoverTemporaries(const std::string& path);
