#pragma once

#include "client/items/rows/skin_row.h"
#include "client/ui/screen.h"
#include "shared/protocol/messages/character.h"
#include "shared/protocol/messages/generals.h"

namespace vesk {

/// The page of skins that a general's or the character's screen holds: those on offer, one of them described with
/// what it gives, and the ways to buy or wear it. The server owns them all; a tap only asks. `Kind` says whose skins
/// they are (below).
template <class Kind>
class SkinsTab final : public ScreenPart {
public:
    /// `placeholder_model` is the figure that the detail shows until the server describes a skin.
    SkinsTab(ScreenBase& screen, std::function<std::string()> placeholder_model)
        : ScreenPart(screen), placeholder_model_(std::move(placeholder_model)) {}

    ObservableList<SkinItem> SkinItemList{this, "SkinItemList"};
    /// The skin of the detail panel, refilled and never replaced.
    Property<std::shared_ptr<SkinItem>> CurrentSkin{this, "CurrentSkin", std::make_shared<SkinItem>()};
    Command BuySkinCommand{this, "BuySkinCommand", [this] { Send<typename Kind::BuyRequest>(); }};
    Command ActiveSkinCommand{this, "ActiveSkinCommand", [this] { Send<typename Kind::ActivateRequest>(); }};
    /// Asks for the skins on offer.
    Action LoadSkinList{this, Kind::kLoadAction, &SkinsTab::OnLoadSkinList};

    void OnClickSkinItem(SkinItem& item);

private:
    template <class Request>
    void Send() {
        NetworkFactory::Send(Request{.SkinId = (*CurrentSkin)->SkinId});
        LogDebug("OperationEventCode.{0}={1}", Request::kCode, *(*CurrentSkin)->SkinId);
    }
    void OnLoadSkinList();
    void OnList(const typename Kind::ListPush& push);
    void OnDetail(const typename Kind::DetailPush& push);

    std::function<std::string()> placeholder_model_;

    PushHandler list_{Screen(), [this](const typename Kind::ListPush& push) { OnList(push); }};
    PushHandler detail_{Screen(), [this](const typename Kind::DetailPush& push) { OnDetail(push); }};
};

/// A general's skins.
struct GeneralSkins {
    static constexpr const char* kLoadAction = "LoadAnimalSkinList";
    using ListRequest = request::武将_皮肤列表;
    using ListPush = push::武将_皮肤列表;
    using DetailRequest = request::武将_皮肤详情;
    using DetailPush = push::武将_皮肤详情;
    using BuyRequest = request::武将_皮肤购买;
    using ActivateRequest = request::武将_皮肤激活;
    /// Whether the row in the list takes the detail's list price too, or only the detail panel.
    static constexpr bool kRowListPrice = false;
    /// What the detail shows before the server describes a skin.
    static constexpr std::string_view kPlaceholderName = "-", kPlaceholderDesc = "-";
    static constexpr int32_t kPlaceholderPrice = 0;
};

/// The character's skins.
struct CharacterSkins {
    static constexpr const char* kLoadAction = "LoadPlayerSkinList";
    using ListRequest = request::角色_皮肤列表;
    using ListPush = push::角色_皮肤列表;
    using DetailRequest = request::角色_皮肤详情;
    using DetailPush = push::角色_皮肤详情;
    using BuyRequest = request::角色_皮肤购买;
    using ActivateRequest = request::角色_皮肤激活;
    static constexpr bool kRowListPrice = true;
    static constexpr std::string_view kPlaceholderName = "新皮肤1", kPlaceholderDesc = "这里是这个皮肤的介绍和来源说明";
    static constexpr int32_t kPlaceholderPrice = 888;
};

extern template class SkinsTab<GeneralSkins>;
extern template class SkinsTab<CharacterSkins>;

}  // namespace vesk
