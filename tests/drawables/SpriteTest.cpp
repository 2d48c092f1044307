/*
 * Checks which texture and mesh a sprite ends up with and where its pixels land in a real frame.
 * The texture tests compare pointers and read the game's log, so they draw nothing. The drawing
 * tests give a sprite a plain white texture, draw it alone or through an entity between BeginFrame
 * and EndFrame, and judge it by the lit area that comes back.
 */
#include "entity/Sprite.h"
#include "core/GameApp.h"
#include "drawables/DrawablesTest.h"
#include "engine/NETexture.h"
#include "entity/Entity.h"
#include "entity/Graphics.h"
#include "entity/Scene.h"

#include <string>

namespace
{
class SpriteTest : public DrawablesTest
{
protected:
    // Makes the sprite draw a new 1 x 1 white texture at a size and offset; the caller
    // unloads the texture it returns.
    static NEGfxTexture* ShowWhiteTexture(Sprite& sprite, float width, float height, NEVec2 offset)
    {
        const unsigned char white[4] = {255, 255, 255, 255};
        NEGfxTexture* texture = NEGfxTextureLoadFromMemory(white, 1, 1);
        // Called before the fields below are assigned, so that the test's own texture, size and
        // offset stand whatever this call sets.
        sprite.SetTexture(nullptr);
        sprite.texture = texture;
        sprite.width = width;
        sprite.height = height;
        sprite.offset = offset;
        return texture;
    }
};

TEST_F(SpriteTest, TexturesAreSharedByPathAlsoForMissingFiles)
{
    Sprite first;
    Sprite second;
    first.SetTexture("assets/graphics/sprites/gui/GUI_Cursor.png");
    second.SetTexture("assets/graphics/sprites/gui/GUI_Cursor.png");
    EXPECT_EQ(first.texture, second.texture);
    EXPECT_EQ(first.texture, cursorSprite.texture) << "the cursor loaded it at start-up";
    // Sprites share the mesh as well as the texture: size and offset are fields of the sprite.
    EXPECT_EQ(first.mesh, GetUnitQuadMesh());

    Sprite missing;
    Sprite missingAgain;
    missing.SetTexture("assets/graphics/no_such_image.png");
    missingAgain.SetTexture("assets/graphics/no_such_image.png");
    ASSERT_NE(missing.texture, nullptr);
    EXPECT_EQ(missing.texture, missingAgain.texture);
    EXPECT_NE(missing.texture, first.texture);
    EXPECT_EQ(missing.file, "assets/graphics/no_such_image.png");

    // The first load of the missing file logs one error line; the cached second one does not.
    const std::string& log = gGameApp->logBuffer;
    const std::string line = "ERROR: Cannot load image assets/graphics/no_such_image.png\n";
    const size_t firstLine = log.find(line);
    ASSERT_NE(firstLine, std::string::npos) << log;
    // The search resumes one character past the first hit, so it finds only a second copy of the
    // line.
    EXPECT_EQ(log.find(line, firstLine + 1), std::string::npos) << log;
    EXPECT_EQ(log.find("GUI_Cursor"), std::string::npos) << "an image that loads logs nothing";
}

TEST_F(SpriteTest, OverlongPathsGiveNoTextureAndAreNotCached)
{
    const std::string longPath(300, 'a');
    EXPECT_EQ(LoadTexture(longPath), nullptr);
    EXPECT_EQ(LoadTexture(longPath), nullptr);
    Sprite sprite;
    sprite.SetTexture(longPath.c_str());
    EXPECT_EQ(sprite.texture, nullptr);
    EXPECT_EQ(sprite.mesh, GetUnitQuadMesh()) << "the quad is drawn without a texture";
}

TEST_F(SpriteTest, DrawnAtTheOwnerPositionPlusOffsetScaledByTheZoom)
{
    Sprite sprite;
    NEGfxTexture* texture = ShowWhiteTexture(sprite, 100.0f, 60.0f, {40.0f, 20.0f});
    Entity owner;
    owner.position = {600.0f, 200.0f};
    owner.SetGraphics(&sprite);

    // The edges are inclusive pixels. At zoom 0.5 the centre's y is 360 + (220 - 360) * 0.5 = 290,
    // so the 30 rows run from 275 to 304; the 50 columns around 640 run from 615 to 664.
    struct Case
    {
        bool ignoreZoom;
        float zoom;
        int left, top, right, bottom;
    };
    // Centre (640, 220): unzoomed the 100 x 60 box spans 590..689 x 190..249. At zoom 0.5
    // it shrinks towards the window centre: 50 x 30 around (640, 290).
    const Case cases[] = {
        {true, 0.5f, 590, 190, 689, 249},
        {false, 1.0f, 590, 190, 689, 249},
        {false, 0.5f, 615, 275, 664, 304},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.ignoreZoom << " " << c.zoom);
        sprite.ignoreZoom = c.ignoreZoom;
        app->zoomX = c.zoom;
        app->zoomY = c.zoom;
        BeginFrame();
        owner.Draw();
        const LitArea area = EndFrame();
        EXPECT_NEAR(area.left, c.left, 1);
        EXPECT_NEAR(area.top, c.top, 1);
        EXPECT_NEAR(area.right, c.right, 1);
        EXPECT_NEAR(area.bottom, c.bottom, 1);
    }

    // The zoom of the last case still applies, under which the same entity has just lit its box,
    // so an empty frame can only come from this flag.
    owner.visible = false;
    BeginFrame();
    owner.Draw();
    EXPECT_TRUE(EndFrame().Empty()) << "invisible entities draw nothing";
    // Unloaded after EndFrame, which has flushed the quads that were drawn with it.
    NEGfxTextureUnload(texture);
}

TEST_F(SpriteTest, FadedTintDrawsNothingAndEntitiesWithoutGraphicDrawNothing)
{
    Sprite sprite;
    NEGfxTexture* texture = ShowWhiteTexture(sprite, 100.0f, 100.0f, {640.0f, 360.0f});
    // Without an owner the offset alone places the sprite, here in the middle of the window, so
    // only the zero alpha keeps it from being seen.
    sprite.tint.a = 0.0f;
    Entity bare;
    BeginFrame();
    sprite.Draw();
    bare.Draw();
    EXPECT_TRUE(EndFrame().Empty());
    NEGfxTextureUnload(texture);
}
} // namespace
