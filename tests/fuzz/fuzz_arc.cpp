// Feeds arbitrary plain .arc content to the parser. Besides the sanitizers' checks it
// stops on a broken invariant: an error must point inside the input, the same content
// read as stored on disk must give the same result, and a tree that the writer can
// express must read back to the very same bytes.
#include "core/ArcNode.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace
{

// The writer cannot express a parameter with an empty name: the reader rejects it.
bool Writable(const ArcNode& node)
{
    if (node.parameters.contains(""))
    {
        return false;
    }
    for (const auto& child : node.children)
    {
        if (!Writable(*child))
        {
            return false;
        }
    }
    return true;
}

// Converts every value the way the game's loaders do.
void ConvertValues(const ArcNode& node)
{
    for (const auto& [name, value] : node.parameters)
    {
        const std::string text(value);
        ArcNode::ArcToInt(text);
        ArcNode::ArcToFloat(text);
    }
    for (const auto& child : node.children)
    {
        ConvertValues(*child);
    }
}

void CheckRoundTrip(const ArcNode& root)
{
    std::string written;
    root.Serialize(written);
    ArcNode reread;
    if (!reread.Parse(written, nullptr))
    {
        __builtin_trap();
    }
    std::string rewritten;
    reread.Serialize(rewritten);
    reread.DeleteChildren();
    if (rewritten != written)
    {
        __builtin_trap();
    }
}

// Reading the same content as stored on disk, descrambled on the way, must give the
// same tree and the same error.
void CheckScrambledReading(std::string_view plain, const ArcNode& root, bool ok,
                           const ArcNode::ParseError& error)
{
    std::string stored(plain);
    ArcNode::Scramble(stored.data(), stored.size());
    ArcNode other;
    ArcNode::ParseError otherError;
    const bool otherOk = other.ParseScrambled(std::move(stored), &otherError);
    std::string written;
    root.Serialize(written);
    std::string otherWritten;
    other.Serialize(otherWritten);
    other.DeleteChildren();
    if (otherOk != ok || otherWritten != written || otherError.message != error.message ||
        otherError.offset != error.offset)
    {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view plain(reinterpret_cast<const char*>(data), size);
    ArcNode root;
    ArcNode::ParseError error;
    const bool ok = root.Parse(std::string(plain), &error);
    CheckScrambledReading(plain, root, ok, error);
    if (ok)
    {
        ConvertValues(root);
        if (Writable(root))
        {
            CheckRoundTrip(root);
        }
    }
    else if (error.message.empty() || error.offset >= size)
    {
        __builtin_trap();
    }
    root.DeleteChildren();
    return 0;
}
