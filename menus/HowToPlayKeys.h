#pragma once

#include "core/KeyBindings.h"
#include "entity/Sprite.h"
#include "entity/Text.h"
#include "gui/KeyCap.h"

#include <vector>

struct HowToPlayColumn;
struct HowToPlayLine;

// The key caps and the words of the How To Play page's lines, drawn over its picture (which
// holds the parchment and the headings) with the keys as bound. A line whose caps grow long
// (a key with a long name) moves its words along; when the line would then run past its
// column, its caps' names shrink until it fits. The lines are laid out again whenever the
// bindings change.
class HowToPlayKeys
{
public:
    // One line of the page: its caps, then its words.
    struct Line
    {
        std::vector<KeyCap> caps;
        Text words;
    };

    // Called by the menu's Initialize once the picture is placed: the lines go over it.
    void SetUp(const Sprite& picture);
    // Called by the menu's Draw right after the picture while the page is open.
    void Draw();
    // The lines as laid out for the bindings in force, in page order.
    const std::vector<Line>& Lines();

private:
    // Lays the lines out again when the bindings changed since they last were.
    void Refresh();
    // Lays every line out for the bindings in force.
    void LayOut();
    // Lays out the table's line with its baseline there in its column: caps from the
    // column's left edge, then the words.
    void LayOutLine(const HowToPlayColumn& column, const HowToPlayLine& tableLine, float baseline);
    // The view point of a point of the picture, given in the picture's pixels.
    NEVec2 OnPicture(float x, float y) const;

    NEVec2 pictureTopLeft = {0.0f, 0.0f};
    NEVec2 viewPerPicture = {1.0f, 1.0f};
    std::vector<Line> lines;
    KeyBindings laidOutKeys;
    bool laidOut = false;
};
