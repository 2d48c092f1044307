#pragma once

#include "engine/NEVec2.h"

// Small numeric helpers shared by the game's motion, particles and collisions.

// Radians to the degrees particle emitters take, which turn counter-clockwise on screen
// (y grows downwards): the negated single-precision radian.
constexpr double kScreenDegreesPerRadian = -57.29578;

// State of RandomUnit, seeded from the clock at start-up.
extern int randomSeed;
// The game's time-seeded pseudo-random number, in [0, 1]; advances randomSeed.
double RandomUnit();
// current moved toward target by step, landing on target when within step of it.
double Approach(double current, double target, double step);
// (x, y) scaled to unit length; (0, 0) stays (0, 0).
NEVec2 NormalizeOrZero(float x, float y);
