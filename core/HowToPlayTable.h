#pragma once

#include "core/Controls.h"

#include <string>
#include <vector>

class KeyBindings;

// What the How To Play page says, and where: two columns of groups, each a heading over lines
// of key caps followed by what the keys do. The page's picture holds the parchment and the
// headings; the game draws the key caps and the lines' words over it, so that the caps show
// the keys as bound. Places are in the picture's pixels (853 by 497), y at text baselines.

// What a key cap shows: a fixed label (the editor's keys, the mouse), the key bound to an
// action, or the four menu directions ("Arrows" while they are the arrow keys).
enum class CapKind
{
    kFixed,
    kBound,
    kMenuDirections
};

struct HowToPlayCap
{
    CapKind kind;
    Action action;
    const char* label;
};

// Caps of the three kinds.
inline constexpr HowToPlayCap Fixed(const char* label)
{
    return {CapKind::kFixed, Action::Count, label};
}
inline constexpr HowToPlayCap Bound(Action action)
{
    return {CapKind::kBound, action, ""};
}
inline constexpr HowToPlayCap kMenuDirectionsCap = {CapKind::kMenuDirections, Action::Count, ""};

struct HowToPlayLine
{
    std::vector<HowToPlayCap> caps;
    const char* words;
};

struct HowToPlayGroup
{
    const char* title;
    std::vector<HowToPlayLine> lines;
};

struct HowToPlayColumn
{
    // The column's left edge, where its lines' words start (when the caps leave room), and
    // where its lines must end.
    float x;
    float wordsX;
    float right;
    std::vector<HowToPlayGroup> groups;
};

// The first heading's baseline, and the steps from a heading to its first line, from line to
// line and from a group's last line to the next heading (less one line step).
inline constexpr float kHowToPlayFirstTitle = 100.0f;
inline constexpr float kHowToPlayTitleStep = 30.0f;
inline constexpr float kHowToPlayLineStep = 27.0f;
inline constexpr float kHowToPlayGroupGap = 8.0f;

// The page's columns: play on the left, the level editor on the right.
inline const std::vector<HowToPlayColumn>& HowToPlayColumns()
{
    static const std::vector<HowToPlayColumn> columns = {
        {44.0f,
         174.0f,
         440.0f,
         {{"At Sea",
           {{{Bound(Action::Thrust)}, "sail forward"},
            {{Bound(Action::Reverse)}, "sail back"},
            {{Bound(Action::TurnLeft), Bound(Action::TurnRight)}, "turn the ship"},
            {{Bound(Action::Land)}, "land on a nearby island"}}},
          {"Ashore",
           {{{Bound(Action::Thrust), Bound(Action::TurnLeft), Bound(Action::Reverse),
              Bound(Action::TurnRight)},
             "walk"},
            {{Bound(Action::Land)}, "back to the ship at the landing"}}},
          {"Anywhere",
           {{{Bound(Action::PartyPanel)}, "show or hide your crew"},
            {{Bound(Action::Pause)}, "pause the game"},
            {{Fixed("Mouse")}, "menus and battle commands"},
            {{kMenuDirectionsCap, Bound(Action::MenuConfirm), Bound(Action::MenuBack)},
             "the same, or a controller"}}}}},
        {452.0f,
         592.0f,
         809.0f,
         {{"Level Editor",
           {{{Fixed("L Ctrl"), Fixed("F1")}, "open the editor"},
            {{Fixed("W"), Fixed("A"), Fixed("S"), Fixed("D")}, "move the view"},
            {{Fixed("K"), Fixed("L")}, "slower or faster view"},
            {{Fixed("Mouse")}, "click to select, drag to move"},
            {{Fixed("Z")}, "+ arrows: resize the hit box"},
            {{Fixed("X")}, "+ arrows: resize the picture"},
            {{Fixed("C")}, "+ Left / Right: rotate"},
            {{Fixed("Del")}, "delete the selection"},
            {{Fixed("Shift")}, "+ click: select more"},
            {{Fixed("F5")}, "play the level being edited"},
            {{Fixed("Esc")}, "leave to the main menu"}}}}},
    };
    return columns;
}

// Calls onTitle(column, group, baseline) for every heading and onLine(column, line, baseline)
// for every line, down each column in turn.
template <typename OnTitle, typename OnLine>
void ForEachHowToPlayPlace(OnTitle&& onTitle, OnLine&& onLine)
{
    for (const HowToPlayColumn& column : HowToPlayColumns())
    {
        float y = kHowToPlayFirstTitle;
        for (const HowToPlayGroup& group : column.groups)
        {
            onTitle(column, group, y);
            y += kHowToPlayTitleStep;
            for (const HowToPlayLine& line : group.lines)
            {
                onLine(column, line, y);
                y += kHowToPlayLineStep;
            }
            y += kHowToPlayGroupGap;
        }
    }
}

// The labels of a line's caps with the keys as bound, in short forms that fit a cap ("Esc",
// "L Shift").
std::vector<std::string> CapLabels(const HowToPlayLine& line, const KeyBindings& keys);

// A key's name as a cap shows it: "Escape" is "Esc", "Delete" "Del", and a left or right
// key "L ..." or "R ...".
std::string CapName(const std::string& keyName);
