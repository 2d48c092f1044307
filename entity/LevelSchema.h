#pragma once

#include "core/ArcNode.h"
#include "engine/NEVec2.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class CollisionMask;
class Entity;
class Graphics;
class Sprite;

// Level files: the first top-level element of the document is the level element, whose
// children are entity elements, one per object, named after the object's kind. An entity
// element carries "x", "y" and "layer", kind-specific parameters, and the children
// "CollisionMask" (any number), "Graphic" (at most one) and "CollisionTag" (editor only).
// Numbers the loaders need must be present and numeric; anything else is a fatal data error
// naming the file, the element and the parameter.

// Mask kinds a loader accepts from "CollisionMask" children (combine with |).
inline constexpr unsigned kLevelMaskAABB = 1u << 0;
inline constexpr unsigned kLevelMaskCircle = 1u << 1;
inline constexpr unsigned kLevelMaskPolygon = 1u << 2;

// Graphic kinds a loader accepts from the "Graphic" child (combine with |). The file holds
// no sprite sheet layout, so an "AnimatedSprite" is built as a plain Sprite.
inline constexpr unsigned kLevelGraphicSprite = 1u << 0;
inline constexpr unsigned kLevelGraphicAnimatedSprite = 1u << 1;
inline constexpr unsigned kLevelGraphicTexturedMesh = 1u << 2;
inline constexpr unsigned kLevelGraphicText = 1u << 3;
inline constexpr unsigned kLevelGraphicParticleEmitter = 1u << 4;

// A parsed level file. Paths may use "\" as the folder separator; they are read relative to
// the working directory.
class LevelFile
{
public:
    LevelFile() = default;
    LevelFile(const LevelFile&) = delete;
    LevelFile& operator=(const LevelFile&) = delete;
    // Frees the parsed tree.
    ~LevelFile();

    // Reads and parses the level file, the player's copy of a shipped level when there is one
    // (LevelFileToRead); false when it cannot be read or parsed, is cut short or has no level
    // element, and problem (when given) then says which.
    bool Open(const std::string& levelPath, std::string* problem = nullptr);
    // As Open, but a file the game cannot run without: failure is a fatal data error naming
    // the file and the problem.
    void OpenRequired(const std::string& levelPath);
    // Frees the parsed tree; Elements is empty afterwards.
    void Close();

    // The entity elements of the level element, in document order.
    const ArcNodes& Elements() const;
    // The file Open read: the path given to it, or the player's copy of that level.
    const std::string& Path() const { return path; }

private:
    ArcNode root;
    std::string path;
};

// Reads one entity element of a level file. Errors name the file, the element (its kind
// and its place among the level's elements) and the parameter.
class LevelElement
{
public:
    // The element at position index (from 0) of the level in file.
    LevelElement(const ArcNode& element, const std::string& file, std::size_t index);

    // The element's name: the object's kind.
    const std::string& Kind() const { return node.name; }
    // How messages name the element: its kind and its place in the level, e.g. "Island #3".
    std::string Name() const { return Label(nullptr); }
    // The level file the element was read from.
    const std::string& File() const { return file; }
    // A text parameter, empty when missing.
    std::string Text(const std::string& parameter) const;
    // True only for the exact text "true".
    bool Flag(const std::string& parameter) const;
    // A required number parameter of the element.
    float Number(const std::string& parameter) const;
    // A required integer parameter of the element.
    int Integer(const std::string& parameter) const;
    // "x" and "y": the object's world position.
    NEVec2 Position() const;
    // "layer": the object's draw layer.
    unsigned Layer() const;

    // Builds the masks of the accepted kinds, centred on the entity, and hands them to it;
    // other kinds are skipped. Returns the masks made.
    std::vector<CollisionMask*> MakeMasks(Entity& entity, unsigned kinds) const;
    // Builds the graphic when its type is accepted, else null; not attached. A non-empty
    // image replaces the element's "file". World graphics follow the camera zoom.
    std::unique_ptr<Graphics> MakeGraphic(unsigned kinds,
                                          const std::string& image = std::string()) const;
    // As MakeGraphic for the sprite kinds among kinds only.
    std::unique_ptr<Sprite> MakeSpriteGraphic(unsigned kinds) const;
    // The loaders' common steps: position, masks, graphic (handed to the entity), layer, and
    // the kind as the entity's name.
    void Apply(Entity& entity, unsigned maskKinds, unsigned graphicKinds) const;

    // The first "Graphic" child, or null.
    const ArcNode* GraphicNode() const;

private:
    const ArcNode& node;
    const std::string& file;
    std::size_t index;

    // How errors name a child of this element, e.g. "Island #3 > Graphic".
    std::string Label(const ArcNode* child) const;
    // The text of a parameter of this element or of one of its children (null for the
    // element itself); a missing parameter is a fatal data error.
    std::string RequiredText(const ArcNode* child, const std::string& parameter) const;
    // A required number of this element or of one of its children.
    float ChildNumber(const ArcNode* child, const std::string& parameter) const;
    // A required integer of this element or of one of its children.
    int ChildInteger(const ArcNode* child, const std::string& parameter) const;
    // One mask from a "CollisionMask" child of an accepted kind, or null.
    std::unique_ptr<CollisionMask> MakeMask(const ArcNode& mask, Entity& entity,
                                            unsigned kinds) const;
    // Reads the size, offset and angle of a sprite or tiled mesh from its "Graphic" child.
    void PlaceQuad(const ArcNode& graphic, Graphics& quad) const;
    // The graphic of each type.
    std::unique_ptr<Sprite> MakeSprite(const ArcNode& graphic, const std::string& image) const;
    std::unique_ptr<Graphics> MakeTexturedMesh(const ArcNode& graphic,
                                               const std::string& image) const;
    std::unique_ptr<Graphics> MakeText(const ArcNode& graphic) const;
};

// True when a flag's text is four characters long: the level files write "True" for the
// pass-through and destroy-on-collide flags, and the loaders read them by length.
bool LevelFlagByLength(const std::string& text);
// A number in the form the level writer uses: six digits after the point (64.000000).
std::string FormatLevelNumber(double value);
