/*
 * Turns level files into the parts of game entities: position, collision masks, graphic, layer and
 * name. LevelFile loads a document into a node tree and owns it; LevelElement wraps one node and
 * reads typed parameters from it. Required numbers pass through RequiredText and then a
 * range-checked conversion, while optional texts fall back to an empty string. The mask and
 * graphic builders turn a type name into a bit and test it against the kinds the caller accepts. A
 * LevelElement refers to its node and path without copying them, so the LevelFile must stay open
 * while elements are in use.
 */
#include "entity/LevelSchema.h"

#include "core/DataError.h"
#include "core/LevelFiles.h"
#include "entity/AABB.h"
#include "entity/Circle.h"
#include "entity/Entity.h"
#include "entity/LevelRanges.h"
#include "entity/ParticleEmitter.h"
#include "entity/Polygons.h"
#include "entity/Sprite.h"
#include "entity/Text.h"
#include "entity/TexturedMesh.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr const char* kMaskElement = "CollisionMask";
constexpr const char* kGraphicElement = "Graphic";
constexpr const char* kTrueText = "true";
// Length of "True", the text the level files use for length-tested flags.
constexpr std::size_t kLengthFlagSize = 4;

// Level paths are written with Windows separators; this platform uses "/".
std::string PlatformPath(std::string path)
{
    // path is this function's own copy, so the caller's string keeps its backslashes.
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The kind bit of a mask "type", or 0 for an unknown type.
unsigned MaskKind(const std::string& type)
{
    if (type == "AABB")
    {
        return kLevelMaskAABB;
    }
    if (type == "Circle")
    {
        return kLevelMaskCircle;
    }
    return type == "Polygon" ? kLevelMaskPolygon : 0u;
}

// The image a graphic draws: the loader's replacement when given, else the file's "file".
std::string ImageFile(const ArcNode& graphic, const std::string& image)
{
    return image.empty() ? graphic.GetParameter("file", "") : image;
}

// The kind bit of a graphic "type", or 0 for an unknown type.
unsigned GraphicKind(const std::string& type)
{
    struct Entry
    {
        const char* type;
        unsigned kind;
    };
    // A new type needs a row here, its own bit in the header and a case in MakeGraphic; without
    // the row it counts as unknown.
    static const Entry kinds[] = {{"Sprite", kLevelGraphicSprite},
                                  {"AnimatedSprite", kLevelGraphicAnimatedSprite},
                                  {"TexturedMesh", kLevelGraphicTexturedMesh},
                                  {"Text", kLevelGraphicText},
                                  {"ParticleEmitter", kLevelGraphicParticleEmitter}};
    for (const Entry& entry : kinds)
    {
        if (type == entry.type)
        {
            return entry.kind;
        }
    }
    return 0u;
}
} // namespace

LevelFile::~LevelFile()
{
    Close();
}

// An empty Failure() text means success, so problem is also overwritten, with an empty string,
// when the file loads. path keeps the separators LevelFileToRead returned; just the name given to
// the loader is converted.
bool LevelFile::Open(const std::string& levelPath, std::string* problem)
{
    Close();
    path = LevelFileToRead(levelPath);
    ArcNode::LoadReport report;
    root.LoadFromFile(false, PlatformPath(path), &report);
    const std::string failure = report.Failure();
    if (problem != nullptr)
    {
        *problem = failure;
    }
    if (!failure.empty())
    {
        // Drops whatever was parsed before the failure. Close leaves path alone, and OpenRequired
        // needs it for its message.
        Close();
        return false;
    }
    return true;
}

void LevelFile::OpenRequired(const std::string& levelPath)
{
    std::string problem;
    if (!Open(levelPath, &problem))
    {
        FatalDataError(path, "", "", problem);
    }
}

void LevelFile::Close()
{
    root.DeleteChildren();
    root.Clear();
}

const ArcNodes& LevelFile::Elements() const
{
    // The static empty list lets the method return a valid reference when nothing is open.
    // Top-level elements after the first are ignored.
    static const ArcNodes none;
    return root.children.empty() ? none : root.children.front()->children;
}

// node and file are kept as references, so both arguments must outlive this object; a temporary
// path string would leave file dangling.
LevelElement::LevelElement(const ArcNode& element, const std::string& levelFile,
                           std::size_t position)
    : node(element), file(levelFile), index(position)
{
}

