/*
 * Keeps ten fixed position entries and a list of free generals in step with the server. OnStart
 * builds the entries once; each team push then resets them all, fills those that its records name
 * and rebuilds the free list. Clicks send requests: a position is selected first, then a free
 * general is sent to it, and the next push brings the team as the server holds it.
 */
#include "client/screens/generals/teams.h"

#include "client/net/game_manager.h"
#include "client/ui/notices/toast.h"
#include "client/world/hud/hud.h"
#include "shared/meta/rows/characters.h"

namespace vesk {
namespace {

using enum TeamPositionCode;

struct Seat {
    const char* name;
    TeamPositionCode position;
};

constexpr Seat kSeats[] = {{"前排1", 前排_1}, {"前排2", 前排_2}, {"前排3", 前排_3}, {"前排4", 前排_4},
                           {"前排5", 前排_5}, {"后排1", 后排_1}, {"后排2", 后排_2}, {"后排3", 后排_3},
                           {"后排4", 后排_4}, {"后排5", 后排_5}};

/// More than any roster holds; a server can't make the free list grow beyond it.
constexpr size_t kMostFreeGenerals = 1000;

/// The tabs, in the order shown.
struct Tab {
    TeamTypeCode team;
    const char* title;
};

constexpr Tab kTabs[] = {{TeamTypeCode::队伍1, "队伍一"},
                         {TeamTypeCode::队伍2, "队伍二"},
                         {TeamTypeCode::排位赛, "排位赛"},
                         {TeamTypeCode::巅峰赛, "巅峰赛"},
                         {TeamTypeCode::天梯赛, "天梯赛"}};

// A team without a tab gets the first tab's title, so the caption is never empty.
std::string TitleOf(TeamTypeCode team) {
    const auto tab = std::ranges::find(kTabs, team, &Tab::team);
    return tab == std::end(kTabs) ? kTabs[0].title : tab->title;
}

bool IsFreeTeam(TeamTypeCode team) {
    return team == TeamTypeCode::队伍1 || team == TeamTypeCode::队伍2;
}

}  // namespace

void 视图_武将队伍::OnStart() {
    std::vector<std::string> names, titles;
    for (const Tab& tab : kTabs) {
        names.emplace_back(EnumName(tab.team));
        titles.emplace_back(tab.title);
    }
    TabNames = names;
    TabTitles = titles;
    TaskTeamTitle = TitleOf(TaskTeamId);
    TeamItemList.Rebuild([&] {
        for (const Seat& seat : kSeats) {
            const auto entry = TeamItemList.Emplace(ObjectId());
            entry->PositionName = seat.name;
            entry->TeamPosition = seat.position;
            entry->IsMajor = seat.position == 前排_3;
            entry->IsPlayerPosition = seat.position == 后排_3;
            // Comes last, because the check for the character's seat reads TeamPosition.
            ResetAnimalItem(*entry);
        }
    });
}

void 视图_武将队伍::OnShowStart() {
    LogDebug("OnShowStart");
    NetworkFactory::Send(request::武将队伍_队伍信息{});
}

bool 视图_武将队伍::IsCharacterSeat(const AnimalItemViewModel& entry) const {
    return entry.TeamPosition == 后排_3 && IsFreeTeam(PageTab);
}

// Empties a position, then puts the character in if this is the character's seat. Selected is left
// as it was, so a position chosen by the player stays chosen when a push comes in.
void 视图_武将队伍::ResetAnimalItem(AnimalItemViewModel& entry) {
    entry.Id = ObjectId();
    entry.AnimalName = "未分配";
    entry.Level = 0;
    entry.Sprite = "";
    entry.IsReady = false;
    // Bound once, though resets come with each push. The entry that the lambda refers to owns the
    // command, so the reference holds.
    if (!entry.ClickCommand.IsPresent()) entry.ClickCommand = [this, &entry] { 点击武将位置(entry); };
    if (!IsCharacterSeat(entry)) return;
    entry.AnimalName = "主角";
    entry.IsReady = true;
    if (视图_HUD::Instance) entry.Level = *视图_HUD::Instance->PlayerLevel;
    const auto& character = *GameManager::CharacterMeta;
    if (character && character->ModelMeta) entry.ModelName = character->ModelMeta->Name;
}

void 视图_武将队伍::On武将队伍_队伍信息(const push::武将队伍_队伍信息& push) {
    LogDebug("team id = {0}", push.TeamType);
    LogDebug("dic list = {0}", push.Generals.size());
    LogDebug("taskTeamId id = {0}", push.TaskTeam);
    // Checked before the cast; a number outside 1 to 5 leaves the shown tab as it is. This has to
    // come before the reset below, which asks PageTab whether the character holds a seat.
    if (push.TeamType >= 1 && push.TeamType <= 5) ShowTab(static_cast<TeamTypeCode>(push.TeamType));
    TaskTeamId = IsFreeTeam(push.TaskTeam) ? push.TaskTeam : TeamTypeCode::队伍1;
    TaskTeamTitle = TitleOf(TaskTeamId);

    for (const auto& entry : TeamItemList) ResetAnimalItem(*entry);
    ViewModelList.Rebuild([&] {
        for (const TeamGeneralRow& record : push.Generals) {
            const auto general = MetaTable<AnimalObject>::ById(record.AnimalType);
            const auto model = MetaTable<ModelObject>::ById(record.ModelId);
            // The record's own model wins, then the general's default one; with neither, the name
            // and level are still filled in, but no sprite or model name.
            const MetaRow<ModelObject> look = model ? model : general ? general->PrefabModel : MetaRow<ModelObject>();
            if (record.TeamPosition != 未分配) {
                const auto seat = std::ranges::find_if(
                    TeamItemList, [&](const auto& entry) { return entry->TeamPosition == record.TeamPosition; });
                // A general whose position matches none of the ten seats is skipped and does not
                // go to the free list either.
                if (seat == TeamItemList.end()) continue;
                AnimalItemViewModel& entry = **seat;
                entry.Id = record.Id;
                entry.AnimalName = record.AnimalName;
                entry.Level = record.Level;
                entry.IsReady = true;
                if (general && look) {
                    entry.Sprite = look->IconPrefab;
                    entry.ModelName = look->Name;
                }
                continue;
            }
            if (ViewModelList.size() >= kMostFreeGenerals) continue;
            const auto entry = ViewModelList.Emplace(record.Id);
            entry->AnimalName = record.AnimalName;
            entry->Level = record.Level;
            entry->ClickCommand = [this, &entry = *entry] { 点击空闲武将(entry); };
            if (general && look) {
                entry->Sprite = look->IconPrefab;
                entry->ModelName = look->ModelPrefab;
            }
        }
    });
}

void 视图_武将队伍::点击武将位置(AnimalItemViewModel& entry) {
    if (IsCharacterSeat(entry)) {
        视图_冒泡消息::ShowMessage("主角位置不可替换");
        return;
    }
    // Clearing all of them first keeps one position selected, the one that 点击空闲武将 then finds.
    for (const auto& other : TeamItemList) other->Selected = false;
    entry.Selected = true;
    if (!entry.IsReady) return;
    NetworkFactory::Send(request::武将队伍_武将下场{.TeamPosition = entry.TeamPosition});
    // Shows the position empty without waiting for the answer. It remains selected, so the next
    // free general clicked goes there.
    ResetAnimalItem(entry);
}

void 视图_武将队伍::点击空闲武将(const AnimalItemViewModel& entry) {
    const auto seat = std::ranges::find_if(TeamItemList, [](const auto& other) { return *other->Selected; });
    if (seat == TeamItemList.end()) {
        视图_冒泡消息::ShowMessage("请首先在右侧选择武将出战位置");
        return;
    }
    NetworkFactory::Send(request::武将队伍_武将上场{.Id = *entry.Id, .TeamPosition = (*seat)->TeamPosition});
}

void 视图_武将队伍::OpenTab(const std::string& tab) {
    ShowTab(ParseEnum<TeamTypeCode>(tab).value_or(TeamTypeCode::队伍1));
    // Sends PageTab, which ShowTab has just set, so a name that did not parse asks for 队伍1.
    NetworkFactory::Send(request::武将队伍_切换队伍{.TeamType = PageTab});
}

// Sends nothing itself, so the push handler can use it without asking the server again.
void 视图_武将队伍::ShowTab(TeamTypeCode team) {
    PageTab = team;
    const auto tab = std::ranges::find(kTabs, team, &Tab::team);
    PageIndex = tab == std::end(kTabs) ? 0 : static_cast<int32_t>(tab - std::begin(kTabs));
}

}  // namespace vesk
