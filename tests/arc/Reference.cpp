// The reader takes the content a token at a time. Here a second, independent reading of
// the format, one byte and one state at a time with a keyword buffer, checks it on many
// generated contents, valid and damaged, read plain and as stored on disk.
#include "core/ArcNode.h"
#include "tests/arc/ArcTestBytes.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{

using namespace arcbytes;

// An element as the plain reading builds it.
struct PlainNode
{
    std::string name;
    std::map<std::string, std::string> parameters;
    std::vector<std::unique_ptr<PlainNode>> children;
    PlainNode* parent = nullptr;
};

// The outcome of a parse: the tree in Describe's form, and the error if any.
struct Outcome
{
    bool ok = true;
    std::string tree;
    std::string message;
    std::size_t offset = 0;
};

// The format read literally: a keyword buffer that collects up to five keyword bytes,
// four scan states, the in-header flag, and every action at the moment it happens.
class PlainReader
{
public:
    Outcome Read(const std::string& plain)
    {
        std::size_t position = 0;
        while (position < plain.size() && !failed_)
        {
            const unsigned char byte = static_cast<unsigned char>(plain[position]);
            const bool keywordByte = ArcNode::IsKeywordByte(byte);
            if (state_ == 0)
            {
                if (keywordByte && buffer_.size() < 5)
                {
                    if (buffer_.empty())
                    {
                        bufferStart_ = position;
                    }
                    buffer_ += static_cast<char>(byte);
                    ++position;
                }
                else
                {
                    Act(buffer_.empty() ? position : bufferStart_);
                    buffer_.clear();
                }
                continue;
            }
            if (!keywordByte)
            {
                TextOf(state_) += static_cast<char>(byte);
                ++position;
                continue;
            }
            if (state_ == 1)
            {
                auto node = std::make_unique<PlainNode>();
                node->name = elementName_;
                node->parent = current_;
                elementName_.clear();
                PlainNode* opened = node.get();
                current_->children.push_back(std::move(node));
                current_ = opened;
            }
            state_ = 0;
        }
        Outcome outcome;
        outcome.ok = !failed_;
        outcome.tree = Describe(root_);
        outcome.message = message_;
        outcome.offset = failed_ ? errorOffset_ : 0;
        return outcome;
    }

private:
    std::string& TextOf(int state)
    {
        return state == 1 ? elementName_ : state == 2 ? parameterName_ : parameterValue_;
    }

    void Fail(const char* message, std::size_t offset)
    {
        failed_ = true;
        message_ = message;
        errorOffset_ = offset;
    }

    void Act(std::size_t offset)
    {
        if (buffer_ == kOpen)
        {
            if (inHeader_)
            {
                Fail("Corrupt Data! We've opened a new element without closing the previous one!",
                     offset);
            }
            inHeader_ = true;
            state_ = 1;
        }
        else if (buffer_ == kHeaderEnd)
        {
            if (inHeader_)
            {
                elementName_.clear();
                inHeader_ = false;
            }
            else
            {
                Fail("Corrupt Data! We have closed an element without having opened one!", offset);
            }
            state_ = 0;
        }
        else if (buffer_ == kClose)
        {
            inHeader_ = false;
            if (current_->parent != nullptr)
            {
                current_ = current_->parent;
            }
            state_ = 0;
        }
        else if (buffer_ == kName)
        {
            if (inHeader_)
            {
                state_ = 2;
            }
            else
            {
                Fail("Corrupt Data! We've defined a parameter without having opened an element!",
                     offset);
            }
        }
        else if (buffer_ == kValue)
        {
            if (!inHeader_)
            {
                Fail("Corrupt Data! We have defined a parameter value without having opened an "
                     "element!",
                     offset);
                return;
            }
            state_ = 3;
            if (parameterName_.empty())
            {
                Fail("Corrupt Data! We have defined a parameter value for an unedefined "
                     "parameter!",
                     offset);
            }
        }
        else if (buffer_ == kEnd)
        {
            if (inHeader_)
            {
                current_->parameters[parameterName_] = parameterValue_;
                state_ = 0;
            }
            parameterName_.clear();
            parameterValue_.clear();
        }
        else
        {
            Fail("Corrupt Data! Unrecognized keyword!", offset);
        }
    }

    PlainNode root_;
    PlainNode* current_ = &root_;
    int state_ = 0;
    bool inHeader_ = false;
    bool failed_ = false;
    std::string buffer_;
    std::size_t bufferStart_ = 0;
    std::string elementName_;
    std::string parameterName_;
    std::string parameterValue_;
    std::string message_;
    std::size_t errorOffset_ = 0;
};

