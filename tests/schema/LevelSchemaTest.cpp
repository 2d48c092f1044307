// Level files as the game loaders read them: the level element, entity positions, layers,
// masks and graphics of the accepted kinds, and fatal reports for missing files and
// malformed numbers.

#include "entity/LevelSchema.h"
#include "core/DataError.h"
#include "core/GameApp.h"
#include "core/GameConstants.h"
#include "engine/NESystem.h"
#include "entity/AABB.h"
#include "entity/AnimatedSprite.h"
#include "entity/Circle.h"
#include "entity/Entity.h"
#include "entity/ParticleEmitter.h"
#include "entity/Polygons.h"
#include "entity/Sprite.h"
#include "entity/Text.h"
#include "entity/TexturedMesh.h"
#include "tests/support/ArcFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using arcfixture::Element;

// Makes a Graphic element whose position, size and angle all differ, so a loader that swaps two
// parameters fails a comparison. The type string goes in unchecked, which lets tests ask for an
// unsupported kind such as "Model".
Element SpriteGraphic(const std::string& type)
{
    return {"Graphic",
            {{"type", type},
             {"file", "assets/graphics/sprites/entity/rock.png"},
             {"x", "4.000000"},
             {"y", "-6.500000"},
             {"width", "64.000000"},
             {"height", "32.000000"},
             {"angle", "0.500000"}},
            {}};
}

// Wraps the children in an entity with a fractional y and a layer. Its graphicWidth is
// deliberately not numeric: reading a malformed number ends the process, so tests built on an
// Island pass only while the shared loading steps leave that parameter alone.
Element Island(std::vector<Element> children)
{
    return {"Island",
            {{"x", "100.000000"},
             {"y", "250.500000"},
             {"layer", "7"},
             {"islandSprite", "isle.png"},
             {"graphicWidth", "not a number"}},
            std::move(children)};
}

// Brings up the global app pointer, a private folder and the engine for each test. The level and
// entity are members, so they are destroyed only after TearDown has run, when the engine is down
// and gGameApp is null again.
class LevelSchemaTest : public ::testing::Test
{
protected:
    GameApp app;
    fs::path dir;
    LevelFile level;
    Entity entity;

