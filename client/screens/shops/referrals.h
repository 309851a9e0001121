#pragma once

#include "client/net/game_manager.h"
#include "client/ui/screen.h"
#include "shared/meta/rows/generals.h"
#include "shared/protocol/messages/referrals.h"

namespace vesk {

/// The super recruit: the generals that it offers, with the player's stars on those the player owns.
class 视图_超级招募 final : public BaseViewModel<视图_超级招募> {
public:
    struct ItemViewModel : Bindable {
        Property<std::string> Name{this, "Name"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<bool> HasOne{this, "HasOne"};
        Property<uint8_t> Star{this, "Star"};
        Property<float> Bar{this, "Bar"};
    };

    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};

    /// The share of the bar that a star of an owned general fills; none beyond the last.
    static float BarOf(uint8_t star);

private:
    void OnShowStart() override {
        LogDebug("超级招募_请求数据");
        NetworkFactory::Send(request::超级招募_请求数据{});
    }
    void On超级招募_返回数据(const push::超级招募_返回数据& push);

    PushHandler list_{this, &视图_超级招募::On超级招募_返回数据};
};

/// The referral pack: the players whom this player brought in, page by page, with the adverts they watched, and the
/// crystals that those earn. A picture of the page can be shared.
class 视图_推广礼包 final : public BaseViewModel<视图_推广礼包> {
public:
    struct StudentItemViewModel : Bindable {
        Property<int32_t> UserId{this, "UserId"};
        Property<int32_t> AdAmount{this, "AdAmount"};
    };

    Property<std::string> UserId{this, "UserId"};
    ObservableList<StudentItemViewModel> ItemList{this, "ItemList"};
    Property<int32_t> CurrentPage{this, "CurrentPage"};
    Property<int32_t> TotalPage{this, "TotalPage"};
    Property<int32_t> PendCrystalAmount{this, "PendCrystalAmount"};
    Property<int32_t> TotalReceivedCrystal{this, "TotalReceivedCrystal"};
    Property<bool> IsCapturing{this, "IsCapturing"};
    /// "第 1/3 页".
    Property<std::string> PageText{this, "PageText"};

    Action 更新推广数据{this, "更新推广数据",
                        [] { NetworkFactory::Send(request::师徒系统_获取徒弟广告数据{.Page = 1}); }};
    Action 上一页{this, "上一页", &视图_推广礼包::PreviousPage};
    Action 下一页{this, "下一页", &视图_推广礼包::NextPage};
    Action 领取元宝{this, "领取元宝", [] { NetworkFactory::Send(request::师徒系统_领取元宝{}); }};
    Action 分享{this, "分享", &视图_推广礼包::Share};

    /// The picture that a share writes.
    static constexpr const char* kPicture = "share.jpg";

private:
    void OnShowStart() override { UserId = std::to_string(GameManager::UserId()); }
    void On师徒系统_获取徒弟广告数据(const push::师徒系统_获取徒弟广告数据& push);
    void PreviousPage();
    void NextPage();
    void Share();

    PushHandler page_{this, &视图_推广礼包::On师徒系统_获取徒弟广告数据};
};

}  // namespace vesk
