#include "engine/NEGraphics.h"
#include "engine/NESystem.h"
#include "engine/NETestSeam.h"
#include "entity/Entity.h"
#include "entity/TexturedMesh.h"
#include "support/DrawnPixels.h"
#include "support/GameRunTest.h"
#include "support/ShippedScenes.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

// The shipped game's screens, each drawn twice from the same state: through the unbatched path
// (every quad at once through the texture program, blended as its drawable asks, as the game
// drew before quads were batched) and through the quad batch (runs of quads in one call, opaque
// pictures unblended through the plainest program). A player sees no difference: every pixel
// agrees within a few grey levels.

namespace
{
// Largest difference of a colour channel between the two pictures, in grey levels.
constexpr int kGreyLevels = 3;

struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

// How far two pictures of one size are apart: the largest channel difference, where it is, and
// how many pixels differ by more than kGreyLevels.
struct Difference
{
    int largest = 0;
    int x = 0;
    int y = 0;
    int pixelsOver = 0;
};

Difference Compare(const Picture& a, const Picture& b)
{
    Difference difference;
    for (int y = 0; y < a.height; ++y)
    {
        for (int x = 0; x < a.width; ++x)
        {
            const size_t at = (static_cast<size_t>(y) * a.width + x) * 4;
            int pixel = 0;
            for (int channel = 0; channel < 3; ++channel)
            {
                pixel = std::max(pixel, std::abs(a.rgba[at + channel] - b.rgba[at + channel]));
            }
            difference.pixelsOver += pixel > kGreyLevels ? 1 : 0;
            if (pixel > difference.largest)
            {
                difference = {pixel, x, y, difference.pixelsOver};
            }
        }
    }
    return difference;
}

class BatchedPictureTest : public GameRunTest
{
protected:
    // The current scene's picture, drawn with batching on or off.
    Picture Draw(bool batching)
    {
        Scene* scene = app->currentScene;
        // A scrolling sheet moves on at each draw: both pictures start from the same place.
        std::vector<std::pair<TexturedMesh*, NEVec2>> sheets;
        for (Entity* entity : scene->entities)
        {
            if (auto* sheet = dynamic_cast<TexturedMesh*>(entity->graphics))
            {
                sheets.emplace_back(sheet, sheet->textureOffset);
            }
        }
        Picture picture;
        picture.width = static_cast<int>(static_cast<float>(NEGetWindowWidth()) * gNEScreenScaleX);
        picture.height =
            static_cast<int>(static_cast<float>(NEGetWindowHeight()) * gNEScreenScaleY);
        NETestSetQuadBatching(batching);
        picture.rgba =
            ReadDrawnPixels([&]() { scene->Draw(); }, 0, 0, picture.width, picture.height);
        NETestSetQuadBatching(true);
        for (auto& [sheet, offset] : sheets)
        {
            sheet->textureOffset = offset;
        }
        return picture;
    }
};

TEST_F(BatchedPictureTest, EveryShippedScreenLooksTheSameBatchedAsDrawnQuadByQuad)
{
    ShippedScenes scenes(*app);
    const std::pair<ShippedScenes::Kind, const char*> screens[] = {
        {ShippedScenes::kMenu, "main menu"},
        {ShippedScenes::kSea, "sea"},
        {ShippedScenes::kIsland, "island"},
        {ShippedScenes::kBattle, "battle"},
    };
    for (const auto& [kind, name] : screens)
    {
        scenes.Show(kind);
        const Picture unbatched = Draw(false);
        const Picture batched = Draw(true);
        const Difference difference = Compare(unbatched, batched);
        EXPECT_LE(difference.largest, kGreyLevels)
            << name << ": " << difference.pixelsOver << " pixels differ by more than "
            << kGreyLevels << " grey levels, the most (" << difference.largest << ") at "
            << difference.x << ", " << difference.y;
    }
}
} // namespace
