#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class ArcNode;

// Where and why reading the text form failed.
struct ArcTextError
{
    std::size_t line = 0; // 1-based line of the text
    std::string message;
};

// The line-based text form of the elements below root (the root itself is not written).
std::string DumpArcText(const ArcNode& root);

// Reads the text form, appending its top-level elements to root's children. On an error
// (syntax, or a name or value the .arc format cannot hold) fills error and returns false;
// the elements read so far stay attached to root.
bool ParseArcText(std::string_view text, ArcNode& root, ArcTextError& error);
