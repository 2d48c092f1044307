#include "tools/arc/ArcText.h"

#include "core/ArcNode.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

// Spaces added per nesting level by the dumper.
constexpr std::size_t kIndentWidth = 4;
// Lowest byte value written as itself (below it come the control bytes).
constexpr unsigned char kFirstPrintable = 0x20;
// Lowest byte value escaped again (DEL and every byte above ASCII).
constexpr unsigned char kFirstAboveAscii = 0x7f;

constexpr std::string_view kElementWord = "element";
constexpr std::string_view kParamPrefix = "param ";
// An element without a name is the bare word, so kElementWord has no trailing space, while a param
// line must go on and has its space in the prefix.
constexpr std::string_view kEndWord = "end";
constexpr std::string_view kNameValueSeparator = " = ";
// Without a trailing space, so a line with an empty value does not end in an invisible blank.
constexpr std::string_view kEmptyValueEnding = " =";

// What a text stands for; it decides which characters the dumper escapes and how a
// forbidden byte is reported.
enum class TextKind
{
    ElementName,
    // The one kind whose '=' is escaped, because the reader splits a param line at the first " =
    // ".
    ParameterName,
    ParameterValue
};

const char* Describe(TextKind kind)
{
    switch (kind)
    {
    case TextKind::ElementName:
        return "an element name";
    case TextKind::ParameterName:
        return "a parameter name";
    case TextKind::ParameterValue:
        return "a parameter value";
    }
    return "";
}

// A byte as two upper-case hexadecimal digits after prefix.
std::string Hex(const char* prefix, unsigned char byte)
{
    // Two digits and the terminating zero. The width of two keeps a leading zero, as in 0A, which
    // ReadEscape needs because it takes exactly two digits.
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", byte);
    return prefix + std::string(digits);
}

std::string HexEscape(unsigned char byte)
{
    return Hex("\\x", byte);
}

// The escaped form of one byte; outsideWords marks a space before or after all other bytes.
std::string EscapeByte(unsigned char byte, bool outsideWords, TextKind kind)
{
    switch (byte)
    {
    // A backslash must be doubled, or a backslash followed by the letter n in a name would read
    // back as a line break.
    case '\\':
        return "\\\\";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    case ' ':
        return outsideWords ? HexEscape(byte) : " ";
    // A parameter name "a = b" becomes "a \x3D b", so the separator after it is still the first
    // one on the line.
    case '=':
        return kind == TextKind::ParameterName ? HexEscape(byte) : "=";
    default:
        if (byte < kFirstPrintable || byte >= kFirstAboveAscii)
        {
            return HexEscape(byte);
        }
        return std::string(1, static_cast<char>(byte));
    }
}

// The text as the dumper writes it: spaces at either end, control bytes, bytes above
// ASCII and (in parameter names) '=' become escapes, so every line reads back exactly.
std::string Escape(std::string_view text, TextKind kind)
{
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // In " a b " first is 1 and last is 3, so the spaces at 0 and 4 are escaped and the one at
        // 2 stays. A text of spaces alone has no first, and each of them is escaped.
        const bool outsideWords = first == std::string::npos || i < first || i > last;
        escaped += EscapeByte(static_cast<unsigned char>(text[i]), outsideWords, kind);
    }
    return escaped;
}

void DumpElement(const ArcNode& node, std::size_t depth, std::string& out)
{
    const std::string indent(depth * kIndentWidth, ' ');
    const std::string inner((depth + 1) * kIndentWidth, ' ');
    out += indent + std::string(kElementWord);
    if (!node.name.empty())
    {
        out += " " + Escape(node.name, TextKind::ElementName);
    }
    out += '\n';
    for (const auto& [name, value] : node.parameters)
    {
        out += inner + std::string(kParamPrefix) + Escape(name, TextKind::ParameterName);
        out += value.empty()
                   ? std::string(kEmptyValueEnding)
                   : std::string(kNameValueSeparator) + Escape(value, TextKind::ParameterValue);
        out += '\n';
    }
    for (const auto& child : node.children)
    {
        DumpElement(*child, depth + 1, out);
    }
    out += indent + std::string(kEndWord) + '\n';
}

