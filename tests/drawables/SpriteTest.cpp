#include "entity/Sprite.h"
#include "drawables/DrawablesTest.h"
#include "engine/NETexture.h"
#include "entity/Entity.h"
#include "entity/Graphics.h"

#include <string>

namespace
{
class SpriteTest : public DrawablesTest
{
};

TEST_F(SpriteTest, TexturesAreSharedByPathAlsoForMissingFiles)
{
    Sprite first;
    Sprite second;
    first.SetTexture("assets/graphics/sprites/gui/GUI_Cursor.png");
    second.SetTexture("assets/graphics/sprites/gui/GUI_Cursor.png");
    EXPECT_EQ(first.texture, second.texture);
    EXPECT_EQ(first.texture, cursorSprite.texture) << "the cursor loaded it at start-up";
    EXPECT_EQ(first.mesh, GetUnitQuadMesh());

    Sprite missing;
    Sprite missingAgain;
    missing.SetTexture("assets/graphics/no_such_image.png");
    missingAgain.SetTexture("assets/graphics/no_such_image.png");
    ASSERT_NE(missing.texture, nullptr);
    EXPECT_EQ(missing.texture, missingAgain.texture);
    EXPECT_NE(missing.texture, first.texture);
    EXPECT_EQ(missing.file, "assets/graphics/no_such_image.png");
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
    const unsigned char white[4] = {255, 255, 255, 255};
    NEGfxTexture* texture = NEGfxTextureLoadFromMemory(white, 1, 1);
    Sprite sprite;
    sprite.SetTexture(nullptr);
    sprite.texture = texture;
    sprite.width = 100.0f;
    sprite.height = 60.0f;
    sprite.offset = {40.0f, 20.0f};
    Entity owner;
    owner.position = {600.0f, 200.0f};
    owner.SetGraphics(&sprite);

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

    owner.visible = false;
    BeginFrame();
    owner.Draw();
    EXPECT_TRUE(EndFrame().Empty()) << "invisible entities draw nothing";
    NEGfxTextureUnload(texture);
}

TEST_F(SpriteTest, FadedTintDrawsNothingAndEntitiesWithoutGraphicDrawNothing)
{
    const unsigned char white[4] = {255, 255, 255, 255};
    NEGfxTexture* texture = NEGfxTextureLoadFromMemory(white, 1, 1);
    Sprite sprite;
    sprite.SetTexture(nullptr);
    sprite.texture = texture;
    sprite.width = 100.0f;
    sprite.height = 100.0f;
    sprite.offset = {640.0f, 360.0f};
    sprite.tint.a = 0.0f;
    Entity bare;
    BeginFrame();
    sprite.Draw();
    bare.Draw();
    EXPECT_TRUE(EndFrame().Empty());
    NEGfxTextureUnload(texture);
}
} // namespace
