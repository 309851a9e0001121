/*
 * Turns server pushes into the properties of the generals screen, and its buttons into requests.
 * Showing it asks for the list; the list's push rebuilds the rows and picks one through
 * OnClickItem, which asks for that general's detail and equipment, and the detail's push fills the
 * screen through UpdateInfo. Requests name selected_view_model_, while Id belongs to the record
 * last shown, so the two can differ until the detail arrives. Training rows read the XL_ levels by
 * pointer, so ShowTraining has to run after a change to them or to silver_.
 */
#include "client/screens/generals/generals.h"

#include "client/items/general_bag.h"
#include "client/items/rows/ui_state.h"
#include "client/net/game_manager.h"
#include "client/net/game_utils.h"
#include "client/screens/generals/general_rename.h"
#include "client/screens/generals/star_detail.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/guide/guide_manager.h"
#include "client/ui/notices/toast.h"
#include "client/world/hud/attribute_tip.h"
#include "foundation/text/rich_text.h"

namespace vesk {
namespace {

using enum AnimalQualityTypeCode;

constexpr float kCampBonus = 33.0f;
// The toast in 点击技能洗练按钮 spells this number out, so the two change together.
constexpr int32_t kRerollLevel = 30;
constexpr int16_t kGuide = 200, kTalentGuide = 4;

std::string Orange(std::string_view rich) {
    return Format("<color=orange>{0}</color>", rich);
}

/// Matches the very row.
template <class T>
auto Is(const T& row) {
    // Compares addresses and holds only a reference, so the row must outlive the predicate.
    return [&row](const T& each) { return &each == &row; };
}

}  // namespace

void 视图_武将::OnStart() {
    CanViewHeroRank = ScreenRequests::CanOpen<open::武将国服榜>();
    // Each leads to a screen that may be missing from a build.
    auto& stars = *LinkList.Emplace();
    stars.Title = "升星详情";
    stars.ClickCommand = [] { 视图_升星详情::Show(); };
    const std::pair<const char*, NodeId> links[] = {{"图鉴", nodes::武将图鉴},
                                                    {"布阵", nodes::武将队伍},
                                                    {"阵营加成", nodes::阵营加成},
                                                    {"仙魂", nodes::仙魂},
                                                    {"招募", nodes::武将招募}};
    for (const auto& [title, node] : links) {
        if (!GraphNodeLoader::HasNode(node)) continue;
        auto& link = *LinkList.Emplace();
        link.Title = title;
        link.ClickCommand = [node] { GraphNodeLoader::LoadNode(node); };
    }
    const std::tuple<const char*, AnimalEntityCode, const Property<uint8_t>*> trainings[] = {
        {"气血", AnimalEntityCode::XL_HP, &XL_HP},
        {"速度", AnimalEntityCode::XL_SP, &XL_SP},
        {"伤害", AnimalEntityCode::XL_AP, &XL_AP},
        {"物理免伤", AnimalEntityCode::XL_IDF, &XL_IDF},
        {"法术免伤", AnimalEntityCode::XL_IMF, &XL_IMF}};
    TrainingList.Rebuild([&] {
        for (const auto& [name, attribute, level] : trainings) {
            const auto row = TrainingList.Emplace();
            row->Name = name;
            // A pointer to the screen's property, not a copy, so the row follows each later
            // record.
            row->Level = level;
            row->ClickCommand = [this, attribute] { 修炼(attribute); };
        }
    });
    ShowTraining();
    Equipment.Build();
    Skills.点击洗练技能按钮 = [this] { 点击技能洗练按钮(); };
}

void 视图_武将::OnShowStart() {
    NetworkFactory::Send(request::武将_列表{.Hash = hash_});
    NetworkFactory::Send(request::货币_更新{});  // the silver that pays for training
    // On the first showing nothing is selected yet; the list's push picks a general and asks for
    // these then.
    if (!selected_view_model_) return;
    NetworkFactory::Send(request::武将_详情{.Id = selected_view_model_->Id});
    NetworkFactory::Send(request::武将_装备_列表{.Id = selected_view_model_->Id});
}

void 视图_武将::OnShowFinished() {
    GuideManager::ShowGuide(kGuide);
}

void 视图_武将::武将_列表(const push::武将_列表& push) {
    std::vector<std::shared_ptr<AnimalItemViewModel>> rows;
    for (const AnimalEntity& record : push.Generals) {
        auto row = std::make_shared<AnimalItemViewModel>(record.Id);
        // Find turns the reference back into the owning pointer; capturing that pointer here would
        // make the row own itself.
        row->ClickCommand = [this, &row = *row] { OnClickItem(ViewModelList.Find(Is(row))); };
        row->Update(record);
        // Until the first flag push, the list's own word on who fights.
        row->Active = record.Active;
        rows.push_back(std::move(row));
    }
    ViewModelList.Assign(std::move(rows));
    std::shared_ptr<AnimalItemViewModel> chosen;
    if (selected_view_model_) {
        // The rows are new objects, so the selection is carried over by Id.
        chosen = ViewModelList.Find([&](const AnimalItemViewModel& row) { return row.Id == selected_view_model_->Id; });
    } else if (!ViewModelList.empty()) {
        chosen = ViewModelList[0];
    }
    if (chosen) OnClickItem(chosen);
}

void 视图_武将::OnClickItem(const std::shared_ptr<AnimalItemViewModel>& row) {
    for (const auto& each : ViewModelList) each->Selected = false;
    // 武将_删除 passes null once the list is empty, having already reset HasSelection.
    if (!row) return;
    row->Selected = true;
    selected_view_model_ = row;
    UiState::SelectedAnimal = row;
    HasSelection = true;
    NetworkFactory::Send(request::武将_详情{.Id = row->Id});
    NetworkFactory::Send(request::武将_装备_列表{.Id = row->Id});
}

void 视图_武将::武将_删除(const push::武将_删除& push) {
    ViewModelList.RemoveIf([&](const AnimalItemViewModel& row) { return row.Id == push.Id; });
    selected_view_model_ = ViewModelList.empty() ? nullptr : ViewModelList[0];
    HasSelection = selected_view_model_ != nullptr;
    OnClickItem(selected_view_model_);
}

void 视图_武将::武将_添加(const push::武将_添加&) {
    // The push's contents are not read; the list is asked for again instead.
    NetworkFactory::Send(request::武将_列表{.Hash = hash_});
    NetworkFactory::Send(request::货币_更新{});  // the silver that pays for training
}

void 视图_武将::武将_设置参战(const push::武将_设置参战& push) {
    // Clearing first leaves the flag on at most the general that the push names, so one fights at
    // a time.
    for (const auto& row : ViewModelList) row->Active = false;
    for (const auto& row : ViewModelList) {
        if (row->Id == push.Id) row->Active = push.IsActive;
    }
    Active = push.IsActive;
}

void 视图_武将::武将_设置跟随(const push::武将_设置跟随& push) {
    if (push.Id == *Id) IsFollow = push.FollowMe;
}

void 视图_武将::武将_详情(const EventData& push) {
    if (!push.Parameters.Contains(0)) return;
    // Parameter 11 decides whether attributes are taken; without it the stats last shown stay.
    UpdateInfo(MessageContract::Read<AnimalEntity>(push.Parameters), push.Parameters.Contains(11));
}

void 视图_武将::Notice(AnimalAlertInfo& info, int32_t AnimalAlertInfo::* field, int32_t value, std::string_view what) {
    // Any change is told, a fall too: Ap going from 120 to 100 shows both, and the stored 100
    // keeps the next equal record silent.
    if (info.*field == value) return;
    // The name is the player's: shown as written, never read as markup.
    视图_属性提升提示::ShowMessage(Format("武将{0}{1}", Orange(Literal(info.AnimalName)), what), info.*field, value,
                                   /*percentage=*/false);
    info.*field = value;
}

void 视图_武将::UpdateInfo(const AnimalEntity& record, bool has_attributes) {
    HeroRank = record.HeroRank;
    XL_AP = record.XL_AP;
    XL_SP = record.XL_SP;
    XL_HP = record.XL_HP;
    XL_IDF = record.XL_IDF;
    XL_IMF = record.XL_IMF;
    ShowTraining();
    Id = record.Id;
    IsFollow = record.FollowMe;

    if (has_attributes) {
        const CreatureAttribute& stats = record.Attribute;
        Ap = stats.Ap;
        Sp = stats.Sp;
        Hp = stats.Hp;
        HpMax = stats.HpMax;
        Mp = stats.Mp;
        MpMax = stats.MpMax;
        Df = stats.Df;
        Mf = stats.Mf;
        // The lookup uses Id, written above. A general's first record only stores the values to
        // compare with, so it raises no notice.
        if (const auto known = animal_alert_info_list_.find(*Id); known != animal_alert_info_list_.end()) {
            Notice(known->second, &AnimalAlertInfo::Ap, *Ap, "伤害");
            Notice(known->second, &AnimalAlertInfo::Sp, *Sp, "速度");
            Notice(known->second, &AnimalAlertInfo::HpMax, *HpMax, "血量");
        } else {
            // The values follow the struct's order, HpMax, Sp, Ap; all three are int32_t, so a
            // swap would still compile.
            animal_alert_info_list_.emplace(*Id, AnimalAlertInfo{*Id, record.NickName, *HpMax, *Sp, *Ap});
        }
    }

    // The list's row is updated too, since the reroll button tests the row's Level, not the
    // screen's.
    for (const auto& row : ViewModelList) {
        if (row->Id == *Id) row->Level = record.Level;
    }
    Level = record.Level;
    AnimalType = record.AnimalTypeId;
    AnimalName = record.NickName;
    Exp = record.Exp;
    ExpMax = record.ExpMax;
    // A zero maximum gives a value that is not finite, which a bar shows empty.
    ExpProgress = static_cast<float>(*Exp) / static_cast<float>(*ExpMax);
    HpProgress = static_cast<float>(*Hp) / static_cast<float>(*HpMax);
    MpProgress = static_cast<float>(*Mp) / static_cast<float>(*MpMax);

    // Cleared here because ShowFixSpells runs only when the type is known and can return without
    // assigning, which would leave another general's skills on show.
    Skills.FixSpells.Clear();
    Skills.ShowRandomSpells(record.RandomSpells);
    GainList.Assign(GainRows(record.Gains));

    Star = record.Star;
    Fragment = record.Fragment;
    FragmentConsume = record.FragmentConsume;
    EnoughFragments = record.Fragment >= record.FragmentConsume;
    Quality = static_cast<AnimalQualityTypeCode>(record.Quality);

    if (const auto meta = MetaTable<AnimalObject>::ById(record.AnimalTypeId)) {
        const auto skin = MetaTable<ModelObject>::ById(record.ModelId);
        // The record's own model wins; the type's PrefabModel stands in when ModelId finds no row.
        const MetaRow<ModelObject> model = skin ? skin : meta->PrefabModel;
        // A row without a model shows none.
        Sprite = IconOf(model);
        ModelName = model ? model->Name : std::string();
        ShowFixSpells(*meta, *Star, *Quality);
        Color = GameManager::GetCountryColor(meta->Country);
        // Below five stars only the star can rise. At five, a type of quality 名将 gets
        // CanUpQuality6 while the general is still 名将, and CanUpQuality7 once it is 神将; a type of
        // quality 神将 has just that second step, and other types have none.
        CanUpQuality6 = CanUpQuality7 = CanUpStar = false;
        if (record.Star < kMaxStar) {
            CanUpStar = true;
        } else if (meta->Quality == 神将) {
            CanUpQuality7 = *Quality == 神将;
        } else if (meta->Quality == 名将) {
            CanUpQuality7 = *Quality == 神将;
            CanUpQuality6 = *Quality == 名将;
        }
    }

    Active = record.Active;
    阵营加成 = kCampBonus;
    AnimalPower = record.AnimalPower;
    IsfengHou = *Quality == 封侯神将;
}

void 视图_武将::ShowFixSpells(const AnimalObject& meta, int32_t star, AnimalQualityTypeCode quality) {
    const std::vector<ByteItem>* spells = nullptr;
    const std::array by_star{&meta.Star0, &meta.Star1, &meta.Star2, &meta.Star3, &meta.Star4};
    // Stars 0 to 4 index the array; five picks by quality instead, so a 神将 with five stars shows
    // Star6. Any other count leaves spells null and the list as it is.
    if (star >= 0 && star < std::ssize(by_star)) spells = by_star[star];
    if (star == kMaxStar) spells = quality == 仙将 ? &meta.Star7 : quality == 神将 ? &meta.Star6 : &meta.Star5;
    if (!spells) return;
    std::vector<std::shared_ptr<AnimalSpellViewModel>> rows;
    for (const ByteItem& spell : *spells) rows.push_back(Skills.SpellRow(spell.Id, spell.V, /*show_level=*/true));
    Skills.FixSpells.Assign(std::move(rows));
}

void 视图_武将::OnPage(AnimalPageTab tab) {
    if (tab == AnimalPageTab::天赋技能) GuideManager::ShowGuide(kTalentGuide);
}

void 视图_武将::点击技能洗练按钮() {
    if (!selected_view_model_) return;
    if (*selected_view_model_->Level >= kRerollLevel) return GraphNodeLoader::LoadNode(nodes::武将技能洗练);
    视图_冒泡消息::ShowMessage("武将30级后开启洗练技能");
}

void 视图_武将::On添加经验值() {
    if (!selected_view_model_) return;
    // Literal is applied inside Orange, so the colour tag still works while the player's text is
    // not read as markup.
    视图_武将背包::Show(Format("武将{0}可用的", Orange(Literal(*selected_view_model_->AnimalName))),
                        Orange("武将经验丹"), "武将经验丹", selected_view_model_->Id);
}

void 视图_武将::On武将改名() {
    视图_武将_改名::Show();
}

void 视图_武将::飞升(uint8_t quality) {
    if (selected_view_model_)
        NetworkFactory::Send(request::武将_飞升{.Id = selected_view_model_->Id, .Quality = quality});
}

void 视图_武将::修炼(AnimalEntityCode attribute) {
    // Only asks: the level on the page moves when the next detail is pushed.
    if (selected_view_model_) {
        NetworkFactory::Send(
            request::武将_修炼{.Id = selected_view_model_->Id, .Attribute = static_cast<uint8_t>(attribute)});
    }
}

void 视图_武将::ShowTraining() {
    for (const auto& row : TrainingList) {
        // The first star follows the pointer, the second reads the property.
        const uint8_t level = **row->Level;
        row->LevelText = Format("修炼等级 {0}/{1}", level, kTopTraining);
        const bool topped = level >= kTopTraining;
        // TrainingCost is asked only below the top level, here and in the next line.
        row->CostText = topped ? "已修满" : GameUtils::FormatMoney(TrainingCost(level)).text + " 银币";
        // Until a balance comes, silver_ is empty and the price counts as covered. The button is
        // switched off by the top level alone, not by a lack of silver.
        row->Affordable = topped || !silver_ || *silver_ >= TrainingCost(level);
        row->ClickCommand.SetEnabled(!topped);
    }
    HeldText = silver_ ? GameUtils::FormatMoney(*silver_).text + " 银币" : "";
}

void 视图_武将::货币_更新(const push::货币_更新& push) {
    silver_ = push.银币;
    ShowTraining();
}

void 视图_武将::OnSetAnimalActive(bool active) {
    // The flag shown is left alone here; 武将_设置参战 changes it when the server's push comes.
    if (selected_view_model_)
        NetworkFactory::Send(request::武将_设置参战{.Id = selected_view_model_->Id, .IsActive = active});
}

void 视图_武将::OnSetAnimalFollow(bool follow) {
    if (selected_view_model_)
        NetworkFactory::Send(request::武将_设置跟随{.Id = selected_view_model_->Id, .FollowMe = follow});
}

}  // namespace vesk
