#pragma once

#include <optional>
#include <string>

class KeyBindings;

// The lesson signs of the sea and the islands. Each stands in the levels as its board picture,
// which is only the board; the game prints the heading and the sentence on it, so that the
// sentence names the keys as they are bound. A sentence names a key by its action between
// braces ({Thrust}, {Land}, ...); {Walk} is the four walking keys.
struct LessonSign
{
    // The board picture's file name in assets/graphics/sprites/entity/.
    const char* board;
    // The board stands on the ground (a shadow under it) rather than floating (foam about it).
    bool onLand;
    const char* title;
    const char* words;
};

inline constexpr LessonSign kLessonSigns[] = {
    {"Tutorial_Sail.png", false, "Setting Sail",
     "{Thrust} and {Reverse} sail forward and back. {TurnLeft} and {TurnRight} turn."},
    {"Tutorial_Land.png", false, "Landfall",
     "Sail close to an island and press {Land} to go ashore."},
    {"Tutorial_Hazards.png", false, "Beware!",
     "Reefs, sea marks and the storm wall damage your ship. Currents push you off course!"},
    {"Tutorial_Pirates.png", false, "Pirates!",
     "Enemy ships give chase: touch one and your crew must fight. Press {PartyPanel} to see "
     "your crew."},
    {"Tutorial_Walk.png", true, "Ashore",
     "Walk with {Walk}. Carrots feed your crew and logs mend your ship."},
    {"Tutorial_Runes.png", true, "Rune Doors",
     "Step on a glowing rune to open the door it belongs to."},
    {"Tutorial_Return.png", true, "Back to Sea",
     "Walk to your landing boat and press {Land} to sail on."},
};

// What a lesson sign says: its heading and its sentence with the keys named.
struct SignWords
{
    std::string title;
    std::string text;

    bool operator==(const SignWords& other) const = default;
};

// The words of the lesson sign whose board is the picture (a path or a bare file name), with
// the keys named as bound (the spaces inside a key's name given as spaceInNames, see
// KeyBindings::NameKeys); nothing for a picture that is no lesson sign's board.
std::optional<SignWords> LessonSignWords(const std::string& picture, const KeyBindings& keys,
                                         char spaceInNames = ' ');
