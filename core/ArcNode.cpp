/*
 * Builds trees of named elements from keyword-delimited bytes and turns such trees back into
 * bytes. Stored content enters through ParseScrambled, which undoes the XOR of Scramble and passes
 * the plain bytes to Parse; there an ArcReader works on this node and supplies either an error or
 * a ParseEnd. Failure and Damage put those results into words. In the other direction Serialize
 * appends plain bytes, which still need a pass through Scramble to match the stored form.
 * Parameters stay text in the tree; ArcToInt and ArcToFloat convert them strictly and report
 * failure in their result.
 */
#include "core/ArcNode.h"

#include "core/ArcKeywords.h"
#include "core/ArcReader.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace
{
constexpr const char* kTooLarge = "The file is too large: data files hold at most 4 GiB.";

// The position of the first character of text that is not white space, as the standard
// conversions skip it.
std::size_t SkipBlanks(const std::string& text)
{
    std::size_t position = 0;
    // The cast matters: std::isspace is undefined for negative values, which a plain char above
    // 0x7f can have.
    while (position < text.size() && std::isspace(static_cast<unsigned char>(text[position])))
    {
        ++position;
    }
    return position;
}

// The position after the run of decimal digits that starts at position.
std::size_t SkipDigits(const std::string& text, std::size_t position)
{
    while (position < text.size() && std::isdigit(static_cast<unsigned char>(text[position])))
    {
        ++position;
    }
    return position;
}

// The position after an optional "+" or "-" at position.
std::size_t SkipSign(const std::string& text, std::size_t position)
{
    const bool sign = position < text.size() && (text[position] == '+' || text[position] == '-');
    return sign ? position + 1 : position;
}

// True when text from start to its end is a decimal number: an optional sign, digits with
// at most one point among them (at least one digit), and an optional exponent of "e" or
// "E", an optional sign and digits. Hexadecimal, "inf" and "nan" are no such form.
bool IsDecimalForm(const std::string& text, std::size_t start)
{
    // For "-1.5e3" from 0, whole is 1 and the first digits end at 2; the fraction spans 3 to 4,
    // making digits 2; the exponent's digit ends at 6, the size, so the text passes.
    const std::size_t whole = SkipSign(text, start);
    std::size_t position = SkipDigits(text, whole);
    std::size_t digits = position - whole;
    if (position < text.size() && text[position] == '.')
    {
        const std::size_t fraction = position + 1;
        position = SkipDigits(text, fraction);
        digits += position - fraction;
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, "." and empty text do not.
    if (digits == 0)
    {
        return false;
    }
    if (position < text.size() && (text[position] == 'e' || text[position] == 'E'))
    {
        const std::size_t exponent = SkipSign(text, position + 1);
        position = SkipDigits(text, exponent);
        // An exponent without digits, as in "1e" or "1e+", is refused.
        if (position == exponent)
        {
            return false;
        }
    }
    return position == text.size();
}
} // namespace

std::string ArcNode::ParseEnd::Damage() const
{
    std::string path;
    for (const std::string& element : openElements)
    {
        path += (path.empty() ? "" : "/") + element;
    }
    if (!cut.empty())
    {
        return "the file ends " + cut + (path.empty() ? "" : ", in the element \"" + path + "\"");
    }
    if (!path.empty())
    {
        return "the file ends inside the element \"" + path + "\"";
    }
    return anyElement ? std::string() : "the file holds no element";
}

// The order of the tests matters: error has a meaning only when parsing failed, and end only when
// it succeeded, so both come after the checks on the file itself.
std::string ArcNode::LoadReport::Failure() const
{
    if (!read)
    {
        return "the file is missing or unreadable";
    }
    if (size == 0)
    {
        return "the file is empty";
    }
    if (tooLarge)
    {
        return "the file is larger than any the game reads here (" + std::to_string(size) +
               " bytes)";
    }
    if (!parsed)
    {
        return "byte " + std::to_string(error.offset) + ": " + error.message;
    }
    return end.Damage();
}

bool ArcNode::Parse(std::string_view plain, ParseError* error, ParseEnd* end)
{
    // Checked before the reader starts, so content over the limit adds no children and leaves end
    // untouched.
    if (plain.size() > kLargestContent)
    {
        if (error != nullptr)
        {
            *error = {0, kTooLarge};
        }
        return false;
    }
    ArcReader reader(plain, *this);
    if (!reader.Read())
    {
        if (error != nullptr)
        {
            *error = reader.Error();
        }
        return false;
    }
    if (end != nullptr)
    {
        *end = reader.End();
    }
    return true;
}

// The text is taken by value, so descrambling in place never changes the caller's string. XOR
// keeps the length, so error offsets also hold for the stored bytes.
bool ArcNode::ParseScrambled(std::string stored, ParseError* error, ParseEnd* end)
{
    Scramble(stored.data(), stored.size());
    return Parse(stored, error, end);
}

void ArcNode::Serialize(std::string& output) const
{
    // A root holding A and B yields two elements side by side, with nothing around them.
    if (!name.empty() || !parameters.empty())
    {
        SerializeElement(output);
        return;
    }
    for (const std::unique_ptr<ArcNode>& child : children)
    {
        child->SerializeElement(output);
    }
}

// Children are always written as whole elements, even with an empty name and no
// parameters, so that no level of the tree is lost on saving.
void ArcNode::SerializeElement(std::string& output) const
{
    using namespace arckeywords;
    // Text is appended unescaped, so names and values must be free of keyword bytes. A childless
    // element "A" with x set to "1" takes 33 bytes: six keywords of five bytes and three of text.
    output += kOpenElement;
    output += name;
    for (const auto& [parameterName, value] : parameters)
    {
        output += kParameterName;
        output += parameterName;
        output += kParameterValue;
        output += value;
        output += kParameterEnd;
    }
    output += kEndOfHeader;
    for (const std::unique_ptr<ArcNode>& child : children)
    {
        child->SerializeElement(output);
    }
    output += kCloseElement;
}

std::string ArcNode::GetParameter(const std::string& parameterName,
                                  const std::string& defaultValue) const
{
    // A parameter that exists with an empty value yields that empty text, not the default.
    const auto found = parameters.find(parameterName);
    return found == parameters.end() ? defaultValue : found->second;
}

void ArcNode::SetParameter(const std::string& parameterName, const std::string& value)
{
    parameters.insert_or_assign(parameterName, value);
}

ArcNode& ArcNode::AddChild(std::string_view childName)
{
    // The node lives on the heap, so the returned reference survives later growth of children and
    // ends only when the child is freed.
    children.push_back(std::make_unique<ArcNode>(this, childName));
    return *children.back();
}

void ArcNode::DeleteChildren()
{
    children.clear();
}

void ArcNode::Clear()
{
    // The node's own name is kept.
    parameters.clear();
    children.clear();
    parent = nullptr;
}

void ArcNode::Print() const
{
    std::string text;
    PrintTo(text);
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void ArcNode::PrintTo(std::string& text) const
{
    text += "<" + name + " ";
    for (const auto& [parameterName, value] : parameters)
    {
        text.append(parameterName).append("='").append(value).append("' ");
    }
    if (children.empty())
    {
        text += "/";
    }
    text += ">\n";
    for (const std::unique_ptr<ArcNode>& child : children)
    {
        text += '\t';
        child->PrintTo(text);
    }
    if (!children.empty())
    {
        text += "<" + name + "/>\n";
    }
}

void ArcNode::Scramble(char* bytes, std::size_t size, std::size_t position)
{
    // Starting from position lets content be processed in pieces: a piece at position 252 begins
    // with key 1, just as it would within one whole pass.
    std::size_t key = position % kScrambleModulus;
    for (std::size_t i = 0; i < size; ++i)
    {
        bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ key);
        // The key wraps after 250 without a division per byte, and so always fits in one byte.
        key = key + 1 == kScrambleModulus ? 0 : key + 1;
    }
}

bool ArcNode::IsKeywordByte(unsigned char byte)
{
    return std::find(std::begin(kKeywordBytes), std::end(kKeywordBytes), byte) !=
           std::end(kKeywordBytes);
}

ArcNumber<int> ArcNode::ArcToInt(const std::string& text)
{
    ArcNumber<int> number;
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but never resets it, so an older ERANGE would otherwise be
    // taken for this call's.
    errno = 0;
    // Parsing "1e9" stops at the "e", one character in, so end misses the end of the text.
    // "2147483648" is consumed whole and fails the range test instead, through INT_MAX where long
    // is wider than int and through ERANGE where it is not.
    const long value = std::strtol(begin, &end, 10);
    // The whole text is the number: "1e9" or "12px" is no integer.
    if (end == begin || end != begin + text.size())
    {
        number.error = "invalid stoi argument";
    }
    else if (errno == ERANGE || value < INT_MIN || value > INT_MAX)
    {
        number.error = "stoi argument out of range";
    }
    else
    {
        number.value = static_cast<int>(value);
    }
    return number;
}

ArcNumber<float> ArcNode::ArcToFloat(const std::string& text)
{
    ArcNumber<float> number;
    const std::size_t start = SkipBlanks(text);
    // The form is checked first because strtof itself would accept "inf", "nan" and hexadecimal,
    // and would ignore trailing characters.
    if (!IsDecimalForm(text, start))
    {
        number.error = "invalid stof argument";
        return number;
    }
    errno = 0;
    const float value = std::strtof(text.c_str() + start, nullptr);
    // "1e39" exceeds the largest float, about 3.4e38, and becomes infinity. ERANGE may also be set
    // for values too small for a float, such as "1e-50", which are then refused as well.
    if (errno == ERANGE || !std::isfinite(value))
    {
        number.error = "stof argument out of range";
    }
    else
    {
        number.value = value;
    }
    return number;
}
