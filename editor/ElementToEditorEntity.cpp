#include "editor/ElementToEditorEntity.h"

#include "core/ArcNode.h"
#include "editor/EditorEntity.h"
#include "entity/AABB.h"
#include "entity/Circle.h"
#include "entity/LevelRanges.h"
#include "entity/LevelSchema.h"
#include "entity/ParticleEmitter.h"
#include "entity/Polygons.h"
#include "entity/Sprite.h"
#include "entity/Text.h"
#include "entity/TexturedMesh.h"

#include <memory>

namespace
{
constexpr const char* kTrueText = "true";

// Reads the numbers of one element and its children, keeping the first fault.
class ElementReader
{
public:
    ElementReader(const ArcNode& element, std::size_t place) : node(element), index(place) {}

    // A number of the element (child null) or of a child; 0 and a fault when missing,
    // malformed or outside the range the game takes.
    float Number(const ArcNode* child, const std::string& parameter)
    {
        const std::string text = Required(child, parameter);
        Check(child, parameter, DataFloatProblem(text, LevelNumberRange(parameter)));
        return ArcNode::ArcToFloat(text).value;
    }

    // An integer of a child, as Number.
    int Integer(const ArcNode* child, const std::string& parameter)
    {
        const std::string text = Required(child, parameter);
        Check(child, parameter, DataIntProblem(text, LevelIntegerRange(parameter)));
        return ArcNode::ArcToInt(text).value;
    }

    // A number that may be left out (then 0), but must be a number when given.
    float OptionalNumber(const ArcNode* child, const std::string& parameter)
    {
        const ArcNode& source = child != nullptr ? *child : node;
        return source.parameters.contains(parameter) ? Number(child, parameter) : 0.0f;
    }

    // Checks every parameter of the element (child null) or of a child that the game reads
    // as a number wherever it reads it (a position, a layer, "dmgOnHit", "speed", ...), so
    // that the editor keeps no value the game would stop on.
    void CheckNumberParameters(const ArcNode* child)
    {
        const ArcNode& source = child != nullptr ? *child : node;
        for (const auto& [name, value] : source.parameters)
        {
            if (IsLevelIntegerParameter(name))
            {
                Check(child, name, DataIntProblem(value, LevelIntegerRange(name)));
            }
            else if (IsLevelNumberParameter(name))
            {
                Check(child, name, DataFloatProblem(value, LevelNumberRange(name)));
            }
        }
    }

    // Reports a number the game needs that the element lacks.
    void Require(const std::string& parameter) { Required(nullptr, parameter); }

    bool Failed() const { return !fault.empty(); }
    const std::string& Fault() const { return fault; }

private:
    std::string Label(const ArcNode* child) const
    {
        std::string label = node.name + " #" + std::to_string(index + 1);
        return child != nullptr ? label + " > " + child->name : label;
    }

    std::string Required(const ArcNode* child, const std::string& parameter)
    {
        const ArcNode& source = child != nullptr ? *child : node;
        const auto found = source.parameters.find(parameter);
        if (found == source.parameters.end())
        {
            Report(child, parameter, "missing parameter");
            return std::string();
        }
        return found->second;
    }

    void Check(const ArcNode* child, const std::string& parameter, const std::string& problem)
    {
        if (!problem.empty())
        {
            Report(child, parameter, problem);
        }
    }

    void Report(const ArcNode* child, const std::string& parameter, const std::string& reason)
    {
        if (!Failed())
        {
            fault = "element \"" + Label(child) + "\", parameter \"" + parameter + "\": " + reason;
        }
    }

