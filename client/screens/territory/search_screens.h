#pragma once

#include "client/screens/territory/popup_base.h"
#include "shared/protocol/messages/land_actions.h"

namespace vesk {

/// Moves the map to a cell given by its coordinates. The server checks them against the map.
class 视图_SLG_搜索坐标 final : public BaseViewModel<视图_SLG_搜索坐标, RegionClosedPopup> {
public:
    Property<int32_t> TargetX{this, "TargetX"};
    Property<int32_t> TargetY{this, "TargetY"};
    Action 搜索坐标{this, "搜索坐标", [this] { Search(); }};

private:
    void OnStart() override {
        TargetX = 100;
        TargetY = 50;
    }
    void Search() {
        // A cell travels as two 16-bit numbers: larger ones keep their low bits.
        NetworkFactory::Send(request::SLG_地块_按坐标查找{
            .Lv = LandVector(static_cast<int16_t>(*TargetX), static_cast<int16_t>(*TargetY))});
    }
};

/// Asks the server for land of one resource kind.
class 视图_SLG_搜索资源 final : public BaseViewModel<视图_SLG_搜索资源, RegionClosedPopup> {
public:
    Property<SLGResourceType> ResourceType{this, "ResourceType"};
    /// The tab shown, in the order of the kinds.
    Property<int32_t> PageIndex{this, "PageIndex", static_cast<int32_t>(SLGResourceType::粮食)};
    Action ClickPageTab{this, "ClickPageTab", [this](const std::string& tab) {
                            ResourceType = ParseEnum<SLGResourceType>(tab).value_or(SLGResourceType::粮食);
                            PageIndex = static_cast<int32_t>(*ResourceType);
                        }};
    Action 搜索资源{this, "搜索资源",
                    [this] { NetworkFactory::Send(request::SLG_搜索资源{.ResourceType = ResourceType}); }};

private:
    void OnStart() override {
        ResourceType = SLGResourceType::粮食;
        PageIndex = static_cast<int32_t>(SLGResourceType::粮食);
    }
};

}  // namespace vesk
