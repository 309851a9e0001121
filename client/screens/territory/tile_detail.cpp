/*
 * Fills a tile's window from the server's detail push, then runs the gathering figures forward
 * locally until the next one. Each push that carries a tile rebuilds the action buttons, resets
 * the counters and shows the window; the routine then moves small steps from the remaining amount
 * to the collected one. A change to the shown tile or a click on an action only sends a request.
 */
#include "client/screens/territory/tile_detail.h"

#include "client/net/game_utils.h"

namespace vesk {

void 视图_SLG_地块详情::OnSLG_地块详情(const push::SLG_地块详情& push) {
    if (!push.Land) return;
    MenuList.Rebuild([&] {
        for (const SLGMenuType type : push.Menu) {
            const auto row = MenuList.Emplace();
            row->MenuType = type;
            row->Name = EnumName(type);
            // Types up to 3 have a sprite of their own name; from 4 on, the button shows its name
            // on a shared background.
            if (static_cast<uint8_t>(type) > 3) {
                row->ShowName = true;
                row->Sprite = "圆形深色背景";
            } else {
                row->ShowName = false;
                row->Sprite = EnumName(type);
            }
            LogDebug("vm.Sprite is {0}", *row->Sprite);
            row->ClickCommand = [this, &row = *row] { OnClickMenu(row); };
        }
    });
    Apply(*push.Land, push.MarchSecond);
    ShowNow();
}

void 视图_SLG_地块详情::Apply(const LandInfo& land, int32_t march_second) {
    // Stays zero until a step runs on a held tile with something left, which then shows the
    // server's total plus that step.
    CollectedAmount = 0;
    MasterName = land.MasterName;
    ResourceType = land.ResourceType;
    MasterId = land.MasterId;
    HasMaster = !land.MasterId.IsEmpty();
    ResourceLevel = land.Level;
    base_speed_ = land.BaseSpeed;
    extra_speed_ = land.ExtraSpeed;
    total_remain_ = static_cast<float>(land.TotalRemain);
    RemainAmount = land.TotalRemain;
    // The server's speeds are summed wide: two large ones must not wrap into a negative rate.
    const int64_t speed = int64_t{land.BaseSpeed} + land.ExtraSpeed;
    total_speed_ = static_cast<int32_t>(std::clamp<int64_t>(speed, INT32_MIN, INT32_MAX));
    total_collected_ = static_cast<float>(land.TotalCollected);
    // The hourly speed as an amount per step: 3600 an hour at 5 steps a second gives 0.2, a
    // fraction that the float totals keep.
    added_amount_ = static_cast<float>(speed) / 3600.0f / static_cast<float>(每秒更新频次);
    Lv = land.Lv;
    DistanceInfo = GameUtils::SecondFormat(march_second);
    ShortName = land.FactionShortName;
}

namespace {
int32_t Truncated(float value) {
    // The bounds are the outermost floats inside int32_t's range; casting a value beyond it is
    // undefined.
    return static_cast<int32_t>(std::clamp(value, -2147483520.0f, 2147483520.0f));
}
}  // namespace

void 视图_SLG_地块详情::Tick() {
    if (!HasMaster) return;
    if (total_remain_ > 0) {
        // The last step takes only what is left, so the tile never shows less than nothing nor the player more than
        // it held.
        const float step = std::min(added_amount_, total_remain_);
        total_remain_ -= step;
        total_collected_ += step;
        RemainAmount = Truncated(total_remain_);
        CollectedAmount = Truncated(total_collected_);
    } else {
        RemainAmount = 0;
    }
}

Routine 视图_SLG_地块详情::Counter() {
    for (;;) {
        co_await Seconds(1.0 / 每秒更新频次);
        Tick();
    }
}

void 视图_SLG_地块详情::OnSLG_地块更新(const push::SLG_地块更新& push) {
    if (!IsVisible() || !push.Entry) return;
    if (push.Entry->Lv == *Lv) NetworkFactory::Send(request::SLG_地块详情{.Lv = Lv});
}

void 视图_SLG_地块详情::OnClickMenu(const SLGMenuItemViewModel& row) {
    LogDebug("你点击了SLG菜单:{0}", *row.Name);
    NetworkFactory::Send(request::SLG_点击地块菜单{.Lv = Lv, .Menu = row.MenuType});
    HideNow();
}

}  // namespace vesk
