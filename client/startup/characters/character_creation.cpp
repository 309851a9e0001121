/*
 * Fills a list of playable classes from the meta table and copies the selected row into the bound
 * properties. Clicks, the neighbour buttons and the race and gender tabs all end in OnClickItem,
 * which keeps the selection in one place. Creating sends the selected class and the typed name,
 * and the create button stays locked until a refusal or a lost connection frees it.
 */
#include "client/startup/characters/character_creation.h"

#include "client/ui/notices/top_message.h"

namespace vesk {

void CreateCharacterViewModel::OnStart() {
    CreateButton.Clicked.Listen(this, &CreateCharacterViewModel::OnClickCreateCharacter);
    NetworkFactory::OnNetworkStatusChanged.Listen(this, [this](PeerStatus status) {
        if (status != PeerStatus::Connect) CreateButton.Interactable = true;  // no answer will come
    });
    CurrentRace.Bind(this, [this](RaceTypeCode race) {
        RaceIndex = race == RaceTypeCode::刺客 ? 0 : race == RaceTypeCode::法师 ? 1 : -1;
    });
    CurrentGender.Bind(this, [this](GenderTypeCode gender) {
        GenderIndex = gender == GenderTypeCode::男 ? 0 : gender == GenderTypeCode::女 ? 1 : -1;
    });

    // What shows while there is no class to describe.
    Spell1Name = "横扫千军";
    Spell1Desc = "连续攻击敌方三个目标,对每个目标造成100%物理伤害";
    Spell2Name = "开山斩";
    Spell2Desc = "对敌方一个目标连续造成三次200%物理伤害";
    RaceDesc1 = "法术伤害";
    RaceDesc2 = "阁下何不乘风起，扶摇直上九万里";
    RaceDesc3 = "群体法术伤害";
    RaceDesc4 = "天生具有超强的法术操控能力，群体伤害的王者";
    // Must follow the texts above, since it selects the first class and overwrites them.
    Init();
}

void CreateCharacterViewModel::Init() {
    for (const auto& meta : MetaTable<CharacterObject>::ItemList()) {
        if (!meta->Enable) continue;
        LogDebug("item name = {0}", meta->ModelMeta ? meta->ModelMeta->Name : "");
        const auto item = ViewModelList.Emplace();
        item->Meta = meta;
        item->Name = meta->CharacterName;
        item->Sprite = IconOf(meta->ModelMeta);
        // Captures a plain pointer because the row owns this command: a shared pointer held here
        // would keep the row alive through itself.
        item->ClickCommand = [this, row = item.get()] { OnClickItem(Share(*row)); };
    }
    if (!ViewModelList.empty()) OnClickItem(ViewModelList[0]);
}

void CreateCharacterViewModel::OnClickItem(const std::shared_ptr<ItemViewModel>& item) {
    // SelectClass passes null when no row matches, and the present selection then stays.
    if (!item) return;
    currentVm = item;
    for (const auto& each : ViewModelList) each->Selected = each == item;

    const CharacterObject& meta = *item->Meta;
    CurrentGender = meta.Gender;
    CurrentRace = Race = meta.Race;
    ModelName = meta.ModelMeta ? meta.ModelMeta->Name : "";
    CharacterName = meta.CharacterName;
    CharacterDesc = meta.Desc;
    Spell1Name = meta.Skill1 ? meta.Skill1->Name : "";
    Spell1Desc = meta.Skill1 ? meta.Skill1->Level1 : "";
    Spell2Name = meta.Skill2 ? meta.Skill2->Name : "";
    Spell2Desc = meta.Skill2 ? meta.Skill2->Level1 : "";
    RaceDesc1 = meta.RaceDesc1;
    RaceDesc2 = meta.RaceDesc2;
    RaceDesc3 = meta.RaceDesc3;
    RaceDesc4 = meta.RaceDesc4;
}

void CreateCharacterViewModel::SelectNeighbour(int direction) {
    // Also guards the division below: a current row comes from the list, so the count is at least
    // 1.
    if (!currentVm) return;
    const int count = static_cast<int>(ViewModelList.size());
    const int index = static_cast<int>(ViewModelList.IndexOf(*currentVm).value());
    // Adding the count keeps the left side of % from going negative. With 4 rows, a step of -1
    // from 0 gives 3 % 4 = 3, and a step of 1 from 3 gives 8 % 4 = 0.
    OnClickItem(ViewModelList[(index + direction + count) % count]);
}

void CreateCharacterViewModel::SelectClass(RaceTypeCode race, GenderTypeCode gender) {
    OnClickItem(ViewModelList.Find(
        [&](const ItemViewModel& item) { return item.Meta->Race == race && item.Meta->Gender == gender; }));
}

void CreateCharacterViewModel::OnClickCreateCharacter() {
    if (PlayerName->empty()) return TopMessageViewModel::Show("名字不能为空");
    if (!NetworkFactory::IsConnected()) return TopMessageViewModel::Show("与服务器的连接已断开，请返回后重新进入");
    // Locked before sending, so a second click can't ask for a second character.
    CreateButton.Interactable = false;
    NetworkFactory::Send(
        request::PlayerCreate{.CharacterId = currentVm ? currentVm->Meta->Id : uint8_t{0}, .PlayerName = *PlayerName});
}

void CreateCharacterViewModel::OnCreatePlayerResponse(const OperationResponse& response) {
    // The button stays locked on success, as the character now exists.
    if (response.ReturnCode == ReturnCode::Ok) return TopMessageViewModel::Show("角色创建成功，请稍后");
    CreateButton.Interactable = true;
    TopMessageViewModel::Show(response.DebugMessage);
}

}  // namespace vesk
