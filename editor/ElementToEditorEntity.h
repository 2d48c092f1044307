#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class ArcNode;
class EditorEntity;

// The editor's reader of level and palette files: one entity element becomes a new editor
// entity with the element's name as its kind, its parameters as
// properties, and its masks, drawable and tags from the child elements. Null when no
// element is given, and when a number the conversion needs is missing or not a number:
// error (when given) then says which, naming the element by its kind and its place
// (index, from 0) in file, for example
//     element "Island #3 > CollisionMask", parameter "radius": missing parameter
// The element must also carry every number of needed (the game's loader stops without
// them), each a missing parameter otherwise.
// The editor reports that and goes on: a bad file must not end the designer's session.
std::unique_ptr<EditorEntity> ElementToEditorEntity(const ArcNode* element, std::size_t index = 0,
                                                    std::string* error = nullptr,
                                                    const std::vector<std::string>& needed = {});
