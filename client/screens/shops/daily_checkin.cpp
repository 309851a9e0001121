#include "client/screens/shops/daily_checkin.h"

namespace vesk {

void 视图_每日签到::福利_签到_奖励列表(const EventData& push) {
    CheckinAmount = push.Read<uint8_t>(2);
    ViewModelList.Rebuild([&] {
        for (const ParameterTable& day : push.Rows(1))
            AddItem(day.Read<int16_t>(3), day.Read<int32_t>(4), day.Read<uint8_t>(1), day.Read<DailyCheckinStatus>(2));
    });
}

void 视图_每日签到::AddItem(int16_t item_id, int32_t amount, uint8_t day, DailyCheckinStatus status) {
    const auto meta = MetaTable<PropObject>::ById(item_id);
    if (!meta) return;
    const auto row = ViewModelList.Emplace(meta, amount);
    row->Day = day;
    row->Status = status;
    row->ClickCommand = [&row = *row] { OnClickItem(row); };
}

void 视图_每日签到::OnClickItem(const ItemViewModel& row) {
    LogDebug("你点击了第{0}天", row.Day);
    if (row.Status == DailyCheckinStatus::可补签) {
        NetworkFactory::SendOperationEvent(OperationEventCode::福利_签到_补签, row.Day);
    } else if (row.Status == DailyCheckinStatus::可签到) {
        NetworkFactory::SendOperationEvent(OperationEventCode::福利_签到_签到, row.Day);
    }
}

}  // namespace vesk