    void SetUp() override
    {
        gGameApp = &app;
        // The process id keeps test processes running at the same time out of each other's files.
        // Tests within one process reuse the name, which works because TearDown removes the
        // folder.
        dir = fs::temp_directory_path() / ("brinmoor_schema_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // A failed assertion here skips the test body, but GoogleTest still calls TearDown, so the
        // cleanup there must cope with an engine that did not start.
        ASSERT_EQ(NESysInit(nullptr, 1, kViewWidth, kViewHeight, 0, 60, nullptr), 1);
    }

    void TearDown() override
    {
        // The order matters: the level, textures and shared mesh are released while the engine is
        // still up and gGameApp still points at the app. The folder goes last, once nothing uses
        // the level file in it.
        level.Close();
        FreeAllTextures();
        FreeUnitQuadMesh();
        NESysExit();
        gGameApp = nullptr;
        fs::remove_all(dir);
    }

    // Writes a level file with one level element holding the entities (and any further
    // top-level elements), and opens it.
    std::string WriteLevel(const std::vector<Element>& entities,
                           const std::vector<Element>& furtherTopLevel = {})
    {
        // The path is the same on every call, so a second call in one test replaces the earlier
        // file.
        const std::string path = (dir / "level.arc").string();
        // The entities become children of this one Level element, and level.Elements() lists those
        // children, not the Level itself.
        std::vector<Element> topLevel = {{"Level", {}, entities}};
        topLevel.insert(topLevel.end(), furtherTopLevel.begin(), furtherTopLevel.end());
        // GoogleTest's ASSERT macros need a function returning void. This one returns the path, so
        // a failed write is only recorded and the test goes on.
        EXPECT_TRUE(arcfixture::WriteArcFile(path, topLevel));
        return path;
    }

    // Needs an open level with at least one entity, since front() on an empty list is undefined.
    // The index counts from zero, while fatal reports count from one, so index 0 appears as "#1".
    LevelElement First() const { return LevelElement(*level.Elements().front(), level.Path(), 0); }
};

TEST_F(LevelSchemaTest, CommonStepsBuildPositionLayerMasksGraphicAndName)
{
    // The x and y here, and the x of the box below, are set only to prove they are ignored: both
    // masks are expected at offset 0, 0.
    const Element circleMask = {
        "CollisionMask", {{"type", "Circle"}, {"radius", "12.5"}, {"x", "3"}, {"y", "4"}}, {}};
    const Element boxMask = {
        "CollisionMask", {{"type", "AABB"}, {"width", "64"}, {"height", "32"}, {"x", "9"}}, {}};
    const Element tag = {"CollisionTag", {{"tag", "Enemy"}}, {}};
    // The tag sits between the two masks to show that it yields no mask and does not disturb their
    // file order, which the checks on masks[0] and masks[1] rely on.
    level.OpenRequired(
        WriteLevel({Island({circleMask, tag, boxMask, SpriteGraphic("Sprite")}), {"Sea", {}, {}}}));
    ASSERT_EQ(level.Elements().size(), 2u);

    First().Apply(entity, kLevelMaskAABB | kLevelMaskCircle, kLevelGraphicSprite);
    EXPECT_FLOAT_EQ(entity.position.x, 100.0f);
    EXPECT_FLOAT_EQ(entity.position.y, 250.5f);
    EXPECT_EQ(entity.layer, 7u);
    EXPECT_EQ(entity.name, "Island");
    EXPECT_TRUE(entity.tags.empty()) << "collision tags are the editor's";

    ASSERT_EQ(entity.masks.size(), 2u);
    auto* circle = dynamic_cast<Circle*>(entity.masks[0]);
    auto* box = dynamic_cast<AABB*>(entity.masks[1]);
    ASSERT_NE(circle, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(circle->GetRadius(), 12.5f);
    EXPECT_FLOAT_EQ(box->GetWidth(), 64.0f);
    EXPECT_FLOAT_EQ(box->GetHeight(), 32.0f);
    for (CollisionMask* mask : entity.masks)
    {
        // The pointer must be to the entity's own field, not to a copy, so that a later change of
        // position is seen through the mask.
        EXPECT_EQ(mask->ownerPosition, &entity.position);
        EXPECT_FLOAT_EQ(mask->offset.x, 0.0f) << "masks are centred on the entity";
        EXPECT_FLOAT_EQ(mask->offset.y, 0.0f);
    }

    auto* sprite = dynamic_cast<Sprite*>(entity.graphics);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->ownerPosition, &entity.position);
    EXPECT_EQ(sprite->file, "assets/graphics/sprites/entity/rock.png");
    EXPECT_FLOAT_EQ(sprite->width, 64.0f);
    EXPECT_FLOAT_EQ(sprite->height, 32.0f);
    // Unlike the masks, a graphic keeps the x and y from the file as its offset from the entity.
    EXPECT_FLOAT_EQ(sprite->offset.x, 4.0f);
    EXPECT_FLOAT_EQ(sprite->offset.y, -6.5f);
    EXPECT_FLOAT_EQ(sprite->angle, 0.5f);
    EXPECT_FALSE(sprite->ignoreZoom);
}

TEST_F(LevelSchemaTest, OnlyAcceptedMaskKindsAreBuilt)
{
    struct Case
    {
        unsigned kinds;
        std::size_t masks;
    };
    // The kinds are bits that combine. The file holds four masks, yet accepting all three kinds
    // gives 3, because "Hexagon" is skipped without a fatal report; accepting 0 gives none.
    const Case cases[] = {{0u, 0u},
                          {kLevelMaskAABB, 1u},
                          {kLevelMaskCircle, 1u},
                          {kLevelMaskPolygon, 1u},
                          {kLevelMaskAABB | kLevelMaskCircle | kLevelMaskPolygon, 3u}};
    level.OpenRequired(WriteLevel({Island({
        {"CollisionMask", {{"type", "AABB"}, {"width", "1"}, {"height", "2"}}, {}},
        {"CollisionMask", {{"type", "Circle"}, {"radius", "3"}}, {}},
        {"CollisionMask", {{"type", "Polygon"}}, {}},
        {"CollisionMask", {{"type", "Hexagon"}, {"radius", "3"}}, {}},
    })}));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kinds);
        // A new entity for each case keeps the masks of one pass from adding to the count of the
        // next.
        Entity holder;
        std::vector<CollisionMask*> masks = First().MakeMasks(holder, c.kinds);
        EXPECT_EQ(masks.size(), c.masks);
        // MakeMasks both attaches the masks to the entity and returns them, so the two lists must
        // hold the same pointers in the same order.
        EXPECT_EQ(holder.masks, masks);
    }
}

