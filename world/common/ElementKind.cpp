#include "world/common/ElementKind.h"

#include "core/DataError.h"
#include "entity/LevelSchema.h"

void UnknownKinds::Report(const LevelElement& element)
{
    skipped.push_back(element.Name());
    DataWarning(element.File(), element.Name(), "unknown element kind, skipped");
}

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
