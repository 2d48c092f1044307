#include "core/ArcNode.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace
{

// Every keyword is this many keyword bytes.
constexpr std::size_t kKeywordLength = 5;

constexpr std::string_view kOpenElement{"\x7d\x89\xae\x89\x7d", kKeywordLength};
constexpr std::string_view kEndOfHeader{"\x7d\x89\xca\x89\x7d", kKeywordLength};
constexpr std::string_view kCloseElement{"\x7d\x89\xb1\x89\x7d", kKeywordLength};
constexpr std::string_view kParameterName{"\x8c\xb6\xab\xb6\x8c", kKeywordLength};
constexpr std::string_view kParameterValue{"\x8c\xb6\xf0\xb6\x8c", kKeywordLength};
constexpr std::string_view kParameterEnd{"\x8c\xb6\xa7\xb6\x8c", kKeywordLength};

constexpr const char* kNestedOpen =
    "Corrupt Data! We've opened a new element without closing the previous one!";
constexpr const char* kHeaderEndWithoutOpen =
    "Corrupt Data! We have closed an element without having opened one!";
constexpr const char* kParameterOutsideElement =
    "Corrupt Data! We've defined a parameter without having opened an element!";
constexpr const char* kValueWithoutName =
    "Corrupt Data! We have defined a parameter value for an unedefined parameter!";
constexpr const char* kValueOutsideElement =
    "Corrupt Data! We have defined a parameter value without having opened an element!";
constexpr const char* kUnrecognizedKeyword = "Corrupt Data! Unrecognized keyword!";

// Lookup table of the keyword bytes.
constexpr std::array<bool, 256> MakeKeywordTable()
{
    std::array<bool, 256> table{};
    for (unsigned char byte : ArcNode::kKeywordBytes)
    {
        table[byte] = true;
    }
    return table;
}
constexpr std::array<bool, 256> kIsKeywordByte = MakeKeywordTable();

// Key bytes of one scrambling period: position i uses i mod the modulus.
constexpr std::array<unsigned char, ArcNode::kScrambleModulus> MakeScrambleKeys()
{
    std::array<unsigned char, ArcNode::kScrambleModulus> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i)
    {
        keys[i] = static_cast<unsigned char>(i);
    }
    return keys;
}
constexpr std::array<unsigned char, ArcNode::kScrambleModulus> kScrambleKeys = MakeScrambleKeys();

// What the scanner is reading at the scan position.
enum class ScanState
{
    BetweenTokens,
    ElementName,
    ParameterName,
    ParameterValue
};

// One pass over the plain content of a file, building the tree below a root.
class ArcScanner
{
public:
    ArcScanner(std::string_view plain, ArcNode& root) : plain_(plain), current_(&root) {}

    // Scans every byte; false at the first syntax error, described by error().
    bool Run()
    {
        while (position_ < plain_.size() && error_.message.empty())
        {
            Step();
        }
        return error_.message.empty();
    }

    const ArcNode::ParseError& error() const { return error_; }

private:
    // Handles the byte at the scan position in the current state.
    void Step()
    {
        switch (state_)
        {
        case ScanState::BetweenTokens:
            StepBetweenTokens();
            break;
        case ScanState::ElementName:
            ReadText(elementName_);
            if (position_ < plain_.size())
            {
                OpenNode();
            }
            break;
        case ScanState::ParameterName:
            ReadTextThenReturn(parameterName_);
            break;
        case ScanState::ParameterValue:
            ReadTextThenReturn(parameterValue_);
            break;
        }
    }

    // Collects keyword bytes; a full keyword, or any other byte, makes it act.
    void StepBetweenTokens()
    {
        const unsigned char byte = static_cast<unsigned char>(plain_[position_]);
        if (kIsKeywordByte[byte] && keywordLength_ < kKeywordLength)
        {
            if (keywordLength_ == 0)
            {
                keywordStart_ = position_;
            }
            ++keywordLength_;
            ++position_;
            return;
        }
        const std::size_t start = keywordLength_ == 0 ? position_ : keywordStart_;
        ActOnKeyword(plain_.substr(start, keywordLength_), start);
        keywordLength_ = 0;
    }

    // Appends the run of non-keyword bytes at the scan position to text.
    void ReadText(std::string& text)
    {
        const std::size_t start = position_;
        while (position_ < plain_.size() &&
               !kIsKeywordByte[static_cast<unsigned char>(plain_[position_])])
        {
            ++position_;
        }
        text.append(plain_.data() + start, position_ - start);
    }

    // Reads a parameter text; the keyword byte that ends it is left for the next token.
    void ReadTextThenReturn(std::string& text)
    {
        ReadText(text);
        if (position_ < plain_.size())
        {
            state_ = ScanState::BetweenTokens;
        }
    }

    // The element name is complete: its node becomes the current one.
    void OpenNode()
    {
        ArcNode* node = new ArcNode;
        node->name = std::move(elementName_);
        elementName_.clear();
        node->parent = current_;
        current_->children.push_back(node);
        current_ = node;
        state_ = ScanState::BetweenTokens;
    }

    void Fail(const char* message, std::size_t offset)
    {
        error_.message = message;
        error_.offset = offset;
    }

