#pragma once

#include <array>

#include "client/items/activity_chests.h"
#include "client/ui/screen.h"
#include "shared/meta/rows/activities.h"
#include "shared/protocol/messages/dungeons.h"

namespace vesk {

/// An entry button of the dungeon page: one dungeon, by its activity type.
struct ActivityItem : Bindable {
    explicit ActivityItem(uint8_t activity_id);
    uint8_t ActivityId = 0;
    Property<std::string> Name{this, "Name"};
    Property<std::string> Sprite{this, "Sprite"};
    Property<std::string> ShortDesc{this, "ShortDesc"};
    /// The dungeon's tag line, from the server.
    Property<std::string> Tag{this, "Tag"};
    /// The picture's tint: bright while the dungeon is open, dim while not.
    Property<Color> HeroImage{this, "HeroImage"};
    Command ClickCommand{this, "ClickCommand"};

    void OnClick() const;
};

/// The dungeons of the upright game: a page of entry buttons and the chests of the activity score.
class 竖版_副本列表 final : public BaseViewModel<竖版_副本列表> {
public:
    using AwardCode = vesk::AwardCode;
    static constexpr uint8_t Award1Limit = ActivityChests::Award1Limit, Award2Limit = ActivityChests::Award2Limit,
                             Award3Limit = ActivityChests::Award3Limit, Award4Limit = ActivityChests::Award4Limit,
                             Award5Limit = ActivityChests::Award5Limit;
    /// The dungeons that the page has a button for, in its order.
    static constexpr std::array<uint8_t, 5> kEntries{2, 4, 5, 6, 7};

    /// The dungeon tapped last; 0 for none. It stays for the rest of the run.
    static inline uint8_t SelectedVmId = 0;

    ObservableList<ActivityItem> ActivityList{this, "ActivityList"};
    Property<Color> EnableColor{this, "EnableColor", Color{255, 250, 236, 255}};
    Property<Color> DisableColor{this, "DisableColor", Color{176, 170, 160, 255}};
    Property<int32_t> ActivityScore{this, "ActivityScore"};
    Property<float> ActivityProgress{this, "ActivityProgress"};
    Property<int16_t> ActiveDayAmount{this, "ActiveDayAmount"};
    ActivityChests Rewards{*this};

    /// The chests' states for a score; nothing feeds them yet, so they stay out of reach.
    void UpdateAwardStatus(uint8_t score, const std::array<bool, 5>& received);

private:
    void OnStart() override;
    void OnShowStart() override { NetworkFactory::Send(request::竖版_获取副本列表{}); }
    // A battle takes the whole window; the page comes back after it.
    void OnBattleStart(const BattleStartMessage& message) override {
        ScreenBase::OnBattleStart(message);
        View->Hide(/*instant=*/true);
    }
    void AfterBattle() override { View->Show(/*instant=*/true); }
    void On竖版_发送副本列表(const push::竖版_发送副本列表& push);

    PushHandler list_{this, &竖版_副本列表::On竖版_发送副本列表};
};

/// One dungeon: its enemy, its difficulties, and the challenge and the sweep.
class 竖版_副本详情 final : public BaseViewModel<竖版_副本详情> {
public:
    Property<std::string> ActivityName{this, "ActivityName"};
    Property<std::string> Content{this, "Content"};
    Property<std::string> ModelName{this, "ModelName"};
    Property<std::string> EnemyName{this, "EnemyName"};
    Property<ActivityDifficultyType> HardType{this, "HardType"};
    /// Which difficulty button stands out.
    Property<bool> Hard0Selected{this, "Hard0Selected", true}, Hard1Selected{this, "Hard1Selected"},
        Hard2Selected{this, "Hard2Selected"};
    Property<bool> ShowHard1{this, "ShowHard1"};
    Property<bool> ShowHard2{this, "ShowHard2"};
    Property<bool> ShowFast{this, "ShowFast"};
    Property<std::string> Tag1{this, "Tag1"};
    Property<std::string> Tag2{this, "Tag2"};
    Command ClickHard0{this, "ClickHard0"};
    Command ClickHard1{this, "ClickHard1"};
    Command ClickHard2{this, "ClickHard2"};
    Command ClickCommand{this, "ClickCommand"};
    Command ClickFastCommand{this, "ClickFastCommand"};

    void 开始挑战();
    void 开始扫荡();
    void 切换困难度(ActivityDifficultyType type) { HardType = type; }

private:
    void OnStart() override;
    void OnShowStart() override;
    // A battle takes the whole window; the page comes back after it.
    void OnBattleStart(const BattleStartMessage& message) override {
        ScreenBase::OnBattleStart(message);
        View->Hide(/*instant=*/true);
    }
    void AfterBattle() override { View->Show(/*instant=*/true); }
    void On竖版_发送副本详情(const push::竖版_发送副本详情& push);

    PushHandler detail_{this, &竖版_副本详情::On竖版_发送副本详情};
};

}  // namespace vesk
