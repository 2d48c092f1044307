#include "world/common/SignLettering.h"

#include "core/Color.h"
#include "core/GameConstants.h"
#include "entity/Sprite.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace
{
// The board pictures are drawn this many pixels across and down; a board shown at another
// size scales the words with it.
constexpr float kBoardWidth = 384.0f;
constexpr float kBoardHeight = 192.0f;
// The parchment notice the words stay inside, in board pixels.
constexpr float kNoticeWidth = kBoardWidth - 90.0f;
constexpr float kNoticeHeight = kBoardHeight - 70.0f;
// The heading: a bold serif in dark red.
constexpr const char* kHeadingFace = "Linux Libertine O";
constexpr float kHeadingSize = 30.0f;
constexpr Color kHeadingColour = {0x7E / 255.0f, 0x1F / 255.0f, 0x1E / 255.0f, 1.0f};
// The sentence: the interface font, bold, in ink; never smaller than kSmallestBodySize.
constexpr float kBodySize = 23.0f;
constexpr float kSmallestBodySize = 12.0f;
// Stands for the spaces inside a key's name ("Right Shift") while the sentence is wrapped, so
// that no name is broken across two lines.
constexpr char kSpaceInNames = '\x1f';
// Line heights and the heading's baseline, in font sizes.
constexpr float kHeadingLine = 1.1f;
constexpr float kHeadingAscent = 0.85f;
constexpr float kHeadingGap = 0.3f;
constexpr float kBodyLine = 1.2f;
constexpr float kBodyFirstDrop = 1.1f;

// The line as printed: the spaces of key names are spaces again.
std::string Printed(std::string line)
{
    std::replace(line.begin(), line.end(), kSpaceInNames, ' ');
    return line;
}

// The height the heading and the lines take together, in board pixels.
float BlockHeight(float bodySize, std::size_t lineCount)
{
    return kHeadingSize * kHeadingLine + static_cast<float>(lineCount) * bodySize * kBodyLine;
}
} // namespace

std::unique_ptr<SignLettering> SignLettering::ForBoard(Graphics* board)
{
    if (board == nullptr || board->GetType() != kGraphicsTypeSprite)
    {
        return nullptr;
    }
    const std::string& file = static_cast<const Sprite*>(board)->file;
    if (!LessonSignWords(file, gKeyBindings))
    {
        return nullptr;
    }
    return std::unique_ptr<SignLettering>(new SignLettering(file));
}

SignLettering::SignLettering(std::string boardFile) : file(std::move(boardFile)) {}

void SignLettering::Draw(const Graphics& board)
{
    const NEVec2 zoom = board.Zoom();
    if (!laidOut || !(laidOutKeys == gKeyBindings) || laidOutWidth != board.width ||
        laidOutHeight != board.height || laidOutZoom != zoom.x)
    {
        LayOut(board);
    }
    // The words stand where the board stands, and fade with it.
    heading.ownerPosition = board.ownerPosition;
    heading.color.a = kHeadingColour.a * board.tint.a;
    heading.Draw();
    for (Text& line : lines)
    {
        line.ownerPosition = board.ownerPosition;
        line.color.a = kParchmentInk.a * board.tint.a;
        line.Draw();
    }
}

void SignLettering::LayOut(const Graphics& board)
{
    laidOutKeys = gKeyBindings;
    laidOutWidth = board.width;
    laidOutHeight = board.height;
    laidOutZoom = board.Zoom().x;
    laidOut = true;
    const SignWords words =
        LessonSignWords(file, gKeyBindings, kSpaceInNames).value_or(SignWords{});
    const float screenPerBoard = std::fabs(board.width) / kBoardWidth * laidOutZoom;

    SetFont(heading, kHeadingSize, screenPerBoard, kHeadingFace);
    heading.color = kHeadingColour;
    heading.text = words.title;
    std::vector<std::string> wrapped;
    const float bodySize = FitSentence(words.text, screenPerBoard, wrapped);
    body.color = kParchmentInk;

    float y = kBoardHeight / 2.0f - BlockHeight(bodySize, wrapped.size()) / 2.0f +
              kHeadingSize * kHeadingAscent;
    Place(heading, board, y);
    y += kHeadingSize * kHeadingGap + bodySize * kBodyFirstDrop;
    lines.assign(wrapped.size(), body);
    for (std::size_t index = 0; index < wrapped.size(); ++index)
    {
        lines[index].text = wrapped[index];
        Place(lines[index], board, y);
        y += bodySize * kBodyLine;
    }
}

float SignLettering::FitSentence(const std::string& sentence, float screenPerBoard,
                                 std::vector<std::string>& wrapped)
{
    float bodySize = kBodySize;
    SetFont(body, bodySize, screenPerBoard, kInterfaceFont);
    wrapped = Wrap(sentence, screenPerBoard);
    while (bodySize > kSmallestBodySize && !Fits(wrapped, bodySize, screenPerBoard))
    {
        bodySize -= 1.0f;
        SetFont(body, bodySize, screenPerBoard, kInterfaceFont);
        wrapped = Wrap(sentence, screenPerBoard);
    }
    return bodySize;
}

bool SignLettering::Fits(const std::vector<std::string>& wrapped, float bodySize,
                         float screenPerBoard)
{
    if (BlockHeight(bodySize, wrapped.size()) > kNoticeHeight)
    {
        return false;
    }
    return std::none_of(wrapped.begin(), wrapped.end(),
                        [this, screenPerBoard](const std::string& line)
                        {
                            body.text = line;
                            return body.Width() > kNoticeWidth * screenPerBoard;
                        });
}

std::vector<std::string> SignLettering::Wrap(const std::string& sentence, float screenPerBoard)
{
    std::vector<std::string> wrapped;
    std::istringstream words(sentence);
    std::string word;
    std::string line;
    while (words >> word)
    {
        const std::string candidate = line.empty() ? word : line + " " + word;
        body.text = Printed(candidate);
        if (!line.empty() && body.Width() > kNoticeWidth * screenPerBoard)
        {
            wrapped.push_back(Printed(line));
            line = word;
        }
        else
        {
            line = candidate;
        }
    }
    if (!line.empty())
    {
        wrapped.push_back(Printed(line));
    }
    return wrapped;
}

void SignLettering::SetFont(Text& text, float boardSize, float screenPerBoard, const char* face)
{
    const int size = std::max(1, static_cast<int>(std::lround(boardSize * screenPerBoard)));
    text.SetFont(size, true, false, face);
}

void SignLettering::Place(Text& text, const Graphics& board, float boardY) const
{
    const NEVec2 zoom = board.Zoom();
    const float worldPerBoardY = std::fabs(board.height) / kBoardHeight;
    text.ignoreZoom = board.ignoreZoom;
    // The text's offset is the top of its line: its baseline is size screen pixels lower.
    const float baseline = board.offset.y + (boardY - kBoardHeight / 2.0f) * worldPerBoardY;
    text.offset = {board.offset.x - text.Width() / zoom.x / 2.0f,
                   baseline - static_cast<float>(text.size) / zoom.y};
}
