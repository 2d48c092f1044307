/*
 * Animates by sliding the texture offset of a one-cell quad over a sprite sheet. SetSpriteSheet
 * has to come first, because AddAnimation scales cell indices by the cell size computed there and
 * refuses animations while the cell count is 0. Draw then gathers frame time, steps the current
 * animation and leaves the drawing to Sprite.
 */
#include "entity/AnimatedSprite.h"

#include "core/GameClock.h"
#include "core/GameLog.h"

#include <utility>

void AnimatedSprite::SetSpriteSheet(float sheetColumns, float sheetRows, const char* path)
{
    cellScale = {1.0f / sheetColumns, 1.0f / sheetRows};
    cellCount = static_cast<int>(sheetColumns * sheetRows);
    columns = sheetColumns;
    rows = sheetRows;
    if (path != nullptr)
    {
        file = path;
        texture = LoadTexture(file);
    }
    ownedMesh = BuildSharedQuadMesh(cellScale.x, cellScale.y);
    mesh = ownedMesh.get();
    quadCorner = cellScale;
}

void AnimatedSprite::AddAnimation(Animation animation)
{
    if (animation.name.empty())
    {
        GameLogError("Name not specified for animation");
        return;
    }
    if (cellCount < 2)
    {
        GameLogError("Not enough frames for animation");
        return;
    }
    for (NEVec2& frame : animation.frames)
    {
        // On a 4 by 2 sheet a cell is (0.25, 0.5), so frame (3, 1) becomes (0.75, 0.5).
        frame.x *= cellScale.x;
        frame.y *= cellScale.y;
    }
    animations.push_back(std::move(animation));
}

void AnimatedSprite::PlayAnimation(const std::string& animationName)
{
    for (size_t i = 0; i < animations.size(); ++i)
    {
        if (static_cast<int>(i) == currentAnimation || animations[i].name != animationName)
        {
            continue;
        }
        const Animation& next = animations[i];
        if (!next.frames.empty())
        {
            textureOffset = next.frames.front();
        }
        currentAnimation = static_cast<int>(i);
        looping = true;
        currentFrame = 0;
        return;
    }
}

void AnimatedSprite::AdvanceFrame(const Animation& animation)
{
    // At 10 frames per second a step needs more than 0.1 seconds; one call steps once at most, and
    // a rate of 0 holds the frame.
    if (animation.framesPerSecond > 0 && elapsed > 1.0 / animation.framesPerSecond)
    {
        ++currentFrame;
        elapsed = 0.0;
    }
    const int frameCount = static_cast<int>(animation.frames.size());
    if (currentFrame >= frameCount)
    {
        // After the last of 4 frames, index 4 becomes 0 when looping, else 3.
        currentFrame = looping ? 0 : frameCount - 1;
    }
}

void AnimatedSprite::Draw()
{
    elapsed += GameFrameTime();
    if (cellCount == 0)
    {
        return;
    }
    // A sheet without animations (or an animation without frames) shows the current cell.
    if (cellCount > 1 && currentAnimation < static_cast<int>(animations.size()))
    {
        const Animation& animation = animations[currentAnimation];
        if (!animation.frames.empty())
        {
            AdvanceFrame(animation);
            textureOffset = animation.frames[currentFrame];
        }
    }
    Sprite::Draw();
}
