#pragma once

#include "entity/Entity.h"
#include "world/common/SignLettering.h"

#include <map>
#include <memory>
#include <string>

// The tag every editor entity carries; the editor finds its objects by it, and the level
// writer leaves it out of the saved tags.
inline constexpr const char* kEditorEntityTag = "EditorEntity";

// An object of the level editor: a palette entry, a placed copy or an object of a loaded
// level. Besides being an ordinary entity it keeps what a level file stores about an
// object: its kind (the element name) and its text properties (the element's parameters).
// A few keys are also applied to the entity itself (position, layer, drawable size and
// angle, first mask size, mesh tiling and scroll), so that what is saved always matches
// what is shown.
class EditorEntity : public Entity
{
public:
    // The object's kind: the element name when saved, the caption of a palette button.
    std::string elementName;
    // Text properties in ascending byte order of the keys; saved as the parameters.
    std::map<std::string, std::string> properties;
    // A lesson sign's words over its board, as the game prints them; null for other objects.
    std::unique_ptr<SignLettering> lettering;

    // An entity at the origin with the properties "x" and "y" and the editor tag.
    EditorEntity();
    // An independent object of the same look as source: its own drawable and box or
    // circle masks, the source's tags, and every property applied again.
    EditorEntity(const EditorEntity& source);
    EditorEntity& operator=(const EditorEntity&) = delete;
    // Called by the scene every frame: points the drawable at this entity's position again.
    void Update() override;
    // Called by the scene's draw pass: the drawable, then a lesson sign's words over it.
    void Draw() override;
    // Called once the drawable is set: a lesson sign's board gets its words.
    void LetterSign();

    // Stores the value under the key and applies it to the entity.
    void SetProperty(const std::string& key, const std::string& value);
    // Makes the properties those given, each applied as SetProperty does; keys not given
    // are dropped (undo and redo put a state back this way).
    void RestoreProperties(const std::map<std::string, std::string>& state);
    // The stored value, or empty text when the key was never set.
    std::string GetProperty(const std::string& key) const;

private:
    // The effect of one property on the entity; used only by SetProperty.
    void ApplyProperty(const std::string& key, const std::string& value);
    // "graphicWidth", "graphicHeight" and "graphicAngle" on a sprite or tiled mesh.
    void ApplyGraphicProperty(const std::string& key, const std::string& value);
    // "width" and "height" on the first mask.
    void ApplyMaskSize(const std::string& key, const std::string& value);
    // "tileX", "tileY", "scrollX" and "scrollY" on a tiled mesh.
    void ApplyMeshProperty(const std::string& key, const std::string& value);
    // Copies the source's drawable when it is a sprite, a text or a tiled mesh.
    void CopyGraphic(const Graphics* source);
    // Copies the source's box and circle masks.
    void CopyMasks(const EditorEntity& source);
};

// The number a property text begins with, or fallback when it begins with none.
float PropertyNumber(const std::string& value, float fallback);