std::string LevelElement::Label(const ArcNode* child) const
{
    std::string label = node.name + " #" + std::to_string(index + 1);
    if (child != nullptr)
    {
        label += " > " + child->name;
    }
    return label;
}

// Only absence is an error here: a parameter that is present but empty is returned, and judging it
// is left to the conversion.
std::string LevelElement::RequiredText(const ArcNode* child, const std::string& parameter) const
{
    const ArcNode& source = child != nullptr ? *child : node;
    auto found = source.parameters.find(parameter);
    if (found == source.parameters.end())
    {
        FatalDataError(file, Label(child), parameter, "missing parameter");
    }
    return std::string(found->second);
}

float LevelElement::ChildNumber(const ArcNode* child, const std::string& parameter) const
{
    return DataTextToFloat(RequiredText(child, parameter), file, Label(child), parameter,
                           LevelNumberRange(parameter));
}

int LevelElement::ChildInteger(const ArcNode* child, const std::string& parameter) const
{
    return DataTextToInt(RequiredText(child, parameter), file, Label(child), parameter,
                         LevelIntegerRange(parameter));
}

std::string LevelElement::Text(const std::string& parameter) const
{
    return node.GetParameter(parameter, "");
}

// A missing parameter reads as empty and so as false. "True" with a capital is false here too,
// unlike in LevelFlagByLength.
bool LevelElement::Flag(const std::string& parameter) const
{
    return Text(parameter) == kTrueText;
}

float LevelElement::Number(const std::string& parameter) const
{
    return ChildNumber(nullptr, parameter);
}

int LevelElement::Integer(const std::string& parameter) const
{
    return ChildInteger(nullptr, parameter);
}

NEVec2 LevelElement::Position() const
{
    return {Number("x"), Number("y")};
}

// The range check in Integer runs while the value is still signed; after the cast a negative
// number would become a huge layer.
unsigned LevelElement::Layer() const
{
    return static_cast<unsigned>(Integer("layer"));
}

std::unique_ptr<CollisionMask> LevelElement::MakeMask(const ArcNode& mask, Entity& entity,
                                                      unsigned kinds) const
{
    std::unique_ptr<CollisionMask> made;
    // MaskKind gives one bit or 0, so the AND leaves that bit or 0. With AABB and Polygon accepted
    // (1 | 4 = 5), a "Circle" gives 2 & 5 = 0 and lands in default. The sizes of a skipped mask
    // are not read, so they cannot raise a data error.
    switch (MaskKind(mask.GetParameter("type", "")) & kinds)
    {
    case kLevelMaskAABB:
        made = std::make_unique<AABB>(ChildNumber(&mask, "width"), ChildNumber(&mask, "height"),
                                      &entity.position, &entity.velocity);
        break;
    case kLevelMaskCircle:
        made = std::make_unique<Circle>(ChildNumber(&mask, "radius"), &entity.position,
                                        &entity.velocity);
        break;
    case kLevelMaskPolygon:
        made = std::make_unique<Polygons>();
        break;
    default:
        return nullptr;
    }
    // Level objects are centred on their position; the file's mask offsets are the editor's.
    made->offset = {0.0f, 0.0f};
    return made;
}

std::vector<CollisionMask*> LevelElement::MakeMasks(Entity& entity, unsigned kinds) const
{
    std::vector<CollisionMask*> made;
    for (const auto& child : node.children)
    {
        if (child->name != kMaskElement)
        {
            continue;
        }
        // Null means a kind the caller does not accept, so the result can be shorter than the
        // number of mask children. Ownership moves to the entity; the returned pointers are for
        // use, not for deleting.
        if (std::unique_ptr<CollisionMask> mask = MakeMask(*child, entity, kinds))
        {
            made.push_back(entity.AddMask(std::move(mask)));
        }
    }
    return made;
}

const ArcNode* LevelElement::GraphicNode() const
{
    for (const auto& child : node.children)
    {
        if (child->name == kGraphicElement)
        {
            return child.get();
        }
    }
    return nullptr;
}

// All five numbers are required: a sprite or mesh without "angle" is a fatal data error, not an
// angle of 0.
void LevelElement::PlaceQuad(const ArcNode& graphic, Graphics& quad) const
{
    quad.width = ChildNumber(&graphic, "width");
    quad.height = ChildNumber(&graphic, "height");
    quad.offset = {ChildNumber(&graphic, "x"), ChildNumber(&graphic, "y")};
    quad.angle = ChildNumber(&graphic, "angle");
}

