#pragma once

// Small .arc files for tests, written through ArcNode's own writer (gGameApp must be set).

#include "core/ArcNode.h"

#include <string>
#include <utility>
#include <vector>

namespace arcfixture
{
// One element to write: name, parameters in any order, children in order.
struct Element
{
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
    std::vector<Element> children;
};

inline ArcNode* BuildNode(const Element& element, ArcNode* parent)
{
    auto* node = new ArcNode;
    node->name = element.name;
    node->parent = parent;
    for (const auto& [name, value] : element.parameters)
    {
        node->SetParameter(name, value);
    }
    for (const Element& child : element.children)
    {
        node->AddChild(BuildNode(child, node));
    }
    return node;
}

// Writes the elements as the file's top-level elements; true when written.
inline bool WriteArcFile(const std::string& path, const std::vector<Element>& topLevel)
{
    ArcNode root;
    for (const Element& element : topLevel)
    {
        root.AddChild(BuildNode(element, &root));
    }
    const bool written = root.SaveToFile(path, true, false);
    root.DeleteChildren();
    root.Clear();
    return written;
}
} // namespace arcfixture
