#pragma once

#include "engine/NEShaderProgram.h"

// The quad batch's shader programs: every one places pre-transformed corners; they differ in
// what they do to the texture's colour.

// The batch programs, cheapest first: the texture as it is, tinted by the vertex colour, or
// mixed toward a blend colour and then tinted.
enum NEGfxBatchProgram
{
    kNEBatchPlain,
    kNEBatchTinted,
    kNEBatchMixed,
    kNEBatchProgramCount,
};

// Builds the kNEBatchProgramCount batch programs into programs, in the order above, each
// sampling texture unit 0.
void NEGfxBuildBatchPrograms(NEGfxProgram* programs);
