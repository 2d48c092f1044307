// Textures from PNG files and from memory: orientation, filtering, offsets and unreadable files.

#include "graphics/GfxTestSupport.h"

#include "engine/NEImage.h"
#include "engine/NETexture.h"
#include "support/TempFolder.h"

#include <png.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace gfxtest;

namespace
{

// Writes pixels of the given libpng format to a PNG file.
void WritePng(const std::string& file, int width, int height,
              const std::vector<unsigned char>& pixels, png_uint_32 format = PNG_FORMAT_RGBA)
{
    // libpng's simplified API needs the structure zeroed and its version set before the first
    // call. Without them the write is refused.
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = format;
    // The row stride of 0 tells libpng that the rows are packed without gaps, top row first. A
    // failed ASSERT returns from this helper only, so the calling test is marked as failed but
    // carries on without a usable file.
    ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr))
        << image.message;
}

const Rgba kRed = {255, 0, 0, 255};
const Rgba kGreen = {0, 255, 0, 255};
const Rgba kBlue = {0, 0, 255, 255};
const Rgba kWhite = {255, 255, 255, 255};
const Rgba kGray = {128, 128, 128, 255};

// Writes one RGBA pixel into a packed buffer whose rows are width pixels long. Nothing checks the
// range, so x must be below width and y below the number of rows. In a 5 pixel wide picture, (4,
// 2) is pixel 14 and starts at byte 56.
void Put(std::vector<unsigned char>& pixels, int width, int x, int y, const Rgba& c)
{
    unsigned char* p = &pixels[(size_t(y) * width + x) * 4];
    p[0] = (unsigned char)c.r;
    p[1] = (unsigned char)c.g;
    p[2] = (unsigned char)c.b;
    p[3] = (unsigned char)c.a;
}

class TextureTest : public EngineTest
{
protected:
    // The quad is made after the base fixture is set up and freed before it is torn down, so the
    // mesh never outlives what EngineTest prepares. Tests that start a frame of their own choose
    // the render mode again afterwards.
    void SetUp() override
    {
        EngineTest::SetUp();
        quad = UnitQuad();
        NEGfxSetRenderMode(NE_GFX_RENDER_TEXTURE);
        NEGfxSetBlendMode(NE_GFX_BLEND_ALPHA);
    }

    void TearDown() override
    {
        NEGfxMeshFree(quad);
        EngineTest::TearDown();
    }

    // Draws the texture on a width x height quad centred on the view.
    void Draw(const NEGfxTexture* texture, float width, float height,
              const NEGfxVertexList* mesh = nullptr)
    {
        // Sets the offset to zero each time, so an offset chosen before this call does not survive
        // it. Tests of offsets therefore draw by hand.
        NEGfxTextureSet(texture, 0, 0);
        PlaceQuad(0, 0, width, height);
        NEGfxMeshDraw(mesh != nullptr ? mesh : quad, NE_GFX_TRIANGLES);
    }

    TempFolder folder;
    NEGfxVertexList* quad = nullptr;
    // The centre of the view, from which the tests count their sample points. ReadPixel's y grows
    // upwards: the top of a picture is read at cy plus something.
    const int cx = kWidth / 2;
    const int cy = kHeight / 2;
};

