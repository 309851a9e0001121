// The battle manager's reading of what the server says. A push that can't be read changes nothing.

#include "client/battle/flow/battle_manager.h"
#include "client/battle/flow/battle_overlay.h"
#include "client/ui/notices/toast.h"

namespace vesk {
namespace {

/// The snapshots: an element that is no table is none.
std::vector<ParameterTable> SnapshotsOf(const List& list) {
    std::vector<ParameterTable> snapshots;
    for (const Value& snapshot : list) {
        if (const auto* table = snapshot.If<ParameterTable>()) snapshots.push_back(*table);
    }
    return snapshots;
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
    const std::optional<FightEventCode> code = MessageContract::Read<push::FightChanelEvent>(push.Parameters).Code;
    // The end is handled before the check for an active battle, so it takes effect in any state.
    if (code == FightEventCode::BattleEnd) return BTEndBattle();
    // Round events that come while no battle is active are dropped but count as read, so they
    // cause no warning. An event without a code does cause one.
    const bool sound = code == FightEventCode::BattleStart
                           ? OnBattleStart(push.Parameters)
                           : code && (!IsBattleActive || OnRoundEvent(*code, push.Parameters));
    if (!sound) LogWarning("a fight event can't be read: {0}", code ? Value(*code) : Value());
}

bool BattleManager::OnBattleStart(const ParameterTable& event) {
    const std::optional<push::BattleStart> start = MessageContract::ReadWhole<push::BattleStart>(event);
    if (!start || !start->BattleUnits) return false;

    LogDebug("*** 收到了 战斗开始 {0},{1},support={2},enable={3}", start->BattleUnits->size(), start->Video.size(),
             start->SupportContinuousCombat, start->EnableContinuousCombat);
    if (BattleOverlay* overlay = BattleOverlay::Instance) {
        overlay->SupportContinuousCombat = start->SupportContinuousCombat;
        overlay->EnableContinuousCombat = start->EnableContinuousCombat;
        overlay->Desc = start->Desc;
    }
    // Watching is refused while a battle runs, whereas a live start goes on to StartBattle and
    // replaces it.
    if (start->Readonly && IsBattleActive) {
        视图_冒泡消息::ShowMessage("有正在进行中的战斗,无法观战");
    } else if (StartBattle(start->Camp, start->Readonly ? ClientBattleType::观战 : ClientBattleType::实时战斗)) {
        // The snapshots can be read only after StartBattle, which empties the list and sets the
        // camp that decides the seats. The records come last, as they act on the units placed
        // here.
        ParseSnapShot(SnapshotsOf(*start->BattleUnits));
        ResetAllModels();
        PlayVideo(RecordsOf(start->Video));
    }
    // A refused start was still read correctly, and the player has been told by a toast, so it
    // isn't reported as unreadable.
    return true;
}

bool BattleManager::OnRoundEvent(FightEventCode code, const ParameterTable& event) {
    switch (code) {
        case FightEventCode::RoundStage: {
            const auto stage = MessageContract::Read<push::RoundStage>(event);
            // This tests whether the values are present, not what they are: a timer of 0 passes, a
            // missing one doesn't.
            if (!stage.Round || !stage.Stage || !stage.Timer) return false;
            Messages::Send(BattleRoundStageEvent{*stage.Round, *stage.Stage, *stage.Timer});
            return true;
        }
        case FightEventCode::InputStage: {
            const auto stage = MessageContract::Read<push::InputStage>(event).Stage;
            if (stage) Messages::Send(BattleInputStageEvent{*stage});
            return stage.has_value();
        }
        case FightEventCode::BattleUnits: {
            LogDebug("*** 收到了 全量战斗单位");
            const auto units = MessageContract::Read<push::BattleUnits>(event).Snapshots;
            if (!units) return false;
            // This is the full set of units, so ResetAllModels removes those whose seats it
            // doesn't name.
            ParseSnapShot(SnapshotsOf(*units));
            ResetAllModels();
            return true;
        }
        case FightEventCode::BattleVideo: {
            LogDebug("*** 收到了战斗录像");
            const std::optional<push::BattleVideo> video = MessageContract::ReadWhole<push::BattleVideo>(event);
            if (!video || !video->Video) return false;
            const BattleVideoEvent news{RecordsOf(*video->Video), video->ReadOnlyVideo};
            // Sent before playing, so that listeners hear of the round before its first record
            // starts.
            Messages::Send(news);
            PlayVideo(news.Video);
            return true;
        }
        default:
            // Other codes are ignored on purpose and give no warning.
            return true;
    }
}

void BattleManager::On战斗_战斗录像(const push::战斗_战斗录像& push) {
    // Checked before anything is stored, so that a replay which arrives during a battle leaves the
    // stored rounds untouched.
    if (BattleType != ClientBattleType::空闲) return 视图_冒泡消息::ShowMessage("有未结束的客户端战斗,无法播放录像");
    const std::span<const Value> snapshots = push.Snapshots, videos = push.Videos;
    // Each unit list needs a video, but surplus videos are allowed: three lists with four videos
    // make three rounds and the fourth video is ignored, while three lists with two videos are
    // refused.
    if (snapshots.empty() || videos.size() < snapshots.size() || !std::ranges::all_of(snapshots, &Value::IsSequence))
        return LogWarning("a replay of {0} unit lists and {1} videos can't be played", snapshots.size(), videos.size());

    if (BattleOverlay::Instance) BattleOverlay::Instance->Desc = push.Desc;
    battle_video_info_ = {};
    LogDebug("收到了{0}条记录", snapshots.size());
    for (size_t i = 0; i < snapshots.size(); ++i) {
        BattleRoundVideoInfo& round = battle_video_info_.Records.emplace_back();
        round.Snapshots = snapshots[i].ListOf<ParameterTable>();
        // Lists and videos are paired by position, so the same index must be used for both.
        round.Videos = RecordsOf(videos[i]);
        LogDebug("----第{0}回合包含{1}单位,{2}条录像", round.Round, round.Snapshots.size(), round.Videos.size());
    }
    // One before the first round, so that the step below lands on index 0.
    video_number_ = -1;
    // StartBattle clears the flag itself, so it can be set only from the result. If the start is
    // refused the flag stays false and the step below does nothing.
    isVideoBattle = StartBattle(BattleCamp::红方, ClientBattleType::战斗录像);
    播放下一回合();
}

void BattleManager::On竖版_连续战斗开关(const push::竖版_连续战斗开关& push) {
    if (BattleOverlay::Instance) BattleOverlay::Instance->EnableContinuousCombat = push.EnableContinuousCombat;
}

void BattleManager::OnMmo_战斗喊话(const push::Mmo_战斗喊话& push) {
    // A shout from a unit that isn't on the field is dropped.
    if (const auto unit = FindUnit(push.Id)) unit->SayUserMessage(push.Message, Color());
}

}  // namespace vesk
