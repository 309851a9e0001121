#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/binding/property.h"

// The numbers that every market screen edits alike: the amount to buy, list or relist, a trade price within the
// server's range, a bazaar price in whole cents, and the time on a row. The goods lists and the offer editors of both
// markets use these, so that a field and its plus and minus buttons behave the same everywhere.

namespace vesk::market {

/// The time of a row's state: "45分钟" up to an hour, above it the hours rounded up, "2小时".
std::string MinutesText(int32_t minutes);

/// The whole number in an amount field or a trade price field. Empty text reads as `empty`; text that is no whole
/// number reads as nothing, and the operation that read it ends there.
std::optional<int64_t> WholeNumber(std::string_view text, int64_t empty = 1);

/// What a plus (`delta` 1) or minus (-1) button asks of a whole-number field: an empty field is first set to "1".
std::optional<int64_t> Stepped(Property<std::string>& field, int delta);

/// What a market order, listing or relisting is refused with when its amount, unit price or total is no real one.
inline constexpr const char* kNoSuchOrder = "数量或价格不对，不能下单";

/// The total of `amount` at `unit`, if an order may go out with them: both positive, the amount within the 32 bits of
/// the wire, and the total within `most`. Both markets send nothing else, whatever a server or a field says.
std::optional<int64_t> OrderTotal(int64_t amount, int64_t unit, int64_t most);

/// What so many cost at a unit price; nothing for a product beyond 64 bits, which no screen shows as a figure.
std::optional<int64_t> TotalOf(int64_t unit, int64_t amount);

/// The most that a bazaar total may be, in fen; far above any real order, and exact in the texts.
inline constexpr int64_t kBazaarMostTotalCents = 1'000'000'000'000;

/// No cap but what is on offer.
inline constexpr int32_t kNoCap = std::numeric_limits<int32_t>::max();
/// The most that one trade listing or relisting puts on sale.
inline constexpr int32_t kTradeMostPerListing = 999;

/// The amount to buy or put on sale: at least 1, then at most what is on offer (so 0 when nothing is, or less), then at
/// most `most`.
int32_t ClampAmount(int64_t wanted, int32_t available, int32_t most = kNoCap);

/// A trade unit price: at least `lowest`, then at most `highest`, so that a range upside down gives its top.
int32_t ClampPrice(int64_t wanted, int32_t lowest, int32_t highest);

/// The highest unit price or total that a trade listing takes.
inline constexpr int64_t kTradeHighestTotal = 1'999'999'999;

/// The filter of the goods lists' amount fields: refuses "$" (by giving 0) and takes every other character.
char32_t ValidateName(std::string_view text, int32_t position, char32_t added);

/// A bazaar price in yuan as whole cents, read from decimal text without passing through a float: what lies below a
/// cent is cut off. Nothing for text that is no number, or a price beyond any real one.
std::optional<int64_t> CentsOfText(std::string_view text);
/// A bazaar price as the wire carries it, rounded to the nearest cent. Nothing for NaN or infinity.
std::optional<int64_t> CentsOf(float yuan);
/// The invariant text of a price in cents, whatever the device's format: "12.34", "0.5", "1".
std::string YuanText(int64_t cents);
/// A price or total as the bazaar shows it, "¥12.34"; one that is not positive is no price and shows "—".
std::string PriceText(int64_t cents);
/// The single-precision yuan of the wire, converted once from the cents.
float YuanOf(int64_t cents);

}  // namespace vesk::market
