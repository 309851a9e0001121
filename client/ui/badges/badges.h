#pragma once

#include "client/net/handlers.h"
#include "engine/views/widgets.h"
#include "shared/codes/codes.h"
#include "shared/protocol/messages/badges.h"

namespace vesk {

/// Gives a button the red dot that the server raises and clears: `RedItem dot_{邮件, RedTypeCode::邮件};`
/// A click hides this one dot until the server raises the flag again.
class RedItem final : public Owner {
public:
    RedItem(Button& button, RedTypeCode flag);

    const RedTypeCode FlagId;

    void EnableRed();
    void DisableRed();

private:
    Button& button_;
};

/// Keeps the flags that the server has raised.
class RedManager final : public Singleton<RedManager> {
public:
    static void Regist(RedItem& item);
    void UpdateRedItem(RedItem& item) const;

private:
    void On红点_启用(const push::红点_启用& push);
    void On红点_隐藏(const push::红点_隐藏& push);
    void UpdateAll(RedTypeCode flag);

    std::set<RedTypeCode> red_flags_;
    std::map<RedTypeCode, std::vector<Handle<RedItem>>> red_items_;

    PushHandler raise_{this, &RedManager::On红点_启用};
    PushHandler clear_{this, &RedManager::On红点_隐藏};
};

/// Gives a screen's promotion button a red dot that stays until the button has been clicked today.
class 红点控制器 final : Owner {
public:
    /// The dot goes when all of `alert_type_list` have been clicked; a click reports `alert_type`.
    红点控制器(Component* screen, Button& button, RedAlertType alert_type, std::vector<RedAlertType> alert_type_list);

private:
    void OnClick();
    void On红点_今日已点击列表(const push::红点_今日已点击列表& push);
    void UpdateStatus();

    Button& button_;
    const RedAlertType AlertType;
    const std::vector<RedAlertType> AlertTypeList;
    std::set<RedAlertType> clicked_today_;
    PushHandler clicked_list_;
};

}  // namespace vesk
