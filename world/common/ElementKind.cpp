/*
 * Works out which number parameters a level element must carry, and gathers unknown elements so
 * that a fatal error can name them. Current::KindFromText decides the conditional numbers, which
 * ties the result to how currents read their type.
 */
#include "world/common/ElementKind.h"

#include "core/ArcNode.h"
#include "core/DataError.h"
#include "entity/LevelSchema.h"
#include "world/common/Current.h"

namespace
{
// The numbers every builder reads: the place and the draw layer.
constexpr const char* kEveryElementNumbers[] = {"x", "y", "layer"};

// True when a builder reads the number for a current of the given kind.
bool NeededFor(Needed when, int currentKind)
{
    switch (when)
    {
    case Needed::kWhenStraight:
        return currentKind == Current::kStraight;
    case Needed::kWhenSwirling:
        return currentKind == Current::kClockwise || currentKind == Current::kAnticlockwise;
    case Needed::kAlways:
        break;
    }
    return true;
}
} // namespace

std::vector<std::string> NeededNumbers(std::span<const RequiredNumber> required,
                                       const ArcNode& element)
{
    std::vector<std::string> needed(std::begin(kEveryElementNumbers),
                                    std::end(kEveryElementNumbers));
    // A missing type reads as empty text, which counts as straight, so the kWhenStraight numbers
    // are then required. An "inward" or "outward" element needs only the kAlways ones besides the
    // common three.
    const int currentKind = Current::KindFromText(element.GetParameter("type", ""));
    for (const RequiredNumber& number : required)
    {
        if (NeededFor(number.when, currentKind))
        {
            needed.emplace_back(number.parameter);
        }
    }
    return needed;
}

void UnknownKinds::Report(const LevelElement& element)
{
    skipped.push_back(element.Name());
    DataWarning(element.File(), element.Name(), "unknown element kind, skipped");
}

// With "A" and "B" skipped, the reason "no ship" becomes "no ship (unknown elements skipped: A
// B)". A name reported twice is listed twice.
std::string UnknownKinds::Explain(const std::string& reason) const
{
    if (skipped.empty())
    {
        return reason;
    }
    std::string explained = reason + " (unknown elements skipped:";
    for (const std::string& name : skipped)
    {
        explained += " " + name;
    }
    return explained + ")";
}

void UnknownKinds::StopWithout(const std::string& file, const RequiredElement& required) const
{
    FatalDataError(file, required.name, "", Explain(required.missingReason));
}
