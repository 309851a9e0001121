#pragma once

#include "client/screens/competitive/ranking_row.h"
#include "client/ui/framework/screen_requests.h"
#include "client/ui/screen.h"
#include "shared/codes/codes.h"
#include "shared/protocol/messages/leaderboards.h"

namespace vesk {

/// The leaderboards: one of eleven server-kept boards at a time, chosen by tabs, with the player's own line. Other
/// screens open it through `Show` and `ShowHeroRank` alone, and other folders through `open::排行榜` and
/// `open::武将国服榜`.
class 视图_排行榜 final : public BaseViewModel<视图_排行榜> {
public:
    using RankTypeCode = vesk::RankTypeCode;

    struct ItemViewModel : RankingRow {
        Property<int32_t> Rank{this, "Rank"};
        Property<std::string> RankValue{this, "RankValue"};
        Property<std::string> FactionName{this, "FactionName"};
        Property<std::string> AnimalName{this, "AnimalName"};
        // No board fills these.
        Property<int32_t> TotalCost{this, "TotalCost"};
        Property<CountryTypeCode> Country{this, "Country"};
        Property<int32_t> Level{this, "Level"};
        Property<int32_t> TotalAmount{this, "TotalAmount"};
        Property<std::string> LordName{this, "LordName"};
    };
    /// A general of the national board's picker.
    struct AnimalItemViewModel : Bindable {
        int16_t Id = 0;
        Property<std::string> Sprite{this, "Sprite"};
        Property<std::string> AnimalName{this, "AnimalName"};
        Command ClickCommand{this, "ClickCommand"};
    };

    ObservableList<ItemViewModel> 等级排行榜{this, "等级排行榜"};
    ObservableList<ItemViewModel> 武将战力榜{this, "武将战力榜"};
    ObservableList<ItemViewModel> 武将国服榜{this, "武将国服榜"};
    ObservableList<ItemViewModel> 个人联赛榜{this, "个人联赛榜"};
    ObservableList<ItemViewModel> 帮战积分榜{this, "帮战积分榜"};
    ObservableList<ItemViewModel> 通天塔榜{this, "通天塔榜"};
    ObservableList<ItemViewModel> 官职排行榜{this, "官职排行榜"};
    ObservableList<ItemViewModel> 城堡等级榜{this, "城堡等级榜"};
    ObservableList<ItemViewModel> 杀敌排行榜{this, "杀敌排行榜"};
    ObservableList<ItemViewModel> 帮派士兵排行榜{this, "帮派士兵排行榜"};
    ObservableList<AnimalItemViewModel> AnimalList{this, "AnimalList"};

    // The player's own line: one for all boards, which the last answer wrote.
    Property<std::string> Rank{this, "Rank"};
    Property<std::string> RankValue{this, "RankValue"};
    Property<std::string> FactionName{this, "FactionName"};
    Property<std::string> PlayerName{this, "PlayerName"};
    Property<std::string> AnimalName{this, "AnimalName"};

    Property<RankTypeCode> RankType{this, "RankType"};
    /// The selected board as a page of the layout, in the order of `kTabs`.
    Property<int32_t> PageIndex{this, "PageIndex"};
    /// The general whose national board is shown.
    Property<std::string> HeroName{this, "HeroName"};
    Property<bool> ShowAnimalMetaList{this, "ShowAnimalMetaList"};

    Action 点击排行榜按钮{this, "点击排行榜按钮", &视图_排行榜::ClickRankTab};
    Action 显示武将列表{this, "显示武将列表", [this] { ShowAnimalMetaList = true; }};
    Action 关闭武将列表{this, "关闭武将列表", [this] { ShowAnimalMetaList = false; }};

    /// The boards that have a tab, in their order. The spending board has none: nothing of it is shown.
    static constexpr RankTypeCode kTabs[] = {
        RankTypeCode::等级排行榜, RankTypeCode::武将战力榜, RankTypeCode::武将国服榜, RankTypeCode::个人联赛榜,
        RankTypeCode::通天塔榜,   RankTypeCode::帮战积分榜, RankTypeCode::官职排行榜, RankTypeCode::城堡等级榜,
        RankTypeCode::杀敌排行榜, RankTypeCode::帮派兵力榜};
    /// The national board's general until one is chosen.
    static constexpr int16_t kDefaultHero = 24;

    /// Opens the leaderboard on a board. On an open leaderboard only the board changes, and nothing is sent.
    static void Show(RankTypeCode board);
    /// Opens the national board of a general type, and asks for it.
    static void ShowHeroRank(int32_t id);

    视图_排行榜();

    void OnClickRankType(RankTypeCode board);
    void SetActiveHero(int32_t id);
    int16_t SelectedHero() const { return selected_hero_; }

private:
    struct Board;
    static const Board kBoards[];

    void OnStart() override;
    void OnShowStart() override { OnClickRankType(RankType); }
    void ClickRankTab(const std::string& name);
    void BuildPicker();
    void OnClickAnimalMeta(const AnimalItemViewModel& item) { ShowHeroRank(item.Id); }
    void SelectBoard(RankTypeCode board);
    static int16_t KnownHero(int32_t id);

    template <class Push>
    void Fill(const Push& push);
    void 排行榜_消费榜(const push::排行榜_消费榜&) {}

    bool started_ = false;
    int16_t selected_hero_ = 0;
    /// What `Show` and `ShowHeroRank` asked for before the screen started, which its start must not overwrite.
    static inline Static<std::optional<RankTypeCode>> requested_board_;
    static inline Static<std::optional<int16_t>> requested_hero_;

    PushHandler level_{this, &视图_排行榜::Fill<push::排行榜_等级排行榜>};
    PushHandler power_{this, &视图_排行榜::Fill<push::排行榜_武将战力榜>};
    PushHandler league_{this, &视图_排行榜::Fill<push::排行榜_个人联赛榜>};
    PushHandler faction_{this, &视图_排行榜::Fill<push::排行榜_帮战积分榜>};
    PushHandler tower_{this, &视图_排行榜::Fill<push::排行榜_通天塔排行榜>};
    PushHandler spending_{this, &视图_排行榜::排行榜_消费榜};
    PushHandler vip_{this, &视图_排行榜::Fill<push::排行榜_VIP>};
    PushHandler castle_{this, &视图_排行榜::Fill<push::排行榜_SLG_城堡>};
    PushHandler kills_{this, &视图_排行榜::Fill<push::排行榜_SLG_杀敌>};
    PushHandler soldiers_{this, &视图_排行榜::Fill<push::排行榜_帮派士兵排行>};
    PushHandler heroes_{this, &视图_排行榜::Fill<push::排行榜_武将国服榜>};
};

}  // namespace vesk
