/*
 * Fills the amount dialog from a server push and sends the chosen count back. The plus and minus
 * commands parse the text field, step it by one and write it back through SetTotalAmount, while
 * Use sends what the field holds.
 */
#include "client/ui/dialogs/amount.h"

#include "shared/meta/tables.h"

namespace vesk {

Routine 视图_道具数量输入框::ShowAsync(ParameterTable parameters) {
    // Read before the dialog loads, so that the callback owns its message.
    const auto message = MessageContract::Read<push::道具_输入使用数量>(parameters);
    return WhenLoaded([message](视图_道具数量输入框& dialog) { dialog.On道具_输入使用数量(message); });
}

void 视图_道具数量输入框::On道具_输入使用数量(const push::道具_输入使用数量& push) {
    prop_id_ = push.PropId;
    // Empty stands for a push that names no animal, and Use then leaves the field out.
    animal_id_ = push.AnimalId.value_or(ObjectId::Empty);
    const auto prop = MetaTable<PropObject>::ById(push.PropTypeId);
    PropName = prop ? prop->Name : "-";
    PropIcon = prop ? prop->Icon : "";
    Amount = PropAmount = push.Amount;
    TotalAmount = ToText(Amount);
    View->Show(/*instant=*/true);
}

void 视图_道具数量输入框::SetTotalAmount(int64_t count) {
    // With 5 owned, 6 becomes 5 and 0 becomes 1. The upper limit is applied last, so with 0 owned
    // the count is 0.
    count = std::min<int64_t>(std::max<int64_t>(count, 1), Amount);
    TotalAmount = ToText(count);
    LogDebug("this.TotalAmount is {0},{1},{2}", count, Amount, TotalAmount);
}

void 视图_道具数量输入框::Use() {
    request::道具_菜单调用 choice{.PropId = prop_id_, .Entry = EnumName(PropMenuCode::使用多个)};
    if (animal_id_ != ObjectId::Empty) {
        LogDebug("_animalId is {0}", animal_id_);
        choice.AnimalId = animal_id_;
    }
    LogDebug("最终使用数量是 is {0}", Count());
    choice.Amount = Count();
    NetworkFactory::Send(choice);
    View->Hide(/*instant=*/true);
}

}  // namespace vesk
