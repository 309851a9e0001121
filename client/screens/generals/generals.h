#pragma once

#include <map>

#include "client/items/rows/equipment_row.h"
#include "client/items/rows/gain_row.h"
#include "client/items/rows/general_row.h"
#include "client/items/rows/skin_row.h"
#include "client/items/rows/spell_row.h"
#include "client/items/rows/treasure_links.h"
#include "client/ui/screen.h"
#include "shared/codes/record_keys.h"
#include "shared/protocol/messages/generals.h"

namespace vesk {

VESK_ENUM(AnimalPageTab, uint8_t, 属性 = 0, 天赋技能 = 1, 洗练技能 = 2);

/// The generals screen: the player's generals, the record of the selected one, its five parts in three modes, its
/// formations and the skins. Everything it does is a request; everything it shows comes from a push.
class 视图_武将 final : public BaseViewModel<视图_武将> {
public:
    /// A formation, with the generals in it.
    struct TeamItemViewModel : Bindable {
        struct MemberItemViewModel : Bindable {
            ObjectId Id;
            int16_t AnimalTypeId = 0;
            Property<int32_t> Level{this, "Level"};
            Property<std::string> AnimalName{this, "AnimalName"}, Sprite{this, "Sprite"};
            Command ClickCommand{this, "ClickCommand"};
        };

        AnimalTeamTypeCode TeamTypeCode{};
        ObservableList<MemberItemViewModel> MemberList{this, "MemberList"};
        Property<std::string> TeamName{this, "TeamName"};
        /// The selected general belongs to it, as last pushed.
        Property<bool> IsEnable{this, "IsEnable"};
        Command ClickCommand{this, "ClickCommand"};
    };
    using MemberItemViewModel = TeamItemViewModel::MemberItemViewModel;

    /// A way from this screen to another of the generals.
    struct LinkViewModel : Bindable {
        Property<std::string> Title{this, "Title"};
        Command ClickCommand{this, "ClickCommand"};
    };

    /// What the attribute notices compare with, per general, since the screen was made.
    struct AnimalAlertInfo {
        ObjectId AnimalId;
        std::string AnimalName;
        int32_t HpMax = 0, Sp = 0, Ap = 0;
    };

    // The record of the general shown.
    Property<ObjectId> Id{this, "Id"};
    Property<std::string> AnimalName{this, "AnimalName"};
    Property<int32_t> AnimalType{this, "AnimalType"}, Level{this, "Level"};
    Property<int64_t> Exp{this, "Exp"}, ExpMax{this, "ExpMax"};
    Property<float> ExpProgress{this, "ExpProgress"}, HpProgress{this, "HpProgress"}, MpProgress{this, "MpProgress"};
    Property<int32_t> Hp{this, "Hp"}, HpMax{this, "HpMax"}, Mp{this, "Mp"}, MpMax{this, "MpMax"};
    Property<int32_t> Ap{this, "Ap"}, Sp{this, "Sp"}, Df{this, "Df"}, Mf{this, "Mf"};
    Property<uint8_t> XL_HP{this, "XL_HP"}, XL_SP{this, "XL_SP"}, XL_AP{this, "XL_AP"}, XL_IDF{this, "XL_IDF"},
        XL_IMF{this, "XL_IMF"};
    Property<int32_t> Star{this, "Star"}, Fragment{this, "Fragment"}, FragmentConsume{this, "FragmentConsume"};
    Property<AnimalQualityTypeCode> Quality{this, "Quality"};
    Property<uint8_t> HeroRank{this, "HeroRank"};
    Property<int32_t> AnimalPower{this, "AnimalPower"};
    /// Set to fight, and set to follow the hero.
    Property<bool> Active{this, "Active"}, IsFollow{this, "IsFollow"};
    Property<std::string> Sprite{this, "Sprite"}, ModelName{this, "ModelName"};
    Property<vesk::Color> Color{this, "Color"};
    Property<float> 阵营加成{this, "阵营加成"};
    Property<bool> CanUpStar{this, "CanUpStar"}, CanUpQuality6{this, "CanUpQuality6"},
        CanUpQuality7{this, "CanUpQuality7"};
    Property<bool> IsfengHou{this, "IsfengHou"};
    Property<EquipmentTypeCode> EquipmentType{this, "EquipmentType"};
    Property<AnimalPageTab> PageTab{this, "PageTab"};
    /// The other screens of the generals that this build has.
    ObservableList<LinkViewModel> LinkList{this, "LinkList"};
    /// Whether a general is selected, for the layout's empty state.
    Property<bool> HasSelection{this, "HasSelection"};

