/*
 * Draws coloured squares in a started game and compares the frame's centre pixel, so layer order
 * is judged by what ends up on top. Square builds a texture, a sprite and an entity that the
 * fixture keeps; a test adds the entity to the scene, and DrawCentre runs Scene::Draw and reads
 * one pixel back. The squares cover the same area, so the centre shows the one drawn last, or
 * black when none is drawn.
 */
#include "engine/NESystem.h"
#include "engine/NETexture.h"
#include "entity/Entity.h"
#include "entity/Scene.h"
#include "entity/Sprite.h"
#include "support/GameRunTest.h"

#include "support/DrawnPixels.h"
#include <array>

namespace
{
using Rgb = std::array<int, 3>;

// The game started for real, drawing a scene of solid-coloured squares over the window
// centre and reading the centre pixel back from the frame.
class SceneDrawPixelsTest : public GameRunTest
{
protected:
    void SetUp() override
    {
        GameRunTest::SetUp();
        scene.showCursor = false;
    }

    void TearDown() override
    {
        // The textures were loaded after the base SetUp, so they are unloaded before the base
        // TearDown.
        for (NEGfxTexture* texture : textures)
        {
            NEGfxTextureUnload(texture);
        }
        GameRunTest::TearDown();
    }

    // A 200 x 200 square of one colour centred on the window, on the given layer.
    Entity& Square(Rgb colour, unsigned layer)
    {
        const unsigned char pixel[4] = {static_cast<unsigned char>(colour[0]),
                                        static_cast<unsigned char>(colour[1]),
                                        static_cast<unsigned char>(colour[2]), 255};
        textures.push_back(NEGfxTextureLoadFromMemory(pixel, 1, 1));
        // Held by unique_ptr, so the address handed to the entity stays the same when the vector
        // grows.
        sprites.push_back(std::make_unique<Sprite>());
        Sprite& sprite = *sprites.back();
        sprite.SetTexture(nullptr);
        sprite.texture = textures.back();
        sprite.width = 200.0f;
        sprite.height = 200.0f;
        entities.push_back(std::make_unique<Entity>());
        Entity& entity = *entities.back();
        entity.position = {640.0f, 360.0f};
        entity.SetGraphics(&sprite);
        entity.SetLayer(layer);
        return entity;
    }

    // Draws the scene into a frame and returns the pixel at the window centre.
    Rgb DrawCentre()
    {
        // The centre (640, 360) is scaled to frame pixels: at a scale of 1.5 it is read at (960,
        // 540).
        const std::vector<unsigned char> rgba =
            ReadDrawnPixels([&] { scene.Draw(); }, static_cast<int>(640 * gNEScreenScaleX),
                            static_cast<int>(360 * gNEScreenScaleY), 1, 1);
        return {rgba[0], rgba[1], rgba[2]};
    }

    Scene scene;
    std::vector<NEGfxTexture*> textures;
    std::vector<std::unique_ptr<Sprite>> sprites;
    std::vector<std::unique_ptr<Entity>> entities;
};

const Rgb kRed = {255, 0, 0};
const Rgb kGreen = {0, 255, 0};
const Rgb kBlue = {0, 0, 255};
const Rgb kBlack = {0, 0, 0};

TEST_F(SceneDrawPixelsTest, LayerZeroIsDrawnOverLayerFive)
{
    // Higher layers are drawn first, so green covers red although red was added later.
    scene.AddEntityNow(&Square(kGreen, 0));
    scene.AddEntityNow(&Square(kRed, 5));
    EXPECT_EQ(DrawCentre(), kGreen);
}

TEST_F(SceneDrawPixelsTest, SameLayerDrawsInInsertionOrder)
{
    scene.AddEntityNow(&Square(kRed, 2));
    scene.AddEntityNow(&Square(kBlue, 2));
    EXPECT_EQ(DrawCentre(), kBlue);
}

TEST_F(SceneDrawPixelsTest, SetLayerMovesAnEntityInFront)
{
    Entity& red = Square(kRed, 3);
    scene.AddEntityNow(&red);
    scene.AddEntityNow(&Square(kBlue, 1));
    red.SetLayer(0);
    EXPECT_EQ(DrawCentre(), kRed);
}

TEST_F(SceneDrawPixelsTest, LayerAboveTheTopIsNeverDrawn)
{
    // 150 is above the scene's default top layer, so the square is left out and the frame stays
    // black.
    scene.AddEntityNow(&Square(kRed, 150));
    EXPECT_EQ(DrawCentre(), kBlack);
}
} // namespace
