#pragma once

#include "entity/Text.h"

#include <string>
#include <vector>

class Character;

// One side's stats table in battle: a heading line and one row per combatant, each field
// under its heading. Rows show the combatants' stats as they are drawn, fade their hit
// flashes back, go faint while stunned and red once fallen; the current actor's row is blue.
class StatsTable
{
public:
    // Sets up the heading at (x, y) with the columns' headings; field i of every line starts
    // columns[i] pixels right of x (a last column may go without a heading).
    void SetUp(float x, float y, const std::vector<std::string>& headings,
               const std::vector<float>& columns);
    // Adds an empty row at height y.
    void AddRow(float y);
    // Removes every row.
    void ClearRows();
    // Row i, or null when there is none.
    Text* Row(std::size_t i);

    // Draws the heading.
    void DrawHeader();
    // Rebuilds, recolours and draws the rows of side (in row order), whose turn it is being
    // actor's; the actor's row, or null when it is not in this table.
    const Text* DrawRows(const std::vector<Character*>& side, const Character* actor);

    // The heading line.
    const Text& Header() const { return header; }
    // The rows in order.
    const std::vector<Text>& Rows() const { return rows; }

private:
    // A combatant's stats line in the table's columns, measured in the row's font: name,
    // (level,) HP, attack, defence, speed (and experience).
    std::string RowText(Text& row, const Character& combatant) const;
    // The fields joined into one line whose field i starts at columns[i] pixels from the
    // line's start (to the nearest space), measured in the ruler's font; a field too wide
    // for its column pushes the next one a space on. Leaves the line in the ruler.
    std::string ColumnLine(Text& ruler, const std::vector<std::string>& fields) const;
    // Sets up a line of the table in its font at (x, y).
    static void SetUpLine(Text& line, bool italic, float x, float y);

    Text header;
    std::vector<Text> rows;
    std::vector<float> columns;
    // Where every line of the table starts.
    float left = 0.0f;
};
