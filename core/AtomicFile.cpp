#include "core/AtomicFile.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// How many temporary names are tried before giving up when others are taken.
constexpr int kTemporaryNameAttempts = 100;
// A temporary file is named after its target: TARGET.tmp-PID-N, PID the writing process.
constexpr std::string_view kTemporaryMark = ".tmp-";

// The number of decimal digits of a non-negative number.
constexpr std::size_t DigitsOf(long long number)
{
    return number < 10 ? 1 : 1 + DigitsOf(number / 10);
}

// The most a temporary name adds to its target's: the mark, the largest process id, the
// dash and the last attempt's number.
constexpr std::size_t kLongestTemporarySuffix = kTemporaryMark.size() +
                                                DigitsOf(std::numeric_limits<pid_t>::max()) + 1 +
                                                DigitsOf(kTemporaryNameAttempts - 1);

// The folder holding path, for flushing the rename to disk.
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
    {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file name of path without its folder.
std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Creates a fresh temporary file beside target; returns its descriptor or -1.
int CreateTemporaryBeside(const std::string& target, std::string& temporaryPath)
{
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt)
    {
        temporaryPath = target + std::string(kTemporaryMark) + std::to_string(getpid()) + "-" +
                        std::to_string(attempt);
        const int fd =
            open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (fd >= 0 || errno != EEXIST)
        {
            return fd;
        }
    }
    return -1;
}

// An existing target that is no plain file or may not be written stays as it is, as with
// a direct write; otherwise the replacement takes over the target's permissions.
bool PrepareLikeTarget(int fd, const std::string& target)
{
    struct stat info;
    if (stat(target.c_str(), &info) != 0)
    {
        return errno == ENOENT;
    }
    if (!S_ISREG(info.st_mode))
    {
        errno = EISDIR;
        return false;
    }
    if (access(target.c_str(), W_OK) != 0)
    {
        return false;
    }
    return fchmod(fd, info.st_mode & 07777) == 0;
}

// Makes the rename itself durable; a failure here does not undo the replacement.
void FlushFolder(const std::string& path)
{
    const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        fsync(fd);
        close(fd);
    }
}

// Removes the temporary file while keeping the errno of the failure that caused it.
AtomicFileResult Abandon(const std::string& temporaryPath, AtomicFileResult result)
{
    const int cause = errno;
    unlink(temporaryPath.c_str());
    errno = cause;
    return result;
}

// Writes data into a fresh temporary file beside target, synced to disk and closed; when
// likeTarget, the file first takes over the permissions of an existing target. On failure
// nothing is left behind.
AtomicFileResult WriteTemporaryBeside(const std::string& target, std::string_view data,
                                      bool likeTarget, std::string& temporaryPath)
{
    const int fd = CreateTemporaryBeside(target, temporaryPath);
    if (fd < 0)
    {
        return AtomicFileResult::CreateFailed;
    }
    if (likeTarget && !PrepareLikeTarget(fd, target))
    {
        close(fd);
        return Abandon(temporaryPath, AtomicFileResult::CreateFailed);
    }
    if (!WriteAllBytes(fd, data) || fsync(fd) != 0)
    {
        const int cause = errno;
        close(fd);
        errno = cause;
        return Abandon(temporaryPath, AtomicFileResult::WriteFailed);
    }
    if (close(fd) != 0)
    {
        return Abandon(temporaryPath, AtomicFileResult::WriteFailed);
    }
    return AtomicFileResult::Written;
}

// Moves the temporary file to target unless target exists (errno EEXIST then).
bool MoveIntoPlaceIfAbsent(const std::string& temporaryPath, const std::string& target)
{
    if (renameat2(AT_FDCWD, temporaryPath.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
    {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS)
    {
        return false;
    }
    // A file system without the no-replace rename: a hard link fails just as well when the
    // target exists.
    if (link(temporaryPath.c_str(), target.c_str()) != 0)
    {
        return false;
    }
    unlink(temporaryPath.c_str());
    return true;
}

// The process that wrote a temporary file, from the "PID-N" after its mark; 0 when the
// text is not of that form.
pid_t WriterOf(std::string_view suffix)
{
    pid_t writer = 0;
    const char* end = suffix.data() + suffix.size();
    const auto [afterPid, pidError] = std::from_chars(suffix.data(), end, writer);
    if (pidError != std::errc() || afterPid == end || *afterPid != '-')
    {
        return 0;
    }
    unsigned attempt = 0;
    const auto [afterAttempt, attemptError] = std::from_chars(afterPid + 1, end, attempt);
    return attemptError == std::errc() && afterAttempt == end ? writer : 0;
}

// True while a process of that id runs (one we may not signal runs too).
bool ProcessRuns(pid_t process)
{
    return kill(process, 0) == 0 || errno == EPERM;
}

} // namespace

bool WriteAllBytes(int fd, std::string_view data)
{
    while (!data.empty())
    {
        const ssize_t written = write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR)
        {
            continue;
        }
        if (written <= 0)
        {
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

AtomicFileResult WriteFileAtomically(const std::string& path, std::string_view data)
{
    SweepLeftoverTemporaries(path);
    std::string temporaryPath;
    const AtomicFileResult written = WriteTemporaryBeside(path, data, true, temporaryPath);
    if (written != AtomicFileResult::Written)
    {
        return written;
    }
    if (rename(temporaryPath.c_str(), path.c_str()) != 0)
    {
        return Abandon(temporaryPath, AtomicFileResult::WriteFailed);
    }
    FlushFolder(path);
    return AtomicFileResult::Written;
}

AtomicFileResult CreateFileAtomically(const std::string& path, std::string_view data)
{
    SweepLeftoverTemporaries(path);
    struct stat info;
    if (lstat(path.c_str(), &info) == 0)
    {
        errno = EEXIST;
        return AtomicFileResult::Exists;
    }
    std::string temporaryPath;
    const AtomicFileResult written = WriteTemporaryBeside(path, data, false, temporaryPath);
    if (written != AtomicFileResult::Written)
    {
        return written;
    }
    if (!MoveIntoPlaceIfAbsent(temporaryPath, path))
    {
        // Another writer may have created the target meanwhile.
        return Abandon(temporaryPath,
                       errno == EEXIST ? AtomicFileResult::Exists : AtomicFileResult::WriteFailed);
    }
    FlushFolder(path);
    return AtomicFileResult::Written;
}

std::size_t LongestAtomicFileName(const std::string& folder)
{
    const long fileSystemLimit = pathconf(folder.c_str(), _PC_NAME_MAX);
    const std::size_t limit =
        fileSystemLimit > 0 ? static_cast<std::size_t>(fileSystemLimit) : NAME_MAX;
    return limit > kLongestTemporarySuffix ? limit - kLongestTemporarySuffix : 0;
}

void SweepLeftoverTemporaries(const std::string& path)
{
    const std::string prefix = NameOf(path) + std::string(kTemporaryMark);
    DIR* folder = opendir(FolderOf(path).c_str());
    if (folder == nullptr)
    {
        return;
    }
    while (const dirent* entry = readdir(folder))
    {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix))
        {
            continue;
        }
        const pid_t writer = WriterOf(name.substr(prefix.size()));
        if (writer > 0 && !ProcessRuns(writer))
        {
            unlinkat(dirfd(folder), entry->d_name, 0);
        }
    }
    closedir(folder);
}
