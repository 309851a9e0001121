/*
 * Writes the small values as text for people to read; nothing here parses it back.
 */
#include "shared/model/value_types.h"

#include "foundation/text/format.h"

namespace vesk {

std::string IntItem::ToString() const {
    return Format("{0}: {1}", Id, V);
}

std::string ByteItem::ToString() const {
    return Format("{0}: {1}", Id, V);
}

std::string IntIntItem::ToString() const {
    return Format("{0}: {1}", Id, V);
}

std::string PropRequirementItem::ToString() const {
    // Owned comes before needed: 3 of 10 pieces of item 12 give `12: 3/10`.
    return Format("{0}: {1}/{2}", PropTypeId, RealAmount, RequirementAmount);
}

std::string CreatureAttribute::ToString() const {
    return DescribeFields(*this);
}

}  // namespace vesk
