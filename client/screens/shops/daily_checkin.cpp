/*
 * Turns the server's list of days into sign-in cells, and a tap on a cell into a request. Each
 * push rebuilds the whole list; a cell keeps its day and status, and both its texts and the
 * request of a later tap follow from them.
 */
#include "client/screens/shops/daily_checkin.h"

namespace vesk {

void 视图_每日签到::福利_签到_奖励列表(const push::福利_签到_奖励列表& push) {
    CheckinAmount = push.CheckinAmount;
    ViewModelList.Rebuild([&] {
        for (const CheckinDayRow& day : push.Days) AddItem(day);
    });
}

void 视图_每日签到::AddItem(const CheckinDayRow& day) {
    const auto meta = MetaTable<PropObject>::ById(day.PropId);
    // An item unknown to the table leaves no cell, so a row's place in the list need not match its
    // Day.
    if (!meta) return;
    const auto row = ViewModelList.Emplace(meta, day.Amount);
    row->Show(day.Day, day.Status);
    row->ClickCommand = [&row = *row] { OnClickItem(row); };
}

void 视图_每日签到::ItemViewModel::Show(uint8_t day, DailyCheckinStatus status) {
    Day = day;
    Status = status;
    Heading = Format("第{0}天", day);
    Highlighted = status == DailyCheckinStatus::可签到;
    Tag = status == DailyCheckinStatus::可签到 ? "签到" : status == DailyCheckinStatus::可补签 ? "补签" : "";
    Stamp = status == DailyCheckinStatus::已签到 ? "已签" : "";
}

void 视图_每日签到::OnClickItem(const ItemViewModel& row) {
    LogDebug("你点击了第{0}天", row.Day);
    if (row.Status == DailyCheckinStatus::可补签) {
        NetworkFactory::Send(request::福利_签到_补签{.Day = row.Day});
    } else if (row.Status == DailyCheckinStatus::可签到) {
        NetworkFactory::Send(request::福利_签到_签到{.Day = row.Day});
    }
}

}  // namespace vesk
