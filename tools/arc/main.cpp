// arc: dumps, packs and checks the game's .arc data files for level designers and the
// content build. See docs/arc-format.md for the text form.
#include "core/ArcNode.h"
#include "core/AtomicFile.h"
#include "tools/arc/ArcText.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace
{

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// Size of each read of an input file.
constexpr std::size_t kReadChunk = 1 << 16;

constexpr const char* kUsage = "usage: arc dump FILE.arc\n"
                               "       arc pack TEXT OUT.arc\n"
                               "       arc check FILE.arc\n";

// Prints "arc: " and the message on standard error; returns the failure exit code.
int Report(const std::string& message)
{
    std::fprintf(stderr, "arc: %s\n", message.c_str());
    return kExitFailed;
}

// Reads the whole file; false with a message on failure.
bool ReadFile(const std::string& path, std::string& content, std::string& message)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        message = path + ": cannot open: " + std::strerror(errno);
        return false;
    }
    content.clear();
    char chunk[kReadChunk];
    ssize_t count;
    while ((count = read(fd, chunk, sizeof chunk)) != 0)
    {
        if (count < 0 && errno == EINTR)
        {
            continue;
        }
        if (count < 0)
        {
            message = path + ": cannot read: " + std::strerror(errno);
            close(fd);
            return false;
        }
        content.append(chunk, static_cast<std::size_t>(count));
    }
    close(fd);
    return true;
}

// Reads and parses an .arc file into root; false with a message on failure. A file that
// ends inside an element or holds none reads as far as it goes; damage then describes it.
bool LoadArc(const std::string& path, ArcNode& root, std::string& message, std::string& damage)
{
    std::string content;
    if (!ReadFile(path, content, message))
    {
        return false;
    }
    const std::size_t size = content.size();
    ArcNode::ParseError error;
    ArcNode::ParseEnd end;
    if (!root.ParseScrambled(std::move(content), &error, &end))
    {
        message = path + ": byte " + std::to_string(error.offset) + ": " + error.message;
        return false;
    }
    damage = end.Damage();
    if (!end.openElements.empty() || !end.cut.empty())
    {
        // Cut short: the file ends where it was cut.
        damage = path + ": byte " + std::to_string(size) + ": " + damage;
    }
    else if (!damage.empty())
    {
        damage = path + ": " + damage;
    }
    return true;
}

std::size_t CountElements(const ArcNode& node)
{
    std::size_t count = node.children.size();
    for (const auto& child : node.children)
    {
        count += CountElements(*child);
    }
    return count;
}

int Dump(const std::string& path)
{
    ArcNode root;
    std::string message;
    std::string damage;
    const bool loaded = LoadArc(path, root, message, damage);
    const std::string text = loaded ? DumpArcText(root) : std::string();
    root.DeleteChildren();
    if (!loaded)
    {
        return Report(message);
    }
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
    {
        return Report(std::string("cannot write standard output: ") + std::strerror(errno));
    }
    return kExitOk;
}

// Turns the text form into the scrambled bytes of an .arc file.
bool PackText(const std::string& textPath, std::string& bytes, std::string& message)
{
    std::string text;
    if (!ReadFile(textPath, text, message))
    {
        return false;
    }
    ArcNode root;
    ArcTextError error;
    const bool parsed = ParseArcText(text, root, error);
    if (parsed)
    {
        root.Serialize(bytes);
        ArcNode::Scramble(bytes.data(), bytes.size());
    }
    else
    {
        message = textPath + ":" + std::to_string(error.line) + ": " + error.message;
    }
    root.DeleteChildren();
    return parsed;
}

int Pack(const std::string& textPath, const std::string& outPath)
{
    std::string bytes;
    std::string message;
    if (!PackText(textPath, bytes, message))
    {
        return Report(message);
    }
    if (WriteFileAtomically(outPath, bytes) != AtomicFileResult::Written)
    {
        return Report(outPath + ": cannot write: " + std::strerror(errno));
    }
    return kExitOk;
}

int Check(const std::string& path)
{
    ArcNode root;
    std::string message;
    std::string damage;
    const bool loaded = LoadArc(path, root, message, damage);
    const std::size_t elements = CountElements(root);
    root.DeleteChildren();
    if (!loaded)
    {
        return Report(message);
    }
    if (!damage.empty())
    {
        // The game reads such a file, but what was cut off is lost: the writer closes
        // every element.
        return Report(damage);
    }
    std::printf("%s: ok (%zu elements)\n", path.c_str(), elements);
    return kExitOk;
}

} // namespace

int main(int argc, char** argv)
{
    // A write past the file size limit then fails with EFBIG and is reported, instead of
    // the signal ending the tool without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "dump" && argc == 3)
    {
        return Dump(argv[2]);
    }
    if (command == "pack" && argc == 4)
    {
        return Pack(argv[2], argv[3]);
    }
    if (command == "check" && argc == 3)
    {
        return Check(argv[2]);
    }
    std::fputs(kUsage, stderr);
    return kExitUsage;
}
