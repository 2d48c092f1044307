#pragma once

// Marks a function, global or type as part of the engine's exported interface.
#define NE_API __attribute__((visibility("default")))
