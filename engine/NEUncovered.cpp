#include "engine/NEUncovered.h"

#include <algorithm>
#include <utility>

namespace
{
// The heights at which the uncovered parts can change: the box's top and bottom and the covers'
// sides between them, in order.
std::vector<float> BandEdges(const NEGfxBox& box, const std::vector<NEGfxBox>& covers)
{
    std::vector<float> edges = {box.y0, box.y1};
    for (const NEGfxBox& cover : covers)
    {
        for (const float y : {cover.y0, cover.y1})
        {
            if (y > box.y0 && y < box.y1)
            {
                edges.push_back(y);
            }
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

// The spans of [x0, x1] that no cover reaching over the whole band [top, bottom] takes.
void OpenSpans(const NEGfxBox& box, const std::vector<NEGfxBox>& covers, float top, float bottom,
               std::vector<std::pair<float, float>>& spans)
{
    std::vector<std::pair<float, float>> taken;
    for (const NEGfxBox& cover : covers)
    {
        if (cover.y0 <= top && cover.y1 >= bottom && cover.x1 > box.x0 && cover.x0 < box.x1)
        {
            taken.emplace_back(std::max(cover.x0, box.x0), std::min(cover.x1, box.x1));
        }
    }
    std::sort(taken.begin(), taken.end());
    spans.clear();
    float x = box.x0;
    for (const auto& [from, to] : taken)
    {
        if (from > x)
        {
            spans.emplace_back(x, from);
        }
        x = std::max(x, to);
    }
    if (x < box.x1)
    {
        spans.emplace_back(x, box.x1);
    }
}

// Adds a part, joined to the part right above it when they are as wide.
void AddPart(const NEGfxBox& part, size_t bandStart, std::vector<NEGfxBox>& parts)
{
    for (size_t i = bandStart; i-- > 0;)
    {
        NEGfxBox& above = parts[i];
        if (above.y1 == part.y0 && above.x0 == part.x0 && above.x1 == part.x1)
        {
            above.y1 = part.y1;
            return;
        }
    }
    parts.push_back(part);
}
} // namespace

void NEGfxUncoveredParts(const NEGfxBox& box, const std::vector<NEGfxBox>& covers,
                         std::vector<NEGfxBox>& parts)
{
    parts.clear();
    const std::vector<float> edges = BandEdges(box, covers);
    std::vector<std::pair<float, float>> spans;
    for (size_t band = 0; band + 1 < edges.size(); ++band)
    {
        const size_t bandStart = parts.size();
        OpenSpans(box, covers, edges[band], edges[band + 1], spans);
        for (const auto& [from, to] : spans)
        {
            AddPart({from, edges[band], to, edges[band + 1]}, bandStart, parts);
        }
    }
}
