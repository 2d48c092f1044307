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

// Appends the element, with its children, to parent's children.
inline void AddElement(ArcNode& parent, const Element& element)
{
    ArcNode& node = parent.AddChild(element.name);
    for (const auto& [name, value] : element.parameters)
    {
        node.SetParameter(name, value);
    }
    for (const Element& child : element.children)
    {
        AddElement(node, child);
    }
}

// Writes the elements as the file's top-level elements; true when written.
inline bool WriteArcFile(const std::string& path, const std::vector<Element>& topLevel)
{
    ArcNode root;
    for (const Element& element : topLevel)
    {
        AddElement(root, element);
    }
    const bool written = root.SaveToFile(path, true, false);
    root.DeleteChildren();
    root.Clear();
    return written;
}
} // namespace arcfixture
