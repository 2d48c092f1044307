#pragma once

#include "content/images/Paint.h"

// Side-view scenery shared by the backgrounds and the information pages: skies, the sun,
// clouds, a sea to the horizon, distant islands, palms and a sailing ship.

// Fills the rectangle with a vertical sky gradient from top to bottom colour.
void PaintSky(cairo_t* cr, double w, double horizon, const Rgba& top, const Rgba& bottom);

// A sun disc with a wide halo.
void PaintSun(cairo_t* cr, double cx, double cy, double r, const Rgba& color);

// A soft cumulus cloud centred on (cx, cy).
void PaintCloud(cairo_t* cr, Rng& rng, double cx, double cy, double size, const Rgba& light,
                const Rgba& shadow);

// The sea from the horizon down to the bottom of the image, with wave strokes and glints.
void PaintSea(cairo_t* cr, Rng& rng, double w, double h, double horizon, const Rgba& far,
              const Rgba& near, const Rgba& glint);

// A low island on the horizon with a few palms; size is its half width.
void PaintDistantIsland(cairo_t* cr, Rng& rng, double cx, double horizon, double size,
                        const Rgba& land, const Rgba& palms);

// A near palm with an inked, ringed trunk, shaded fronds and coconuts.
void PaintForegroundPalm(cairo_t* cr, double x, double y, double height, double lean);

// A leafy bush seen from the side, its base at (cx, baseY), inked like the trees.
void PaintBush(cairo_t* cr, Rng& rng, double cx, double baseY, double width, const Rgba& leaf);

// A starfish lying on the sand.
void PaintStarfish(cairo_t* cr, double cx, double cy, double r, double turn);

// Darkens the corners of a full-window picture to hold the eye in the middle.
void PaintVignette(cairo_t* cr, double w, double h, double strength);

// A faint scatter of light and dark flecks over the whole picture, like paint on canvas.
void PaintGrain(cairo_t* cr, Rng& rng, double w, double h);

// A three-masted ship seen from the side, sailing right, with its keel line at (cx, waterY).
// scale 1 is about 300 pixels long.
void PaintSideShip(cairo_t* cr, double cx, double waterY, double scale, const Rgba& hull,
                   const Rgba& sails, const Rgba& flag);
