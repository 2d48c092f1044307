/*
 * Turns the editor's objects into a tree of elements and saves it. SaveLevel owns the root for one
 * call and has BuildLevelDocument fill it, which picks out the tagged editor entities and passes
 * each to WriteEntity. That adds one element per entity, then its properties, masks, tags and
 * graphic in that order. Values are stored as text, and a line per entity and mask goes to
 * standard output on the way.
 */
#include "editor/SaveLevel.h"

#include "core/ArcNode.h"
#include "editor/EditorEntity.h"
#include "entity/AABB.h"
#include "entity/Circle.h"
#include "entity/LevelSchema.h"
#include "entity/Sprite.h"
#include "entity/Text.h"
#include "entity/TexturedMesh.h"

#include <cerrno>
#include <cstdio>

namespace
{
const char* BoolText(bool value)
{
    return value ? "true" : "false";
}

// The offset of a mask or a drawable as the "x" and "y" parameters.
void WriteOffset(ArcNode& element, const NEVec2& offset)
{
    element.SetParameter("x", FormatLevelNumber(offset.x));
    element.SetParameter("y", FormatLevelNumber(offset.y));
}

// The index only labels the printed line; in the tree a mask is known by its place among its
// siblings.
void WriteMask(ArcNode& entityElement, CollisionMask* mask, std::size_t index)
{
    std::printf("MASK EXPORT %zu\n", index);
    ArcNode& element = entityElement.AddChild("CollisionMask");
    switch (mask->GetType())
    {
    case MASK_TYPE_AABB:
        element.SetParameter("type", "AABB");
        element.SetParameter("width", FormatLevelNumber(mask->GetWidth()));
        element.SetParameter("height", FormatLevelNumber(mask->GetHeight()));
        WriteOffset(element, mask->offset);
        break;
    case MASK_TYPE_CIRCLE:
        element.SetParameter("type", "Circle");
        element.SetParameter("radius", FormatLevelNumber(mask->GetRadius()));
        WriteOffset(element, mask->offset);
        break;
    case MASK_TYPE_POLYGONS:
        element.SetParameter("type", "Polygon");
        break;
    default:
        break;
    }
}

// Size, angle and offset of a sprite or a tiled mesh.
void WriteQuad(ArcNode& element, const Graphics& quad)
{
    element.SetParameter("width", FormatLevelNumber(quad.width));
    element.SetParameter("height", FormatLevelNumber(quad.height));
    element.SetParameter("angle", FormatLevelNumber(quad.angle));
    WriteOffset(element, quad.offset);
}

// The graphic must not be null, which WriteEntity checks first. Each static_cast relies on GetType
// naming the object's real class, so a new drawable type needs its own case here.
void WriteGraphic(ArcNode& entityElement, Graphics* graphic)
{
    ArcNode& element = entityElement.AddChild("Graphic");
    switch (graphic->GetType())
    {
    case kGraphicsTypeSprite:
    {
        const auto& sprite = static_cast<const Sprite&>(*graphic);
        element.SetParameter("type", "Sprite");
        WriteQuad(element, sprite);
        element.SetParameter("file", sprite.file);
        break;
    }
    // Text records its offset but no width, height or angle, unlike the two cases that go through
    // WriteQuad.
    case kGraphicsTypeText:
    {
        const auto& text = static_cast<const Text&>(*graphic);
        element.SetParameter("type", "Text");
        element.SetParameter("text", text.text);
        element.SetParameter("font", text.font);
        element.SetParameter("size", std::to_string(text.size));
        element.SetParameter("bold", BoolText(text.bold));
        element.SetParameter("italic", BoolText(text.italic));
        WriteOffset(element, text.offset);
        break;
    }
    case kGraphicsTypeTexturedMesh:
    {
        const auto& mesh = static_cast<const TexturedMesh&>(*graphic);
        element.SetParameter("type", "TexturedMesh");
        element.SetParameter("tileX", FormatLevelNumber(mesh.tileX));
        element.SetParameter("tileY", FormatLevelNumber(mesh.tileY));
        element.SetParameter("scrollX", FormatLevelNumber(mesh.scrollX));
        element.SetParameter("scrollY", FormatLevelNumber(mesh.scrollY));
        WriteQuad(element, mesh);
        element.SetParameter("file", mesh.file);
        break;
    }
    default:
        // The only other drawable an editor object has: named, so that it survives a load.
        element.SetParameter("type", "ParticleEmitter");
        break;
    }
}

void WriteEntity(ArcNode& level, EditorEntity& entity)
{
    std::printf("EXPORT: %s\n", entity.elementName.c_str());
    ArcNode& element = level.AddChild(entity.elementName);
    for (const auto& [key, value] : entity.properties)
    {
        element.SetParameter(key, value);
    }
    for (std::size_t i = 0; i < entity.masks.size(); ++i)
    {
        WriteMask(element, entity.masks[i], i);
    }
    for (const std::string& tag : entity.tags)
    {
        // This tag only marks objects for BuildLevelDocument, so it stays out of the level: an
        // entity with it and one other tag gets a single CollisionTag child.
        if (tag != kEditorEntityTag)
        {
            element.AddChild("CollisionTag").SetParameter("tag", tag);
        }
    }
    if (entity.graphics != nullptr)
    {
        WriteGraphic(element, entity.graphics);
    }
}
} // namespace

// The Level element is added even when nothing qualifies. From a button and two tagged objects it
// gets two children, in list order.
void BuildLevelDocument(const std::vector<Entity*>& entities, ArcNode& root)
{
    ArcNode& level = root.AddChild("Level");
    for (Entity* entity : entities)
    {
        // The cast gives null for entities of other classes, so the null test has to come before
        // HasTag.
        auto* editorEntity = dynamic_cast<EditorEntity*>(entity);
        if (editorEntity != nullptr && editorEntity->HasTag(kEditorEntityTag))
        {
            WriteEntity(level, *editorEntity);
        }
    }
}

bool SaveLevel(const std::vector<Entity*>& entities, const std::string& path)
{
    ArcNode root;
    BuildLevelDocument(entities, root);
    const bool written = root.SaveToFile(path, true, false);
    // Flushing and clearing the tree may overwrite errno, so the value left by the write is kept
    // here and put back just before returning. It is only meaningful when the result is false.
    const int cause = errno;
    std::fflush(stdout);
    root.DeleteChildren();
    root.Clear();
    errno = cause;
    return written;
}
