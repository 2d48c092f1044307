/*
 * Cuts a single-row sprite sheet into two named animations and returns a square sprite that the
 * caller owns, with the same size for width and height.
 */
#include "world/island/WalkerSprite.h"

#include "entity/AnimatedSprite.h"

namespace
{
constexpr float kSheetColumns = 8.0f;
constexpr float kSheetRows = 1.0f;
constexpr int kFramesPerSecond = 10;
constexpr int kLastWalkCell = 7;

// The animation of the given cells of the sheet's row.
Animation RowAnimation(const char* name, int firstCell, int lastCell)
{
    Animation animation;
    animation.name = name;
    animation.framesPerSecond = kFramesPerSecond;
    // Both ends are included, so cells 1 to 7 give seven frames, (1, 0) through (7, 0); equal ends
    // give a single still frame.
    for (int cell = firstCell; cell <= lastCell; ++cell)
    {
        animation.frames.push_back({static_cast<float>(cell), 0.0f});
    }
    return animation;
}
} // namespace

std::unique_ptr<AnimatedSprite> MakeWalkerSprite(const char* sheet, float size)
{
    auto sprite = std::make_unique<AnimatedSprite>();
    sprite->SetSpriteSheet(kSheetColumns, kSheetRows, sheet);
    sprite->width = size;
    sprite->height = size;
    sprite->AddAnimation(RowAnimation("Idle", 0, 0));
    sprite->AddAnimation(RowAnimation("Walk", 1, kLastWalkCell));
    return sprite;
}
