#include "client/screens/competitive/leaderboard.h"

#include "client/ui/framework/navigation.h"
#include "client/ui/framework/nodes.h"
#include "foundation/text/format.h"
#include "foundation/text/parse.h"
#include "foundation/text/rich_text.h"
#include "shared/meta/rows/generals.h"
#include "shared/meta/rows/models.h"
#include "shared/meta/rows/payments.h"
#include "shared/meta/tables.h"

namespace vesk {

namespace {

/// What a line of a board shows beside its place. An empty column is one that the board doesn't have: a board's
/// line leaves it empty, the own line shows a dash.
struct Columns {
    std::optional<std::string> player, value, faction, animal;
};

std::string Number(auto value) {
    return Format("{0}", value);
}

/// The title of a VIP level, or the lowest one when the table doesn't know the level.
std::string VipTitle(uint8_t level) {
    const auto vip = MetaTable<VIPObject>::ById(level);
    return vip ? EnumName(vip->Name) : EnumName(VIPType::布衣);
}

Columns LineOf(const PlayerLevelRankItem& line) {
    return {line.PlayerName, Format("{0}转{1}", line.Stage, line.PlayerLevel), line.FactionName, {}};
}
Columns LineOf(const AnimalPowerRankItem& line) {
    return {line.PlayerName, Number(line.AnimalPower), {}, line.AnimalName};
}
Columns LineOf(const HeroRankItem& line) {
    return {line.PlayerName, Number(line.AnimalScore), {}, line.AnimalName};
}
Columns LineOf(const LeagueScoreRankItem& line) {
    return {line.PlayerName, Number(line.LeagueScore), line.FactionName, {}};
}
Columns LineOf(const TowerFloorRankItem& line) {
    return {line.PlayerName, Number(line.Floor), line.FactionName, {}};
}
Columns LineOf(const FactionScoreRankItem& line) {
    return {{}, Number(line.Score), line.FactionName, {}};
}
Columns LineOf(const VipLevelRankItem& line) {
    return {line.PlayerName, VipTitle(line.Level), line.FactionName, {}};
}
Columns LineOf(const SLGCastleRankItem& line) {
    return {line.PlayerName, Number(line.Level), line.FactionName, {}};
}
Columns LineOf(const SLGSoldierEliminateRankItem& line) {
    return {line.PlayerName, Number(line.Amount), line.FactionName, {}};
}
Columns LineOf(const SLGFactionSoldierRankItem& line) {
    return {line.PlayerName, Number(line.Amount), line.FactionName, {}};
}

/// The own line shows what the board's lines show, but for the level board, whose own line has the level alone.
Columns OwnLineOf(const auto& line) {
    return LineOf(line);
}
Columns OwnLineOf(const PlayerLevelRankItem& line) {
    Columns columns = LineOf(line);
    columns.value = Number(line.PlayerLevel);
    return columns;
}

std::string Shown(const std::optional<std::string>& text) {
    return text ? ShownText(*text, kLongestShownName) : "";
}
std::string ShownOrDash(const std::optional<std::string>& text) {
    return text ? ShownText(*text, kLongestShownName) : "-";
}

template <class Request>
void Ask(int16_t) {
    NetworkFactory::Send(Request{});
}
template <>
void Ask<request::排行榜_武将国服榜>(int16_t hero) {
    NetworkFactory::Send(request::排行榜_武将国服榜{.AnimalId = hero});
}

}  // namespace

/// A board: how it is asked for, the list that its answer fills, and what its own line says off the board.
struct 视图_排行榜::Board {
    RankTypeCode type;
    int16_t code;
    void (*ask)(int16_t hero);
    ObservableList<ItemViewModel> 视图_排行榜::* list;
    /// The name under which the answer's count is logged, if it is.
    std::string_view logged_as;
    /// The own line's value when the player is not on the board.
    std::string_view unranked;
};

const 视图_排行榜::Board 视图_排行榜::kBoards[] = {
    {RankTypeCode::等级排行榜, 2201, &Ask<request::排行榜_等级排行榜>, &视图_排行榜::等级排行榜, "", "-"},
    {RankTypeCode::武将战力榜, 2202, &Ask<request::排行榜_武将战力榜>, &视图_排行榜::武将战力榜, "", "-"},
    {RankTypeCode::个人联赛榜, 2203, &Ask<request::排行榜_个人联赛榜>, &视图_排行榜::个人联赛榜, "", "-"},
    {RankTypeCode::通天塔榜, 2205, &Ask<request::排行榜_通天塔排行榜>, &视图_排行榜::通天塔榜, "", "-"},
    {RankTypeCode::帮战积分榜, 2204, &Ask<request::排行榜_帮战积分榜>, &视图_排行榜::帮战积分榜, "", "-"},
    {RankTypeCode::玩家消费榜, 2206, &Ask<request::排行榜_消费榜>, nullptr, "", "-"},
    {RankTypeCode::官职排行榜, 2207, &Ask<request::排行榜_VIP>, &视图_排行榜::官职排行榜, "On排行榜_VIP", "布衣"},
    {RankTypeCode::城堡等级榜, 2208, &Ask<request::排行榜_SLG_城堡>, &视图_排行榜::城堡等级榜, "城堡等级榜", "未上榜"},
    {RankTypeCode::杀敌排行榜, 2209, &Ask<request::排行榜_SLG_杀敌>, &视图_排行榜::杀敌排行榜, "杀敌排行榜", "未上榜"},
    {RankTypeCode::帮派兵力榜, 2210, &Ask<request::排行榜_帮派士兵排行>, &视图_排行榜::帮派士兵排行榜, "帮派士兵排行榜",
     "未上榜"},
    {RankTypeCode::武将国服榜, 2211, &Ask<request::排行榜_武将国服榜>, &视图_排行榜::武将国服榜, "", "-"},
};

视图_排行榜::视图_排行榜() = default;

void 视图_排行榜::Show(RankTypeCode board) {
    if (!IsEnumMember(board)) return LogWarning("没有这个排行榜: {0}", ToNumber(board));
    if (Instance && Instance->started_) {
        Instance->SelectBoard(board);
    } else {
        // The start would choose the first board: it takes this one instead.
        requested_board_ = board;
    }
    GraphNodeLoader::LoadNodeNoReset(std::string(nodes::排行榜.graph), std::string(nodes::排行榜.name));
}

void 视图_排行榜::ShowHeroRank(int32_t id) {
    int16_t hero = 0;
    if (Instance && Instance->started_) {
        Instance->SetActiveHero(id);
        hero = Instance->selected_hero_;
    } else {
        if (KnownHero(id)) requested_hero_ = static_cast<int16_t>(id);
        hero = (*requested_hero_).value_or(KnownHero(kDefaultHero));
    }
    Show(RankTypeCode::武将国服榜);
    if (Instance) Instance->ShowAnimalMetaList = false;
    NetworkFactory::Send(request::排行榜_武将国服榜{.AnimalId = hero});
}

int16_t 视图_排行榜::KnownHero(int32_t id) {
    const auto animal = MetaTable<AnimalObject>::ById(id);
    return animal ? animal->Id : 0;
}

void 视图_排行榜::OnStart() {
    started_ = true;
    SetActiveHero(kDefaultHero);
    if (const std::optional<int16_t> hero = std::exchange(*requested_hero_, std::nullopt)) SetActiveHero(*hero);
    SelectBoard(std::exchange(*requested_board_, std::nullopt).value_or(RankTypeCode::等级排行榜));
    BuildPicker();
}

void 视图_排行榜::SelectBoard(RankTypeCode board) {
    RankType = board;
    const auto tab = std::ranges::find(kTabs, board);
    if (tab != std::end(kTabs)) PageIndex = static_cast<int32_t>(tab - std::begin(kTabs));
}

void 视图_排行榜::OnClickRankType(RankTypeCode board) {
    // A board that doesn't exist changes nothing: the one shown stays, and nothing is asked.
    if (!IsEnumMember(board)) return LogWarning("没有这个排行榜: {0}", ToNumber(board));
    SelectBoard(board);
    kBoards[ToNumber(board)].ask(selected_hero_);
    LogDebug("rank type change to {0}", EnumName(board));
}

void 视图_排行榜::ClickRankTab(const std::string& name) {
    if (const auto board = ParseEnum<RankTypeCode>(name)) return OnClickRankType(*board);
    if (const auto number = Parse<uint8_t>(name)) OnClickRankType(static_cast<RankTypeCode>(*number));
}

void 视图_排行榜::SetActiveHero(int32_t id) {
    const auto animal = MetaTable<AnimalObject>::ById(id);
    if (!animal) return;
    HeroName = animal->AnimalName;
    selected_hero_ = animal->Id;
    ShowAnimalMetaList = false;
}

void 视图_排行榜::BuildPicker() {
    AnimalList.Rebuild([&] {
        for (const auto& animal : MetaTable<AnimalObject>::ItemList()) {
            if (!animal->Enable) continue;
            const auto item = AnimalList.Emplace();
            item->Id = animal->Id;
            item->Sprite = animal->PrefabModel ? animal->PrefabModel->IconPrefab : "";
            item->AnimalName = animal->AnimalName;
            item->ClickCommand = [this, &item = *item] { OnClickAnimalMeta(item); };
        }
    });
}

template <class Push>
void 视图_排行榜::Fill(const Push& push) {
    const Board& board = *std::ranges::find(kBoards, ToNumber(Push::kCode), &Board::code);
    if (!board.logged_as.empty()) LogDebug("-------------- {0} {1}", board.logged_as, push.Lines.size());

    // The own line is one for all boards: the last answer writes it, whichever board is shown.
    if (push.Mine) {
        const Columns own = OwnLineOf(*push.Mine);
        Rank = Number(push.Mine->Rank);
        RankValue = ShownOrDash(own.value);
        FactionName = ShownOrDash(own.faction);
        AnimalName = ShownOrDash(own.animal);
        PlayerName = ShownOrDash(own.player);
    } else {
        Rank = "-";
        RankValue = std::string(board.unranked);
        FactionName = "-";
        AnimalName = "-";
        PlayerName = "";
    }

    ObservableList<ItemViewModel>& list = this->*board.list;
    list.Rebuild([&] {
        for (const auto& line : push.Lines) {
            const Columns columns = LineOf(line);
            const auto row = list.Emplace();
            row->Rank = line.Rank;
            row->ShowPlace(line.Rank);
            row->ShowName(Shown(columns.player));
            row->RankValue = Shown(columns.value);
            row->FactionName = Shown(columns.faction);
            row->AnimalName = Shown(columns.animal);
        }
    });
}

}  // namespace vesk
