#pragma once

#include "entity/Sprite.h"

#include <memory>
#include <string>
#include <vector>

// A named sequence of sprite sheet cells. Frames are given as (column, row) cell indices and
// stored as texture offsets once the animation is added to a sprite.
struct Animation
{
    std::string name;
    std::vector<NEVec2> frames;
    int framesPerSecond = 0;
};

// A sprite that plays named animations from a sprite sheet of columns x rows cells.
// The sprite owns its mesh (one cell of the sheet); copies share it.
class AnimatedSprite : public Sprite
{
public:
    // Seconds since the last frame change.
    double elapsed = 0.0;
    // Added with AddAnimation; the first one plays until PlayAnimation picks another.
    std::vector<Animation> animations;
    // Size of one sheet cell in texture coordinates: (1 / columns, 1 / rows).
    NEVec2 cellScale = {0.0f, 0.0f};
    // columns x rows, truncated.
    int cellCount = 0;
    // Sheet layout as given.
    float columns = 0.0f;
    float rows = 0.0f;
    // Index into animations.
    int currentAnimation = 0;
    // Index into the current animation's frames.
    int currentFrame = 0;
    // Whether the current animation restarts after its last frame.
    bool looping = false;

    // Called every frame the owner is drawn: advances the animation and draws the cell.
    void Draw() override;

    // Sets the sheet layout, loads the texture when path is given, and builds the cell mesh.
    void SetSpriteSheet(float sheetColumns, float sheetRows, const char* path);
    // Appends an animation after turning its cells into texture offsets; logs and ignores
    // one without a name or on a sheet of fewer than two cells.
    void AddAnimation(Animation animation);
    // Switches to the named animation, from its first frame and looping; the current one
    // and unknown names change nothing.
    void PlayAnimation(const std::string& animationName);

private:
    // Keeps the cell mesh alive while any copy of this sprite uses it.
    std::shared_ptr<NEGfxVertexList> ownedMesh;

    // Moves to the next frame when the current one has been shown long enough.
    void AdvanceFrame(const Animation& animation);
};