// ArcNode's reading of plain content, or of the same content scrambled as stored, which
// it descrambles as it goes.
Outcome ParseWithArcNode(const std::string& plain, bool scrambled)
{
    ArcNode root;
    ArcNode::ParseError error;
    Outcome outcome;
    outcome.ok =
        scrambled ? root.ParseScrambled(Scrambled(plain), &error) : root.Parse(plain, &error);
    outcome.tree = Describe(root);
    outcome.message = error.message;
    outcome.offset = outcome.ok ? 0 : error.offset;
    root.DeleteChildren();
    return outcome;
}

// Makes contents: well-formed trees as the writer lays them out, then a few damages.
class ContentMaker
{
public:
    explicit ContentMaker(unsigned seed) : random_(seed) {}

    // A few top-level elements with texts of up to longestText bytes.
    std::string Make(std::size_t longestText)
    {
        longestText_ = longestText;
        std::string plain;
        const int elements = Pick(1, 4);
        for (int i = 0; i < elements; ++i)
        {
            AppendElement(plain, 0);
        }
        return plain;
    }

    // Up to mostDamages damages at random places.
    void Damage(std::string& plain, int mostDamages)
    {
        const int damages = Pick(0, mostDamages);
        for (int i = 0; i < damages && !plain.empty(); ++i)
        {
            DamageOnce(plain);
        }
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // A text of mostly ASCII, with the bytes that look like keyword bytes to a quick test.
    std::string Text()
    {
        static const char kBytes[] = {'a',    'b',    ' ',    '\n',   '\0', '\x7c', '\x7e',
                                      '\x80', '\xe9', '\xff', '\x88', '0',  '.',    '/'};
        const int length = Pick(0, 3) == 0 ? 0 : Pick(1, static_cast<int>(longestText_));
        std::string text;
        for (int i = 0; i < length; ++i)
        {
            text += Pick(0, 5) == 0 ? kBytes[Pick(0, static_cast<int>(sizeof(kBytes)) - 1)]
                                    : static_cast<char>('a' + Pick(0, 3));
        }
        return text;
    }

    void AppendElement(std::string& plain, int depth)
    {
        plain += kOpen + Text();
        const int parameters = Pick(0, 6);
        for (int i = 0; i < parameters; ++i)
        {
            std::string name = Text();
            plain += Param(name.empty() ? "n" : name, Text());
        }
        plain += kHeaderEnd;
        const int children = depth < 3 ? Pick(0, 3) : 0;
        for (int i = 0; i < children; ++i)
        {
            AppendElement(plain, depth + 1);
        }
        if (Pick(0, 9) != 0)
        {
            plain += kClose;
        }
    }

    // Replaces, removes or inserts a byte, inserts a keyword, or cuts the content short.
    void DamageOnce(std::string& plain)
    {
        const std::size_t at =
            std::uniform_int_distribution<std::size_t>(0, plain.size() - 1)(random_);
        static const std::string* const kKeywords[] = {&kOpen, &kHeaderEnd, &kClose,
                                                       &kName, &kValue,     &kEnd};
        switch (Pick(0, 4))
        {
        case 0:
            plain[at] = static_cast<char>(ArcNode::kKeywordBytes[Pick(0, 9)]);
            break;
        case 1:
            plain.erase(at, 1);
            break;
        case 2:
            plain.insert(at, 1, static_cast<char>('a' + Pick(0, 3)));
            break;
        case 3:
            plain.insert(at, *kKeywords[Pick(0, 5)]);
            break;
        default:
            plain.resize(at);
            break;
        }
    }

    std::mt19937 random_;
    std::size_t longestText_ = 1;
};

void ExpectSameOutcome(const std::string& plain)
{
    const Outcome expected = PlainReader().Read(plain);
    for (bool scrambled : {false, true})
    {
        const Outcome actual = ParseWithArcNode(plain, scrambled);
        ASSERT_EQ(actual.ok, expected.ok) << "scrambled " << scrambled;
        ASSERT_EQ(actual.tree, expected.tree) << "scrambled " << scrambled;
        ASSERT_EQ(actual.message, expected.message) << "scrambled " << scrambled;
        ASSERT_EQ(actual.offset, expected.offset) << "scrambled " << scrambled;
    }
}

TEST(ArcReaderReferenceTest, SmallContentsParseAsTheByteByByteReading)
{
    ContentMaker maker(20261221);
    for (int i = 0; i < 20000; ++i)
    {
        std::string plain = maker.Make(12);
        maker.Damage(plain, 3);
        SCOPED_TRACE("content " + std::to_string(i));
        ExpectSameOutcome(plain);
    }
}

} // namespace