    const ArcNode& node;
    std::size_t index;
    std::string fault;
};

// The mask of a "CollisionMask" child, or null for a type the editor does not know. The
// offset may be left out: the game centres every mask on its object, and so does that.
std::unique_ptr<CollisionMask> MakeMask(const ArcNode& child, EditorEntity& entity,
                                        ElementReader& reader)
{
    const std::string type = child.GetParameter("type", "");
    std::unique_ptr<CollisionMask> mask;
    if (type == "Circle")
    {
        mask = std::make_unique<Circle>(reader.Number(&child, "radius"), &entity.position,
                                        &entity.velocity);
    }
    else if (type == "AABB")
    {
        mask =
            std::make_unique<AABB>(reader.Number(&child, "width"), reader.Number(&child, "height"),
                                   &entity.position, &entity.velocity);
    }
    else if (type == "Polygon")
    {
        return std::make_unique<Polygons>();
    }
    else
    {
        return nullptr;
    }
    mask->offset = {reader.OptionalNumber(&child, "x"), reader.OptionalNumber(&child, "y")};
    return mask;
}

// Adds a mask; the first one's size becomes the "width" and "height" properties, which
// resize that mask (a later mask's size must not be stored where it would resize the first).
void AddMask(const ArcNode& child, EditorEntity& entity, ElementReader& reader)
{
    std::unique_ptr<CollisionMask> mask = MakeMask(child, entity, reader);
    if (mask == nullptr)
    {
        return;
    }
    if (entity.masks.empty() && mask->GetType() == MASK_TYPE_CIRCLE)
    {
        const std::string diameter = FormatLevelNumber(mask->GetRadius() * 2.0);
        entity.properties["width"] = diameter;
        entity.properties["height"] = diameter;
    }
    else if (entity.masks.empty() && mask->GetType() == MASK_TYPE_AABB)
    {
        entity.properties["width"] = FormatLevelNumber(mask->GetWidth());
        entity.properties["height"] = FormatLevelNumber(mask->GetHeight());
    }
    entity.AddMask(std::move(mask));
}

// The property texts that a sprite or a tiled mesh takes from its "Graphic" child.
struct QuadProperty
{
    const char* property;
    const char* parameter;
};
constexpr QuadProperty kSpriteProperties[] = {
    {"graphicWidth", "width"}, {"graphicHeight", "height"}, {"graphicAngle", "angle"}};
constexpr QuadProperty kMeshProperties[] = {{"graphicWidth", "width"}, {"graphicHeight", "height"},
                                            {"graphicAngle", "angle"}, {"tileX", "tileX"},
                                            {"tileY", "tileY"},        {"scrollX", "scrollX"},
                                            {"scrollY", "scrollY"}};

std::unique_ptr<Graphics> MakeSprite(const ArcNode& child, ElementReader& reader)
{
    auto sprite = std::make_unique<Sprite>();
    sprite->SetTexture(child.GetParameter("file", "").c_str());
    sprite->width = reader.Number(&child, "width");
    sprite->height = reader.Number(&child, "height");
    sprite->angle = reader.Number(&child, "angle");
    return sprite;
}

std::unique_ptr<Graphics> MakeMesh(const ArcNode& child, ElementReader& reader)
{
    for (const QuadProperty& entry : kMeshProperties)
    {
        reader.Number(&child, entry.parameter);
    }
    auto mesh = std::make_unique<TexturedMesh>();
    mesh->SetTexture(child.GetParameter("file", "").c_str(), 0.0f, 0.0f, 1.0f, 1.0f);
    return mesh;
}

std::unique_ptr<Graphics> MakeText(const ArcNode& child, ElementReader& reader)
{
    auto text = std::make_unique<Text>();
    text->SetFont(reader.Integer(&child, "size"), child.GetParameter("bold", "") == kTrueText,
                  child.GetParameter("italic", "") == kTrueText, child.GetParameter("font", ""));
    text->text = child.GetParameter("text", "");
    return text;
}

// Attaches the drawable of a "Graphic" child and sets the properties it brings.
void AddGraphic(const ArcNode& child, EditorEntity& entity, ElementReader& reader)
{
    const std::string type = child.GetParameter("type", "");
    std::unique_ptr<Graphics> graphic;
    const QuadProperty* first = nullptr;
    const QuadProperty* last = nullptr;
    if (type == "Sprite" || type == "AnimatedSprite")
    {
        graphic = MakeSprite(child, reader);
        first = std::begin(kSpriteProperties);
        last = std::end(kSpriteProperties);
    }
    else if (type == "TexturedMesh")
    {
        graphic = MakeMesh(child, reader);
        first = std::begin(kMeshProperties);
        last = std::end(kMeshProperties);
    }
    else if (type == "Text")
    {
        graphic = MakeText(child, reader);
    }
    else if (type == "ParticleEmitter")
    {
        graphic = std::make_unique<ParticleEmitter>();
    }
    else
    {
        return;
    }
    if (type != "ParticleEmitter")
    {
        graphic->offset = {reader.Number(&child, "x"), reader.Number(&child, "y")};
    }
    // The level is drawn under the editor view's zoom.
    graphic->ignoreZoom = false;
    entity.SetGraphics(std::move(graphic));
    entity.LetterSign();
    for (const QuadProperty* entry = first; entry != last; ++entry)
    {
        entity.SetProperty(entry->property, child.GetParameter(entry->parameter, ""));
    }
}

void ReadChildren(const ArcNode& element, EditorEntity& entity, ElementReader& reader)
{
    for (const auto& child : element.children)
    {
        if (child->name == "CollisionMask")
        {
            AddMask(*child, entity, reader);
        }
        else if (child->name == "Graphic" && entity.graphics == nullptr)
        {
            AddGraphic(*child, entity, reader);
        }
        else if (child->name == "CollisionTag")
        {
            entity.AddTag(child->GetParameter("tag", ""));
        }
    }
}
} // namespace

std::unique_ptr<EditorEntity> ElementToEditorEntity(const ArcNode* element, std::size_t index,
                                                    std::string* error,
                                                    const std::vector<std::string>& needed)
{
    if (element == nullptr)
    {
        return nullptr;
    }
    ElementReader reader(*element, index);
    for (const std::string& parameter : needed)
    {
        reader.Require(parameter);
    }
    // A number that is given must be one the game loads.
    reader.CheckNumberParameters(nullptr);
    for (const auto& child : element->children)
    {
        reader.CheckNumberParameters(child.get());
    }
    auto entity = std::make_unique<EditorEntity>();
    entity->elementName = element->name;
    for (const auto& [name, value] : element->parameters)
    {
        entity->SetProperty(std::string(name), std::string(value));
    }
    ReadChildren(*element, *entity, reader);
    if (reader.Failed())
    {
        if (error != nullptr)
        {
            *error = reader.Fault();
        }
        return nullptr;
    }
    return entity;
}