std::unique_ptr<Sprite> LevelElement::MakeSprite(const ArcNode& graphic,
                                                 const std::string& image) const
{
    auto sprite = std::make_unique<Sprite>();
    sprite->SetTexture(ImageFile(graphic, image).c_str());
    PlaceQuad(graphic, *sprite);
    return sprite;
}

std::unique_ptr<Graphics> LevelElement::MakeTexturedMesh(const ArcNode& graphic,
                                                         const std::string& image) const
{
    auto mesh = std::make_unique<TexturedMesh>();
    mesh->SetTexture(ImageFile(graphic, image).c_str(), ChildNumber(&graphic, "scrollX"),
                     ChildNumber(&graphic, "scrollY"), ChildNumber(&graphic, "tileX"),
                     ChildNumber(&graphic, "tileY"));
    PlaceQuad(graphic, *mesh);
    return mesh;
}

std::unique_ptr<Graphics> LevelElement::MakeText(const ArcNode& graphic) const
{
    // The leading :: picks the Text class, because inside LevelElement the plain name means the
    // Text method.
    auto text = std::make_unique<::Text>();
    text->SetFont(ChildInteger(&graphic, "size"), graphic.GetParameter("bold", "") == kTrueText,
                  graphic.GetParameter("italic", "") == kTrueText,
                  graphic.GetParameter("font", ""));
    text->text = graphic.GetParameter("text", "");
    text->offset = {ChildNumber(&graphic, "x"), ChildNumber(&graphic, "y")};
    return text;
}

std::unique_ptr<Graphics> LevelElement::MakeGraphic(unsigned kinds, const std::string& image) const
{
    const ArcNode* graphic = GraphicNode();
    if (graphic == nullptr)
    {
        return nullptr;
    }
    std::unique_ptr<Graphics> made;
    switch (GraphicKind(graphic->GetParameter("type", "")) & kinds)
    {
    case kLevelGraphicSprite:
    case kLevelGraphicAnimatedSprite:
        made = MakeSprite(*graphic, image);
        break;
    case kLevelGraphicTexturedMesh:
        made = MakeTexturedMesh(*graphic, image);
        break;
    case kLevelGraphicText:
        made = MakeText(*graphic);
        break;
    case kLevelGraphicParticleEmitter:
        // The emitter keeps its defaults: without a texture it draws nothing, and with a spawnRate
        // of 0 it emits nothing by itself until it is configured.
        made = std::make_unique<ParticleEmitter>();
        break;
    default:
        return nullptr;
    }
    made->ignoreZoom = false;
    return made;
}

std::unique_ptr<Sprite> LevelElement::MakeSpriteGraphic(unsigned kinds) const
{
    // Narrowing kinds is what makes the downcast below valid. With Sprite and Text accepted (1 | 8
    // = 9), 9 & 3 leaves 1, so a "Text" graphic yields null instead of being cast to Sprite. A bit
    // may be added here only if MakeGraphic builds that kind as a Sprite.
    std::unique_ptr<Graphics> made =
        MakeGraphic(kinds & (kLevelGraphicSprite | kLevelGraphicAnimatedSprite));
    // Both sprite kinds are built as a Sprite.
    return std::unique_ptr<Sprite>(static_cast<Sprite*>(made.release()));
}

// Position is read first, so a missing coordinate stops the load before a mask is built. If the
// graphic is absent or refused, SetGraphics is not called. The mask pointers are dropped; a loader
// that needs them can pass 0 as maskKinds and call MakeMasks itself.
void LevelElement::Apply(Entity& entity, unsigned maskKinds, unsigned graphicKinds) const
{
    entity.position = Position();
    MakeMasks(entity, maskKinds);
    if (std::unique_ptr<Graphics> graphic = MakeGraphic(graphicKinds))
    {
        entity.SetGraphics(std::move(graphic));
    }
    entity.SetLayer(Layer());
    entity.name = node.name;
}

// The letters do not matter: "True" and "true" both count as set, "False" (5) and an empty text
// (0) do not.
bool LevelFlagByLength(const std::string& text)
{
    return text.size() == kLengthFlagSize;
}

std::string FormatLevelNumber(double value)
{
    // Holds 63 characters and the terminator; snprintf cuts anything longer. That takes a
    // magnitude of about 1e56, where 57 digits, the point and six decimals make 64.
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%f", value);
    return buffer;
}
