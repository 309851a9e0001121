// The battle manager's reading of what the server says. A push that can't be read changes nothing.

#include "client/battle/flow/battle_manager.h"
#include "client/battle/flow/battle_overlay.h"
#include "client/ui/notices/toast.h"

namespace vesk {
namespace {

/// Absent, or of that type.
template <class T>
bool IsSound(const ParameterTable& event, TableKey key) {
    return !event.Contains(key) || event.Get<T>(key).has_value();
}

/// A record that is no table plays as an empty one, so that its round still ends and is reported.
std::vector<ParameterTable> RecordsOf(const Value& list) {
    std::vector<ParameterTable> records;
    for (const Value& record : list.Elements())
        records.push_back(record.As<ParameterTable>().value_or(ParameterTable()));
    return records;
}

}  // namespace

void BattleManager::OnFightEvent(const EventData& push) {
    LogDebug("OnFightEvent");
    const std::optional<FightEventCode> code = push.Get<FightEventCode>(BattleEventParameterCode::Code);
    if (code == FightEventCode::BattleEnd) return BTEndBattle();
    const bool sound = code == FightEventCode::BattleStart
                           ? OnBattleStart(push.Parameters)
                           : code && (!IsBattleActive || OnRoundEvent(*code, push.Parameters));
    if (!sound) LogWarning("a fight event can't be read: {0}", push.Parameters[BattleEventParameterCode::Code]);
}

bool BattleManager::OnBattleStart(const ParameterTable& event) {
    using Key = BattleEventParameterCode;
    const Value &units = event[Key::BattleUnits], &video = event[Key::Video];
    if (!units.IsSequence() || !(video.IsNull() || video.IsSequence()) || !IsSound<BattleCamp>(event, Key::Camp) ||
        !IsSound<bool>(event, Key::Readonly) || !IsSound<bool>(event, Key::SupportContinuousCombat) ||
        !IsSound<bool>(event, Key::EnableContinuousCombat) || !IsSound<std::string>(event, Key::Desc))
        return false;

    const bool watching = event.Read<bool>(Key::Readonly);
    const bool support = event.Read<bool>(Key::SupportContinuousCombat);
    const bool enable = event.Read<bool>(Key::EnableContinuousCombat);
    LogDebug("*** 收到了 战斗开始 {0},{1},support={2},enable={3}", units.Elements().size(), video.Elements().size(),
             support, enable);
    if (BattleOverlay* overlay = BattleOverlay::Instance) {
        overlay->SupportContinuousCombat = support;
        overlay->EnableContinuousCombat = enable;
        overlay->Desc = event.Read<std::string>(Key::Desc);
    }
    if (watching && IsBattleActive) {
        视图_冒泡消息::ShowMessage("有正在进行中的战斗,无法观战");
    } else if (StartBattle(event.Read<BattleCamp>(Key::Camp),
                           watching ? ClientBattleType::观战 : ClientBattleType::实时战斗)) {
        ParseSnapShot(units.ListOf<ParameterTable>());
        ResetAllModels();
        PlayVideo(RecordsOf(video));
    }
    return true;
}

// These events number their keys by position.
bool BattleManager::OnRoundEvent(FightEventCode code, const ParameterTable& event) {
    switch (code) {
        case FightEventCode::RoundStage: {
            const auto round = event.Get<int16_t>(1);
            const auto stage = event.Get<RoundStageTypeCode>(2);
            const auto timer = event.Get<uint8_t>(3);
            if (!round || !stage || !timer) return false;
            Messages::Send(BattleRoundStageEvent{*round, *stage, *timer});
            return true;
        }
        case FightEventCode::InputStage: {
            const auto stage = event.Get<InputStageTypeCode>(1);
            if (stage) Messages::Send(BattleInputStageEvent{*stage});
            return stage.has_value();
        }
        case FightEventCode::BattleUnits:
            LogDebug("*** 收到了 全量战斗单位");
            if (!event[1].IsSequence()) return false;
            ParseSnapShot(event.Rows(1));
            ResetAllModels();
            return true;
        case FightEventCode::BattleVideo: {
            LogDebug("*** 收到了战斗录像");
            if (!event[1].IsSequence() || !IsSound<bool>(event, 2)) return false;
            const BattleVideoEvent news{RecordsOf(event[1]), event.Read<bool>(2)};
            Messages::Send(news);
            PlayVideo(news.Video);
            return true;
        }
        default:
            return true;
    }
}

void BattleManager::On战斗_战斗录像(const EventData& push) {
    if (BattleType != ClientBattleType::空闲) return 视图_冒泡消息::ShowMessage("有未结束的客户端战斗,无法播放录像");
    const std::span<const Value> snapshots = push.Parameters[1].Elements(), videos = push.Parameters[2].Elements();
    if (snapshots.empty() || videos.size() < snapshots.size() || !std::ranges::all_of(snapshots, &Value::IsSequence))
        return LogWarning("a replay of {0} unit lists and {1} videos can't be played", snapshots.size(), videos.size());

    if (BattleOverlay::Instance) BattleOverlay::Instance->Desc = push.Read<std::string>(3);
    battle_video_info_ = {};
    LogDebug("收到了{0}条记录", snapshots.size());
    for (size_t i = 0; i < snapshots.size(); ++i) {
        BattleRoundVideoInfo& round = battle_video_info_.Records.emplace_back();
        round.Snapshots = snapshots[i].ListOf<ParameterTable>();
        round.Videos = RecordsOf(videos[i]);
        LogDebug("----第{0}回合包含{1}单位,{2}条录像", round.Round, round.Snapshots.size(), round.Videos.size());
    }
    video_number_ = -1;
    isVideoBattle = StartBattle(BattleCamp::红方, ClientBattleType::战斗录像);
    播放下一回合();
}

void BattleManager::On竖版_连续战斗开关(const EventData& push) {
    if (BattleOverlay::Instance) BattleOverlay::Instance->EnableContinuousCombat = push.Read<bool>(1);
}

void BattleManager::OnMmo_战斗喊话(const EventData& push) {
    if (const auto unit = FindUnit(push.Read<BattleUnitId>(1)))
        unit->SayUserMessage(push.Read<std::string>(2), Color());
}

}  // namespace vesk
