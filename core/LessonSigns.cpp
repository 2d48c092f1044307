#include "core/LessonSigns.h"

#include "core/KeyBindings.h"

namespace
{
// True when the picture is the board itself or a path ending in it.
bool IsBoard(const std::string& picture, const std::string& board)
{
    return picture == board || picture.ends_with("/" + board);
}
} // namespace

std::optional<SignWords> LessonSignWords(const std::string& picture, const KeyBindings& keys,
                                         char spaceInNames)
{
    for (const LessonSign& sign : kLessonSigns)
    {
        if (IsBoard(picture, sign.board))
        {
            return SignWords{sign.title, keys.NameKeys(sign.words, spaceInNames)};
        }
    }
    return std::nullopt;
}
