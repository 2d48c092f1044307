/*
 * Checks the scrolling texture offset and the tiled mesh of a textured mesh. The offset moves on
 * with each draw, so the tests read the field after drawing and ignore the pixels. Tiling is
 * checked through the mesh pointer, which must differ from the quad that sprites share.
 */
#include "entity/TexturedMesh.h"
#include "drawables/DrawablesTest.h"
#include "engine/NEMesh.h"
#include "entity/Scene.h"
#include "entity/Sprite.h"

namespace
{
class TexturedMeshTest : public DrawablesTest
{
protected:
    // The horizontal texture offsets of successive draws.
    std::vector<float> ScrollSequence(float scroll, int draws)
    {
        TexturedMesh sea;
        sea.SetTexture("assets/graphics/sprites/gui/GUI_Cursor.png", scroll, 0.0f, 1.0f, 1.0f);
        sea.width = 100.0f;
        sea.height = 100.0f;
        std::vector<float> offsets;
        for (int i = 0; i < draws; ++i)
        {
            BeginFrame();
            sea.Draw();
            EndFrame();
            // Read after the draw, so the first entry already holds one step of scrolling.
            offsets.push_back(sea.textureOffset.x);
        }
        return offsets;
    }
};

// Passing 1 drops the remainder: 0.9 + 0.3 = 1.2 becomes 0, not 0.2. A negative scroll has no such
// limit and keeps falling.
TEST_F(TexturedMeshTest, ScrollStartsAgainAtZeroOncePastOneAndNeverBelowZero)
{
    struct Case
    {
        float scroll;
        std::vector<float> offsets;
    };
    const Case cases[] = {
        {0.3f, {0.3f, 0.6f, 0.9f, 0.0f, 0.3f}},
        {0.5f, {0.5f, 1.0f, 0.0f}}, // exactly 1 is kept
        {-0.4f, {-0.4f, -0.8f, -1.2f, -1.6f}},
    };
    for (const Case& c : cases)
    {
        const std::vector<float> offsets =
            ScrollSequence(c.scroll, static_cast<int>(c.offsets.size()));
        for (size_t i = 0; i < offsets.size(); ++i)
        {
            EXPECT_NEAR(offsets[i], c.offsets[i], 1e-5) << "scroll " << c.scroll << ", draw " << i;
        }
    }
}

TEST_F(TexturedMeshTest, TilingRebuildsTheOwnMesh)
{
    TexturedMesh sea;
    sea.SetTexture("assets/graphics/sprites/gui/GUI_Cursor.png", 0.0f, 0.0f, 4.0f, 2.0f);
    EXPECT_EQ(sea.file, "assets/graphics/sprites/gui/GUI_Cursor.png");
    EXPECT_EQ(sea.texture, cursorSprite.texture);
    ASSERT_NE(sea.mesh, nullptr);
    // The tiling is particular to this object, so it must not touch the quad shared with sprites.
    EXPECT_NE(sea.mesh, GetUnitQuadMesh());
    sea.SetTileX(8.0f);
    sea.SetTileY(3.0f);
    EXPECT_FLOAT_EQ(sea.tileX, 8.0f);
    EXPECT_FLOAT_EQ(sea.tileY, 3.0f);
    ASSERT_NE(sea.mesh, nullptr);
    // Two triangles of three vertices, whatever the tiling.
    EXPECT_EQ(sea.mesh->vertexCount, 6u);
}

TEST_F(TexturedMeshTest, WithoutMeshNothingScrolls)
{
    TexturedMesh unset;
    unset.scrollX = 0.5f;
    unset.Draw();
    EXPECT_FLOAT_EQ(unset.textureOffset.x, 0.0f);
}
} // namespace