    // The five parts, also in `EquipmentList`.
    Property<std::shared_ptr<EquipmentItemViewModel>> 武器{this, "武器"}, 项链{this, "项链"}, 衣服{this, "衣服"},
        护腿{this, "护腿"}, 靴子{this, "靴子"};
    Command 切换普通装备按钮{this, "切换普通装备按钮"}, 切换神兵按钮{this, "切换神兵按钮"},
        切换仙器按钮{this, "切换仙器按钮"};
    Command 切换属性按钮{this, "切换属性按钮"}, 切换天赋技能按钮{this, "切换天赋技能按钮"},
        切换洗练技能按钮{this, "切换洗练技能按钮"};
    Command 点击洗练技能按钮{this, "点击洗练技能按钮"};

    ObservableList<AnimalItemViewModel> ViewModelList{this, "ViewModelList"};
    ObservableList<AnimalSpellViewModel> FixSpells{this, "FixSpells"}, RandomSpells{this, "RandomSpells"};
    ObservableList<GainItemViewModel> GainList{this, "GainList"};
    ObservableList<EquipmentItemViewModel> EquipmentList{this, "EquipmentList"};
    /// The screens for the divine weapons or artifacts, in those modes.
    ObservableList<TreasureLinkViewModel> TreasureLinkList{this, "TreasureLinkList"};

    // Formations and skins.
    ObservableList<TeamItemViewModel> TeamList{this, "TeamList"};
    ObservableList<SkinItem> SkinItemList{this, "SkinItemList"};
    Property<std::shared_ptr<SkinItem>> CurrentSkin{this, "CurrentSkin", std::make_shared<SkinItem>()};
    Command BuySkinCommand{this, "BuySkinCommand"}, ActiveSkinCommand{this, "ActiveSkinCommand"};

    // What the buttons ask for. Those that name a general do nothing while none is selected.
    Action 删除武将{this, "删除武将", [this] { SendForSelected<request::武将_删除>(); }};
    Action 献祭武将{this, "献祭武将", [this] { SendForSelected<request::武将_分解>(); }};
    Action 武将升星{this, "武将升星", [this] { SendForSelected<request::武将_升星>(); }};
    Action 武将飞升_神将{this, "武将飞升_神将", [this] { 飞升(1); }};
    Action 武将飞升_仙将{this, "武将飞升_仙将", [this] { 飞升(4); }};
    Action 修炼_气血{this, "修炼_气血", [this] { 修炼(AnimalEntityCode::XL_HP); }};
    Action 修炼_速度{this, "修炼_速度", [this] { 修炼(AnimalEntityCode::XL_SP); }};
    Action 修炼_伤害{this, "修炼_伤害", [this] { 修炼(AnimalEntityCode::XL_AP); }};
    Action 修炼_物理免伤{this, "修炼_物理免伤", [this] { 修炼(AnimalEntityCode::XL_IDF); }};
    Action 修炼_法术免伤{this, "修炼_法术免伤", [this] { 修炼(AnimalEntityCode::XL_IMF); }};
    Action SetAnimalActive{this, "SetAnimalActive", &视图_武将::OnSetAnimalActive};
    Action SetAnimalFollow{this, "SetAnimalFollow", &视图_武将::OnSetAnimalFollow};
    Action 切换装备类型{this, "切换装备类型", &视图_武将::On切换装备类型};
    Action ClickAnimalPageTab{this, "ClickAnimalPageTab", &视图_武将::OnClickAnimalPageTab};
    Action 添加经验值{this, "添加经验值", &视图_武将::On添加经验值};
    Action 武将改名{this, "武将改名", &视图_武将::On武将改名};
    Action LoadAnimalSkinList{this, "LoadAnimalSkinList", &视图_武将::OnLoadAnimalSkinList};

