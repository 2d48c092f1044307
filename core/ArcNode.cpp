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
// The bytes of the shortest parameter the well-formed loop takes: its three keywords and
// a name of one byte.
constexpr std::size_t kLeastParameterBytes = 3 * kKeywordLength + 1;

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
        block_->spanRoom = block_->content.size() / kTypicalParameterBytes;
        block_->spans = std::make_unique_for_overwrite<ArcParameters::Span[]>(block_->spanRoom);
        spanRoomEnd_ = block_->spans.get() + block_->spanRoom;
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
    // What the walk yields past the last start of the window: a place no word is read
    // from and beyond every window.
    static constexpr std::size_t kNoStart = PTRDIFF_MAX;

    // Where the well-formed loop stands: the keyword it is at and its walk over the
    // starts of the runs of keyword bytes (a keyword byte after a byte that is none)
    // after that keyword, a chunk of the window and the starts in that chunk not yet
    // passed. The walk never leaves the window. The loop keeps this in a local object
    // rather than in the scanner's members so that the compiler can hold it in registers:
    // each span written and each node made would otherwise make it read them again.
    struct Cursor
    {
        const char* data;              // the content
        std::size_t at;                // the keyword the loop is at
        std::size_t chunkStart;        // the content position of the chunk's first byte
        std::uint64_t starts;          // the starts in that chunk after at
        std::ptrdiff_t wordLimit;      // the last position a whole plain word is read from
        ArcParameters::Span* nextSpan; // where the next parameter kept goes
    };

    // Files the writer produced follow the grammar exactly: every keyword is whole and
    // followed by more content, and every parameter is a name, its value and their end
    // keyword in a row. This loop takes such content an element's name and parameters, or
    // another keyword, at a time, with the grammar predicting each next keyword, and
    // returns at the first thing that needs the general steps: damaged content, a keyword
    // near the end of the content or of the window, a text that leaves the window, a
    // parameter with an empty name. It leaves the scan position between tokens, before
    // anything it did not take, having done exactly what those steps would have done with
    // the same bytes. A text ends where the next run of keyword bytes starts; the starts
    // are taken one after another from the bitmap, so finding the end of one text never
    // waits for the end of the one before.
    void RunWellFormed()
    {
        Cursor cursor = CursorAt(position_);
        // The keywords are tested in the order they come most often: an element's open,
        // its header's end and its close; a parameter name only here when the general
        // steps left off inside a header.
        for (;;)
        {
            const std::uint64_t word = KeywordWordAt(cursor, cursor.at);
            if (word == WordOf(kOpenElement))
            {
                if (inHeader_)
                {
                    break;
                }
                const std::size_t nameStart = cursor.at + kKeywordLength;
                std::size_t nameEnd = 0;
                const ElementTaken taken = TakeElement(cursor, nameEnd);
                if (taken == ElementTaken::Nothing)
                {
                    break;
                }
                inHeader_ = true;
                OpenNode({cursor.data + nameStart, nameEnd - nameStart});
                if (taken == ElementTaken::Name)
                {
                    break;
                }
            }
            else if (word == WordOf(kEndOfHeader) && inHeader_)
            {
                EndHeader(cursor);
                cursor.at += kKeywordLength;
            }
            else if (word == WordOf(kCloseElement))
            {
                if (inHeader_)
                {
                    EndHeader(cursor);
                }
                CloseNode();
                cursor.at += kKeywordLength;
            }
            else if (word == WordOf(kParameterName))
            {
                if (!inHeader_ || !TakeParameters(cursor))
                {
                    break;
                }
            }
            else
            {
                break;
            }
        }
        SetNextSpan(cursor.nextSpan);
        position_ = cursor.at;
    }

    // A cursor at position, with the window moved there if needed.
    Cursor CursorAt(std::size_t position)
    {
        if (position < windowStart_ || position >= windowEnd_)
        {
            FillWindow(position);
        }
        const std::size_t offset = position - windowStart_;
        const std::size_t chunk = offset / kChunkSize;
        return {plain_.data(),
                position,
                windowStart_ + chunk * kChunkSize,
                StartsOf(chunk) & (~std::uint64_t{1} << (offset % kChunkSize)),
                static_cast<std::ptrdiff_t>(plainEnd_) - static_cast<std::ptrdiff_t>(kWordSize),
                NextSpan()};
    }

    // The five bytes at position in the form WordOf gives keywords, when a whole word can
    // be read there; zero, which is no keyword, near the end of the plain content.
    static std::uint64_t KeywordWordAt(const Cursor& cursor, std::size_t position)
    {
        if (static_cast<std::ptrdiff_t>(position) > cursor.wordLimit)
        {
            return 0;
        }
        std::uint64_t word;
        std::memcpy(&word, cursor.data + position, kWordSize);
        return word << kBitsAfterKeyword;
    }

    // True when the byte at position is a keyword byte.
    static bool IsKeywordByteAt(const Cursor& cursor, std::size_t position)
    {
        return kKeywordByteTable[static_cast<unsigned char>(cursor.data[position])];
    }

    // The next start of the cursor's walk, or kNoStart when there is none in the window.
    std::size_t NextStart(Cursor& cursor) const
    {
        while (cursor.starts == 0)
        {
            if (cursor.chunkStart + kChunkSize >= windowEnd_)
            {
                return kNoStart;
            }
            cursor.chunkStart += kChunkSize;
            cursor.starts = StartsOf((cursor.chunkStart - windowStart_) / kChunkSize);
        }
        const auto bit = static_cast<unsigned>(std::countr_zero(cursor.starts));
        cursor.starts &= cursor.starts - 1;
        return cursor.chunkStart + bit;
    }

    // Where the text after the keyword at position (acted on) ends: there when it is
    // empty, at the next start of a run of keyword bytes otherwise.
    std::size_t TextEndAfter(Cursor& cursor, std::size_t position) const
    {
        const std::size_t start = position + kKeywordLength;
        return IsKeywordByteAt(cursor, start) ? start : NextStart(cursor);
    }

    // Ends the open header at the keyword the cursor is at.
    void EndHeader(const Cursor& cursor)
    {
        StoreHeaderParameters(static_cast<std::size_t>(cursor.nextSpan - block_->spans.get()));
        inHeader_ = false;
    }

    // How much of an element TakeElement took.
    enum class ElementTaken
    {
        Nothing,
        Name,
        Header
    };

    // Takes the name of the element whose open keyword the cursor is at and then, as
    // TakeParameters does, the parameters that follow it; the name ends at nameEnd. Nothing
    // when the name leaves the window (nothing changed then); Name when a parameter after
    // the name could not be taken (the cursor is at that parameter's keyword, and the walk
    // has gone on); Header when the cursor is at the keyword after the parameters.
    [[gnu::noinline]] ElementTaken TakeElement(Cursor& shared, std::size_t& nameEnd)
    {
        Cursor cursor = shared;
        nameEnd = TextEndAfter(cursor, cursor.at);
        if (nameEnd >= windowEnd_)
        {
            return ElementTaken::Nothing;
        }
        cursor.at = nameEnd;
        MakeRoomForParameters(cursor);
        const bool taken = KeywordWordAt(cursor, cursor.at) != WordOf(kParameterName) ||
                           TakeParameterRun(cursor, false);
        shared = cursor;
        return taken ? ElementTaken::Header : ElementTaken::Name;
    }

    // Takes the parameters of the open header from the name keyword the cursor is at on,
    // moving past each one taken, as long as a name keyword follows. True when it stopped
    // at another keyword; false when it stopped at a parameter it could not take (the
    // cursor is at that parameter's keyword then, and the walk has gone on: the loop must
    // stop).
    [[gnu::noinline]] bool TakeParameters(Cursor& shared)
    {
        Cursor cursor = shared;
        MakeRoomForParameters(cursor);
        const bool afterAnother = cursor.nextSpan != block_->spans.get() + headerFirst_;
        const bool taken = TakeParameterRun(cursor, afterAnother);
        shared = cursor;
        return taken;
    }

    // Makes room for every parameter the rest of the window can hold, so that the
    // parameter loop needs no test and no call for it.
    void MakeRoomForParameters(Cursor& cursor)
    {
        const std::size_t rest = cursor.at < windowEnd_ ? windowEnd_ - cursor.at : 0;
        const std::size_t mostParameters = rest / kLeastParameterBytes + 1;
        if (static_cast<std::size_t>(spanRoomEnd_ - cursor.nextSpan) < mostParameters)
        {
            cursor.nextSpan = GrowSpans(cursor.nextSpan, mostParameters);
        }
    }

    // TakeParameters' loop, which makes no calls, so that the compiler keeps its state in
    // registers. Whether the header has a parameter kept before these is given.
    [[gnu::always_inline]] bool TakeParameterRun(Cursor& cursor, bool afterAnother)
    {
        if (!TakeParameter(cursor, afterAnother))
        {
            return false;
        }
        while (KeywordWordAt(cursor, cursor.at) == WordOf(kParameterName))
        {
            if (!TakeParameter(cursor, true))
            {
                return false;
            }
        }
        return true;
    }

    // Takes the parameter whose name keyword the cursor is at when its value and end
    // keywords follow in order, moving past it; false, with nothing changed, if not.
    // Whether the header has a parameter kept before this one is given.
    [[gnu::always_inline]] bool TakeParameter(Cursor& cursor, bool afterAnother)
    {
        const std::size_t nameStart = cursor.at + kKeywordLength;
        if (IsKeywordByteAt(cursor, nameStart))
        {
            return false; // an empty name
        }
        const std::size_t nameEnd = NextStart(cursor);
        if (KeywordWordAt(cursor, nameEnd) != WordOf(kParameterValue))
        {
            return false;
        }
        // The span is written as its parts become known, and kept only if the parameter is
        // whole. Should it not be, the general steps find the same name and note the same
        // order; a header wrongly thought out of order would merely be sorted.
        ArcParameters::Span& span = *cursor.nextSpan;
        span.nameOffset = static_cast<std::uint32_t>(nameStart);
        span.nameSize = static_cast<std::uint32_t>(nameEnd - nameStart);
        // Names mostly differ in their first bytes. This name is not empty; the one before
        // may be, and then its first byte is whatever follows it in the content.
        if (afterAnother &&
            static_cast<unsigned char>(cursor.data[cursor.nextSpan[-1].nameOffset]) >=
                static_cast<unsigned char>(cursor.data[nameStart]))
        {
            NoteNameOrder(cursor.nextSpan[-1].NameIn(cursor.data), span.NameIn(cursor.data));
        }
        const std::size_t valueStart = nameEnd + kKeywordLength;
        const std::size_t valueEnd = TextEndAfter(cursor, nameEnd);
        if (KeywordWordAt(cursor, valueEnd) != WordOf(kParameterEnd))
        {
            return false;
        }
        span.valueOffset = static_cast<std::uint32_t>(valueStart);
        span.valueSize = static_cast<std::uint32_t>(valueEnd - valueStart);
        ++cursor.nextSpan;
        cursor.at = valueEnd + kKeywordLength;
        return true;
    }

    // The starts of runs of keyword bytes in a chunk of the window.
    std::uint64_t StartsOf(std::size_t chunk) const
    {
        const std::uint64_t marks = window_[chunk];
        const std::uint64_t before = chunk == 0 ? windowCarry_ : window_[chunk - 1] >> 63;
        return marks & ~(marks << 1 | before);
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
    [[gnu::always_inline]] void OpenNode(std::string_view name)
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

    void OnCloseElement()
    {
        if (inHeader_)
        {
            StoreHeaderParameters();
            inHeader_ = false;
        }
        CloseNode();
    }

    // A root has no parent and stays current, so a stray close element is harmless.
    void CloseNode()
    {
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
    // content, in the file's block.
    void KeepParameter(std::size_t nameOffset, std::size_t nameSize, std::size_t valueOffset,
                       std::size_t valueSize)
    {
        ArcParameters::Span* next = NextSpan();
        if (next != block_->spans.get() + headerFirst_)
        {
            NoteNameOrder(next[-1].NameIn(plain_.data()), {plain_.data() + nameOffset, nameSize});
        }
        if (next == spanRoomEnd_)
        {
            next = GrowSpans(next, 1);
        }
        *next++ = MakeSpan(nameOffset, nameSize, valueOffset, valueSize);
        SetNextSpan(next);
    }

    // Notes whether the open header's names still strictly ascend, given a name and the
    // one kept before it.
    void NoteNameOrder(std::string_view before, std::string_view name)
    {
        if (!ArcParameters::NameBelow(before, name))
        {
            headerInOrder_ = false;
        }
    }

    // The span of a name and a value at those places in the content, which is no larger
    // than a span can point into.
    static ArcParameters::Span MakeSpan(std::size_t nameOffset, std::size_t nameSize,
                                        std::size_t valueOffset, std::size_t valueSize)
    {
        return {static_cast<std::uint32_t>(nameOffset), static_cast<std::uint32_t>(nameSize),
                static_cast<std::uint32_t>(valueOffset), static_cast<std::uint32_t>(valueSize)};
    }

    // Gives the file's spans room for at least this many more after next, at least doubling
    // it; returns where next now is.
    [[gnu::noinline]] ArcParameters::Span* GrowSpans(const ArcParameters::Span* next,
                                                     std::size_t more)
    {
        constexpr std::size_t kLeastRoom = 64;
        ArcParameters::Block& block = *block_;
        const auto count = static_cast<std::size_t>(next - block.spans.get());
        const std::size_t room = std::max({kLeastRoom, 2 * block.spanRoom, count + more});
        auto spans = std::make_unique_for_overwrite<ArcParameters::Span[]>(room);
        std::copy_n(block.spans.get(), count, spans.get());
        block.spans = std::move(spans);
        block.spanRoom = room;
        spanRoomEnd_ = block.spans.get() + room;
        return block.spans.get() + count;
    }

    // Where the next parameter kept goes, and the same after some were kept elsewhere.
    ArcParameters::Span* NextSpan() const { return block_->spans.get() + block_->spanCount; }

    void SetNextSpan(const ArcParameters::Span* next)
    {
        block_->spanCount = static_cast<std::size_t>(next - block_->spans.get());
    }

    // Hands the parameters kept for the open header to its node when the header ends (or
    // the scan stops inside it): their stretch of the file's block becomes the node's.
    void StoreHeaderParameters() { StoreHeaderParameters(block_->spanCount); }

    // The same when the open header's spans end at end. A node that already has parameters
    // of its own (only damaged files do that) takes them one by one instead, and their
    // stretch of the block is left unused.
    void StoreHeaderParameters(std::size_t end)
    {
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
            MergeHeaderParameters(target, end);
        }
        headerFirst_ = end;
        headerInOrder_ = true;
    }

    // Stores the open header's kept parameters, up to end, one by one in a node that has
    // parameters of its own.
    [[gnu::noinline]] void MergeHeaderParameters(ArcParameters& target, std::size_t end)
    {
        const ArcParameters::Block& block = *block_;
        for (std::size_t i = headerFirst_; i < end; ++i)
        {
            const ArcParameters::Span& span = block.spans[i];
            target.insert_or_assign(span.NameIn(plain_.data()), span.ValueIn(plain_.data()));
        }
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
    // Past the room for the block's spans.
    ArcParameters::Span* spanRoomEnd_ = nullptr;
    // Where the open header's parameters start among the block's spans, and whether their
    // names ascend so far.
    std::size_t headerFirst_ = 0;
    bool headerInOrder_ = true;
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