    void ActOnKeyword(std::string_view keyword, std::size_t offset)
    {
        if (keyword == kOpenElement)
        {
            OnOpenElement(offset);
        }
        else if (keyword == kEndOfHeader)
        {
            OnEndOfHeader(offset);
        }
        else if (keyword == kCloseElement)
        {
            OnCloseElement();
        }
        else if (keyword == kParameterName)
        {
            OnParameterName(offset);
        }
        else if (keyword == kParameterValue)
        {
            OnParameterValue(offset);
        }
        else if (keyword == kParameterEnd)
        {
            OnParameterEnd();
        }
        else
        {
            Fail(kUnrecognizedKeyword, offset);
        }
    }

    void OnOpenElement(std::size_t offset)
    {
        if (inHeader_)
        {
            Fail(kNestedOpen, offset);
        }
        inHeader_ = true;
        state_ = ScanState::ElementName;
    }

    void OnEndOfHeader(std::size_t offset)
    {
        if (inHeader_)
        {
            elementName_.clear();
            inHeader_ = false;
        }
        else
        {
            Fail(kHeaderEndWithoutOpen, offset);
        }
        state_ = ScanState::BetweenTokens;
    }

    // A root has no parent and stays current, so a stray close element is harmless.
    void OnCloseElement()
    {
        inHeader_ = false;
        if (current_->parent != nullptr)
        {
            current_ = current_->parent;
        }
        state_ = ScanState::BetweenTokens;
    }

    void OnParameterName(std::size_t offset)
    {
        if (inHeader_)
        {
            state_ = ScanState::ParameterName;
        }
        else
        {
            Fail(kParameterOutsideElement, offset);
        }
    }

    void OnParameterValue(std::size_t offset)
    {
        if (!inHeader_)
        {
            Fail(kValueOutsideElement, offset);
            return;
        }
        state_ = ScanState::ParameterValue;
        if (parameterName_.empty())
        {
            Fail(kValueWithoutName, offset);
        }
    }

    // Files are written with sorted parameters, so the end of the map is the usual hint.
    void OnParameterEnd()
    {
        if (inHeader_)
        {
            current_->parameters.insert_or_assign(
                current_->parameters.end(), std::move(parameterName_), std::move(parameterValue_));
            state_ = ScanState::BetweenTokens;
        }
        parameterName_.clear();
        parameterValue_.clear();
    }

    std::string_view plain_;
    ArcNode* current_;
    std::size_t position_ = 0;
    ScanState state_ = ScanState::BetweenTokens;
    bool inHeader_ = false;
    std::size_t keywordStart_ = 0;
    std::size_t keywordLength_ = 0;
    std::string elementName_;
    std::string parameterName_;
    std::string parameterValue_;
    ArcNode::ParseError error_;
};

} // namespace

bool ArcNode::Parse(std::string_view plain, ParseError* error)
{
    ArcScanner scanner(plain, *this);
    if (scanner.Run())
    {
        return true;
    }
    if (error != nullptr)
    {
        *error = scanner.error();
    }
    return false;
}

void ArcNode::Serialize(std::string& output) const
{
    if (!name.empty() || !parameters.empty())
    {
        SerializeElement(output);
        return;
    }
    for (const ArcNode* child : children)
    {
        child->SerializeElement(output);
    }
}

// Children are always written as whole elements, even with an empty name and no
// parameters, so that no level of the tree is lost on saving.
void ArcNode::SerializeElement(std::string& output) const
{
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
    for (const ArcNode* child : children)
    {
        child->SerializeElement(output);
    }
    output += kCloseElement;
}

std::string ArcNode::GetParameter(const std::string& parameterName,
                                  const std::string& defaultValue) const
{
    const auto found = parameters.find(parameterName);
    return found == parameters.end() ? defaultValue : found->second;
}

void ArcNode::SetParameter(const std::string& parameterName, const std::string& value)
{
    parameters[parameterName] = value;
}

void ArcNode::AddChild(ArcNode* node)
{
    if (std::find(children.begin(), children.end(), node) == children.end())
    {
        children.push_back(node);
    }
}

void ArcNode::DeleteChildren()
{
    for (ArcNode* child : children)
    {
        child->DeleteChildren();
        child->Clear();
        delete child;
    }
    children.clear();
}

void ArcNode::Clear()
{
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
        text += parameterName + "='" + value + "' ";
    }
    if (children.empty())
    {
        text += "/";
    }
    text += ">\n";
    for (const ArcNode* child : children)
    {
        text += '\t';
        child->PrintTo(text);
    }
    if (!children.empty())
    {
        text += "<" + name + "/>\n";
    }
}

void ArcNode::Scramble(char* bytes, std::size_t size)
{
    // Whole periods at a time, so that the inner loop is a plain table XOR.
    for (std::size_t start = 0; start < size; start += kScrambleModulus)
    {
        const std::size_t count = std::min(kScrambleModulus, size - start);
        for (std::size_t i = 0; i < count; ++i)
        {
            bytes[start + i] = static_cast<char>(bytes[start + i] ^ kScrambleKeys[i]);
        }
    }
}

bool ArcNode::IsKeywordByte(unsigned char byte)
{
    return kIsKeywordByte[byte];
}

ArcNumber<int> ArcNode::ArcToInt(const std::string& text)
{
    ArcNumber<int> number;
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    if (end == begin)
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
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(begin, &end);
    if (end == begin)
    {
        number.error = "invalid stof argument";
    }
    else if (errno == ERANGE)
    {
        number.error = "stof argument out of range";
    }
    else
    {
        number.value = value;
    }
    return number;
}
