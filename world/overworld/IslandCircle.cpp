/*
 * Gives every landing circle its tag as soon as it is constructed.
 */
#include "world/overworld/IslandCircle.h"

IslandCircle::IslandCircle()
{
    AddTag(kTag);
}
