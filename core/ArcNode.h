#pragma once

#include "core/ArcParameters.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The result of converting a parameter text to a number: the value, or the conversion
// error text ("invalid stoi argument", "stof argument out of range", ...).
template <typename T> struct ArcNumber
{
    T value{};
    const char* error = nullptr;

    // True when the text held a number in range.
    bool Ok() const { return error == nullptr; }
};

// One element of an .arc data file: a name, text parameters sorted by name and child
// elements in file order. A root is a node with an empty name and no parameters that
// the caller owns; a file's top-level elements become its children. Nodes below a root
// are allocated with new and released by DeleteChildren on an ancestor.
class ArcNode
{
public:
    // Where and why parsing stopped.
    struct ParseError
    {
        std::size_t offset = 0; // byte offset of the offending keyword or stray byte
        std::string message;    // one of the "Corrupt Data!" messages, or "too large"
    };

    // The ten byte values keywords are made of; they never occur in names or values.
    static constexpr unsigned char kKeywordBytes[] = {0x7d, 0x89, 0x8c, 0xa7, 0xab,
                                                      0xae, 0xb1, 0xb6, 0xca, 0xf0};
    // The position of every byte on disk, reduced by this, is its scrambling key.
    static constexpr std::size_t kScrambleModulus = 251;

    ArcNode* parent = nullptr;
    std::string name;
    ArcParameters parameters;
    std::vector<ArcNode*> children;

    // A root, or a node to fill in.
    ArcNode() = default;
    // A node with that parent and name (it is not added to the parent's children).
    ArcNode(ArcNode* parentNode, std::string_view nodeName) : parent(parentNode), name(nodeName) {}

    // Nodes made with new come from a pool of their own and go back to it on delete: a
    // level file holds tens of thousands of them, and the general allocator would cost
    // more than reading them. Freed nodes are kept for the next file.
    static void* operator new(std::size_t size);
    static void operator delete(void* node, std::size_t size) noexcept;

    // Reads, descrambles and parses a file, appending its elements to this root's
    // children. False after a syntax error (logged); a missing or empty file is no error.
    bool LoadFromFile(bool relative, const std::string& path);
    // Serialises and scrambles this root and writes it; without overwrite an existing
    // file is left alone and the result is false.
    bool SaveToFile(const std::string& path, bool overwrite, bool relative) const;
    // Appends this node's plain byte form (only the children when it is a root).
    void Serialize(std::string& output) const;
    // Parses plain (descrambled) content, appending its elements to this node's children;
    // on a syntax error fills error (when given) and returns false. The content is kept:
    // the parameters read keep their texts in it.
    bool Parse(std::string plain, ParseError* error);
    // The same for content as it is stored on disk: it is descrambled as it is scanned
    // (what lies after a syntax error is left as it was).
    bool ParseScrambled(std::string stored, ParseError* error);

    // The value of a parameter, or defaultValue when there is none of that name.
    std::string GetParameter(const std::string& parameterName,
                             const std::string& defaultValue) const;
    // Inserts a parameter or replaces its value.
    void SetParameter(const std::string& parameterName, const std::string& value);
    // Appends node to the children unless that very node is already one of them.
    void AddChild(ArcNode* node);
    // Frees every descendant, depth first; afterwards children is empty.
    void DeleteChildren();
    // Empties parameters and children (without freeing them) and detaches from the parent.
    void Clear();
    // Writes a debug dump of this node and its descendants to standard output.
    void Print() const;

    // Scrambles or descrambles bytes in place (the operation is its own inverse); the
    // bytes lie at position in the file.
    static void Scramble(char* bytes, std::size_t size, std::size_t position = 0);
    // True for the ten keyword byte values.
    static bool IsKeywordByte(unsigned char byte);
    // Base-10 integer conversion: leading white space, optional sign, digits, rest ignored.
    static ArcNumber<int> ArcToInt(const std::string& text);
    // Decimal or exponent floating-point conversion, rest ignored.
    static ArcNumber<float> ArcToFloat(const std::string& text);

private:
    // Parse and ParseScrambled.
    bool Scan(std::string content, bool scrambled, ParseError* error);
    // Appends the complete element form of this node, whatever its name.
    void SerializeElement(std::string& output) const;
    // Appends the debug dump of this node to text.
    void PrintTo(std::string& text) const;
};