TEST_F(LevelSchemaTest, GraphicOfEachTypeWhenAccepted)
{
    const unsigned all = kLevelGraphicSprite | kLevelGraphicAnimatedSprite |
                         kLevelGraphicTexturedMesh | kLevelGraphicText |
                         kLevelGraphicParticleEmitter;
    const Element mesh = {"Graphic",
                          {{"type", "TexturedMesh"},
                           {"file", "sea.png"},
                           {"x", "1"},
                           {"y", "2"},
                           {"width", "640"},
                           {"height", "360"},
                           {"angle", "0"},
                           {"tileX", "8"},
                           {"tileY", "4"},
                           {"scrollX", "0.01"},
                           {"scrollY", "-0.02"}},
                          {}};
    const Element particles = {"Graphic", {{"type", "ParticleEmitter"}}, {}};
    level.OpenRequired(WriteLevel({{"Sea", {}, {mesh}},
                                   {"Ship", {}, {SpriteGraphic("AnimatedSprite")}},
                                   {"Spray", {}, {particles}},
                                   {"Ship", {}, {SpriteGraphic("Model")}},
                                   {"Empty", {}, {}}}));
    const auto& elements = level.Elements();

    // The caller owns the graphic, and the index passed must match the element's place in the
    // list, as it is what error reports name.
    std::unique_ptr<Graphics> made(LevelElement(*elements[0], level.Path(), 0).MakeGraphic(all));
    auto* tiled = dynamic_cast<TexturedMesh*>(made.get());
    ASSERT_NE(tiled, nullptr);
    EXPECT_EQ(tiled->file, "sea.png");
    EXPECT_FLOAT_EQ(tiled->tileX, 8.0f);
    EXPECT_FLOAT_EQ(tiled->tileY, 4.0f);
    EXPECT_FLOAT_EQ(tiled->scrollX, 0.01f);
    EXPECT_FLOAT_EQ(tiled->scrollY, -0.02f);
    EXPECT_FLOAT_EQ(tiled->width, 640.0f);
    EXPECT_FLOAT_EQ(tiled->offset.y, 2.0f);
    // The same mesh element gives null, not an error, when its kind is not among the accepted
    // bits.
    EXPECT_EQ(LevelElement(*elements[0], level.Path(), 0).MakeGraphic(kLevelGraphicSprite),
              nullptr);

    // Assigning to made destroys the mesh, so tiled dangles from here on. The second argument
    // takes the place of the file named in the element, rock.png.
    made = LevelElement(*elements[1], level.Path(), 1).MakeGraphic(all, "override.png");
    ASSERT_NE(dynamic_cast<Sprite*>(made.get()), nullptr);
    EXPECT_EQ(dynamic_cast<AnimatedSprite*>(made.get()), nullptr) << "built as a plain sprite";
    EXPECT_EQ(static_cast<Sprite*>(made.get())->file, "override.png");
    // Acceptance goes by the type written in the file, not by the class built: an AnimatedSprite
    // element becomes a plain Sprite, yet the Sprite bit alone does not admit it.
    EXPECT_EQ(LevelElement(*elements[1], level.Path(), 1).MakeGraphic(kLevelGraphicSprite),
              nullptr);

    made = LevelElement(*elements[2], level.Path(), 2).MakeGraphic(all);
    EXPECT_NE(dynamic_cast<ParticleEmitter*>(made.get()), nullptr);
    // An unknown type, and below it an element with no Graphic child, give null even with every
    // kind accepted.
    EXPECT_EQ(LevelElement(*elements[3], level.Path(), 3).MakeGraphic(all), nullptr);
    EXPECT_EQ(LevelElement(*elements[4], level.Path(), 4).MakeGraphic(all), nullptr);

    // The sprite kinds alone, typed as a sprite.
    EXPECT_EQ(LevelElement(*elements[0], level.Path(), 0).MakeSpriteGraphic(all), nullptr);
    std::unique_ptr<Sprite> sprite =
        LevelElement(*elements[1], level.Path(), 1).MakeSpriteGraphic(all);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->file, "assets/graphics/sprites/entity/rock.png");
    EXPECT_EQ(LevelElement(*elements[2], level.Path(), 2).MakeSpriteGraphic(all), nullptr);
}