TEST_F(TextureTest, ImageLandsTopRowFirst)
{
    // 5x3 pixels, grey inside, a distinct colour in each corner; neither side a power of two.
    const int width = 5, height = 3;
    std::vector<unsigned char> pixels(width * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            Put(pixels, width, x, y, kGray);
    // Four different corners tell a flip in either direction, or a swap of the axes, from the
    // right picture. Sides of 5 and 3 also expose a loader that pads rows or rounds sizes up.
    Put(pixels, width, 0, 0, kRed);
    Put(pixels, width, width - 1, 0, kGreen);
    Put(pixels, width, 0, height - 1, kBlue);
    Put(pixels, width, width - 1, height - 1, kWhite);
    std::string file = folder.File("corners.png");
    WritePng(file, width, height, pixels);

    NEGfxTexture* texture = NEGfxTextureLoad(file.c_str());
    ASSERT_NE(texture, nullptr);
    EXPECT_STREQ(texture->path, file.c_str());
    Draw(texture, 500, 300);                          // 100 pixels per texel
    // The quad reaches 250 pixels left and right of the centre and 150 above and below. The first
    // texel covers -250 to -150 across, so its middle is at -200, and the rows have their middles
    // at +100, 0 and -100. Sampling there stays far from texel edges.
    EXPECT_EQ(ReadPixel(cx - 200, cy + 100), kRed);   // top left
    EXPECT_EQ(ReadPixel(cx + 200, cy + 100), kGreen); // top right
    EXPECT_EQ(ReadPixel(cx - 200, cy - 100), kBlue);  // bottom left
    EXPECT_EQ(ReadPixel(cx + 200, cy - 100), kWhite); // bottom right
    EXPECT_EQ(ReadPixel(cx, cy), kGray);
    NEGfxTextureUnload(texture);
}

TEST_F(TextureTest, FilteringIsNearestUntilSetToLinear)
{
    // One black texel and one white one, side by side, so the border between them falls on the
    // middle of the quad.
    const unsigned char pixels[] = {0, 0, 0, 255, 255, 255, 255, 255};
    NEGfxTexture* texture = NEGfxTextureLoadFromMemory(pixels, 2, 1);
    // Blue is neither texel's colour nor a blend of the two, so a quad that was not drawn cannot
    // pass for the black texel.
    NEGfxSetBackgroundColor(0, 0, 1);
    NESysFrameStart();
    NEGfxSetRenderMode(NE_GFX_RENDER_TEXTURE);
    Draw(texture, 200, 20);
    EXPECT_EQ(ReadPixel(cx - 10, cy), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(ReadPixel(cx + 10, cy), kWhite);

    NEGfxSetTextureMode(NE_GFX_TEXTURE_LINEAR);
    Draw(texture, 200, 20);
    // The point lies 90 pixels into a quad of 200, so u is about 0.45. Linear filtering puts that
    // about 40% of the way from the black texel's centre to the white one's, a red value near 102.
    // Nearest filtering would give 0, and the wide bounds allow for rounding.
    Rgba blended = ReadPixel(cx - 10, cy);
    EXPECT_GT(blended.r, 50);
    EXPECT_LT(blended.r, 205);

    // GoogleTest allows one capture of stdout at a time, so each must be fetched before the next
    // begins.
    testing::internal::CaptureStdout();
    NEGfxSetTextureMode(5);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unsupported texture mode!\n");
    // The query reads the texture bound at this moment, which Draw has set. An unsupported mode
    // must leave its linear filter as it was.
    GLint filter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filter);
    EXPECT_EQ(filter, GL_LINEAR);
    NEGfxTextureUnload(texture);
}

TEST_F(TextureTest, PathsOf256CharactersOrMoreGiveNull)
{
    // The accepted path names no real file, and loading it may print a complaint. The capture
    // keeps that out of the test's output, and its text is dropped at the end.
    testing::internal::CaptureStderr();
    std::string longest = "/" + std::string(254, 'a'); // 255 characters: accepted
    NEGfxTexture* texture = NEGfxTextureLoad(longest.c_str());
    // A file that cannot be read still gives a texture. Null is the answer to the length alone:
    // 255 characters pass, while 256 and 555 do not.
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(std::string(texture->path), longest);
    NEGfxTextureUnload(texture);
    EXPECT_EQ(NEGfxTextureLoad((longest + "a").c_str()), nullptr);
    EXPECT_EQ(NEGfxTextureLoad((longest + std::string(300, 'b')).c_str()), nullptr);
    testing::internal::GetCapturedStderr();
}

TEST_F(TextureTest, UnreadableImagesAreReportedAndDrawTransparent)
{
    std::string garbage = folder.File("garbage.png");
    std::ofstream(garbage) << "this is not a picture";
    std::string truncated = folder.File("truncated.png");
    {
        std::vector<unsigned char> pixels(64 * 64 * 4, 200);
        WritePng(truncated, 64, 64, pixels);
        // Sixty bytes keep the PNG signature and the header, 33 bytes together, but not the whole
        // picture. The decoder thus gets past the start and fails later than it does on the
        // garbage file.
        std::filesystem::resize_file(truncated, 60);
    }
    const std::string files[] = {folder.File("missing.png"), garbage, truncated};
    for (const std::string& file : files)
    {
        // Each file gets its own frame with a fresh blue background. A transparent texture leaves
        // the blue showing through the alpha blending, while an opaque one of another colour would
        // cover it.
        NEGfxSetBackgroundColor(0, 0, 1);
        NESysFrameStart();
        NEGfxSetRenderMode(NE_GFX_RENDER_TEXTURE);
        testing::internal::CaptureStderr();
        NEGfxTexture* texture = NEGfxTextureLoad(file.c_str());
        std::string log = testing::internal::GetCapturedStderr();
        ASSERT_NE(texture, nullptr) << file;
        EXPECT_NE(log.find(file), std::string::npos) << log;
        Draw(texture, 200, 200);
        EXPECT_EQ(ReadPixel(cx, cy), kBlue) << file;
        // A second point near the quad's corner, 10 pixels inside its edges, shows that more than
        // the middle is transparent.
        EXPECT_EQ(ReadPixel(cx + 90, cy - 90), kBlue) << file;
        NEGfxTextureUnload(texture);
        NESysFrameEnd();
    }
}

TEST_F(TextureTest, SetReducesOffsetsAboveOne)
{
    const unsigned char pixel[] = {255, 255, 255, 255};
    NEGfxTexture* texture = NEGfxTextureLoadFromMemory(pixel, 1, 1);
    struct OffsetCase
    {
        float u, v, expectedU, expectedV;
    };
    // Only values above 1 are reduced, by whole steps until they are at most 1. So 2.5 becomes
    // 0.5, but 3.0 stops at 1.0 rather than 0, and 1.0 itself stays. Negative offsets pass through
    // unchanged, and u and v are treated separately.
    const OffsetCase cases[] = {
        {2.5f, -0.25f, 0.5f, -0.25f}, {1.0f, 0.75f, 1.0f, 0.75f}, {3.0f, -4.5f, 1.0f, -4.5f},
        {1.25f, 7.75f, 0.25f, 0.75f}, {0.0f, 0.0f, 0.0f, 0.0f},
    };
    GLint program = 0;
    // The program in use after SetUp chose the texture mode. Reading its uniform back shows what
    // NEGfxTextureSet stored without drawing anything.
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    GLint location = glGetUniformLocation(GLuint(program), "uTextureOffset");
    for (const OffsetCase& c : cases)
    {
        NEGfxTextureSet(texture, c.u, c.v);
        float offset[2] = {};
        glGetUniformfv(GLuint(program), location, offset);
        EXPECT_FLOAT_EQ(offset[0], c.expectedU) << c.u;
        EXPECT_FLOAT_EQ(offset[1], c.expectedV) << c.v;
    }
    // A huge offset is reduced at once rather than step by step.
    NEGfxTextureSet(texture, 1.0e9f, 0);
    float offset[2] = {};
    glGetUniformfv(GLuint(program), location, offset);
    // Near 1.0e9 neighbouring floats lie 64 apart, so taking 1 away changes nothing and a loop of
    // such steps would never end. The exact remainder is left open here.
    EXPECT_LE(offset[0], 1.0f);
    NEGfxTextureUnload(texture);
}

TEST_F(TextureTest, OffsetWrapsTheCoordinateOnceAboveOne)
{
    // Three texels: red over [0, 1/3), green over [1/3, 2/3), blue over [2/3, 1].
    const unsigned char pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255};
    NEGfxTexture* texture = NEGfxTextureLoadFromMemory(pixels, 3, 1);
    struct WrapCase
    {
        float coordinate, offset;
        Rgba expected;
    };
    const WrapCase cases[] = {
        {0.5f, 0.0f, kGreen},  // 0.5
        {0.5f, 0.75f, kRed},   // 1.25 wraps to 0.25
        {0.2f, 0.75f, kBlue},  // 0.95 is left alone
        {0.1f, -0.25f, kRed},  // -0.15 is not corrected (clamped to the edge texel here)
        {0.9f, 0.75f, kGreen}, // 1.65 wraps to 0.65
    };
    for (const WrapCase& c : cases)
    {
        // Every vertex has the same u, so the whole quad samples one coordinate.
        NEGfxVertexList* mesh = UnitQuad(0xFFFFFFFF, c.coordinate, 0.5f);
        // Six vertices with two floats each. They replace the mesh's own texture coordinates in
        // place, so the data must not be larger than the buffer already there.
        std::vector<float> flat(12);
        for (int i = 0; i < 6; ++i)
        {
            flat[i * 2] = c.coordinate;
            flat[i * 2 + 1] = 0.5f;
        }
        glBindBuffer(GL_ARRAY_BUFFER, mesh->buffers[2]);
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(flat.size() * sizeof(float)), flat.data());
        glBindBuffer(GL_ARRAY_BUFFER, 0);

        // The texture has to be bound before its wrap mode is changed, because glTexParameteri
        // acts on the bound texture. With repeating, -0.15 would sample 0.85 and give blue, and an
        // unwrapped 1.25 would look just like a wrapped one.
        NEGfxTextureSet(texture, c.offset, 0);
        // Clamping instead of repeating shows what the program itself does with the sum.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        PlaceQuad(0, 0, 50, 50);
        NEGfxMeshDraw(mesh, NE_GFX_TRIANGLES);
        EXPECT_EQ(ReadPixel(cx, cy), c.expected) << c.coordinate << " + " << c.offset;
        NEGfxMeshFree(mesh);
    }
    NEGfxTextureUnload(texture);
}

