// Editor objects and the level files they are written to and read from: the written bytes
// are read back with the .arc reader.
#include "EditorRunTest.h"

#include "core/ArcNode.h"
#include "editor/ElementToEditorEntity.h"
#include "editor/SaveLevel.h"
#include "entity/AABB.h"
#include "entity/AnimatedSprite.h"
#include "entity/Circle.h"
#include "entity/ParticleEmitter.h"
#include "entity/Polygons.h"
#include "entity/TexturedMesh.h"

#include <memory>

namespace
{
using Parameters = std::vector<std::pair<std::string, std::string>>;

// A parsed file whose tree is released with the object.
struct ReadBack
{
    // Elements() and the node references taken from it point into this tree, so they are good only
    // while the ReadBack lives. Elements() looks up the level element with at(0), which throws
    // when nothing was parsed.
    ArcNode root;
    ~ReadBack()
    {
        root.DeleteChildren();
        root.Clear();
    }
    // The entity elements of the level element.
    const ArcNodes& Elements() const { return root.children.at(0)->children; }
};

// Every parameter of a node in the order the file lists them.
Parameters ParametersOf(const ArcNode& node)
{
    // Names and values are copied into strings, so the list can be compared whole with a literal
    // one. The comparison covers order as well as content: an extra, missing or moved parameter
    // fails it.
    Parameters all;
    for (const auto& [name, value] : node.parameters)
    {
        all.emplace_back(std::string(name), std::string(value));
    }
    return all;
}

// These are element names, not the values of their type parameter: an AABB and a circle both show
// up as "CollisionMask". Order counts in the comparison here too.
std::vector<std::string> ChildNames(const ArcNode& node)
{
    std::vector<std::string> names;
    for (const auto& child : node.children)
    {
        names.push_back(child->name);
    }
    return names;
}

// Convert goes from an element description to an editor object, SaveAndRead from editor objects
// through a file on disk to a node tree. The tests chain the two, so a value can be checked on the
// object, in the written file and on an object made from that file.
class ConversionTest : public EditorRunTest
{
protected:
    // An editor object made from an element, as the editor's loader makes it.
    std::unique_ptr<EditorEntity> Convert(const arcfixture::Element& element,
                                          std::string* error = nullptr)
    {
        // The tree goes when Convert returns, after the object is made, so the checks on the
        // returned object also show that it keeps what it needs without the nodes.
        ReadBack file; // frees the built tree, as it frees a parsed one
        arcfixture::AddElement(file.root, element);
        // Null for error is passed on as it is, for the tests that do not look at the message. The
        // lone element converted here is the one the expected messages call "#1".
        return ElementToEditorEntity(file.root.children[0].get(), 0, error);
    }

