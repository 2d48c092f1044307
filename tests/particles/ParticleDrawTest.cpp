// Drawing of particles, read back from the frame: placement, tint and the fade factor.

#include "core/GameApp.h"
#include "engine/NETexture.h"
#include "entity/ParticleEmitter.h"
#include "graphics/GfxTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using gfxtest::Rgba;

// Gives each test an emitter whose particles are red squares of 64 by 64 pixels, so that a single
// pixel read back tells whether and how strongly one was drawn.
class ParticleDrawTest : public gfxtest::EngineTest
{
protected:
    GameApp app;
    ParticleEmitter emitter;
    NEGfxTexture* white = nullptr;

    void SetUp() override
    {
        gGameApp = &app;
        EngineTest::SetUp();
        const unsigned char pixel[4] = {255, 255, 255, 255};
        // A white texel leaves the tint unchanged, so the pixels show the particle's colour
        // itself.
        white = NEGfxTextureLoadFromMemory(pixel, 1, 1);
        emitter.texture = white;
        emitter.mesh = GetUnitQuadMesh();
        emitter.lifetimeMin = 10.0;
        emitter.scaleXStartMin = emitter.scaleXEndMin = 64.0;
        emitter.scaleYStartMin = emitter.scaleYEndMin = 64.0;
        emitter.startColor = emitter.endColor = {1.0f, 0.0f, 0.0f, 1.0f};
    }

    void TearDown() override
    {
        NEGfxTextureUnload(white);
        FreeUnitQuadMesh();
        EngineTest::TearDown();
        gGameApp = nullptr;
    }

    // The frame pixel under a world point (y down, origin at the window's top-left).
    static Rgba PixelAtWorld(float x, float y)
    {
        int px = 0;
        int py = 0;
        // WorldToPixel is given coordinates from the window's centre with y up: world (740, 300)
        // becomes (100, 60).
        gfxtest::WorldToPixel(x - 640.0f, 360.0f - y, &px, &py);
        return gfxtest::ReadPixel(px, py);
    }
};

TEST_F(ParticleDrawTest, ParticleCoversItsSizeAtItsWorldPosition)
{
    emitter.Emit(740.0, 300.0);
    emitter.Draw();
    // The square reaches 32 pixels each way, from 708 to 772 and from 268 to 332. So (765, 325) is
    // inside, while x 780 and y 340 are outside.
    EXPECT_TRUE(gfxtest::Near(PixelAtWorld(740.0f, 300.0f), Rgba{255, 0, 0, 255}, 2));
    EXPECT_TRUE(gfxtest::Near(PixelAtWorld(765.0f, 325.0f), Rgba{255, 0, 0, 255}, 2));
    EXPECT_EQ(PixelAtWorld(780.0f, 300.0f).r, 0);
    EXPECT_EQ(PixelAtWorld(740.0f, 340.0f).r, 0);
}

TEST_F(ParticleDrawTest, FadeAndTransparencyScaleOpacity)
{
    struct Case
    {
        double age;
        double fadeIn;
        double transparency;
        int red;
    };
    // Red is 255 times fade times transparency: an age of 0.25 in a fade of 0.5 gives 0.5 and so
    // 128, and half transparency gives 64.
    const Case cases[] = {{0.25, 0.5, 1.0, 128}, {0.25, 0.5, 0.5, 64}, {1.0, 0.5, 1.0, 255}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.age);
        NESysFrameStart();
        // Without this the particle of the case before would be drawn as well and add to the red.
        emitter.Free();
        emitter.transparency = c.transparency;
        emitter.Emit(640.0, 360.0);
        emitter.particles.front().age = c.age;
        emitter.particles.front().fadeIn = c.fadeIn;
        emitter.Draw();
        EXPECT_NEAR(PixelAtWorld(640.0f, 360.0f).r, c.red, 3);
    }
}

TEST_F(ParticleDrawTest, NothingDrawnWithoutTexture)
{
    emitter.texture = nullptr;
    emitter.Emit(640.0, 360.0);
    emitter.Draw();
    EXPECT_EQ(PixelAtWorld(640.0f, 360.0f), (Rgba{0, 0, 0, 255}));
}
} // namespace
