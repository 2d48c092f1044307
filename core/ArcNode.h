#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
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

// The parameters of one element: name/value pairs sorted by name in ascending byte order,
// one value per name, with the lookups and updates of a std::map. The pairs lie in one
// array: an element holds a handful of them and a level file hundreds of thousands, so a
// tree node per parameter would cost more than reading the file. Iteration yields the
// pairs in name order; a name must not be changed through an iterator. Unlike with a
// std::map, inserting or erasing moves the pairs: earlier iterators and references to
// names and values are no longer valid afterwards.
class ArcParameters
{
public:
    using value_type = std::pair<std::string, std::string>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    // The first pair in name order.
    iterator begin() { return entries_.begin(); }
    // The first pair in name order.
    const_iterator begin() const { return entries_.begin(); }
    // Past the last pair.
    iterator end() { return entries_.end(); }
    // Past the last pair.
    const_iterator end() const { return entries_.end(); }
    // The number of parameters.
    std::size_t size() const { return entries_.size(); }
    // True when there are no parameters.
    bool empty() const { return entries_.empty(); }

    // The pair of that name, or end().
    iterator find(std::string_view name);
    // The pair of that name, or end().
    const_iterator find(std::string_view name) const;
    // 1 when there is a parameter of that name, otherwise 0.
    std::size_t count(std::string_view name) const { return contains(name) ? 1 : 0; }
    // True when there is a parameter of that name.
    bool contains(std::string_view name) const { return find(name) != end(); }
    // The value of that name, inserted empty when there is none.
    std::string& operator[](std::string_view name);
    // Inserts a parameter or replaces its value; true when it was inserted.
    template <typename Name, typename Value>
    std::pair<iterator, bool> insert_or_assign(Name&& name, Value&& value)
    {
        const auto [at, found] = Locate(name);
        if (found)
        {
            at->second = std::forward<Value>(value);
            return {at, false};
        }
        return {entries_.emplace(at, std::forward<Name>(name), std::forward<Value>(value)), true};
    }
    // Inserts a parameter unless the name is taken (then its value stays); true when
    // it was inserted.
    template <typename Name, typename Value>
    std::pair<iterator, bool> emplace(Name&& name, Value&& value)
    {
        const auto [at, found] = Locate(name);
        if (found)
        {
            return {at, false};
        }
        return {entries_.emplace(at, std::forward<Name>(name), std::forward<Value>(value)), true};
    }
    // Removes the parameter of that name; the number removed (0 or 1).
    std::size_t erase(std::string_view name);
    // Removes every parameter.
    void clear() { entries_.clear(); }
    // Makes room for capacity parameters in all.
    void reserve(std::size_t capacity) { entries_.reserve(capacity); }

private:
    // Where a pair of that name is or belongs, and whether it is there.
    std::pair<iterator, bool> Locate(std::string_view name);

    std::vector<value_type> entries_;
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
        std::string message;    // one of the "Corrupt Data!" messages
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

    // Reads, descrambles and parses a file, appending its elements to this root's
    // children. False after a syntax error (logged); a missing or empty file is no error.
    bool LoadFromFile(bool relative, const std::string& path);
    // Serialises and scrambles this root and writes it; without overwrite an existing
    // file is left alone and the result is false.
    bool SaveToFile(const std::string& path, bool overwrite, bool relative) const;
    // Appends this node's plain byte form (only the children when it is a root).
    void Serialize(std::string& output) const;
    // Parses plain (descrambled) content, appending its elements to this node's children;
    // on a syntax error fills error (when given) and returns false.
    bool Parse(std::string_view plain, ParseError* error);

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

    // Scrambles or descrambles bytes in place (the operation is its own inverse).
    static void Scramble(char* bytes, std::size_t size);
    // True for the ten keyword byte values.
    static bool IsKeywordByte(unsigned char byte);
    // Base-10 integer conversion: leading white space, optional sign, digits, rest ignored.
    static ArcNumber<int> ArcToInt(const std::string& text);
    // Decimal or exponent floating-point conversion, rest ignored.
    static ArcNumber<float> ArcToFloat(const std::string& text);

private:
    // Appends the complete element form of this node, whatever its name.
    void SerializeElement(std::string& output) const;
    // Appends the debug dump of this node to text.
    void PrintTo(std::string& text) const;
};
