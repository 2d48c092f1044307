#include "core/ArcNode.h"

#include "core/ArcKeywordMarks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

// Every keyword is this many keyword bytes.
constexpr std::size_t kKeywordLength = 5;

// Content bytes per parameter, at least, in the files the game writes: the spans of a
// file's parameters are reserved for its size divided by this.
constexpr std::size_t kTypicalParameterBytes = 32;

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
constexpr const char* kTooLarge = "The file is too large: data files hold at most 4 GiB.";

// Scrambling and the well-formed loop work a machine word at a time.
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

// The scanner reads the five bytes at a place as the top five bytes of a word and
// compares that with the keywords in the same form.
constexpr int kBitsAfterKeyword = 8 * (kWordSize - kKeywordLength);
consteval std::uint64_t WordOf(std::string_view keyword)
{
    std::uint64_t word = 0;
    for (std::size_t i = kKeywordLength; i-- > 0;)
    {
        word = word << 8 | static_cast<unsigned char>(keyword[i]);
    }
    return word << kBitsAfterKeyword;
}
static_assert(std::endian::native == std::endian::little, "a word's first byte is its lowest");

// The five bytes at bytes in the form WordOf gives keywords.
std::uint64_t FiveBytesAt(const char* bytes)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, kKeywordLength);
    return word << kBitsAfterKeyword;
}

// The keywords in the order of their Keyword values.
constexpr std::array<std::uint64_t, 6> kKeywordWords = {
    WordOf(kOpenElement),   WordOf(kEndOfHeader),    WordOf(kCloseElement),
    WordOf(kParameterName), WordOf(kParameterValue), WordOf(kParameterEnd)};

// Which keyword the five bytes at bytes are.
Keyword Identify(const char* bytes)
{
    const std::uint64_t word = FiveBytesAt(bytes);
    for (std::size_t i = 0; i < kKeywordWords.size(); ++i)
    {
        if (word == kKeywordWords[i])
        {
            return static_cast<Keyword>(i);
        }
    }
    return Keyword::Unrecognized;
}

// The scanner looks for keyword bytes through a bitmap of the content, one bit per byte,
// made for this many bytes at a time.
constexpr std::size_t kChunkSize = kMarkChunkSize;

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
    // Scans content that is plain already, or still scrambled as stored: then each
    // stretch is descrambled just before the scan reaches it, while it is at hand.
    ArcScanner(std::string content, bool scrambled, ArcNode& root)
        : block_(std::make_shared<ArcParameters::Block>()), current_(&root)
    {
        block_->fromFile = true;
        block_->content = std::move(content);
        block_->spans.reserve(block_->content.size() / kTypicalParameterBytes);
        plain_ = block_->content;
        plainEnd_ = scrambled ? 0 : plain_.size();
    }

    // Scans every byte; false at the first syntax error, described by error().
    bool Run()
    {
        while (position_ < plain_.size() && !failed_)
        {
            if (parameterName_.Empty() && parameterValue_.Empty())
            {
                RunWellFormed();
            }
            if (position_ < plain_.size() && !failed_)
            {
                StepBetweenTokens();
            }
        }
        StoreHeaderParameters();
        return !failed_;
    }

    const ArcNode::ParseError& error() const { return error_; }

