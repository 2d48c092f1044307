#include "core/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// How many temporary names are tried before giving up when others are taken.
constexpr int kTemporaryNameAttempts = 100;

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

// Creates a fresh temporary file beside target; returns its descriptor or -1.
int CreateTemporaryBeside(const std::string& target, std::string& temporaryPath)
{
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt)
    {
        temporaryPath = target + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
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
    std::string temporaryPath;
    const int fd = CreateTemporaryBeside(path, temporaryPath);
    if (fd < 0)
    {
        return AtomicFileResult::CreateFailed;
    }
    if (!PrepareLikeTarget(fd, path))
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
    if (close(fd) != 0 || rename(temporaryPath.c_str(), path.c_str()) != 0)
    {
        return Abandon(temporaryPath, AtomicFileResult::WriteFailed);
    }
    FlushFolder(path);
    return AtomicFileResult::Written;
}