    /// Shows a general's record, whichever general it names.
    void UpdateInfo(const AnimalEntity& record, bool has_attributes = true);

    const std::shared_ptr<AnimalItemViewModel>& SelectedRow() const { return _selectedViewModel; }
    const std::map<ObjectId, AnimalAlertInfo>& AlertInfo() const { return _animalAlertInfoList; }

    /// The skin shown before its detail arrives.
    static constexpr std::string_view kPlaceholderModel = "武将系列/群雄守护.prefab";

private:
    void OnStart() override;
    void OnShowStart() override;
    void OnShowFinished() override;

    template <class Request>
    void SendForSelected() {
        if (_selectedViewModel) NetworkFactory::Send(Request{.Id = _selectedViewModel->Id});
    }
    void 飞升(uint8_t quality);
    void 修炼(AnimalEntityCode attribute);
    void OnSetAnimalActive(bool active);
    void OnSetAnimalFollow(bool follow);
    void On切换装备类型(EquipmentTypeCode mode);
    void OnClickAnimalPageTab(AnimalPageTab tab);
    void 点击技能洗练按钮();
    void On添加经验值();
    void On武将改名();
    void OnLoadAnimalSkinList();

    void OnClickItem(const std::shared_ptr<AnimalItemViewModel>& row);
    void OnClickSpell(const std::shared_ptr<AnimalSpellViewModel>& row);
    void OnClickEquipment(EquipmentItemViewModel& row);
    void 卸下神兵(EquipmentPartTypeCode part);
    void 卸下仙器(EquipmentPartTypeCode part);
    void Notice(AnimalAlertInfo& info, int32_t AnimalAlertInfo::* field, int32_t value, std::string_view what);
    void ShowFixSpells(const AnimalObject& meta, int32_t star, AnimalQualityTypeCode quality);
    std::shared_ptr<AnimalSpellViewModel> SpellRow(const ByteItem& spell);

    void 武将_列表(const push::武将_列表& push);
    void 武将_详情(const EventData& push);
    void 武将_删除(const push::武将_删除& push);
    void 武将_添加(const push::武将_添加&);
    void 武将_设置参战(const push::武将_设置参战& push);
    void 武将_设置跟随(const push::武将_设置跟随& push);
    void 武将_装备_列表(const push::武将_装备_列表& push);
    void On武将_阵容_列表(const push::武将_阵容_列表& push);
    void On武将_皮肤列表(const push::武将_皮肤列表& push);
    void On武将_皮肤详情(const push::武将_皮肤详情& push);
    void OnClickTeamItem(const TeamItemViewModel& row);
    static void OnClickTeamMemberItem(const MemberItemViewModel& member);
    void OnClickSkinItem(const std::shared_ptr<SkinItem>& item);

    std::shared_ptr<AnimalItemViewModel> _selectedViewModel;
    std::map<ObjectId, AnimalAlertInfo> _animalAlertInfoList;
    int32_t _hash = 0;

    PushHandler list_{this, &视图_武将::武将_列表};
    PushHandler detail_{this, SubEventCode::武将_详情, &视图_武将::武将_详情};
    PushHandler removed_{this, &视图_武将::武将_删除};
    PushHandler added_{this, &视图_武将::武将_添加};
    PushHandler active_{this, &视图_武将::武将_设置参战};
    PushHandler follow_{this, &视图_武将::武将_设置跟随};
    PushHandler equipment_{this, &视图_武将::武将_装备_列表};
    PushHandler formations_{this, &视图_武将::On武将_阵容_列表};
    PushHandler skins_{this, &视图_武将::On武将_皮肤列表};
    PushHandler skin_{this, &视图_武将::On武将_皮肤详情};
};

}  // namespace vesk
