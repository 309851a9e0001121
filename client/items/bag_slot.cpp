/*
 * Turns an item from a push into what a slot shows, and computes the slot's share of the bag's
 * hash. SetModel fills a slot from a PropHeader and its table row, Reset empties it again, and
 * GetHash reads only the id and the amount.
 */
#include "client/items/bag_slot.h"

#include "shared/meta/rows/treasures.h"

namespace vesk {
namespace {

/// The server computes the same, so every step is fixed.
int32_t TextHash(std::string_view text) {
    std::array<uint32_t, 2> sums{5381, 5381};
    // The UTF-16 units go to the two sums in turn, in unsigned arithmetic that wraps on overflow.
    // For "A" the first sum becomes 177573 ^ 65 = 177636 and the second stays 5381.
    for (size_t index = 0; const char16_t unit : ToUtf16(text)) {
        uint32_t& sum = sums[index++ % 2];
        sum = (sum * 33) ^ unit;
    }
    return static_cast<int32_t>(sums[0] + sums[1] * 1566083941u);
}

template <class Table>
std::string TierOf(int16_t prop_type) {
    const auto row = MetaTable<Table>::ById(prop_type);
    return row ? row->DisplayName() : "";
}

}  // namespace

// The fallback means that the result is not null, which SetModel relies on when it reads fields
// through it unchecked. The placeholder is built once and shared.
MetaRow<PropObject> PropHeader::Meta() const {
    static const auto placeholder = std::make_shared<const PropObject>(
        PropObject{.Id = 32767,
                   .Name = "神秘物品",
                   .Icon = "小荷包",
                   .Desc = "由于您的客户端版本较低，无法显示该道具的详细信息。建议尽快更新客户端。"});
    const auto row = MetaTable<PropObject>::ById(PropTypeId);
    return row ? row : placeholder;
}

void SlotViewModel::SetModel(const PropHeader& item) {
    Id = item.Id;
    PropTypeId = item.PropTypeId;
    Meta = item.Meta();
    Amount = item.Amount;
    Bind = item.Bind;
    Locked = false;
    Name = Meta->DisplayName();
    Sprite = Meta->Icon;
    Quality = Meta->Quality;
    ShowAmount = Meta->Stack > 1;
    ShowSBLabel = Meta->Kind() == PropKind::神兵;
    ShowXQLabel = Meta->Kind() == PropKind::仙器;
    // Reads the two flags set just above, so it has to follow them. Other kinds get an empty
    // label.
    Label = ShowSBLabel ? TierOf<SBObject>(Meta->Id) : ShowXQLabel ? TierOf<XQObject>(Meta->Id) : "";
    IsUiReady = true;
}

void SlotViewModel::Reset(int32_t usable_slots) {
    Id = ObjectId::Empty;
    Meta = nullptr;
    Name = Sprite = Label = "";
    Amount = 0;
    Quality = QualityTypeCode{};
    IsUiReady = Bind = ShowAmount = ShowSBLabel = ShowXQLabel = false;
    Locked = Index > usable_slots;
}

int32_t SlotViewModel::GetHash() const {
    return TextHash(Id.ToString()) ^ Amount ^ kBagHashSalt;
}

}  // namespace vesk
