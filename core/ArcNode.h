#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The parameters of one element of an .arc file: name to value, one value per name, in
// ascending byte order of the names (the order the writer stores them in). Lookups take
// any text without a copy.
using ArcParameters = std::map<std::string, std::string, std::less<>>;

// The result of converting a parameter text to a number: the value, or the conversion
// error text ("invalid stoi argument", "stof argument out of range", ...).
template <typename T> struct ArcNumber
{
    T value{};
    const char* error = nullptr;

    // True when the text held a number in range.
    bool Ok() const { return error == nullptr; }
};

class ArcNode;
// The children of a node, which it owns, in file order.
using ArcNodes = std::vector<std::unique_ptr<ArcNode>>;

// One element of an .arc data file: a name, text parameters sorted by name and child
// elements in file order. A root is a node with an empty name and no parameters that
// the caller owns; a file's top-level elements become its children. Every node owns its
// children.
class ArcNode
{
public:
    // Where and why parsing stopped.
    struct ParseError
    {
        std::size_t offset = 0; // byte offset of the offending keyword or stray byte
        std::string message;    // one of the "Corrupt Data!" messages, or "too large"
    };

    // How content that was read without an error ended. The writer closes every element,
    // so content that ends inside one was cut short; it still reads as far as it goes.
    struct ParseEnd
    {
        // The names of the elements still open at the end, outermost first; the last one
        // may be a name cut short. Empty when the content ends as the writer ends it.
        std::vector<std::string> openElements;
        // Where between the tokens the content stops, when not after a whole token:
        // "right after an element opens" (before its name), "inside a keyword", or empty.
        std::string cut;
        // True when the content held at least one element.
        bool anyElement = false;

        // What is wrong with content that ended this way, or empty text when nothing is:
        // "the file ends inside the element \"A/B\"", "the file ends right after an element
        // opens, in the element \"A\"" or "the file holds no element".
        std::string Damage() const;
    };

    // What LoadFromFile found, for loaders that explain a bad file themselves.
    struct LoadReport
    {
        bool read = false;    // the file was opened and read
        std::size_t size = 0; // its size in bytes
        bool tooLarge = false; // it was larger than the loader takes, and was not parsed
        bool parsed = false;  // it was read without a syntax error
        ParseError error;     // why reading stopped, when not parsed
        ParseEnd end;         // how the content ended, when parsed

        // Why the file cannot be used as it was written ("the file is missing or
        // unreadable", "the file is empty", "the file is larger than ...", "byte 12:
        // Corrupt Data! ...", "the file ends inside the element ..."), or empty text.
        std::string Failure() const;
    };

    // The ten byte values keywords are made of; they never occur in names or values.
    static constexpr unsigned char kKeywordBytes[] = {0x7d, 0x89, 0x8c, 0xa7, 0xab,
                                                      0xae, 0xb1, 0xb6, 0xca, 0xf0};
    // The position of every byte on disk, reduced by this, is its scrambling key.
    static constexpr std::size_t kScrambleModulus = 251;
    // The largest content the reader takes: data files hold at most 4 GiB.
    static constexpr std::size_t kLargestContent = 0xffffffffu;

    ArcNode* parent = nullptr;
    std::string name;
    ArcParameters parameters;
    ArcNodes children;

    // A root, or a node to fill in.
    ArcNode() = default;
    // A node with that parent and name (it is not added to the parent's children).
    ArcNode(ArcNode* parentNode, std::string_view nodeName) : parent(parentNode), name(nodeName) {}

    // Reads, descrambles and parses a file, appending its elements to this root's
    // children. False after a syntax error (logged); a missing or empty file is no error.
    // A file that ends inside an element or holds none is read as far as it goes, with a
    // warning in the log. A file of more than largest bytes is not parsed (false, logged).
    // The report, when given, tells what was found.
    bool LoadFromFile(bool relative, const std::string& path, LoadReport* report = nullptr,
                      std::size_t largest = kLargestContent);
    // Serialises and scrambles this root and writes it; without overwrite an existing
    // file is left alone and the result is false.
    bool SaveToFile(const std::string& path, bool overwrite, bool relative) const;
    // Appends this node's plain byte form (only the children when it is a root).
    void Serialize(std::string& output) const;
    // Parses plain (descrambled) content, appending its elements to this node's children;
    // on a syntax error fills error (when given) and returns false, keeping the elements
    // read before it. After a parse without error, end (when given) tells how it ended.
    bool Parse(std::string_view plain, ParseError* error, ParseEnd* end = nullptr);
    // The same for content as it is stored on disk, which is descrambled first.
    bool ParseScrambled(std::string stored, ParseError* error, ParseEnd* end = nullptr);

    // The value of a parameter, or defaultValue when there is none of that name.
    std::string GetParameter(const std::string& parameterName,
                             const std::string& defaultValue) const;
    // Inserts a parameter or replaces its value.
    void SetParameter(const std::string& parameterName, const std::string& value);
    // Appends a new child of that name, with this node as its parent, and returns it.
    ArcNode& AddChild(std::string_view childName);
    // Frees every descendant; afterwards children is empty.
    void DeleteChildren();
    // Empties parameters and children (freeing them) and detaches from the parent.
    void Clear();
    // Writes a debug dump of this node and its descendants to standard output.
    void Print() const;

    // Scrambles or descrambles bytes in place (the operation is its own inverse); the
    // bytes lie at position in the file.
    static void Scramble(char* bytes, std::size_t size, std::size_t position = 0);
    // True for the ten keyword byte values.
    static bool IsKeywordByte(unsigned char byte);
    // Base-10 integer conversion: leading white space, an optional sign and digits, and
    // nothing after them.
    static ArcNumber<int> ArcToInt(const std::string& text);
    // Decimal or exponent floating-point conversion of the whole text (leading white space
    // allowed); infinities, "nan" and hexadecimal forms are refused, and so is a value
    // beyond a float's range.
    static ArcNumber<float> ArcToFloat(const std::string& text);

private:
    // Appends the complete element form of this node, whatever its name.
    void SerializeElement(std::string& output) const;
    // Appends the debug dump of this node to text.
    void PrintTo(std::string& text) const;
};