TEST_F(TextureTest, MemoryPixelsAreRowsTopFirst)
{
    const unsigned char pixels[] = {255, 0, 0,   255, 0,   255, 0,   255,  // top: red, green
                                    0,   0, 255, 255, 255, 255, 255, 255}; // bottom: blue, white
    NEGfxTexture* texture = NEGfxTextureLoadFromMemory(pixels, 2, 2);
    EXPECT_STREQ(texture->path, "");
    Draw(texture, 200, 200);
    // Each texel covers 100 pixels of the quad, so the four centres lie 50 pixels from the middle.
    EXPECT_EQ(ReadPixel(cx - 50, cy + 50), kRed);
    EXPECT_EQ(ReadPixel(cx + 50, cy + 50), kGreen);
    EXPECT_EQ(ReadPixel(cx - 50, cy - 50), kBlue);
    EXPECT_EQ(ReadPixel(cx + 50, cy - 50), kWhite);
    NEGfxTextureUnload(texture);
}

TEST_F(TextureTest, UnloadingTheBoundTextureLetsTheNextOneDraw)
{
    const unsigned char red[] = {255, 0, 0, 255};
    const unsigned char green[] = {0, 255, 0, 255};
    NEGfxTexture* first = NEGfxTextureLoadFromMemory(red, 1, 1);
    Draw(first, 100, 100);
    // The texture is still bound when it is deleted, and OpenGL then falls back to texture 0. If
    // the engine went on believing the old name bound, it could skip binding a new texture with
    // the same name, and the second draw would not be green.
    NEGfxTextureUnload(first);
    // The new texture may well reuse the old one's name.
    NEGfxTexture* second = NEGfxTextureLoadFromMemory(green, 1, 1);
    Draw(second, 100, 100);
    EXPECT_EQ(ReadPixel(cx, cy), kGreen);
    NEGfxTextureSet(nullptr, 0, 0);
    // Starts at -1 so that a query which writes nothing cannot pass for an unbound texture.
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
    NEGfxTextureUnload(second);
}

