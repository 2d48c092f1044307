/*
 * Keeps an editor object's text properties and the entity they describe in step. A change enters
 * through SetProperty, which stores the text and hands it to ApplyProperty; the key then decides
 * whether the position, layer, kind, drawable or first mask takes the value. Some of these steps
 * write a text back into the map, so the stored value can differ from the one given. A copy is
 * built in a fixed order, drawable and masks before properties, because a size or angle whose
 * target does not exist yet changes nothing but the map.
 */
#include "editor/EditorEntity.h"

#include "core/ArcNode.h"
#include "engine/NEMath.h"
#include "entity/AABB.h"
#include "entity/Circle.h"
#include "entity/LevelSchema.h"
#include "entity/Sprite.h"
#include "entity/Text.h"
#include "entity/TexturedMesh.h"

#include <memory>

namespace
{
// The range a stored "graphicAngle" is folded into, once.
constexpr float kAngleLimit = 3.1415925f;
// A circle's "width" and "height" are its diameter.
constexpr float kRadiusPerDiameter = 0.5f;

// True for the drawables that have a size and an angle of their own.
bool IsQuad(Graphics* graphic)
{
    const int type = graphic->GetType();
    return type == kGraphicsTypeSprite || type == kGraphicsTypeTexturedMesh;
}

// The integer a property text begins with, or false when it begins with none.
bool PropertyInteger(const std::string& value, int& result)
{
    const ArcNumber<int> number = ArcNode::ArcToInt(value);
    if (number.Ok())
    {
        result = number.value;
    }
    return number.Ok();
}
} // namespace

float PropertyNumber(const std::string& value, float fallback)
{
    const ArcNumber<float> number = ArcNode::ArcToFloat(value);
    return number.Ok() ? number.value : fallback;
}

EditorEntity::EditorEntity()
{
    // These go straight into the map instead of through SetProperty: the texts are made from the
    // position itself, so there is nothing to apply.
    properties["x"] = FormatLevelNumber(position.x);
    properties["y"] = FormatLevelNumber(position.y);
    AddTag(kEditorEntityTag);
}

// The base starts fresh instead of being copied from source, whose drawable and masks are held by
// pointer; the copy makes its own and shares none of them.
EditorEntity::EditorEntity(const EditorEntity& source) : Entity()
{
    CopyGraphic(source.graphics);
    tags = source.tags;
    CopyMasks(source);
    for (const auto& [key, value] : source.properties)
    {
        SetProperty(key, value);
    }
    // Comes last because applying a "name" property also writes elementName; the source's current
    // kind must win over that text.
    elementName = source.elementName;
}

void EditorEntity::Update()
{
    if (graphics != nullptr)
    {
        graphics->ownerPosition = &position;
    }
}

void EditorEntity::CopyGraphic(const Graphics* source)
{
    if (source == nullptr)
    {
        return;
    }
    std::unique_ptr<Graphics> copy;
    switch (const_cast<Graphics*>(source)->GetType())
    {
    case kGraphicsTypeSprite:
    {
        const auto& sprite = static_cast<const Sprite&>(*source);
        auto made = std::make_unique<Sprite>();
        made->SetTexture(sprite.file.c_str());
        made->angle = sprite.angle;
        copy = std::move(made);
        break;
    }
    case kGraphicsTypeText:
    {
        const auto& text = static_cast<const ::Text&>(*source);
        auto made = std::make_unique<::Text>();
        made->SetFont(text.size, text.bold, text.italic, text.font);
        made->text = text.text;
        copy = std::move(made);
        break;
    }
    case kGraphicsTypeTexturedMesh:
    {
        const auto& mesh = static_cast<const TexturedMesh&>(*source);
        auto made = std::make_unique<TexturedMesh>();
        // The angle is not carried over here as it is for a sprite; a "graphicAngle" property sets
        // it when the copy constructor applies the properties.
        made->SetTexture(mesh.file.c_str(), 0.0f, 0.0f, 1.0f, 1.0f);
        made->SetTileX(mesh.tileX);
        made->SetTileY(mesh.tileY);
        made->scrollX = mesh.scrollX;
        made->scrollY = mesh.scrollY;
        copy = std::move(made);
        break;
    }
    default:
        return;
    }
    copy->ignoreCulling = source->ignoreCulling;
    copy->offset = source->offset;
    if (copy->GetType() != kGraphicsTypeText)
    {
        copy->width = source->width;
        copy->height = source->height;
    }
    // The level is drawn under the view's zoom.
    copy->ignoreZoom = false;
    SetGraphics(std::move(copy));
    // Needs the drawable attached first, since LetterSign reads the graphics member.
    LetterSign();
}

void EditorEntity::Draw()
{
    Entity::Draw();
    // The lettering is drawn outside Entity::Draw, so it needs its own check of visible.
    if (visible && graphics != nullptr && lettering != nullptr)
    {
        lettering->Draw(*graphics);
    }
}

void EditorEntity::LetterSign()
{
    lettering = SignLettering::ForBoard(graphics);
}

