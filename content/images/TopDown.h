#pragma once

#include "content/images/Paint.h"

#include <vector>

// Pieces of the world seen from straight above, shared by the sea and island families:
// island land masses, tree crowns, rocks and the water of the sea tiles.

// An island of the given outline: a pale lagoon fringe, surf, beach and grass inland.
// beachWidth is how far the sand reaches inward from the outline, in pixels.
void PaintIslandLand(cairo_t* cr, Rng& rng, const std::vector<Point>& outline, double beachWidth,
                     bool lagoon);

// The outline scaled about the image centre so that it stays margin pixels inside the image
// (the lagoon and surf drawn around it then never reach the edge).
std::vector<Point> FitOutline(const std::vector<Point>& outline, double w, double h, double margin);

// A round tree crown from above, lit from the top left.
void PaintCanopy(cairo_t* cr, Rng& rng, double cx, double cy, double r, const Rgba& leaf);

// A palm crown from above: fronds radiating from the centre.
void PaintPalmCrown(cairo_t* cr, double cx, double cy, double r, double turn, const Rgba& leaf);

// A rock from above, lit from the top left.
void PaintRock(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry,
               const Rgba& stone);

// A seamless tile of open water: the base colour with soft swells and wave marks.
void PaintWaterTile(cairo_t* cr, Rng& rng, double w, double h, const Rgba& deep, const Rgba& light,
                    const Rgba& crest, int waves);
