/*
 * Subtracts the view's centre, shifts x by the lead, then floors.
 */
#include "world/common/PlayCamera.h"

#include "core/GameConstants.h"

#include <cmath>

NEVec2 PlayCameraOn(const NEVec2& point)
{
    return {std::floor(point.x - kViewCentreX + kPlayCameraLeadX),
            std::floor(point.y - kViewCentreY)};
}
