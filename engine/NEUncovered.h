#pragma once

#include <vector>

// The parts of a box that other boxes leave uncovered, for drawing only what will stay in sight.

// A box with its sides along the axes, x0 <= x1 and y0 <= y1.
struct NEGfxBox
{
    float x0;
    float y0;
    float x1;
    float y1;
};

// Replaces parts with boxes that together make the part of box outside every cover: none
// when the covers hide it all. They share their sides with the box and the covers exactly.
void NEGfxUncoveredParts(const NEGfxBox& box, const std::vector<NEGfxBox>& covers,
                         std::vector<NEGfxBox>& parts);