    // Saves the objects as a level and parses the written file.
    void SaveAndRead(const std::vector<Entity*>& objects, ReadBack& file)
    {
        // ASSERT macros need a function returning void, so the tree comes back through file. A
        // failure here leaves only this helper; the calling test runs on. The file name is fixed,
        // so a second call in one test would write to the same path.
        ASSERT_TRUE(SaveLevel(objects, LevelFile("written")));
        ASSERT_TRUE(file.root.LoadFromFile(false, LevelFile("written")));
        ASSERT_EQ(file.root.children.size(), 1u);
        EXPECT_EQ(file.root.children[0]->name, "Level");
    }
};

TEST_F(ConversionTest, EmptyEditorWritesOnlyTheLevelElement)
{
    Entity notAnObject; // the editor's widgets are skipped like this one
    ReadBack file;
    // The list holds plain Entity pointers, so SaveLevel has to tell editor objects from the rest
    // itself. The Level element is still expected when nothing in the list qualifies.
    SaveAndRead({&notAnObject}, file);
    EXPECT_TRUE(file.Elements().empty());
    EXPECT_TRUE(file.root.children[0]->parameters.empty());
}

TEST_F(ConversionTest, MasksTagsAndGraphicAreWrittenInOrderWithSixDecimals)
{
    // The children are deliberately mixed: graphic, box, tag, circle. That way the order found in
    // the file cannot simply be the order of the input.
    std::unique_ptr<EditorEntity> object =
        Convert(Entry("Pirate", {{"sceneToLoad", "island2.arc"}, {"layer", "2"}, {"x", "5"}},
                      {Picture(),
                       Mask("AABB", {{"width", "64"}, {"height", "32"}}),
                       {"CollisionTag", {{"tag", "Enemy"}}, {}},
                       Mask("Circle", {{"radius", "10"}})}));
    ASSERT_NE(object, nullptr);
    // The element gives no width or height of its own; both come from the first mask, the 64 × 32
    // box. Had the later circle of radius 10 counted, they would read "20.000000".
    EXPECT_EQ(object->GetProperty("width"), "64.000000");
    EXPECT_EQ(object->GetProperty("height"), "32.000000");
    EXPECT_FLOAT_EQ(object->masks.at(0)->GetWidth(), 64.0f) << "the circle does not resize it";

    ReadBack file;
    SaveAndRead({object.get()}, file);
    ASSERT_EQ(file.Elements().size(), 1u);
    const ArcNode& element = *file.Elements()[0];
    EXPECT_EQ(element.name, "Pirate");
    // Masks come first and keep their order among themselves, then the tag, then the graphic,
    // although the graphic was listed first in the input.
    EXPECT_EQ(ChildNames(element), (std::vector<std::string>{"CollisionMask", "CollisionMask",
                                                             "CollisionTag", "Graphic"}));
    // An element's own parameters are its property texts, sorted by name. Layer and x come back as
    // typed, "2" and "5", while y, which was not given, has the default text "0.000000".
    EXPECT_EQ(ParametersOf(element), (Parameters{{"graphicAngle", "0.000000"},
                                                 {"graphicHeight", "30"},
                                                 {"graphicWidth", "60"},
                                                 {"height", "32.000000"},
                                                 {"layer", "2"},
                                                 {"sceneToLoad", "island2.arc"},
                                                 {"width", "64.000000"},
                                                 {"x", "5"},
                                                 {"y", "0.000000"}}));
    // Mask numbers are formatted from the shape's floats rather than kept as typed, so the "64" of
    // the input is written as "64.000000".
    EXPECT_EQ(ParametersOf(*element.children[0]), (Parameters{{"height", "32.000000"},
                                                              {"type", "AABB"},
                                                              {"width", "64.000000"},
                                                              {"x", "0.000000"},
                                                              {"y", "0.000000"}}));
    EXPECT_EQ(
        ParametersOf(*element.children[1]),
        (Parameters{
            {"radius", "10.000000"}, {"type", "Circle"}, {"x", "0.000000"}, {"y", "0.000000"}}));
    EXPECT_EQ(ParametersOf(*element.children[2]), (Parameters{{"tag", "Enemy"}}));
    EXPECT_EQ(ParametersOf(*element.children[3]),
              (Parameters{{"angle", "0.000000"},
                          {"file", "assets/graphics/sprites/gui/GUI_Button.png"},
                          {"height", "30.000000"},
                          {"type", "Sprite"},
                          {"width", "60.000000"},
                          {"x", "0.000000"},
                          {"y", "0.000000"}}));
}

// Four objects cover the different drawables and the shapes other than the box. They are checked
// after conversion, as text in the saved file, and, for three of them, once more after conversion
// from that file.
TEST_F(ConversionTest, ShapesAndDrawablesSurviveASaveAndALoad)
{
    const arcfixture::Element mesh = {"Graphic",
                                      {{"type", "TexturedMesh"},
                                       {"file", "assets/graphics/sprites/entity/Sea_Tile.png"},
                                       {"width", "512"},
                                       {"height", "256"},
                                       {"angle", "0.5"},
                                       {"x", "3"},
                                       {"y", "-4"},
                                       {"tileX", "2"},
                                       {"tileY", "1"},
                                       {"scrollX", "0.01"},
                                       {"scrollY", "0"}},
                                      {}};
    const arcfixture::Element animated = {
        "Graphic",
        {{"type", "AnimatedSprite"},
         {"file", "assets/graphics/sprites/entity/Ship_Player.png"},
         {"width", "128"},
         {"height", "64"},
         {"angle", "0"},
         {"x", "0"},
         {"y", "0"}},
        {}};
    // The two flags are spelled differently on purpose: "True" is read as false and only the
    // lower-case "true" counts, as the written text shows further down.
    const arcfixture::Element text = {"Graphic",
                                      {{"type", "Text"},
                                       {"text", "Ahoy"},
                                       {"font", "Gill Sans MT"},
                                       {"size", "24"},
                                       {"bold", "True"},
                                       {"italic", "true"},
                                       {"x", "1"},
                                       {"y", "2"}},
                                      {}};
    std::vector<std::unique_ptr<EditorEntity>> objects;
    objects.push_back(Convert(Entry("Water", {}, {Mask("Circle", {{"radius", "10"}}), mesh})));
    objects.push_back(
        Convert(Entry("Ship", {}, {{"CollisionMask", {{"type", "Polygon"}}, {}}, animated})));
    objects.push_back(Convert(Entry("Sign", {}, {text})));
    objects.push_back(
        Convert(Entry("Spray", {}, {{"Graphic", {{"type", "ParticleEmitter"}}, {}}})));
    for (const auto& object : objects)
    {
        ASSERT_NE(object, nullptr);
    }
    // A circle's size is its diameter, 2 × 10 = 20. The 512 × 256 mesh on the same object has no
    // say in it.
    EXPECT_EQ(objects[0]->GetProperty("width"), "20.000000");
    EXPECT_EQ(objects[0]->GetProperty("height"), "20.000000");
    // This cast also gives null when there is no drawable at all; the check for "Sprite" in the
    // saved file is what shows that one was made.
    EXPECT_EQ(dynamic_cast<AnimatedSprite*>(objects[1]->graphics), nullptr) << "a plain sprite";
    EXPECT_NE(dynamic_cast<Polygons*>(objects[1]->masks.at(0)), nullptr);

    // These pointers do not own anything; objects must stay alive until the save is done. Their
    // order is the order of the elements read back, so index 0 is the water and 3 the spray.
    std::vector<Entity*> written;
    for (const auto& object : objects)
    {
        written.push_back(object.get());
    }
    ReadBack file;
    SaveAndRead(written, file);
    ASSERT_EQ(file.Elements().size(), 4u);
    // The water's mask is child 0, so its drawable is child 1. The sign and the spray have no
    // mask, and their drawable is child 0.
    const ArcNode& water = *file.Elements()[0]->children.at(1);
    EXPECT_EQ(water.GetParameter("type", ""), "TexturedMesh");
    EXPECT_EQ(water.GetParameter("tileX", ""), "2.000000");
    EXPECT_EQ(water.GetParameter("scrollX", ""), "0.010000");
    EXPECT_EQ(water.GetParameter("width", ""), "512.000000");
    EXPECT_EQ(water.GetParameter("angle", ""), "0.500000");
    EXPECT_EQ(water.GetParameter("y", ""), "-4.000000");
    EXPECT_EQ(ParametersOf(*file.Elements()[1]->children.at(0)), (Parameters{{"type", "Polygon"}}));
    EXPECT_EQ(file.Elements()[1]->children.at(1)->GetParameter("type", ""), "Sprite");
    EXPECT_EQ(ParametersOf(*file.Elements()[2]->children.at(0)),
              (Parameters{{"bold", "false"},
                          {"font", "Gill Sans MT"},
                          {"italic", "true"},
                          {"size", "24"},
                          {"text", "Ahoy"},
                          {"type", "Text"},
                          {"x", "1.000000"},
                          {"y", "2.000000"}}));
    // An emitter is written with its type alone, like the polygon mask above.
    EXPECT_EQ(ParametersOf(*file.Elements()[3]->children.at(0)),
              (Parameters{{"type", "ParticleEmitter"}}));

    // Read back by the editor, the file gives the same shapes and drawables again.
    std::unique_ptr<EditorEntity> water2(ElementToEditorEntity(file.Elements()[0].get()));
    ASSERT_NE(water2, nullptr);
    // The type is checked by the cast first, as the tile and scroll values are reached through
    // TexturedMesh. The numbers have now passed through six-decimal text: 0.01 became "0.010000"
    // and is read as the same float.
    auto* mesh2 = dynamic_cast<TexturedMesh*>(water2->graphics);
    ASSERT_NE(mesh2, nullptr);
    EXPECT_FLOAT_EQ(mesh2->tileX, 2.0f);
    EXPECT_FLOAT_EQ(mesh2->scrollX, 0.01f);
    EXPECT_FLOAT_EQ(mesh2->width, 512.0f);
    EXPECT_FLOAT_EQ(mesh2->offset.y, -4.0f);
    EXPECT_FLOAT_EQ(water2->masks.at(0)->GetRadius(), 10.0f);
    std::unique_ptr<EditorEntity> ship2(ElementToEditorEntity(file.Elements()[1].get()));
    ASSERT_NE(ship2, nullptr);
    EXPECT_NE(dynamic_cast<Polygons*>(ship2->masks.at(0)), nullptr);
    std::unique_ptr<EditorEntity> spray2(ElementToEditorEntity(file.Elements()[3].get()));
    ASSERT_NE(spray2, nullptr);
    EXPECT_NE(dynamic_cast<ParticleEmitter*>(spray2->graphics), nullptr);
}

// Each case spoils one number. The conversion must then return null and give a message naming the
// path to the element, the parameter, the reason and, if there was one, the offending value.
TEST_F(ConversionTest, MissingOrMalformedNumbersAreReportedAndMakeNothing)
{
    struct Case
    {
        arcfixture::Element element;
        const char* fault;
    };
    // The expected texts tell the kinds of failure apart: absent, unreadable as a float (stof) or
    // an integer (stoi), and readable but out of range. "1e9" is a valid float, so only the range
    // 0 to 10000 stops it. "nan" is refused as unreadable, although std::stof by itself accepts
    // it.
    const std::vector<Case> cases = {
        {Entry("Rock", {}, {Mask("Circle", {})}),
         "element \"Rock #1 > CollisionMask\", parameter \"radius\": missing parameter"},
        {Entry("Rock", {}, {Mask("AABB", {{"width", "wide"}, {"height", "3"}})}),
         "element \"Rock #1 > CollisionMask\", parameter \"width\": invalid stof argument "
         "(value \"wide\")"},
        {Entry("Rock", {{"x", "left"}}, {}),
         "element \"Rock #1\", parameter \"x\": invalid stof argument (value \"left\")"},
        {Entry("Rock", {{"layer", "top"}}, {}),
         "element \"Rock #1\", parameter \"layer\": invalid stoi argument (value \"top\")"},
        {Entry("Rock", {},
               {{"Graphic", {{"type", "Text"}, {"size", "big"}, {"x", "0"}, {"y", "0"}}, {}}}),
         "element \"Rock #1 > Graphic\", parameter \"size\": invalid stoi argument (value "
         "\"big\")"},
        {Entry("Rock", {},
               {{"Graphic",
                 {{"type", "Sprite"}, {"width", "1"}, {"height", "1"}, {"x", "0"}, {"y", "0"}},
                 {}}}),
         "element \"Rock #1 > Graphic\", parameter \"angle\": missing parameter"},
        // What the game refuses the editor refuses too, kind-specific numbers included.
        {Entry("Boundary", {{"dmgOnHit", "abc"}}, {}),
         "element \"Boundary #1\", parameter \"dmgOnHit\": invalid stoi argument (value "
         "\"abc\")"},
        {Entry("Pirate", {{"speed", "1e9"}}, {}),
         "element \"Pirate #1\", parameter \"speed\": outside the range 0 to 10000 it can take "
         "(value \"1e9\")"},
        {Entry("Rock", {{"layer", "-1"}}, {}),
         "element \"Rock #1\", parameter \"layer\": outside the range 0 to 100 it can take "
         "(value \"-1\")"},
        {Entry("Rock", {}, {Mask("Circle", {{"radius", "nan"}})}),
         "element \"Rock #1 > CollisionMask\", parameter \"radius\": invalid stof argument "
         "(value \"nan\")"},
    };
    for (const Case& c : cases)
    {
        // A new string for each case, so a message left by the previous one cannot pass for this
        // one.
        std::string error;
        EXPECT_EQ(Convert(c.element, &error), nullptr) << c.fault;
        EXPECT_EQ(error, c.fault);
    }
    EXPECT_EQ(ElementToEditorEntity(nullptr), nullptr);
}

TEST_F(ConversionTest, PropertiesApplyToTheObjectByKey)
{
    std::unique_ptr<EditorEntity> fresh = std::make_unique<EditorEntity>();
    EXPECT_EQ(fresh->properties,
              (std::map<std::string, std::string>{{"x", "0.000000"}, {"y", "0.000000"}}));
    EXPECT_EQ(fresh->tags, std::vector<std::string>{"EditorEntity"});
    // Asking for an unknown key gives an empty text and must not add the key to the map, as
    // operator[] on a std::map would.
    EXPECT_EQ(fresh->GetProperty("speed"), "");
    EXPECT_FALSE(fresh->properties.contains("speed"));

    std::unique_ptr<EditorEntity> ball =
        Convert(Entry("Ball", {}, {Mask("Circle", {{"radius", "5"}}), Picture()}));
    ASSERT_NE(ball, nullptr);
    // A circle has one size, so the width sets the radius, 40 / 2 = 20, and the height takes over
    // the same text.
    ball->SetProperty("width", "40");
    EXPECT_FLOAT_EQ(ball->masks[0]->GetRadius(), 20.0f);
    EXPECT_EQ(ball->GetProperty("height"), "40");

    std::unique_ptr<EditorEntity> box =
        Convert(Entry("Box", {}, {Mask("AABB", {{"width", "64"}, {"height", "32"}}), Picture()}));
    ASSERT_NE(box, nullptr);
    // A box has two independent sizes: the new height leaves the width alone, down to its original
    // text.
    box->SetProperty("height", "40");
    EXPECT_FLOAT_EQ(box->masks[0]->GetWidth(), 64.0f);
    EXPECT_FLOAT_EQ(box->masks[0]->GetHeight(), 40.0f);
    EXPECT_EQ(box->GetProperty("width"), "64.000000");

    struct AngleCase
    {
        const char* value;
        float stored;
    };
    // The stored angle is moved by a single full turn towards zero: 4 becomes -2.283185 and -4
    // becomes 2.283185. With 13 the result is 6.716815, still more than a turn, because only one
    // is taken off.
    for (const AngleCase& c :
         {AngleCase{"4", 4.0f - 6.283185f}, AngleCase{"7", 7.0f - 6.283185f},
          AngleCase{"13", 13.0f - 6.283185f}, AngleCase{"-4", -4.0f + 6.283185f}})
    {
        box->SetProperty("graphicAngle", c.value);
        EXPECT_NEAR(ArcNode::ArcToFloat(box->GetProperty("graphicAngle")).value, c.stored, 1e-5f)
            << c.value;
        // The drawable gets the angle as typed, without the turn removed, so it differs in number
        // from the stored property.
        EXPECT_FLOAT_EQ(box->graphics->angle, ArcNode::ArcToFloat(c.value).value) << c.value;
    }
    box->SetProperty("tileX", "3");
    EXPECT_EQ(box->GetProperty("tileX"), "3");
    box->SetProperty("name", "Rock");
    EXPECT_EQ(box->elementName, "Rock");
    box->SetProperty("x", "12.5");
    EXPECT_FLOAT_EQ(box->position.x, 12.5f);
    // The leading 13 would satisfy std::stof; the position stays at 12.5 because the entire text
    // has to be a number. Fractions are fine, as 12.5 shows.
    box->SetProperty("x", "13abc");
    EXPECT_FLOAT_EQ(box->position.x, 12.5f) << "only a whole number is applied";
    box->SetProperty("x", "far");
    EXPECT_FLOAT_EQ(box->position.x, 12.5f) << "a text that is no number is only stored";
    // The text is stored even when it cannot be applied, so the property and the position may
    // disagree after bad input.
    EXPECT_EQ(box->GetProperty("x"), "far");
    box->SetProperty("layer", "7");
    EXPECT_EQ(box->layer, 7u);
}

TEST_F(ConversionTest, CopyHasItsOwnShapesAndLookAndDropsEmittersAndPolygons)
{
    std::unique_ptr<EditorEntity> ball = Convert(Entry(
        "Ball", {{"graphicAngle", "1.000000"}, {"layer", "3"}},
        {{"CollisionMask", {{"type", "Circle"}, {"radius", "10"}, {"x", "2"}, {"y", "3"}}, {}},
         Picture()}));
    ASSERT_NE(ball, nullptr);
    // Setting the property puts the angle on the drawable itself, which gives the copy a non-zero
    // angle to carry over.
    ball->SetProperty("graphicAngle", "1.000000");
    EditorEntity copy(*ball);
    ASSERT_EQ(copy.masks.size(), 1u);
    EXPECT_NE(copy.masks[0], ball->masks[0]);
    EXPECT_FLOAT_EQ(copy.masks[0]->GetRadius(), 10.0f);
    EXPECT_FLOAT_EQ(copy.masks[0]->offset.x, 2.0f);
    // The copied mask must follow the copy's own position. A pointer carried over from ball would
    // track ball instead, and dangle once ball is deleted.
    EXPECT_EQ(copy.masks[0]->ownerPosition, &copy.position);
    ASSERT_NE(copy.graphics, nullptr);
    EXPECT_NE(copy.graphics, ball->graphics);
    // The unchecked casts rely on Picture() giving a sprite. The two sprites are separate objects
    // that name the same image file.
    EXPECT_EQ(static_cast<Sprite*>(copy.graphics)->file,
              static_cast<Sprite*>(ball->graphics)->file);
    EXPECT_FLOAT_EQ(copy.graphics->width, 60.0f);
    EXPECT_FLOAT_EQ(copy.graphics->angle, 1.0f);
    EXPECT_EQ(copy.layer, 3u);
    EXPECT_EQ(copy.elementName, "Ball");
    EXPECT_EQ(copy.tags, ball->tags);

    // Both parts are of kinds the copy leaves out, so it ends up with no mask and a null drawable;
    // code that handles copies has to allow for both.
    std::unique_ptr<EditorEntity> odd =
        Convert(Entry("Odd", {},
                      {{"CollisionMask", {{"type", "Polygon"}}, {}},
                       {"Graphic", {{"type", "ParticleEmitter"}}, {}}}));
    ASSERT_NE(odd, nullptr);
    EditorEntity oddCopy(*odd);
    EXPECT_TRUE(oddCopy.masks.empty());
    EXPECT_EQ(oddCopy.graphics, nullptr);
}
} // namespace
