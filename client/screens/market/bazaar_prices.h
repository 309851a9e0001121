#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Bazaar prices are real money. They are counted in whole fen (hundredths of a yuan) in 64 bits, and become the
// wire's single-precision yuan only where they are sent; a price below one fen is no price, and counts as one yuan.

namespace vesk {

/// Ten million yuan: more than anyone asks for an item, and small enough that a unit price times any 32-bit amount
/// stays within 64 bits. A text beyond it is no price.
inline constexpr int64_t kMostBazaarCents = int64_t{1'000'000'000};

/// The fen of a decimal text in yuan, such as "12.", "0.5" or "9.99", whatever the locale. What lies below a fen is cut
/// off ("12.345" is 1234), so a price never goes up. A sign and surrounding white space are allowed; anything else, and
/// a text beyond `kMostBazaarCents`, gives nothing.
std::optional<int64_t> CentsOfText(std::string_view text);

/// The fen nearest to a single-precision price from the server (9.9 is 990, not 989); none if it isn't finite or lies
/// beyond `kMostBazaarCents`.
std::optional<int64_t> CentsOfYuan(float yuan);

/// A unit price to hold: one below a fen is one yuan.
int64_t AtLeastOneFen(int64_t cents);

/// Yuan as the price fields write them, whatever the locale: "12.34", "1", "0.5".
std::string YuanText(int64_t cents);

/// As the wire carries it: converted once, from the exact number of fen.
float WireYuan(int64_t cents);

}  // namespace vesk
