#include "client/ui/dialogs/amount.h"

#include "shared/meta/tables.h"

namespace vesk {

Routine 视图_道具数量输入框::ShowAsync(ParameterTable parameters) {
    return WhenLoaded([parameters](视图_道具数量输入框& dialog) { dialog.On道具_输入使用数量(parameters); });
}

void 视图_道具数量输入框::On道具_输入使用数量(const ParameterTable& parameters) {
    prop_id_ = parameters.Read<ObjectId>(1);
    animal_id_ = parameters.Read<ObjectId>(2);
    const auto prop = MetaTable<PropObject>::ById(parameters.Read<int16_t>(3));
    PropName = prop ? prop->Name : "-";
    PropIcon = prop ? prop->Icon : "";
    Amount = PropAmount = parameters.Read<int32_t>(4);
    TotalAmount = ToText(Amount);
    View->Show(/*instant=*/true);
}

void 视图_道具数量输入框::SetTotalAmount(int64_t count) {
    count = std::min<int64_t>(std::max<int64_t>(count, 1), Amount);
    TotalAmount = ToText(count);
    LogDebug("this.TotalAmount is {0},{1},{2}", count, Amount, TotalAmount);
}

void 视图_道具数量输入框::Use() {
    ParameterTable request{{1, prop_id_}, {2, EnumName(PropMenuCode::使用多个)}};
    if (animal_id_ != ObjectId::Empty) {
        LogDebug("_animalId is {0}", animal_id_);
        request.Set(3, animal_id_);
    }
    LogDebug("最终使用数量是 is {0}", Count());
    request.Set(4, Count());
    NetworkFactory::SendOperationEventByDic(OperationEventCode::道具_菜单调用, request);
    View->Hide(/*instant=*/true);
}

}  // namespace vesk
