#pragma once

#include <cairo.h>

// The game's icon, a white sail with a red pennant on a teal badge, drawn to fill a w x h
// area from its top-left corner. The window icon and the desktop's icons are this picture.
void DrawGameIcon(cairo_t* cr, double w, double h);