private:
    // Where the well-formed loop stands in its walk over the starts of the runs of keyword
    // bytes (a keyword byte after a byte that is none): a chunk of the window and the
    // starts in that chunk not yet passed. The walk always yields the starts after the
    // keyword the loop is at.
    struct StartWalk
    {
        std::size_t chunkStart; // the content position of the chunk's first byte
        std::uint64_t starts;
    };

    // Files the writer produced follow the grammar exactly: every keyword is whole and
    // followed by more content, and every parameter is a name, its value and their end
    // keyword in a row. This loop takes such content a whole element header or parameter
    // at a time, with the grammar predicting each next keyword, and returns at the first
    // thing that needs the general steps: damaged content, a keyword that ends the
    // content, a parameter with an empty name. It leaves the scan position between
    // tokens, before anything it did not take, having done exactly what those steps
    // would have done with the same bytes. A text ends where the next run of keyword
    // bytes starts; the starts are taken one after another from the bitmap, so finding
    // the end of one text never waits for the end of the one before.
    void RunWellFormed()
    {
        std::size_t at = position_;
        StartWalk walk = WalkFrom(at);
        for (;;)
        {
            const std::uint64_t word = KeywordWordAt(at);
            if (word == WordOf(kParameterName))
            {
                if (!inHeader_ || !TakeParameters(at, walk))
                {
                    break;
                }
            }
            else if (word == WordOf(kOpenElement))
            {
                if (inHeader_ || !TakeElementName(at, walk))
                {
                    break;
                }
            }
            else if (word == WordOf(kEndOfHeader) && inHeader_)
            {
                OnEndOfHeader(at);
                at += kKeywordLength;
            }
            else if (word == WordOf(kCloseElement))
            {
                OnCloseElement();
                at += kKeywordLength;
            }
            else
            {
                break;
            }
        }
        position_ = at;
    }

    // The five bytes at position in the form WordOf gives keywords, when a keyword there
    // would be acted on (more content follows it); zero, which is no keyword, otherwise.
    // They and the byte after them are plain then.
    std::uint64_t KeywordWordAt(std::size_t position)
    {
        if (position + kWordSize > plainEnd_)
        {
            return KeywordWordNearAnEnd(position);
        }
        std::uint64_t word;
        std::memcpy(&word, plain_.data() + position, kWordSize);
        return word << kBitsAfterKeyword;
    }

    // KeywordWordAt where a whole word cannot be read: near the end of the content or of
    // its plain part.
    [[gnu::noinline]] std::uint64_t KeywordWordNearAnEnd(std::size_t position)
    {
        if (position + kKeywordLength >= plain_.size())
        {
            return 0;
        }
        MakePlain(position + kKeywordLength + 1);
        return FiveBytesAt(plain_.data() + position);
    }

    // Where the text after the keyword at position (acted on) ends: there when it is
    // empty, at the next start of a run of keyword bytes otherwise.
    std::size_t TextEndAfter(std::size_t position, StartWalk& walk)
    {
        const std::size_t start = position + kKeywordLength;
        return kKeywordByteTable[static_cast<unsigned char>(plain_[start])] ? start
                                                                            : NextStart(walk);
    }

    // Opens the element whose open keyword is at at, with the name after it, and moves at
    // to the keyword after the name, unless that name reaches the end of the content;
    // false, with nothing changed, then.
    bool TakeElementName(std::size_t& at, StartWalk& walk)
    {
        const std::size_t nameStart = at + kKeywordLength;
        const std::size_t nameEnd = TextEndAfter(at, walk);
        if (nameEnd >= plain_.size())
        {
            return false;
        }
        inHeader_ = true;
        OpenNode({plain_.data() + nameStart, nameEnd - nameStart});
        at = nameEnd;
        return true;
    }

    // Takes the parameter whose name keyword is at at when its value and end keywords
    // follow in order, moving at past it; false, with nothing changed, if not.
    bool TakeParameter(std::size_t& at, StartWalk& walk)
    {
        const std::size_t nameStart = at + kKeywordLength;
        if (kKeywordByteTable[static_cast<unsigned char>(plain_[nameStart])])
        {
            return false; // an empty name
        }
        const std::size_t nameEnd = NextStart(walk);
        if (KeywordWordAt(nameEnd) != WordOf(kParameterValue))
        {
            return false;
        }
        const std::size_t valueStart = nameEnd + kKeywordLength;
        const std::size_t valueEnd = TextEndAfter(nameEnd, walk);
        if (KeywordWordAt(valueEnd) != WordOf(kParameterEnd))
        {
            return false;
        }
        KeepParameter(nameStart, nameEnd - nameStart, valueStart, valueEnd - valueStart);
        at = valueEnd + kKeywordLength;
        return true;
    }

    // Takes the parameters of the open header from the name keyword at at on, moving at
    // past each one taken, as long as a name keyword follows. True when it stopped at
    // another keyword; false when it stopped at a parameter it could not take (at is that
    // parameter's keyword then, and the walk has gone on: the loop must stop).
    bool TakeParameters(std::size_t& at, StartWalk& walk)
    {
        do
        {
            if (!TakeParameter(at, walk))
            {
                return false;
            }
        } while (KeywordWordAt(at) == WordOf(kParameterName));
        return true;
    }

    // A walk that yields the starts after position, with the window moved there if needed.
    StartWalk WalkFrom(std::size_t position)
    {
        if (position < windowStart_ || position >= windowEnd_)
        {
            FillWindow(position);
        }
        const std::size_t offset = position - windowStart_;
        const std::size_t chunk = offset / kChunkSize;
        return {windowStart_ + chunk * kChunkSize,
                StartsOf(chunk) & (~std::uint64_t{1} << (offset % kChunkSize))};
    }

    // The starts of runs of keyword bytes in a chunk of the window.
    std::uint64_t StartsOf(std::size_t chunk) const
    {
        const std::uint64_t marks = window_[chunk];
        const std::uint64_t before = chunk == 0 ? windowCarry_ : window_[chunk - 1] >> 63;
        return marks & ~(marks << 1 | before);
    }

    // The next start of the walk, or the end of the content when there is none.
    std::size_t NextStart(StartWalk& walk)
    {
        while (walk.starts == 0)
        {
            if (!NextChunk(walk))
            {
                return plain_.size();
            }
        }
        const auto bit = static_cast<unsigned>(std::countr_zero(walk.starts));
        walk.starts &= walk.starts - 1;
        return walk.chunkStart + bit;
    }

    // Moves the walk to the next chunk, classifying the next window when it leaves this
    // one; false at the end of the content.
    bool NextChunk(StartWalk& walk)
    {
        walk.chunkStart += kChunkSize;
        if (walk.chunkStart >= windowEnd_)
        {
            if (windowEnd_ >= plain_.size())
            {
                return false;
            }
            FillWindow(windowEnd_);
        }
        walk.starts = StartsOf((walk.chunkStart - windowStart_) / kChunkSize);
        return true;
    }

    // Makes sure the content is plain up to end, descrambling a window's worth ahead.
    void MakePlain(std::size_t end)
    {
        if (end <= plainEnd_)
        {
            return;
        }
        const std::size_t plainEnd =
            std::min(plain_.size(), std::max(end, plainEnd_ + kWindowChunks * kChunkSize));
        ArcNode::Scramble(block_->content.data() + plainEnd_, plainEnd - plainEnd_, plainEnd_);
        plainEnd_ = plainEnd;
    }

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
        MakePlain(std::min(plain_.size(), start + kKeywordLength));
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
        while (position_ < limit &&
               kKeywordByteTable[static_cast<unsigned char>(plain_[position_])])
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
    // Texts are short and many, so instead of examining the bytes after each one, the scan
    // classifies the content once, a window at a time, and jumps from mark to mark.
    std::size_t FindKeywordByte(std::size_t from)
    {
        for (;;)
        {
            // A step back after giving up a parameter may lead before the window.
            while (from >= windowStart_ && from < windowEnd_)
            {
                const std::size_t offset = from - windowStart_;
                const std::uint64_t marks = window_[offset / kChunkSize] >> (offset % kChunkSize);
                if (marks != 0)
                {
                    return from + static_cast<std::size_t>(std::countr_zero(marks));
                }
                from += kChunkSize - offset % kChunkSize;
            }
            if (from >= plain_.size())
            {
                return plain_.size();
            }
            FillWindow(from);
        }
    }

    // Classifies the window of content that starts at the chunk holding from. The last
    // chunk of the content is classified from a copy padded with bytes that are no mark.
    [[gnu::noinline]] void FillWindow(std::size_t from)
    {
        windowStart_ = from - from % kChunkSize;
        windowEnd_ = std::min(plain_.size(), windowStart_ + kWindowChunks * kChunkSize);
        MakePlain(windowEnd_);
        const std::size_t wholeChunks = (windowEnd_ - windowStart_) / kChunkSize;
        MarkKeywordBytes(plain_.data() + windowStart_, wholeChunks, window_.data());
        const std::size_t tail = windowStart_ + wholeChunks * kChunkSize;
        if (tail < windowEnd_)
        {
            char padded[kChunkSize] = {};
            std::memcpy(padded, plain_.data() + tail, windowEnd_ - tail);
            MarkKeywordBytes(padded, 1, window_.data() + wholeChunks);
        }
        windowCarry_ = windowStart_ > 0 &&
                       kKeywordByteTable[static_cast<unsigned char>(plain_[windowStart_ - 1])];
    }

    // The element name is complete: its node becomes the current one.
    void OpenNode(std::string_view name)
    {
        // Made with its parent and name rather than given them afterwards: constructing a
        // short string is much cheaper than the general assignment.
        ArcNode* node = new ArcNode(current_, name);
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
        if (inHeader_)
        {
            StoreHeaderParameters();
            inHeader_ = false;
        }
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

    // A parameter whose name and value are single runs of the content is kept as the
    // place of those runs until its header ends. One gathered from several runs (only
    // damaged files have those) is stored at once, after the ones before it, so that of
    // two values of one name the later still wins.
    void StoreParameter()
    {
        if (parameterName_.IsOneRun() && parameterValue_.IsOneRun())
        {
            const std::string_view name = parameterName_.View();
            const std::string_view value = parameterValue_.View();
            KeepParameter(OffsetOf(name), name.size(), OffsetOf(value), value.size());
            return;
        }
        StoreHeaderParameters();
        current_->parameters.insert_or_assign(parameterName_.View(), parameterValue_.View());
    }

    // Where a text that is a run of the content lies in it. A text that was never given
    // has no place; it is empty and put at the scan position.
    std::size_t OffsetOf(std::string_view text) const
    {
        return text.data() == nullptr ? position_
                                      : static_cast<std::size_t>(text.data() - plain_.data());
    }

    // Keeps a parameter of the open header, a name and a value at those places in the
    // content, in the file's block (the content is no larger than a span can point
    // into). The span is written where it is kept: building it elsewhere and copying it
    // in stalls the processor on reading back what it just wrote.
    [[gnu::always_inline]] void KeepParameter(std::size_t nameOffset, std::size_t nameSize,
                                              std::size_t valueOffset, std::size_t valueSize)
    {
        const std::string_view name(plain_.data() + nameOffset, nameSize);
        if (lastName_.data() != nullptr && !ArcParameters::NameBelow(lastName_, name))
        {
            headerInOrder_ = false;
        }
        lastName_ = name;
        ArcParameters::Span& span = block_->spans.emplace_back();
        span.nameOffset = static_cast<std::uint32_t>(nameOffset);
        span.nameSize = static_cast<std::uint32_t>(nameSize);
        span.valueOffset = static_cast<std::uint32_t>(valueOffset);
        span.valueSize = static_cast<std::uint32_t>(valueSize);
    }

    // Hands the parameters kept for the open header to its node when the header ends (or
    // the scan stops inside it): their stretch of the file's block becomes the node's.
    // A node that already has parameters of its own (only damaged files do that) takes
    // them one by one instead, and the stretch is given back.
    void StoreHeaderParameters()
    {
        const std::size_t end = block_->spans.size();
        if (headerFirst_ == end)
        {
            return;
        }
        ArcParameters& target = current_->parameters;
        if (target.empty())
        {
            target.AssignFromBlock(block_, headerFirst_, end - headerFirst_, headerInOrder_);
        }
        else
        {
            MergeHeaderParameters(target);
        }
        headerFirst_ = block_->spans.size();
        headerInOrder_ = true;
        lastName_ = {};
    }

    // Stores the open header's kept parameters one by one in a node that has parameters
    // of its own, and gives their stretch of the block back.
    [[gnu::noinline]] void MergeHeaderParameters(ArcParameters& target)
    {
        std::vector<ArcParameters::Span>& spans = block_->spans;
        for (std::size_t i = headerFirst_; i < spans.size(); ++i)
        {
            const ArcParameters::Span& span = spans[i];
            target.insert_or_assign(plain_.substr(span.nameOffset, span.nameSize),
                                    plain_.substr(span.valueOffset, span.valueSize));
        }
        spans.resize(headerFirst_);
    }

    // The file's block: its content and the spans of every parameter read from it.
    std::shared_ptr<ArcParameters::Block> block_;
    std::string_view plain_;
    ArcNode* current_;
    std::size_t position_ = 0;
    bool inHeader_ = false;
    bool failed_ = false;
    GatheredText parameterName_;
    GatheredText parameterValue_;
    // The keyword byte marks of the content from windowStart_ to windowEnd_.
    static constexpr std::size_t kWindowChunks = 256;
    std::array<std::uint64_t, kWindowChunks> window_;
    std::size_t windowStart_ = 0;
    std::size_t windowEnd_ = 0;
    // The mark of the byte before the window (none before the content).
    std::uint64_t windowCarry_ = 0;
    // The content is plain up to here and still scrambled after it.
    std::size_t plainEnd_ = 0;
    // Where the open header's parameters start among the block's spans, whether their
    // names ascend so far, and the last of them (none yet while it has no data).
    std::size_t headerFirst_ = 0;
    bool headerInOrder_ = true;
    std::string_view lastName_;
    ArcNode::ParseError error_;
};

} // namespace

bool ArcNode::Parse(std::string plain, ParseError* error)
{
    return Scan(std::move(plain), false, error);
}

bool ArcNode::ParseScrambled(std::string stored, ParseError* error)
{
    return Scan(std::move(stored), true, error);
}

bool ArcNode::Scan(std::string content, bool scrambled, ParseError* error)
{
    if (content.size() > ArcParameters::kLargestContent)
    {
        if (error != nullptr)
        {
            *error = {0, kTooLarge};
        }
        return false;
    }
    ArcScanner scanner(std::move(content), scrambled, *this);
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
    return found == parameters.end() ? defaultValue : std::string(found->second);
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
        text.append(parameterName).append("='").append(value).append("' ");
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

void ArcNode::Scramble(char* bytes, std::size_t size, std::size_t position)
{
    std::size_t offset = position % kScrambleModulus; // position modulo the modulus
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
    return kKeywordByteTable[byte];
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
