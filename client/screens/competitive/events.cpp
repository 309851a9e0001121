/*
 * Drives two event pages that work alike: each sends a request when shown, rebuilds its rows from
 * the push that answers, and lets a tap on a row ask for the replay of its battle. The duel page
 * asks for one stage at a time and judges its rows by the stage currently selected. The melee page
 * gets its score, battles and ranking in a single push. Both hide when a battle starts.
 */
#include "client/screens/competitive/events.h"

#include "client/battle/flow/replay.h"
#include "client/net/game_manager.h"
#include "foundation/text/rich_text.h"
#include "shared/meta/rows/characters.h"
#include "shared/meta/rows/generals.h"
#include "shared/meta/rows/models.h"
#include "shared/meta/tables.h"

namespace vesk {

void 视图_我是单挑王::OnShowStart() {
    LogDebug("我是单挑王_请求数据");
    // Goes through the tab handler with the current stage, so a page shown again asks for the
    // stage it last had.
    OnClickPageTab(EnumName(*Stage));
}

void 视图_我是单挑王::OnClickPageTab(const std::string& stage) {
    const auto parsed = ParseEnum<AnimalBattleStage>(stage);
    // Text that does not parse, or parses to a value the enum does not define, falls back to 六十四强,
    // so the request carries a defined stage.
    Stage = parsed && IsEnumMember(*parsed) ? *parsed : AnimalBattleStage::六十四强;
    PageIndex = ToNumber(*Stage);
    NetworkFactory::Send(request::我是单挑王_查看我的武将{.Stage = Stage});
}

void 视图_我是单挑王::On我是单挑王_查看我的武将(const push::我是单挑王_查看我的武将& push) {
    LogDebug("On我是单挑王_返回数据:{0}", push.Generals.size());
    ViewModelList.Rebuild([&] {
        for (const DuelGeneralRow& general : push.Generals) {
            const auto row = ViewModelList.Emplace();
            row->Win = general.Won;
            row->BattleVideoId = general.BattleId;
            // Without a table row the name and sprite stay blank, but the result and the replay
            // command are still set.
            if (const auto meta = MetaTable<AnimalObject>::ById(general.AnimalId)) {
                row->Name = meta->AnimalName;
                row->Sprite = meta->PrefabModel ? meta->PrefabModel->IconPrefab : "";
            }
            // An empty battle id means that there is no battle to replay.
            row->HasVideo = !general.BattleId.IsEmpty();
            // The champion's stage has nothing to advance to: its winner has won the event.
            row->Result = !general.Won ? "淘汰" : Stage == AnimalBattleStage::冠军 ? "夺冠" : "晋级";
            // Captures the row object and not the local handle, which is gone once this turn of
            // the loop ends.
            row->ClickCommand = [&row = *row] { 查看录像(row); };
        }
    });
}

void 视图_我是单挑王::查看录像(const ItemViewModel& row) {
    RequestReplay(row.BattleVideoId);
}

void 视图_诸侯混战::OnShowStart() {
    const auto& character = *GameManager::CharacterMeta;
    // The character or its model may be missing; the name is then empty.
    ModelName = character && character->ModelMeta ? character->ModelMeta->Name : "";
    NetworkFactory::Send(request::诸侯混战_面板信息{});
}

void 视图_诸侯混战::On诸侯混战_面板信息(const push::诸侯混战_面板信息& push) {
    Score = push.Score;
    Rank = push.Rank;
    RecordList.Rebuild([&] {
        for (const MeleeBattleRow& battle : push.Battles) {
            const auto row = RecordList.Emplace();
            row->BattleId = battle.BattleId;
            row->BluePlayerName = ShownText(battle.BluePlayerName, kLongestShownName);
            row->BlueWin = battle.BlueWin;
            row->RedPlayerName = ShownText(battle.RedPlayerName, kLongestShownName);
            row->RedWin = battle.RedWin;
            row->ClickCommand = [&row = *row] { OnClickBattleRecord(row); };
        }
    });
    RankList.Rebuild([&] {
        for (const MeleeRankRow& line : push.Ranking) {
            const auto row = RankList.Emplace();
            row->ShowName(line.PlayerName);
            row->Score = line.Score;
            row->Rank = line.Rank;
            row->ShowPlace(line.Rank);
            LogDebug("------{0},{1},{2}", line.PlayerName, line.Score, line.Rank);
        }
    });
}

void 视图_诸侯混战::OnClickBattleRecord(const RecordItemViewModel& row) {
    RequestReplay(row.BattleId);
}

void 视图_我是单挑王::OnBattleStart(const BattleStartMessage& message) {
    BaseViewModel::OnBattleStart(message);
    // A page that is already out of sight is left as it is.
    if (IsVisible()) View->Hide(/*instant=*/true);
}

void 视图_诸侯混战::OnBattleStart(const BattleStartMessage& message) {
    BaseViewModel::OnBattleStart(message);
    if (IsVisible()) View->Hide(/*instant=*/true);
}

}  // namespace vesk