TEST_F(TextureTest, SavingSaysItIsNotSupported)
{
    const unsigned char pixel[] = {0, 0, 0, 0};
    NEGfxTexture* texture = NEGfxTextureLoadFromMemory(pixel, 1, 1);
    std::string file = folder.File("saved.png");
    struct SaveCase
    {
        const NEGfxTexture* texture;
        const char* file;
        const char* expected;
    };
    // The message appears only when both a texture and a file name are given. With either one null
    // the call stays silent.
    const SaveCase cases[] = {
        {texture, file.c_str(),
         "NEGfxSaveTextureToFile not supported in the OpenGL version of the Nimbo Engine!\n"},
        {nullptr, file.c_str(), ""},
        {texture, nullptr, ""},
    };
    for (const SaveCase& c : cases)
    {
        testing::internal::CaptureStdout();
        NEGfxSaveTextureToFile(c.texture, c.file);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.expected);
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    NEGfxTextureUnload(texture);
}

// A plain TEST without the engine fixture, since decoding an image works on bytes alone.
TEST(ImageTest, GreyImagesDecodeToRgba)
{
    TempFolder folder;
    std::string file = folder.File("grey.png");
    // Grey and opacity per pixel: (10, 255), (200, 100).
    WritePng(file, 2, 1, {10, 255, 200, 100}, PNG_FORMAT_GA);
    NEImage image;
    std::string error;
    ASSERT_TRUE(NEImageLoad(file.c_str(), &image, &error)) << error;
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 1);
    // The grey value is repeated in red, green and blue, and opacity is carried over. It is not
    // multiplied in: 200 at opacity 100 stays 200.
    EXPECT_EQ(image.pixels, (std::vector<unsigned char>{10, 10, 10, 255, 200, 200, 200, 100}));

    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    NEImage decoded;
    ASSERT_TRUE(NEImageDecode(bytes.data(), bytes.size(), &decoded, &error)) << error;
    EXPECT_EQ(decoded.pixels, image.pixels);
}

TEST(ImageTest, FailuresLeaveTheImageEmptyAndSayWhy)
{
    NEImage image;
    // A leftover width shows that a failed load clears the image instead of leaving old values in
    // it.
    image.width = 3;
    std::string error;
    EXPECT_FALSE(NEImageLoad("/nonexistent/none.png", &image, &error));
    EXPECT_EQ(image.width, 0);
    EXPECT_TRUE(image.pixels.empty());
    EXPECT_FALSE(error.empty());
    // The first four bytes match a PNG signature and the fifth does not, so a check of the opening
    // letters alone would be fooled.
    const char junk[] = "\x89PNG but not really";
    EXPECT_FALSE(NEImageDecode(junk, sizeof(junk), &image, &error));
    EXPECT_FALSE(error.empty());
}

} // namespace