void EditorEntity::CopyMasks(const EditorEntity& source)
{
    for (CollisionMask* mask : source.masks)
    {
        std::unique_ptr<CollisionMask> copy;
        if (mask->GetType() == MASK_TYPE_AABB)
        {
            // The mask gets the addresses of this object's position and velocity, not the
            // source's, so it follows the copy and does not depend on how long the source lives.
            copy =
                std::make_unique<AABB>(mask->GetWidth(), mask->GetHeight(), &position, &velocity);
        }
        else if (mask->GetType() == MASK_TYPE_CIRCLE)
        {
            copy = std::make_unique<Circle>(mask->GetRadius(), &position, &velocity);
        }
        else
        {
            continue;
        }
        copy->offset = mask->offset;
        AddMask(std::move(copy));
    }
}

void EditorEntity::SetProperty(const std::string& key, const std::string& value)
{
    // Stored before it is applied because applying may rewrite the text, as it does when it folds
    // an angle. The other order would put the raw text back over the folded one.
    properties[key] = value;
    ApplyProperty(key, value);
}

void EditorEntity::RestoreProperties(const std::map<std::string, std::string>& state)
{
    // Erasing comes first so that a key which applying adds on its own, such as "height" set by a
    // circle's "width", survives. Dropping a key removes its text and does not touch the entity.
    std::erase_if(properties, [&state](const auto& entry) { return !state.contains(entry.first); });
    for (const auto& [key, value] : state)
    {
        SetProperty(key, value);
    }
}

std::string EditorEntity::GetProperty(const std::string& key) const
{
    const auto found = properties.find(key);
    return found == properties.end() ? std::string() : found->second;
}

void EditorEntity::ApplyProperty(const std::string& key, const std::string& value)
{
    if (key == "x")
    {
        // A text that does not begin with a number leaves the object where it is, unlike sizes and
        // angles, which fall to 0.
        position.x = PropertyNumber(value, position.x);
    }
    else if (key == "y")
    {
        position.y = PropertyNumber(value, position.y);
    }
    else if (key == "layer")
    {
        int newLayer = 0;
        if (PropertyInteger(value, newLayer))
        {
            SetLayer(static_cast<unsigned>(newLayer));
        }
    }
    else if (key == "name")
    {
        elementName = value;
    }
    else if (key == "graphicWidth" || key == "graphicHeight" || key == "graphicAngle")
    {
        ApplyGraphicProperty(key, value);
    }
    else if (key == "width" || key == "height")
    {
        ApplyMaskSize(key, value);
    }
    else if (key == "tileX" || key == "tileY" || key == "scrollX" || key == "scrollY")
    {
        ApplyMeshProperty(key, value);
    }
}

void EditorEntity::ApplyGraphicProperty(const std::string& key, const std::string& value)
{
    if (graphics == nullptr)
    {
        return;
    }
    const float number = PropertyNumber(value, 0.0f);
    if (key == "graphicAngle")
    {
        // The stored text stays near the range the panel shows; the drawable takes the value.
        properties[key] = FormatLevelNumber(NEWrap(number, -kAngleLimit, kAngleLimit));
    }
    // Checked after the fold, so the stored angle of a text drawable is folded too, though nothing
    // is turned. With no drawable at all the text stays as given.
    if (!IsQuad(graphics))
    {
        return;
    }
    if (key == "graphicWidth")
    {
        graphics->width = number;
    }
    else if (key == "graphicHeight")
    {
        graphics->height = number;
    }
    else
    {
        graphics->angle = number;
    }
}

void EditorEntity::ApplyMaskSize(const std::string& key, const std::string& value)
{
    if (masks.empty())
    {
        return;
    }
    const float number = PropertyNumber(value, 0.0f);
    CollisionMask* first = masks.front();
    if (first->GetType() == MASK_TYPE_AABB)
    {
        auto* box = static_cast<AABB*>(first);
        (key == "width" ? box->width : box->height) = number;
    }
    else if (first->GetType() == MASK_TYPE_CIRCLE)
    {
        // A circle has one size for both keys: "width" set to "50" gives radius 25 and stores "50"
        // under "height" as well. When a whole map is applied, "height" comes first in key order,
        // so "width" decides the final radius.
        static_cast<Circle*>(first)->radius = number * kRadiusPerDiameter;
        properties["width"] = value;
        properties["height"] = value;
    }
}

void EditorEntity::ApplyMeshProperty(const std::string& key, const std::string& value)
{
    if (graphics == nullptr || graphics->GetType() != kGraphicsTypeTexturedMesh)
    {
        return;
    }
    // The type check above makes this cast valid. ApplyProperty lets four keys through to here, so
    // the last branch stands for "scrollY".
    auto* mesh = static_cast<TexturedMesh*>(graphics);
    const float number = PropertyNumber(value, 0.0f);
    if (key == "tileX")
    {
        mesh->SetTileX(number);
    }
    else if (key == "tileY")
    {
        mesh->SetTileY(number);
    }
    else if (key == "scrollX")
    {
        mesh->scrollX = number;
    }
    else
    {
        mesh->scrollY = number;
    }
}
