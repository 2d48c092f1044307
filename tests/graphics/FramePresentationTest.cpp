// Frames drawn without presentation (the test seam's switch for logic tests) touch no pixel,
// and presenting again draws as before.

#include "engine/NETestSeam.h"
#include "graphics/GfxTestSupport.h"

using namespace gfxtest;

namespace
{

const Rgba kRed = {255, 0, 0, 255};
const Rgba kBlue = {0, 0, 255, 255};

class FramePresentationTest : public RedQuadTest
{
protected:
    void TearDown() override
    {
        NETestSetFramePresentation(true);
        RedQuadTest::TearDown();
    }

    // Draws the red quad over the whole view.
    void CoverTheView()
    {
        NEGfxSetRenderMode(NE_GFX_RENDER_COLOR);
        PlaceQuad(0, 0, kWidth, kHeight);
        NEGfxMeshDraw(quad, NE_GFX_TRIANGLES);
    }
};

} // namespace

TEST_F(FramePresentationTest, AnUnpresentedFrameNeitherClearsNorDraws)
{
    // A presented frame cleared to blue.
    NEGfxSetBackgroundColor(0, 0, 1);
    NextFrame();
    ASSERT_EQ(ReadPixel(kWidth / 2, kHeight / 2), kBlue);

    NETestSetFramePresentation(false);
    EXPECT_FALSE(NETestIsFramePresentation());
    NEGfxSetBackgroundColor(0, 1, 0);
    NextFrame();
    CoverTheView();
    // Neither the green clear nor the red quad reached the frame.
    const Rgba centre = ReadPixel(kWidth / 2, kHeight / 2);
    EXPECT_NE(centre, kRed);
    EXPECT_NE(centre, (Rgba{0, 255, 0, 255}));

    NETestSetFramePresentation(true);
    NextFrame();
    CoverTheView();
    EXPECT_EQ(ReadPixel(kWidth / 2, kHeight / 2), kRed);
}
