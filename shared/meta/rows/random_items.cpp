/*
 * Draws reward amounts from each row's own bounds, passed on unchecked, so a reversed pair fails
 * in the draw.
 */
#include "shared/meta/rows/random_items.h"

#include "shared/meta/random_draw.h"

namespace vesk {

int32_t WeightPropItem::GetRandomAmount() const {
    return DrawBetween(Min, Max);
}

int32_t RandomPropItem::GetRandomAmount() const {
    return DrawBelow(Min, Max);
}

int32_t RandomCurrencyItem::GetRandomAmount() const {
    return DrawBelow(Min, Max);
}

}  // namespace vesk
