#include "core/ArcNode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Scrambling works a machine word at a time.
constexpr std::size_t kWordSize = sizeof(std::uint64_t);

// Key bytes of one scrambling period (position i uses i mod the modulus), followed by the
// first keys of the next period so that a word of keys can be read from any offset.
constexpr std::array<unsigned char, ArcNode::kScrambleModulus + kWordSize> MakeScrambleKeys()
{
    std::array<unsigned char, ArcNode::kScrambleModulus + kWordSize> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i)
    {
        keys[i] = static_cast<unsigned char>(i % ArcNode::kScrambleModulus);
    }
    return keys;
}
constexpr auto kScrambleKeys = MakeScrambleKeys();

// The six keywords, and anything else the scanner collected between tokens.
enum class Keyword : unsigned char
{
    OpenElement,
    EndOfHeader,
    CloseElement,
    ParameterName,
    ParameterValue,
    ParameterEnd,
    Unrecognized
};

// The keywords in the order of their Keyword values.
constexpr std::array<std::string_view, 6> kKeywords = {
    kOpenElement, kEndOfHeader, kCloseElement, kParameterName, kParameterValue, kParameterEnd};

// The position in a keyword at which all six keywords differ.
constexpr std::size_t kDistinctByte = 2;

// For every byte value the keyword with that byte in the middle, if any.
constexpr std::array<Keyword, 256> MakeMiddleByteTable()
{
    std::array<Keyword, 256> table{};
    table.fill(Keyword::Unrecognized);
    for (std::size_t i = 0; i < kKeywords.size(); ++i)
    {
        table[static_cast<unsigned char>(kKeywords[i][kDistinctByte])] = static_cast<Keyword>(i);
    }
    return table;
}
constexpr std::array<Keyword, 256> kKeywordOfMiddleByte = MakeMiddleByteTable();

// Which keyword the five bytes at bytes are. The keywords' middle bytes differ, so that
// byte picks the one candidate to compare with.
Keyword Identify(const char* bytes)
{
    const Keyword candidate =
        kKeywordOfMiddleByte[static_cast<unsigned char>(bytes[kDistinctByte])];
    if (candidate == Keyword::Unrecognized)
    {
        return candidate;
    }
    const std::string_view keyword = kKeywords[static_cast<std::size_t>(candidate)];
    return std::memcmp(bytes, keyword.data(), kKeywordLength) == 0 ? candidate
                                                                   : Keyword::Unrecognized;
}

// Marks with its top bit every byte of the word at bytes that may be a keyword byte:
// every keyword byte is either "}" or has its top bit set. Exact for the lowest marked
// byte, which is all the scanner uses.
std::uint64_t KeywordByteCandidates(const char* bytes)
{
    constexpr std::uint64_t kLowBits = 0x0101010101010101ull;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    constexpr std::uint64_t kBraces = 0x7d7d7d7d7d7d7d7dull;
    std::uint64_t word;
    std::memcpy(&word, bytes, kWordSize);
    const std::uint64_t braces = word ^ kBraces; // a zero byte where a "}" was
    const std::uint64_t hasBrace = (braces - kLowBits) & ~braces & kHighBits;
    return (word & kHighBits) | hasBrace;
}

#if defined(__SSE2__)
// Bytes examined at once by the vector search.
constexpr std::size_t kVectorSize = 16;

// One bit per byte of the 16 bytes at bytes, set where a keyword byte may be ("}" or a
// byte with its top bit set); the lowest bit stands for the first byte.
std::uint32_t VectorKeywordByteCandidates(const char* bytes)
{
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const __m128i braces = _mm_cmpeq_epi8(block, _mm_set1_epi8(0x7d));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_or_si128(block, braces)));
}
#endif

// A parameter name or value, which the scanner may gather from several runs of text
// (a repeated parameter name or value keyword continues the text). A single run, the
// usual case, is only viewed where it lies in the content; more are joined in a copy.
class GatheredText
{
public:
    void Append(std::string_view run)
    {
        if (Empty())
        {
            view_ = run;
            joined_ = false;
            return;
        }
        if (!joined_)
        {
            copy_.assign(view_);
            joined_ = true;
        }
        copy_.append(run);
    }

