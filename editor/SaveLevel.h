#pragma once

#include <string>
#include <vector>

class ArcNode;
class Entity;

// The level writer of the editor: every editor entity among entities, in their order,
// becomes an entity element of a level element named "Level", with its properties as
// parameters and its masks, extra tags and drawable as child elements. Other entities
// (the editor's buttons and text inputs) are skipped.

// Appends the level element of entities to root's children (root keeps ownership).
void BuildLevelDocument(const std::vector<Entity*>& entities, ArcNode& root);

// Writes the level of entities to the file at path, replacing it atomically; false when it
// could not be written (errno tells why).
bool SaveLevel(const std::vector<Entity*>& entities, const std::string& path);
