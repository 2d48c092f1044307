#pragma once

#include "core/ArcNode.h"

#include <string>

// The six keywords of the plain .arc content, for building test files byte by byte.
namespace arcbytes
{
inline const std::string kOpen = "\x7d\x89\xae\x89\x7d";
inline const std::string kHeaderEnd = "\x7d\x89\xca\x89\x7d";
inline const std::string kClose = "\x7d\x89\xb1\x89\x7d";
inline const std::string kName = "\x8c\xb6\xab\xb6\x8c";
inline const std::string kValue = "\x8c\xb6\xf0\xb6\x8c";
inline const std::string kEnd = "\x8c\xb6\xa7\xb6\x8c";

// One stored parameter: name keyword, name, value keyword, value, end keyword.
inline std::string Param(const std::string& name, const std::string& value)
{
    return kName + name + kValue + value + kEnd;
}

// The scrambled form of plain content, as it is stored on disk.
inline std::string Scrambled(std::string plain)
{
    ArcNode::Scramble(plain.data(), plain.size());
    return plain;
}

// A compact picture of a tree: name{param=value,...}[children...]. Fits any node with a
// name, parameters that iterate as name/value pairs, and children reached by pointer.
template <typename Node> std::string Describe(const Node& node)
{
    std::string text = node.name;
    if (!node.parameters.empty())
    {
        text += "{";
        for (const auto& [name, value] : node.parameters)
        {
            text.append(name).append("=").append(value).append(",");
        }
        text.back() = '}';
    }
    if (!node.children.empty())
    {
        text += "[";
        for (const auto& child : node.children)
        {
            text += Describe(*child) + ",";
        }
        text.back() = ']';
    }
    return text;
}
} // namespace arcbytes
