/*
 * Fills the thirty places of a knock-out bracket, and the champion's place beside them, and asks
 * for replays. Opening the panel sends a request; the list push that answers empties the places
 * and fills them from the entrants' records. One record can fill up to four places, one for each
 * stage slot it carries, and the winner of the final is copied to the champion's place. A tap
 * sends the place's own values back, so what was filled in decides which replay is requested.
 */
#include "client/screens/competitive/bracket.h"

#include <algorithm>

#include "shared/meta/rows/characters.h"

namespace vesk {
namespace {

template <size_t N>
bool Holds(const std::array<uint8_t, N>& positions, uint8_t position) {
    return std::ranges::find(positions, position) != positions.end();
}

// An absent field leaves the property alone, so whatever Reset or an earlier fill put there
// remains.
template <class T>
void SetIf(Property<T>& property, const std::optional<T>& value) {
    if (value) property = *value;
}

}  // namespace

void FinalLeagueEntityItemViewModel::Reset() {
    Level = 0;
    Season = 0;
    Sprite = "";
    Status = 0;
    ActorId = ObjectId{};
    ActorName = "";
    BattleId = ObjectId{};
    CharacterType = 0;
    FactionName = "";
    IsChampion = false;
    IsWinner = false;
    Position = 0;
    Type = 0;
}

// Copies the values one by one and leaves ClickCommand out, so the champion's place keeps the
// command that OnStart gave it. A new property has to be added here by hand to reach the champion.
void FinalLeagueEntityItemViewModel::CopyFrom(const FinalLeagueEntityItemViewModel& other) {
    Season = *other.Season;
    Level = *other.Level;
    Sprite = *other.Sprite;
    Status = *other.Status;
    ActorId = *other.ActorId;
    ActorName = *other.ActorName;
    BattleId = *other.BattleId;
    CharacterType = *other.CharacterType;
    FactionName = *other.FactionName;
    IsChampion = *other.IsChampion;
    IsWinner = *other.IsWinner;
    LeagueMemberId = *other.LeagueMemberId;
    Type = *other.Type;
    Position = *other.Position;
}

视图_巅峰赛::视图_巅峰赛()
    : slots_{&model1,  &model2,  &model3,  &model4,  &model5,  &model6,  &model7,  &model8,  &model9,  &model10,
             &model11, &model12, &model13, &model14, &model15, &model16, &model17, &model18, &model19, &model20,
             &model21, &model22, &model23, &model24, &model25, &model26, &model27, &model28, &model29, &model30} {}

void 视图_巅峰赛::OnStart() {
    // Each command holds a reference to the item itself, which works because the items are never
    // replaced. The three stars lead from the pointer to the property, to the shared pointer, to
    // the item.
    for (Slot_* slot : slots_) (*slot)->ClickCommand = [this, &item = ***slot] { OnClickItem(item); };
    Champion().ClickCommand = [this] { OnClickItem(Champion()); };
}

void 视图_巅峰赛::OpenPanel() {
    LogDebug("告诉页面打开了");
    NetworkFactory::Send(request::新联赛_巅峰赛_打开面板{});
}

void 视图_巅峰赛::On新联赛_巅峰赛_对战列表(const push::新联赛_巅峰赛_对战列表& push) {
    LogDebug("On新联赛_挑战赛_参赛列表");
    // Emptying comes first because a place that no record names would otherwise keep its entrant
    // from the last push. A push without a list leaves the bracket empty.
    for (Slot_* slot : slots_) (*slot)->Reset();
    Champion().Reset();
    if (!push.Entrants) return;
    const auto place = [&](const std::optional<uint8_t>& slot, uint8_t low, uint8_t high,
                           const PeakEntrantRow& record) -> FinalLeagueEntityItemViewModel* {
        // A slot outside its stage's range is skipped, so a Slot16 of 17 can't overwrite a place
        // of the next stage.
        if (!slot || *slot < low || *slot > high) return nullptr;
        setModelDatas(Slot(*slot), record, *slot);
        return &Slot(*slot);
    };
    // An entrant with Slot16 = 3 and Slot8 = 18 and no later slot fills places 3 and 18 only.
    for (const PeakEntrantRow& record : *push.Entrants) {
        place(record.Slot16, 1, 16, record);
        place(record.Slot8, 17, 24, record);
        place(record.Slot4, 25, 28, record);
        // IsChampion is read after place has run setModelDatas, which sets it from the final's
        // result.
        if (FinalLeagueEntityItemViewModel* final = place(record.Slot2, 29, 30, record); final && final->IsChampion) {
            Champion().CopyFrom(*final);
        }
    }
}

void 视图_巅峰赛::setModelDatas(FinalLeagueEntityItemViewModel& item, const PeakEntrantRow& record, uint8_t position) {
    item.Position = position;
    SetIf(item.LeagueMemberId, record.LeagueMemberId);
    SetIf(item.ActorId, record.ActorId);
    SetIf(item.ActorName, record.ActorName);
    SetIf(item.Level, record.Level);
    SetIf(item.Season, record.Season);
    SetIf(item.FactionName, record.FactionName);
    // The four position lists don't overlap, so a position from 1 to 30 enters exactly one branch.
    // Position 18, for instance, gets Type 8, Won8 and Battle8.
    if (Holds(Winner16Position, position)) {
        item.Type = 16;
        SetIf(item.IsWinner, record.Won16);
        SetIf(item.BattleId, record.Battle16);
    }
    if (Holds(Winner8Position, position)) {
        item.Type = 8;
        SetIf(item.IsWinner, record.Won8);
        SetIf(item.BattleId, record.Battle8);
    }
    if (Holds(Winner4Position, position)) {
        item.Type = 4;
        SetIf(item.IsWinner, record.Won4);
        SetIf(item.BattleId, record.Battle4);
    }
    if (Holds(Winner2Position, position)) {
        item.Type = 2;
        if (record.Won2) {
            item.IsWinner = *record.Won2;
            item.IsChampion = *record.Won2;
        }
        SetIf(item.BattleId, record.Battle2);
    }
    SetIf(item.Status, record.Status);
    SetIf(item.CharacterType, record.CharacterType);
    // Without a character type the search is for row 0; if no row matches, Sprite stays as it was.
    const uint8_t type = record.CharacterType.value_or(0);
    if (const auto meta =
            MetaTable<CharacterObject>::First([&](const CharacterObject& row) { return row.Id == type; })) {
        item.Sprite = IconOf(meta->ModelMeta);
    }
}

void 视图_巅峰赛::OnClickItem(const FinalLeagueEntityItemViewModel& item) {
    LogDebug("actorName={0},battleid={1},type={2},position={3},season={4}", *item.ActorName, item.BattleId->ToString(),
             *item.Type, *item.Position, *item.Season);
    NetworkFactory::Send(request::新联赛_巅峰赛_查看战斗录像{.Season = item.Season,
                                                             .Type = item.Type,
                                                             .BattleId = item.BattleId,
                                                             .LeagueMemberId = item.LeagueMemberId,
                                                             .Position = item.Position,
                                                             .ActorName = item.ActorName});
}

}  // namespace vesk
