#include "client/items/tabs/skins.h"

namespace vesk {

template <class Kind>
void SkinsTab<Kind>::OnLoadSkinList() {
    SkinItem& current = **CurrentSkin;
    current.ModelName = placeholder_model_();
    current.SkinName = std::string(Kind::kPlaceholderName);
    current.Price = Kind::kPlaceholderPrice;
    current.Desc = std::string(Kind::kPlaceholderDesc);
    NetworkFactory::Send(typename Kind::ListRequest{});
}

template <class Kind>
void SkinsTab<Kind>::OnList(const typename Kind::ListPush& push) {
    LogDebug("On{0} 收到了{1}个皮肤", Kind::ListPush::kCode, push.Skins.size());
    // With no skin in use, the detail of skin 0 is asked for and no row is chosen.
    auto chosen = std::make_shared<SkinItem>();
    SkinItemList.Rebuild([&] {
        for (const auto& skin : push.Skins) {
            const auto item = SkinItemList.Emplace();
            item->SkinId = skin.SkinId;
            item->Price = skin.Price;
            item->Sprite = skin.Sprite;
            item->SkinName = skin.SkinName;
            item->Received = skin.Received;
            item->Active = skin.Active;
            item->ClickCommand = [this, &item = *item] { OnClickSkinItem(item); };
            item->UpdateStatus();
            if (skin.Active) chosen = item;
        }
    });
    OnClickSkinItem(*chosen);
}

template <class Kind>
void SkinsTab<Kind>::OnClickSkinItem(SkinItem& item) {
    LogDebug("OnClickSkimItem:{0}", *item.SkinId);
    NetworkFactory::Send(typename Kind::DetailRequest{.SkinId = item.SkinId});
    for (const auto& row : SkinItemList) row->Selected = false;
    item.Selected = true;
}

template <class Kind>
void SkinsTab<Kind>::OnDetail(const typename Kind::DetailPush& push) {
    LogDebug("On{0}:{1},{2},{3},{4},{5},{6}", Kind::DetailPush::kCode, push.SkinId, push.PvpGains.size(),
             push.PveGains.size(), push.ModelName, push.Received, push.Active);
    ShowSkinDetail(push, **CurrentSkin, SkinItemList, Kind::kRowListPrice);
}

template class SkinsTab<GeneralSkins>;
template class SkinsTab<CharacterSkins>;

}  // namespace vesk