    void Clear()
    {
        view_ = {};
        joined_ = false;
    }

    std::string_view View() const { return joined_ ? std::string_view(copy_) : view_; }
    // Joined texts are never empty: only a non-empty text is continued.
    bool Empty() const { return !joined_ && view_.empty(); }
    bool IsOneRun() const { return !joined_; }

private:
    std::string_view view_;
    std::string copy_;
    bool joined_ = false;
};

// The text that follows a keyword.
enum class TextAfter
{
    Nothing,
    ElementName,
    ParameterName,
    ParameterValue
};

// One pass over the plain content of a file, building the tree below a root. Between
// actions the scan position is always between tokens: a keyword that introduces a text
// (an element name, a parameter name or value) reads that text as part of its action.
class ArcScanner
{
public:
    ArcScanner(std::string_view plain, ArcNode& root) : plain_(plain), current_(&root) {}

    // Scans every byte; false at the first syntax error, described by error().
    bool Run()
    {
        while (position_ < plain_.size() && !failed_)
        {
            StepBetweenTokens();
        }
        StoreHeaderParameters();
        return !failed_;
    }

    const ArcNode::ParseError& error() const { return error_; }

private:
    // Collects up to a whole keyword; the byte after it (another keyword byte or any
    // other byte) makes it act. A keyword that ends exactly at the end of the content is
    // never acted on.
    void StepBetweenTokens()
    {
        const std::size_t start = position_;
        const Keyword keyword = CollectKeyword();
        if (position_ < plain_.size())
        {
            ReadTextAfter(ActOnKeyword(keyword, start));
        }
    }

    // Moves past the keyword at the scan position, or past the keyword bytes there (at
    // most a keyword's length) when they are none of the six.
    Keyword CollectKeyword()
    {
        const std::size_t start = position_;
        if (start + kKeywordLength <= plain_.size())
        {
            const Keyword keyword = Identify(plain_.data() + start);
            if (keyword != Keyword::Unrecognized)
            {
                position_ = start + kKeywordLength;
                return keyword;
            }
        }
        const std::size_t limit = std::min(plain_.size(), start + kKeywordLength);
        while (position_ < limit && kIsKeywordByte[static_cast<unsigned char>(plain_[position_])])
        {
            ++position_;
        }
        return Keyword::Unrecognized;
    }

    // Reads the text that the keyword just acted on introduced, if any, and files it.
    // Texts are read in this one place so that the search loop is compiled in line.
    void ReadTextAfter(TextAfter what)
    {
        if (what == TextAfter::Nothing)
        {
            return;
        }
        const std::string_view text = ReadText();
        switch (what)
        {
        case TextAfter::ElementName:
            if (position_ < plain_.size())
            {
                OpenNode(text);
            }
            break;
        case TextAfter::ParameterName:
            parameterName_.Append(text);
            break;
        case TextAfter::ParameterValue:
            parameterValue_.Append(text);
            break;
        case TextAfter::Nothing:
            break;
        }
    }

    // The run of non-keyword bytes at the scan position; the scan moves past it.
    std::string_view ReadText()
    {
        const std::size_t start = position_;
        position_ = FindKeywordByte(position_);
        return plain_.substr(start, position_ - start);
    }

    // The position of the first keyword byte at or after from, or the end of the content.
    // Names and values are mostly ASCII, so the scan goes 16 bytes (where the processor
    // has SSE2) or a word at a time and jumps to the first candidate byte found.
    std::size_t FindKeywordByte(std::size_t from) const
    {
        std::size_t i = from;
#if defined(__SSE2__)
        if (SearchBlocks<kVectorSize, 1>(i, VectorKeywordByteCandidates))
        {
            return i;
        }
#endif
        if (SearchBlocks<kWordSize, 8>(i, KeywordByteCandidates))
        {
            return i;
        }
        while (i < plain_.size() && !kIsKeywordByte[static_cast<unsigned char>(plain_[i])])
        {
            ++i;
        }
        return i;
    }