// Accepts both letter cases, although the dumper writes upper case; -1 marks a character that is
// no digit.
int HexDigitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
    {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f')
    {
        return digit - 'a' + 10;
    }
    if (digit >= 'A' && digit <= 'F')
    {
        return digit - 'A' + 10;
    }
    return -1;
}

// The byte a one-letter escape stands for, or -1 when the letter is none.
int SimpleEscapeByte(char letter)
{
    switch (letter)
    {
    case '\\':
        return '\\';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    default:
        return -1;
    }
}

// Reads the escape after the backslash at text[i]; advances i past it. False when it is
// not one of \\ \n \r \t \xHH.
bool ReadEscape(std::string_view text, std::size_t& i, std::string& out, std::string& message)
{
    // A backslash at the very end of the text yields a zero byte here, which is no known letter
    // and so fails as an unknown escape.
    const char letter = i + 1 < text.size() ? text[i + 1] : '\0';
    const int simple = SimpleEscapeByte(letter);
    if (simple >= 0)
    {
        out += static_cast<char>(simple);
        i += 2;
        return true;
    }
    if (letter != 'x')
    {
        message = "unknown escape (use \\\\, \\n, \\r, \\t or \\xHH)";
        return false;
    }
    // A digit missing at the end of the text counts as -1, like a wrong character, so nothing is
    // read past the end.
    const int high = i + 2 < text.size() ? HexDigitValue(text[i + 2]) : -1;
    const int low = i + 3 < text.size() ? HexDigitValue(text[i + 3]) : -1;
    if (high < 0 || low < 0)
    {
        message = "\\x needs two hexadecimal digits";
        return false;
    }
    // For \x3D this is 3 * 16 + 13 = 61, the character '='.
    out += static_cast<char>(high * 16 + low);
    i += 4;
    return true;
}

// The bytes a name or value in the text stands for; false with a message when it holds a
// bad escape or a byte the .arc format reserves for its keywords.
bool Unescape(std::string_view text, TextKind kind, std::string& out, std::string& message)
{
    out.clear();
    for (std::size_t i = 0; i < text.size();)
    {
        if (text[i] != '\\')
        {
            out += text[i++];
        }
        else if (!ReadEscape(text, i, out, message))
        {
            return false;
        }
    }
    // The check runs on the decoded bytes, so a keyword byte is refused whether it was typed as
    // itself or as \xHH.
    for (char byte : out)
    {
        const unsigned char value = static_cast<unsigned char>(byte);
        if (ArcNode::IsKeywordByte(value))
        {
            message = "keyword byte " + Hex("0x", value) + " in " + Describe(kind) +
                      " cannot be stored in an .arc file";
            return false;
        }
    }
    return true;
}

// Builds the tree from the text, one line at a time.
class TextReader
{
public:
    // The cursor starts at the root, and current_ == &root_ is how the other methods tell that no
    // element is open.
    TextReader(ArcNode& root, ArcTextError& error) : root_(root), current_(&root), error_(error) {}

    bool Read(std::string_view text)
    {
        std::size_t start = 0;
        while (start < text.size())
        {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
            {
                end = text.size();
            }
            // Counted before the line is read, so Fail reports the line at fault, starting from 1.
            ++lineNumber_;
            if (!ReadLine(WithoutLineEnd(text.substr(start, end - start))))
            {
                return false;
            }
            // Steps over the line break. A break at the end of the text adds no further line, and
            // an empty text passes with no elements.
            start = end + 1;
        }
        return CheckAllClosed();
    }

private:
    // Drops the carriage return of a Windows line end, which would otherwise make "end" an unknown
    // line or stick to a value.
    static std::string_view WithoutLineEnd(std::string_view line)
    {
        if (!line.empty() && line.back() == '\r')
        {
            line.remove_suffix(1);
        }
        return line;
    }

