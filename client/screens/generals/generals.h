#pragma once

#include <map>

#include "client/items/rows/gain_row.h"
#include "client/items/rows/general_row.h"
#include "client/items/tabs/equipment_slots.h"
#include "client/items/tabs/skills.h"
#include "client/items/tabs/skins.h"
#include "client/screens/generals/formations.h"
#include "client/ui/framework/screen_requests.h"
#include "client/ui/screen.h"
#include "shared/codes/record_keys.h"
#include "shared/protocol/messages/currency.h"
#include "shared/protocol/messages/generals.h"

namespace vesk {

/// The generals screen: the player's generals, the record of the selected one, its five parts in three modes, its
/// formations and the skins. Everything it does is a request; everything it shows comes from a push.
class 视图_武将 final : public BaseViewModel<视图_武将> {
public:
    using TeamItemViewModel = FormationsTab::TeamItemViewModel;
    using MemberItemViewModel = FormationsTab::MemberItemViewModel;

    /// A way from this screen to another of the generals.
    struct LinkViewModel : Bindable {
        Property<std::string> Title{this, "Title"};
        Command ClickCommand{this, "ClickCommand"};
    };

    /// A row of the training page: an attribute, its level and what its next level costs.
    struct TrainingItemViewModel : Bindable {
        Property<std::string> Name{this, "Name"}, LevelText{this, "LevelText"}, CostText{this, "CostText"};
        /// The silver held covers the next level, or there is none to pay for.
        Property<bool> Affordable{this, "Affordable", true};
        Command ClickCommand{this, "ClickCommand"};
        /// The screen's level of that training.
        const Property<uint8_t>* Level = nullptr;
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
    /// The five trainings with their prices, and the silver that pays for them ("50,000 银币").
    ObservableList<TrainingItemViewModel> TrainingList{this, "TrainingList"};
    Property<std::string> HeldText{this, "HeldText"};
    Property<int32_t> Star{this, "Star"}, Fragment{this, "Fragment"}, FragmentConsume{this, "FragmentConsume"};
    /// Enough fragments for the next star.
    Property<bool> EnoughFragments{this, "EnoughFragments"};
    /// The stars that a general can reach; past them only its quality rises.
    static constexpr int32_t kMaxStar = 5;
    Property<int32_t> MaxStar{this, "MaxStar", kMaxStar};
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
    /// The other screens of the generals that this build has.
    ObservableList<LinkViewModel> LinkList{this, "LinkList"};
    /// Whether a general is selected, for the layout's empty state.
    Property<bool> HasSelection{this, "HasSelection"};

    ObservableList<AnimalItemViewModel> ViewModelList{this, "ViewModelList"};
    ObservableList<GainItemViewModel> GainList{this, "GainList"};

    /// The skin shown before its detail arrives.
    static constexpr std::string_view kPlaceholderModel = "武将系列/群雄守护.prefab";

    // The pages of the selected general, each with its own members.
    EquipmentSlots<GeneralEquipment> Equipment{*this};
    SkillsTab Skills{*this, &视图_武将::OnPage};
    FormationsTab Formations{*this, [this] { return selected_view_model_; }};
    SkinsTab<GeneralSkins> Skins{*this, [] { return std::string(kPlaceholderModel); }};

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
    Action ClickAnimalPageTab{this, "ClickAnimalPageTab", [this](AnimalPageTab tab) { Skills.ShowPage(tab); }};
    Action 添加经验值{this, "添加经验值", &视图_武将::On添加经验值};
    Action 武将改名{this, "武将改名", &视图_武将::On武将改名};
    /// Whether a folder opens the national board: its button hides otherwise.
    Property<bool> CanViewHeroRank{this, "CanViewHeroRank"};
    /// The national board of the selected general's type.
    Action 查看国服排行{this, "查看国服排行", [this] {
                            if (selected_view_model_) {
                                ScreenRequests::Open(open::武将国服榜{.AnimalType = selected_view_model_->AnimalType});
                            }
                        }};

    /// Shows a general's record, whichever general it names.
    void UpdateInfo(const AnimalEntity& record, bool has_attributes = true);

    const std::shared_ptr<AnimalItemViewModel>& SelectedRow() const { return selected_view_model_; }
    const std::map<ObjectId, AnimalAlertInfo>& AlertInfo() const { return animal_alert_info_list_; }

private:
    void OnStart() override;
    void OnShowStart() override;
    void OnShowFinished() override;

    template <class Request>
    void SendForSelected() {
        if (selected_view_model_) NetworkFactory::Send(Request{.Id = selected_view_model_->Id});
    }
    void 飞升(uint8_t quality);
    void 修炼(AnimalEntityCode attribute);
    void ShowTraining();
    void 货币_更新(const push::货币_更新& push);
    void OnSetAnimalActive(bool active);
    void OnSetAnimalFollow(bool follow);
    static void OnPage(AnimalPageTab tab);
    void 点击技能洗练按钮();
    void On添加经验值();
    void On武将改名();

    void OnClickItem(const std::shared_ptr<AnimalItemViewModel>& row);
    void Notice(AnimalAlertInfo& info, int32_t AnimalAlertInfo::* field, int32_t value, std::string_view what);
    void ShowFixSpells(const AnimalObject& meta, int32_t star, AnimalQualityTypeCode quality);

    void 武将_列表(const push::武将_列表& push);
    void 武将_详情(const EventData& push);
    void 武将_删除(const push::武将_删除& push);
    void 武将_添加(const push::武将_添加&);
    void 武将_设置参战(const push::武将_设置参战& push);
    void 武将_设置跟随(const push::武将_设置跟随& push);

    std::shared_ptr<AnimalItemViewModel> selected_view_model_;
    std::map<ObjectId, AnimalAlertInfo> animal_alert_info_list_;
    int32_t hash_ = 0;
    /// The silver held, once a balance has come.
    std::optional<int64_t> silver_;

    PushHandler list_{this, &视图_武将::武将_列表};
    PushHandler detail_{this, SubEventCode::武将_详情, &视图_武将::武将_详情};
    PushHandler removed_{this, &视图_武将::武将_删除};
    PushHandler added_{this, &视图_武将::武将_添加};
    PushHandler active_{this, &视图_武将::武将_设置参战};
    PushHandler follow_{this, &视图_武将::武将_设置跟随};
    PushHandler currency_{this, &视图_武将::货币_更新};
};

}  // namespace vesk