    // Moves i through whole blocks of kBlockSize bytes; candidatesOf marks each byte of a
    // block that may be a keyword byte with kBitsPerByte bits, the first byte lowest. True
    // with i on a keyword byte, false with i where fewer than a block's bytes remain.
    template <std::size_t kBlockSize, int kBitsPerByte, typename CandidateMask>
    bool SearchBlocks(std::size_t& i, CandidateMask (*candidatesOf)(const char*)) const
    {
        static_assert(std::endian::native == std::endian::little,
                      "the lowest bits of a candidate mask must be the first bytes");
        while (i + kBlockSize <= plain_.size())
        {
            const CandidateMask candidates = candidatesOf(plain_.data() + i);
            if (candidates == 0)
            {
                i += kBlockSize;
                continue;
            }
            i += static_cast<std::size_t>(std::countr_zero(candidates) / kBitsPerByte);
            if (kIsKeywordByte[static_cast<unsigned char>(plain_[i])])
            {
                return true;
            }
            ++i;
        }
        return false;
    }

    // The element name is complete: its node becomes the current one.
    void OpenNode(std::string_view name)
    {
        ArcNode* node = new ArcNode;
        node->name = name;
        node->parent = current_;
        current_->children.push_back(node);
        current_ = node;
    }

    void Fail(const char* message, std::size_t offset)
    {
        failed_ = true;
        error_.message = message;
        error_.offset = offset;
    }

    // Acts on a keyword; what comes next is the text it introduces, if any.
    TextAfter ActOnKeyword(Keyword keyword, std::size_t offset)
    {
        switch (keyword)
        {
        case Keyword::OpenElement:
            return OnOpenElement(offset);
        case Keyword::EndOfHeader:
            OnEndOfHeader(offset);
            break;
        case Keyword::CloseElement:
            OnCloseElement();
            break;
        case Keyword::ParameterName:
            return OnParameterName(offset);
        case Keyword::ParameterValue:
            return OnParameterValue(offset);
        case Keyword::ParameterEnd:
            OnParameterEnd();
            break;
        case Keyword::Unrecognized:
            Fail(kUnrecognizedKeyword, offset);
            break;
        }
        return TextAfter::Nothing;
    }

    TextAfter OnOpenElement(std::size_t offset)
    {
        if (inHeader_)
        {
            Fail(kNestedOpen, offset);
            return TextAfter::Nothing;
        }
        inHeader_ = true;
        return TextAfter::ElementName;
    }

    void OnEndOfHeader(std::size_t offset)
    {
        if (inHeader_)
        {
            StoreHeaderParameters();
            inHeader_ = false;
        }
        else
        {
            Fail(kHeaderEndWithoutOpen, offset);
        }
    }

    // A root has no parent and stays current, so a stray close element is harmless.
    void OnCloseElement()
    {
        StoreHeaderParameters();
        inHeader_ = false;
        if (current_->parent != nullptr)
        {
            current_ = current_->parent;
        }
    }

    TextAfter OnParameterName(std::size_t offset)
    {
        if (!inHeader_)
        {
            Fail(kParameterOutsideElement, offset);
            return TextAfter::Nothing;
        }
        return TextAfter::ParameterName;
    }

    TextAfter OnParameterValue(std::size_t offset)
    {
        if (!inHeader_)
        {
            Fail(kValueOutsideElement, offset);
            return TextAfter::Nothing;
        }
        if (parameterName_.Empty())
        {
            Fail(kValueWithoutName, offset);
            return TextAfter::Nothing;
        }
        return TextAfter::ParameterValue;
    }

    void OnParameterEnd()
    {
        if (inHeader_)
        {
            StoreParameter();
        }
        parameterName_.Clear();
        parameterValue_.Clear();
    }

