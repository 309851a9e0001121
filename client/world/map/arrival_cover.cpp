#include "client/world/map/arrival_cover.h"

#include "client/net/session_news.h"
#include "client/startup/scenes/loading_screens.h"
#include "client/ui/framework/battle_state.h"
#include "client/world/avatars/mmo_item_binder.h"
#include "client/world/avatars/mmo_manager.h"
#include "client/world/map/map_manager.h"
#include "engine/core/clock.h"
#include "engine/core/messages.h"

namespace vesk {
namespace {

bool IsDrawn(const MmoItemViewModel& avatar) {
    return avatar.MyBinder && avatar.MyBinder->ModelBox->Model;
}

/// The hero that enters was made in this run of the client, so the server may open its story.
bool IsNewcomer() {
    return !GameManager::NewcomerId->IsEmpty() && *GameManager::NewcomerId == *HeroIdentity::Id;
}

}  // namespace

void ArrivalCover::OnCreated() {
    Messages::Listen<WorldResetMessage>(this, [this](const auto&) { OnWorldReset(); });
    Messages::Listen<WorldReadyMessage>(this, [this](const auto&) {
        if (arrival_ && !arrival_->since) arrival_->since = Clock::RealTime();
    });
    Messages::Listen(this, &ArrivalCover::OnMapLoaded);
    Messages::Listen<BattleStartMessage>(this, [this](const auto&) { OnBattleStart(); });
}

void ArrivalCover::Begin(bool entering_world) {
    if (!arrival_) LevelLoadingScreen::Hold();
    arrival_ = MapArrival{.awaits_greeting = entering_world && IsNewcomer()};
}

void ArrivalCover::OnWorldReset() {
    // After a reconnect the screens are there already, and the loader shows nothing of its own.
    const bool shown = LevelLoadingScreen::Instance && LevelLoadingScreen::Instance->IsVisible();
    Begin(/*entering_world=*/true);
    if (!shown) LevelLoadingScreen::SetProgress(kReloadedProgress);
}

void ArrivalCover::OnMapPush(const push::加载地图& push) {
    const MetaRow<MapObject> shown = MapManager::Meta();
    if (!MetaTable<MapObject>::ById(push.MapId) || (!arrival_ && shown && shown->Id == push.MapId)) return;
    // A battle covers the world itself, and its end shows the map that was loaded meanwhile.
    if (!arrival_ && BattleState::IsBattleActive) return;
    if (!arrival_) {
        Begin(/*entering_world=*/false);
        LevelLoadingScreen::SetProgress(kReloadedProgress);
        LevelLoadingScreen::Hide();  // once the hold lets go
    }
    arrival_->map_id = push.MapId;
    arrival_->map_shown = false;
    if (!arrival_->since) arrival_->since = Clock::RealTime();
}

void ArrivalCover::OnMapLoaded(const MapLoadedMessage& news) {
    if (arrival_ && news.map && arrival_->map_id == news.map->Id) arrival_->map_shown = true;
}

void ArrivalCover::OnClientReadySent() {
    if (arrival_) arrival_->ready_told_at = Clock::RealTime();
}

void ArrivalCover::OnBattleStart() {
    if (!arrival_) return;
    // The battle covers the world itself, and hides the NPCs that the cover would wait for.
    LogDebug("a battle covers the world, which still waits for {0}", Missing());
    End();
}

void ArrivalCover::OnViewChanged(UiView& view) {
    // In portrait the world's loader tells the server before the hero does, so the answer may come first.
    if (arrival_ && view.IsVisible() && view.Options.layer == ViewLayer::Dialog) arrival_->server_opened_screen = true;
}

std::string ArrivalCover::Missing() const {
    if (!arrival_->map_shown) return "the map";
    if (!HeroManager::IsDrawn()) return "the hero";
    const MmoManager* avatars = MmoManager::Instance.Get();
    if (!avatars) return {};
    for (const MmoManager::NpcRecord& npc : *MmoManager::NpcList) {
        if (!npc.map || npc.map->Id != *arrival_->map_id) continue;
        const auto avatar = avatars->Find(npc.item.Id);
        if (!avatar || !IsDrawn(*avatar)) return npc.item.Name;
    }
    return {};
}

bool ArrivalCover::AwaitsGreeting() const {
    if (!arrival_->awaits_greeting || arrival_->server_opened_screen) return false;
    return !arrival_->ready_told_at || Clock::RealTime() - *arrival_->ready_told_at < kAnswerSeconds;
}

void ArrivalCover::OnUpdate() {
    if (!arrival_) return;
    std::string missing = Missing();
    if (missing.empty() && AwaitsGreeting()) {
        if (!std::exchange(arrival_->whole, true)) LogDebug(kWholeLine);
        missing = "the server's greeting";
    }
    if (!missing.empty()) {
        if (!arrival_->since || Clock::RealTime() - *arrival_->since < kLongestCover) return;
        LogDebug("the world is shown without {0}", missing);
    }
    End();
}

void ArrivalCover::End() {
    arrival_.reset();
    LevelLoadingScreen::Release();
}

}  // namespace vesk
