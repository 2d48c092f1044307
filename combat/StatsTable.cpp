/*
 * Lays out battle stats as single strings padded with spaces, measuring the text itself so that
 * fields line up in a proportional font. SetUp stores the columns and start position that later
 * rows rely on, and AddRow then makes one line per combatant. DrawRows pairs combatants with rows
 * by index, rebuilds each text through RowText and ColumnLine, and settles the row's colour before
 * drawing it. It also advances the colour fades, so it should run once per frame.
 */
#include "combat/StatsTable.h"

#include "core/GameClock.h"
#include "core/GameConstants.h"
#include "entity/Character.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kRowFontSize = 16;
constexpr float kStunnedRowOpacity = 0.5f;
// Light enough to read on the dark panel.
constexpr Color kActorRowColor = {0.35f, 0.7f, 1.0f, 1.0f};
// Shown in the last column, which has no heading, while the combatant is stunned.
constexpr const char* kStunnedLabel = "Stunned";

// A colour component one step back toward full.
float Recover(float component, float step)
{
    // Capped at full: 0.95 with a step of 0.1 gives 1, not 1.05.
    return std::min(1.0f, component + step);
}
} // namespace

void StatsTable::SetUp(float x, float y, const std::vector<std::string>& headings,
                       const std::vector<float>& fieldColumns)
{
    left = x;
    columns = fieldColumns;
    // The font and columns must be set before ColumnLine, which measures with the one and pads to
    // the other.
    SetUpLine(header, true, x, y);
    header.text = ColumnLine(header, headings);
}

void StatsTable::SetUpLine(Text& line, bool italic, float x, float y)
{
    line.SetFont(kRowFontSize, true, italic, kInterfaceFont);
    line.offset = {x, y};
}

void StatsTable::AddRow(float y)
{
    // Adding a row can move the others in memory, so pointers from Row or DrawRows do not outlive
    // this call.
    SetUpLine(rows.emplace_back(), false, left, y);
}

void StatsTable::ClearRows()
{
    rows.clear();
}

Text* StatsTable::Row(std::size_t i)
{
    return i < rows.size() ? &rows[i] : nullptr;
}

void StatsTable::DrawHeader()
{
    header.Draw();
}

std::string StatsTable::RowText(Text& row, const Character& combatant) const
{
    const auto outOf = [](int value, int whole)
    { return std::to_string(value) + "/" + std::to_string(whole); };
    std::vector<std::string> fields;
    if (combatant.IsAI())
    {
        fields = {combatant.name, std::to_string(combatant.hp),
                  std::to_string(combatant.attackPower), std::to_string(combatant.defencePower),
                  std::to_string(combatant.speed)};
    }
    else
    {
        fields = {combatant.name,
                  std::to_string(combatant.level),
                  outOf(combatant.hp, combatant.maxHp),
                  std::to_string(combatant.attackPower),
                  std::to_string(combatant.defencePower),
                  std::to_string(combatant.speed),
                  outOf(combatant.xp, combatant.xpToNextLevel)};
    }
    // A stunned combatant's row says so, besides being drawn faint.
    if (combatant.hp > 0 && combatant.stunTurns > 0)
    {
        // Lands at index 5 for an AI combatant and 7 for others; ColumnLine leaves it out if the
        // table has no column there.
        fields.push_back(kStunnedLabel);
    }
    return ColumnLine(row, fields);
}

std::string StatsTable::ColumnLine(Text& ruler, const std::vector<std::string>& fields) const
{
    ruler.text = " ";
    const float space = ruler.Width();
    std::string line;
    for (std::size_t i = 0; i < fields.size() && i < columns.size(); ++i)
    {
        if (i > 0)
        {
            ruler.text = line;
            const float gap = columns[i] - ruler.Width();
            const long spaces = space > 0.0f ? std::lround(gap / space) : 1;
            line.append(static_cast<std::size_t>(std::max(1L, spaces)), ' ');
        }
        line += fields[i];
    }
    // Measuring overwrote the ruler's text, so the finished line is put back.
    ruler.text = line;
    return line;
}

const Text* StatsTable::DrawRows(const std::vector<Character*>& side, const Character* actor)
{
    const float step = GameFrameTime();
    const Text* actorRow = nullptr;
    for (size_t i = 0; i < side.size() && i < rows.size(); ++i)
    {
        Character& combatant = *side[i];
        Text& row = rows[i];
        row.text = RowText(row, combatant);
        // Hit flashes fade back to the full colours in a second.
        Color& tint = combatant.sprite.tint;
        tint.r = Recover(tint.r, step);
        tint.g = Recover(tint.g, step);
        tint.b = Recover(tint.b, step);
        row.color.r = Recover(row.color.r, step);
        row.color.g = Recover(row.color.g, step);
        row.color.b = Recover(row.color.b, step);
        if (combatant.hp > 0)
        {
            row.color.a = combatant.stunTurns > 0 ? kStunnedRowOpacity : 1.0f;
        }
        else
        {
            // Undoes this frame's recovery of green and blue, keeping the row red; should hp rise
            // again, both climb back from zero.
            row.color.g = row.color.b = 0.0f;
        }
        if (&combatant == actor)
        {
            // Set last, so it overrides the stunned and fallen colours, alpha included. When the
            // turn passes, a living combatant's row fades from blue to white, red taking longest
            // with 0.65 to regain.
            row.color = kActorRowColor;
            actorRow = &row;
        }
        row.Draw();
    }
    return actorRow;
}
