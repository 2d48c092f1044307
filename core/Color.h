#pragma once

// A colour as four floats in [0, 1]: red, green, blue and opacity.
struct Color
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
};