    // A parameter whose name and value are single runs of the content is kept as views
    // of them until its header ends. One gathered from several runs (only damaged files
    // have those) is stored at once, after the ones before it, so that of two values of
    // one name the later still wins.
    void StoreParameter()
    {
        if (parameterName_.IsOneRun() && parameterValue_.IsOneRun())
        {
            header_.emplace_back(parameterName_.View(), parameterValue_.View());
            return;
        }
        StoreHeaderParameters();
        current_->parameters.insert_or_assign(parameterName_.View(), parameterValue_.View());
    }

    // Hands the parameters kept for the open header to its node when the header ends (or
    // the scan stops inside it): the node's array is allocated once at its final size and
    // every text is copied once, straight from the content.
    void StoreHeaderParameters()
    {
        ArcParameters& target = current_->parameters;
        target.reserve(target.size() + header_.size());
        for (const auto& [name, value] : header_)
        {
            target.insert_or_assign(name, value);
        }
        header_.clear();
    }

    std::string_view plain_;
    ArcNode* current_;
    std::size_t position_ = 0;
    bool inHeader_ = false;
    bool failed_ = false;
    GatheredText parameterName_;
    GatheredText parameterValue_;
    // The open header's parameters in file order, as views of the content.
    std::vector<std::pair<std::string_view, std::string_view>> header_;
    ArcNode::ParseError error_;
};

// True when name a comes before name b in ascending byte order, the order of std::string.
// Names mostly differ in their first bytes, so a plain loop beats a library call.
bool NameBelow(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
    {
        if (a[i] != b[i])
        {
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
        }
    }
    return a.size() < b.size();
}

// The first pair in [first, last) whose name is not below name.
template <typename Iterator>
Iterator LowerBoundByName(Iterator first, Iterator last, std::string_view name)
{
    return std::lower_bound(first, last, name,
                            [](const ArcParameters::value_type& entry, std::string_view key)
                            { return NameBelow(entry.first, key); });
}

} // namespace

// Files are written with sorted parameters, so a name above the last one is the usual
// case and is answered without a search.
std::pair<ArcParameters::iterator, bool> ArcParameters::Locate(std::string_view name)
{
    if (entries_.empty() || NameBelow(entries_.back().first, name))
    {
        return {entries_.end(), false};
    }
    const iterator at = LowerBoundByName(entries_.begin(), entries_.end(), name);
    return {at, at->first == name};
}

ArcParameters::iterator ArcParameters::find(std::string_view name)
{
    const auto [at, found] = Locate(name);
    return found ? at : entries_.end();
}

ArcParameters::const_iterator ArcParameters::find(std::string_view name) const
{
    const const_iterator at = LowerBoundByName(entries_.begin(), entries_.end(), name);
    return at != entries_.end() && at->first == name ? at : entries_.end();
}

std::string& ArcParameters::operator[](std::string_view name)
{
    const auto [at, found] = Locate(name);
    return found ? at->second : entries_.emplace(at, name, std::string())->second;
}

std::size_t ArcParameters::erase(std::string_view name)
{
    const auto [at, found] = Locate(name);
    if (!found)
    {
        return 0;
    }
    entries_.erase(at);
    return 1;
}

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
    parameters.insert_or_assign(parameterName, value);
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
    std::size_t offset = 0; // position modulo the modulus
    std::size_t i = 0;
    for (; i + kWordSize <= size; i += kWordSize)
    {
        std::uint64_t word;
        std::uint64_t keys;
        std::memcpy(&word, bytes + i, kWordSize);
        std::memcpy(&keys, kScrambleKeys.data() + offset, kWordSize);
        word ^= keys;
        std::memcpy(bytes + i, &word, kWordSize);
        offset += kWordSize;
        if (offset >= kScrambleModulus)
        {
            offset -= kScrambleModulus;
        }
    }
    for (; i < size; ++i)
    {
        bytes[i] = static_cast<char>(bytes[i] ^ kScrambleKeys[offset]);
        offset = offset + 1 == kScrambleModulus ? 0 : offset + 1;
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
