/*
 * Drives the red dots on buttons in two separate ways. `RedManager` keeps the flags raised by the
 * server and applies every change to the `RedItem`s registered under that flag. 红点控制器 works alone:
 * it starts with the dot on and clears it on a click, or once the server's list covers its types.
 */
#include "client/ui/badges/badges.h"

#include "client/net/network_factory.h"

namespace vesk {

RedItem::RedItem(Button& button, RedTypeCode flag) : FlagId(flag), button_(button) {
    button.Clicked.Listen(this, &RedItem::DisableRed);
    RedManager::Regist(*this);
}

void RedItem::EnableRed() {
    LogDebug("reditem {0} 启用", FlagId);
    button_.Badge = true;
}

void RedItem::DisableRed() {
    LogDebug("reditem {0} 禁用", FlagId);
    button_.Badge = false;
}

void RedManager::Regist(RedItem& item) {
    if (!Instance) return LogError("RedManager Instance is null {0}", item.FlagId);
    auto& items = Instance->red_items_[item.FlagId];
    // Drops handles whose items are gone, so the list doesn't grow each time a screen is made
    // again.
    std::erase(items, nullptr);
    items.push_back(item);
    // Catches up with a flag that was raised before this item existed.
    Instance->UpdateRedItem(item);
    LogDebug("reditem {0} 注册成功", item.FlagId);
}

void RedManager::UpdateRedItem(RedItem& item) const {
    red_flags_.contains(item.FlagId) ? item.EnableRed() : item.DisableRed();
}

void RedManager::On红点_启用(const push::红点_启用& push) {
    const RedTypeCode flag = push.Badge;
    LogDebug("启用红点:{0}", flag);
    red_flags_.insert(flag);
    UpdateAll(flag);
}

void RedManager::On红点_隐藏(const push::红点_隐藏& push) {
    const RedTypeCode flag = push.Badge;
    red_flags_.erase(flag);
    UpdateAll(flag);
}

void RedManager::UpdateAll(RedTypeCode flag) {
    // Walks a copy, so a registration during the updates can't invalidate the loop.
    for (RedItem* item : std::vector(red_items_[flag])) {
        if (item) UpdateRedItem(*item);
    }
}

红点控制器::红点控制器(Component* screen, Button& button, RedAlertType alert_type,
                       std::vector<RedAlertType> alert_type_list)
    : button_(button),
      AlertType(alert_type),
      AlertTypeList(std::move(alert_type_list)),
      clicked_list_(screen, [this](const push::红点_今日已点击列表& push) { On红点_今日已点击列表(push); }) {
    button.Clicked.Listen(static_cast<Owner*>(this), [this] { OnClick(); });
    button.Badge = true;
    LogDebug("红点控制器 enable");
    UpdateStatus();
}

void 红点控制器::OnClick() {
    button_.Badge = false;
    // `clicked_today_` is filled only from the server's list, not here, so the click is reported
    // again until that list includes the type.
    if (!clicked_today_.contains(AlertType)) NetworkFactory::Send(request::红点_点击红点{.Promotion = AlertType});
}

void 红点控制器::On红点_今日已点击列表(const push::红点_今日已点击列表& push) {
    for (const RedAlertType type : push.Clicked) clicked_today_.insert(type);
    UpdateStatus();
}

void 红点控制器::UpdateStatus() {
    // With an empty `AlertTypeList` this holds at once, and the constructor's own call clears the
    // dot.
    if (std::ranges::all_of(AlertTypeList, [this](RedAlertType type) { return clicked_today_.contains(type); }))
        button_.Badge = false;
}

}  // namespace vesk