    bool ReadLine(std::string_view line)
    {
        // Indentation is for people only and any depth is accepted. Blanks at the end of a line
        // are kept, so "end" followed by a space is an unknown line.
        const std::size_t first = line.find_first_not_of(" \t");
        line.remove_prefix(first == std::string_view::npos ? line.size() : first);
        if (line.empty() || line.front() == '#')
        {
            return true;
        }
        if (line == kElementWord || line.starts_with(std::string(kElementWord) + " "))
        {
            // The bare word has 7 characters and the name would start at 8; min holds the start at
            // 7, since substr throws when it starts past the end.
            return OpenElement(line.substr(std::min(line.size(), kElementWord.size() + 1)));
        }
        if (line.starts_with(kParamPrefix))
        {
            return AddParameter(line.substr(kParamPrefix.size()));
        }
        if (line == kEndWord)
        {
            return CloseElement();
        }
        return Fail("unknown line (expected element, param, end or a # comment)");
    }

    bool OpenElement(std::string_view escapedName)
    {
        std::string name;
        std::string message;
        if (!Unescape(escapedName, TextKind::ElementName, name, message))
        {
            return Fail(message);
        }
        current_ = &current_->AddChild(name);
        openedOnLine_.push_back(lineNumber_);
        return true;
    }

    // Splits "NAME = VALUE" (or "NAME =" for an empty value) at the first " = ".
    static bool SplitParameter(std::string_view rest, std::string_view& name,
                               std::string_view& value)
    {
        // "a = b = c" gives the name "a" and the value "b = c": a separator inside a value needs
        // no escape.
        const std::size_t separator = rest.find(kNameValueSeparator);
        if (separator != std::string_view::npos)
        {
            name = rest.substr(0, separator);
            value = rest.substr(separator + kNameValueSeparator.size());
            return true;
        }
        // Reached only when no full separator is on the line, as in "a =", where cutting 2 of the
        // 3 characters leaves the name "a".
        if (rest.ends_with(kEmptyValueEnding))
        {
            name = rest.substr(0, rest.size() - kEmptyValueEnding.size());
            value = {};
            return true;
        }
        return false;
    }

    bool AddParameter(std::string_view rest)
    {
        if (current_ == &root_)
        {
            return Fail("param outside an element");
        }
        std::string_view escapedName;
        std::string_view escapedValue;
        if (!SplitParameter(rest, escapedName, escapedValue))
        {
            return Fail("expected \"param NAME = VALUE\"");
        }
        std::string name;
        std::string value;
        std::string message;
        if (!Unescape(escapedName, TextKind::ParameterName, name, message) ||
            !Unescape(escapedValue, TextKind::ParameterValue, value, message))
        {
            return Fail(message);
        }
        if (name.empty())
        {
            return Fail("empty parameter name (the game cannot read it back)");
        }
        // Compared after decoding, so "a" and "\x61" count as the same name.
        if (current_->parameters.contains(name))
        {
            return Fail("parameter given twice in one element");
        }
        current_->parameters.insert_or_assign(name, value);
        return true;
    }

    bool CloseElement()
    {
        if (current_ == &root_)
        {
            return Fail("end without an open element");
        }
        // The cursor and openedOnLine_ move together, here and in OpenElement, so the list holds
        // one entry for each open element.
        current_ = current_->parent;
        openedOnLine_.pop_back();
        return true;
    }

    bool CheckAllClosed()
    {
        if (openedOnLine_.empty())
        {
            return true;
        }
        lineNumber_ = openedOnLine_.back();
        return Fail("element is never closed (missing end)");
    }

    // Returns false so that a caller can record the error and give up in one statement.
    bool Fail(std::string message)
    {
        error_.line = lineNumber_;
        error_.message = std::move(message);
        return false;
    }

    ArcNode& root_;
    // The innermost open element, or the root when none is open.
    ArcNode* current_;
    ArcTextError& error_;
    std::size_t lineNumber_ = 0;
    // Line numbers of the elements still open, outermost first.
    std::vector<std::size_t> openedOnLine_;
};

} // namespace

std::string DumpArcText(const ArcNode& root)
{
    std::string out;
    for (const auto& child : root.children)
    {
        DumpElement(*child, 0, out);
    }
    return out;
}

bool ParseArcText(std::string_view text, ArcNode& root, ArcTextError& error)
{
    // The line count and the open elements live in the reader, so each text gets a new one. The
    // error is written only on failure.
    TextReader reader(root, error);
    return reader.Read(text);
}