TEST_F(LevelSchemaTest, TextStyleIsOnOnlyForExactTrue)
{
    struct Case
    {
        const char* bold;
        const char* italic;
        bool isBold;
        bool isItalic;
    };
    // The comparison is case-sensitive: in the first row "True" leaves bold off while "true" turns
    // italic on. "TRUE", "1" and "yes" all count as off.
    const Case cases[] = {
        {"True", "true", false, true}, {"true", "TRUE", true, false}, {"1", "yes", false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bold);
        // Each pass rewrites the file and opens it again on the same LevelFile, with no Close in
        // between.
        level.OpenRequired(WriteLevel({{"Sign",
                                        {},
                                        {{"Graphic",
                                          {{"type", "Text"},
                                           {"text", "Ahoy"},
                                           {"font", "Gill Sans MT"},
                                           {"size", "24"},
                                           {"bold", c.bold},
                                           {"italic", c.italic},
                                           {"x", "5"},
                                           {"y", "6"}},
                                          {}}}}}));
        std::unique_ptr<Graphics> made(First().MakeGraphic(kLevelGraphicText));
        auto* text = dynamic_cast<Text*>(made.get());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->bold, c.isBold);
        EXPECT_EQ(text->italic, c.isItalic);
        EXPECT_EQ(text->text, "Ahoy");
        EXPECT_EQ(text->size, 24);
        EXPECT_FLOAT_EQ(text->offset.x, 5.0f);
    }
}

TEST_F(LevelSchemaTest, ParametersAndFlags)
{
    level.OpenRequired(WriteLevel({{"Corals",
                                    {{"canPassThrough", "True"},
                                     {"destroyOnCollide", "False"},
                                     {"dmgOnHit", "-5"},
                                     {"speed", "2.5e1"},
                                     {"pushy", "true"}},
                                    {}}}));
    const LevelElement corals = First();
    EXPECT_EQ(corals.Kind(), "Corals");
    // Two flag rules exist side by side. LevelFlagByLength takes "True" as on and "False" or an
    // absent, empty value as off, whereas Flag below accepts "true" but rejects "True".
    EXPECT_TRUE(LevelFlagByLength(corals.Text("canPassThrough")));
    EXPECT_FALSE(LevelFlagByLength(corals.Text("destroyOnCollide")));
    EXPECT_FALSE(LevelFlagByLength(corals.Text("absent")));
    // Reading absent text gives an empty string, while a position without its y is fatal.
    EXPECT_EQ(corals.Text("absent"), "");
    EXPECT_FALSE(corals.Flag("canPassThrough"));
    EXPECT_TRUE(corals.Flag("pushy"));
    EXPECT_EQ(corals.Integer("dmgOnHit"), -5);
    EXPECT_FLOAT_EQ(corals.Number("speed"), 25.0f);
}

TEST_F(LevelSchemaTest, SecondTopLevelElementIsIgnored)
{
    // Were the second Level read as well, Stray would raise the count to 2.
    level.OpenRequired(WriteLevel({Island({})}, {{"Level", {}, {{"Stray", {}, {}}}}}));
    ASSERT_EQ(level.Elements().size(), 1u);
    EXPECT_EQ(level.Elements().front()->name, "Island");
}

