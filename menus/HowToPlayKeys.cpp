#include "menus/HowToPlayKeys.h"

#include "core/GameConstants.h"
#include "core/HowToPlayTable.h"

#include <algorithm>
#include <string>

namespace
{
// The picture's own size in pixels, which the table's places are given in.
constexpr float kPictureWidth = 853.0f;
constexpr float kPictureHeight = 497.0f;
// The caps' names and the words, in the interface font; names shrink down to the smallest
// size when a line would not fit its column otherwise.
constexpr int kTextSize = 17;
constexpr int kSmallestCapSize = 11;
// Between two caps, and at least between the last cap and the words.
constexpr float kCapGap = 4.0f;
constexpr float kWordsGap = 8.0f;

// Gives the line's caps their names at the size; returns how far the caps reach together.
float SizeCaps(std::vector<KeyCap>& caps, const std::vector<std::string>& names, int size)
{
    float reach = 0.0f;
    for (std::size_t index = 0; index < caps.size(); ++index)
    {
        caps[index].SetLabel(names[index], size);
        reach += caps[index].Width() + (index > 0 ? kCapGap : 0.0f);
    }
    return reach;
}
} // namespace

void HowToPlayKeys::SetUp(const Sprite& picture)
{
    pictureTopLeft = {picture.offset.x - picture.width / 2.0f,
                      picture.offset.y - picture.height / 2.0f};
    viewPerPicture = {picture.width / kPictureWidth, picture.height / kPictureHeight};
    laidOut = false;
}

void HowToPlayKeys::Draw()
{
    Refresh();
    for (Line& line : lines)
    {
        for (KeyCap& cap : line.caps)
        {
            cap.Draw();
        }
        line.words.Draw();
    }
}

const std::vector<HowToPlayKeys::Line>& HowToPlayKeys::Lines()
{
    Refresh();
    return lines;
}

void HowToPlayKeys::Refresh()
{
    if (!laidOut || !(laidOutKeys == gKeyBindings))
    {
        LayOut();
    }
}

void HowToPlayKeys::LayOut()
{
    laidOutKeys = gKeyBindings;
    laidOut = true;
    lines.clear();
    ForEachHowToPlayPlace([](const HowToPlayColumn&, const HowToPlayGroup&, float) {},
                          [this](const HowToPlayColumn& column, const HowToPlayLine& line,
                                 float baseline) { LayOutLine(column, line, baseline); });
}

void HowToPlayKeys::LayOutLine(const HowToPlayColumn& column, const HowToPlayLine& tableLine,
                               float baseline)
{
    const std::vector<std::string> names = CapLabels(tableLine, gKeyBindings);
    Line& line = lines.emplace_back();
    line.caps.resize(names.size());
    line.words.SetFont(kTextSize, false, false, kInterfaceFont);
    line.words.color = kParchmentInk;
    line.words.text = tableLine.words;
    const NEVec2 start = OnPicture(column.x, baseline);
    const float wordsAtLeast = OnPicture(column.wordsX, baseline).x;
    const float right = OnPicture(column.right, baseline).x;
    float wordsX = wordsAtLeast;
    for (int size = kTextSize; size >= kSmallestCapSize; --size)
    {
        const float reach = SizeCaps(line.caps, names, size);
        wordsX = std::max(wordsAtLeast, start.x + reach + kWordsGap);
        if (wordsX + line.words.Width() <= right)
        {
            break;
        }
    }
    float x = start.x;
    for (KeyCap& cap : line.caps)
    {
        cap.Place(x, start.y);
        x += cap.Width() + kCapGap;
    }
    line.words.offset = {wordsX, start.y - static_cast<float>(kTextSize)};
}

NEVec2 HowToPlayKeys::OnPicture(float x, float y) const
{
    return {pictureTopLeft.x + x * viewPerPicture.x, pictureTopLeft.y + y * viewPerPicture.y};
}
