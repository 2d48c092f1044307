#include "core/ArcReader.h"

#include "core/ArcKeywords.h"

#include <algorithm>
#include <array>

namespace
{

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

// For each byte value, whether it is one of the keyword bytes.
constexpr std::array<bool, 256> MakeKeywordByteTable()
{
    std::array<bool, 256> table{};
    for (const unsigned char byte : ArcNode::kKeywordBytes)
    {
        table[byte] = true;
    }
    return table;
}
constexpr std::array<bool, 256> kIsKeywordByte = MakeKeywordByteTable();

bool IsKeywordChar(char byte)
{
    return kIsKeywordByte[static_cast<unsigned char>(byte)];
}

} // namespace

bool ArcReader::Read()
{
    while (position_ < plain_.size())
    {
        const std::size_t start = position_;
        const Keyword keyword = CollectKeyword();
        if (position_ == plain_.size())
        {
            // Only the byte after a keyword makes it act, so one that ends the content
            // never does: the final close keyword of a file is not needed.
            lastKeyword_ = keyword;
            keywordCutShort_ = keyword == Keyword::Unrecognized;
            break;
        }
        if (!ActOn(keyword, start))
        {
            return false;
        }
    }
    return true;
}

ArcReader::Keyword ArcReader::CollectKeyword()
{
    using namespace arckeywords;
    const std::size_t start = position_;
    const std::size_t limit = std::min(plain_.size(), start + kLength);
    while (position_ < limit && IsKeywordChar(plain_[position_]))
    {
        ++position_;
    }
    const std::string_view collected = plain_.substr(start, position_ - start);
    constexpr std::array<std::string_view, 6> kKeywords = {
        kOpenElement, kEndOfHeader, kCloseElement, kParameterName, kParameterValue, kParameterEnd};
    // The middle byte tells the keywords apart, so only one of them is compared whole.
    constexpr std::size_t kMiddle = kLength / 2;
    for (std::size_t i = 0; i < kKeywords.size() && collected.size() == kLength; ++i)
    {
        if (collected[kMiddle] == kKeywords[i][kMiddle] && collected == kKeywords[i])
        {
            return static_cast<Keyword>(i);
        }
    }
    return Keyword::Unrecognized;
}

bool ArcReader::ActOn(Keyword keyword, std::size_t offset)
{
    switch (keyword)
    {
    case Keyword::OpenElement:
        if (inHeader_)
        {
            return Fail(kNestedOpen, offset);
        }
        OpenElement();
        return true;
    case Keyword::EndOfHeader:
        if (!inHeader_)
        {
            return Fail(kHeaderEndWithoutOpen, offset);
        }
        inHeader_ = false;
        return true;
    case Keyword::CloseElement:
        CloseElement();
        return true;
    case Keyword::ParameterName:
        if (!inHeader_)
        {
            return Fail(kParameterOutsideElement, offset);
        }
        parameterName_ += ReadText();
        return true;
    case Keyword::ParameterValue:
        if (!inHeader_)
        {
            return Fail(kValueOutsideElement, offset);
        }
        if (parameterName_.empty())
        {
            return Fail(kValueWithoutName, offset);
        }
        parameterValue_ += ReadText();
        return true;
    case Keyword::ParameterEnd:
        EndParameter();
        return true;
    case Keyword::Unrecognized:
        break;
    }
    // Five keyword bytes that are no keyword, fewer than five, or text between tokens.
    return Fail(kUnrecognizedKeyword, offset);
}

std::string_view ArcReader::ReadText()
{
    const std::size_t start = position_;
    while (position_ < plain_.size() && !IsKeywordChar(plain_[position_]))
    {
        ++position_;
    }
    return plain_.substr(start, position_ - start);
}

void ArcReader::OpenElement()
{
    inHeader_ = true;
    const std::string_view name = ReadText();
    if (position_ == plain_.size())
    {
        // A name is complete only once a keyword byte follows it.
        nameCutShort_ = true;
        cutName_ = name;
        return;
    }
    current_ = &current_->AddChild(name);
    anyElement_ = true;
}

void ArcReader::CloseElement()
{
    // Leaving an unfinished header this way is allowed; a close with no element open is
    // ignored.
    inHeader_ = false;
    if (current_ != &root_)
    {
        current_ = current_->parent;
    }
}

void ArcReader::EndParameter()
{
    // A parameter end outside a header is ignored, and forgets the texts gathered.
    if (inHeader_)
    {
        current_->parameters.insert_or_assign(std::move(parameterName_),
                                              std::move(parameterValue_));
    }
    parameterName_.clear();
    parameterValue_.clear();
}

bool ArcReader::Fail(const char* message, std::size_t offset)
{
    error_.message = message;
    error_.offset = offset;
    return false;
}

ArcNode::ParseEnd ArcReader::End() const
{
    ArcNode::ParseEnd end;
    end.anyElement = anyElement_;
    for (const ArcNode* node = current_; node != &root_; node = node->parent)
    {
        end.openElements.insert(end.openElements.begin(), node->name);
    }
    if (nameCutShort_)
    {
        end.openElements.push_back(cutName_);
    }
    else if (lastKeyword_ == Keyword::CloseElement && !end.openElements.empty())
    {
        // The close keyword that ends the content would close the innermost element.
        end.openElements.pop_back();
    }
    else if (lastKeyword_ == Keyword::OpenElement)
    {
        // The writer follows every open keyword with a name and a header: what it opened
        // was cut off, wherever in the tree it stood.
        end.cut = "right after an element opens";
    }
    else if (keywordCutShort_ && end.openElements.empty())
    {
        // Inside an element the element is named; between them, only the cut tells.
        end.cut = "inside a keyword";
    }
    return end;
}