TEST_F(LevelSchemaTest, WindowsSeparatorsAreAccepted)
{
    const std::string path = WriteLevel({Island({})});
    std::string windows = path;
    // On POSIX systems a backslash is an ordinary file name character, so this opens only if Open
    // converts the separators itself. Path() still returns the spelling it was given.
    std::replace(windows.begin(), windows.end(), '/', '\\');
    ASSERT_TRUE(level.Open(windows));
    EXPECT_EQ(level.Path(), windows);
    EXPECT_EQ(level.Elements().size(), 1u);
}

TEST_F(LevelSchemaTest, UnusableFilesFailToOpen)
{
    const std::string empty = (dir / "empty.arc").string();
    ASSERT_TRUE(arcfixture::WriteArcFile(empty, {}));
    const std::string corrupt = (dir / "corrupt.arc").string();
    std::string bytes = "\x7d\x89\xca\x89\x7d";
    // Scrambles the bytes in place, as level files are stored, so the loader meets this content
    // after undoing it.
    ArcNode::Scramble(bytes.data(), bytes.size());
    ASSERT_TRUE(app.WriteWholeFile(bytes, corrupt, GameApp::kWriteCreateOrTruncate, false));
    for (const std::string& path : {(dir / "missing.arc").string(), empty, corrupt})
    {
        SCOPED_TRACE(path);
        // Open reports failure by returning false and leaves no elements behind; OpenRequired ends
        // the process instead.
        EXPECT_FALSE(level.Open(path));
        EXPECT_TRUE(level.Elements().empty());
    }
}

TEST_F(LevelSchemaTest, FormatsNumbersWithSixDecimals)
{
    EXPECT_EQ(FormatLevelNumber(64.0), "64.000000");
    EXPECT_EQ(FormatLevelNumber(-0.5), "-0.500000");
}

using LevelSchemaDeathTest = LevelSchemaTest;

TEST_F(LevelSchemaDeathTest, BadDataStopsNamingFileElementAndParameter)
{
    // In this style the child process runs the test binary again, SetUp included, so its folder
    // carries another process id. The patterns therefore match only the file name, not the whole
    // path.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Element badMask = {"CollisionMask", {{"type", "Circle"}, {"radius", "wide"}}, {}};
    const Element rock = {"Rock", {{"x", "1"}, {"y", "2"}, {"layer", "three"}}, {}};
    const std::string path = WriteLevel({Island({badMask}), rock, {"Reef", {{"x", "1"}}, {}}});
    level.OpenRequired(path);
    const auto& elements = level.Elements();
    const auto stopped = ::testing::ExitedWithCode(kFatalDataExitCode);
    const std::string file = "level\\.arc";

    // The pattern fixes the order of the report: file, element with its number from one, nested
    // element, parameter, then cause. Index 0 thus reads "Island #1".
    EXPECT_EXIT(LevelElement(*elements[0], path, 0).MakeMasks(entity, kLevelMaskCircle), stopped,
                file + ".*Island #1 > CollisionMask.*radius.*invalid stof argument");
    EXPECT_EXIT(LevelElement(*elements[1], path, 1).Layer(), stopped,
                file + ".*Rock #2.*layer.*invalid stoi argument");
    // Reef has an x but no y, so the report must name "y" as missing rather than fall back to
    // zero.
    EXPECT_EXIT(LevelElement(*elements[2], path, 2).Position(), stopped,
                file + ".*Reef #3.*\"y\".*missing parameter");
}

TEST_F(LevelSchemaDeathTest, MissingRequiredLevelStopsNamingFile)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string missing = (dir / "nowhere.arc").string();
    // A missing level ends with the same exit code as malformed data, so only the message tells
    // them apart.
    EXPECT_EXIT(level.OpenRequired(missing), ::testing::ExitedWithCode(kFatalDataExitCode),
                "nowhere\\.arc");
}
} // namespace
