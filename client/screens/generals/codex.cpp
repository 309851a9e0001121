/*
 * Drives the codex as a chain of selections, each of which refreshes what depends on it. Opening a
 * tab rebuilds the list of generals and selects the first; selecting a general fills its
 * attributes and star list and selects star 0 if there is one; selecting a star recomputes the
 * growth and rebuilds the skills. The selected general and star are remembered between these
 * steps, so the general must be set before its star. Everything shown comes from the tables.
 */
#include "client/screens/generals/codex.h"

#include <algorithm>

#include "client/items/rows/ui_state.h"
#include "client/items/skill_introduction.h"
#include "client/net/game_manager.h"

namespace vesk {
namespace {

using enum AnimalQualityTypeCode;

// The star is stored with its name because the position in a list need not equal it: the second
// list below goes from 5 straight to 7.
struct StarEntry {
    uint8_t star;
    const char* name;
};

/// The stars that a general of this quality can reach; none for the rarer ones.
std::span<const StarEntry> StarsOf(AnimalQualityTypeCode quality) {
    // Static storage keeps the arrays alive after the return, which the returned span relies on.
    static constexpr StarEntry kFamous[] = {{0, "0星"}, {1, "1星"}, {2, "2星"},  {3, "3星"},
                                            {4, "4星"}, {5, "5星"}, {6, "神将"}, {7, "仙将"}};
    static constexpr StarEntry kDivine[] = {{0, "0星"}, {1, "1星"}, {2, "2星"}, {3, "3星"},
                                            {4, "4星"}, {5, "5星"}, {7, "仙将"}};
    if (quality == 名将) return kFamous;
    if (quality == 神将) return kDivine;
    return {};
}

/// What a star adds to the growth maximum, in ten-thousandths.
int32_t GrowthBonus(AnimalQualityTypeCode quality, uint8_t star) {
    // A 名将 with a table maximum of 12000 reaches 14000 at star 7, which the growth text shows as
    // 1.4.
    if (quality == 名将) return star == 6 ? 1000 : star == 7 ? 2000 : 0;
    if (quality == 神将) return star == 7 ? 1000 : 0;
    return 0;
}

// Returns a reference into the general's own row, or to a static empty list for a star above 7, so
// no caller receives a dangling temporary.
const std::vector<ByteItem>& SkillsAt(const AnimalObject& general, uint8_t star) {
    const std::array lists{&general.Star0, &general.Star1, &general.Star2, &general.Star3,
                           &general.Star4, &general.Star5, &general.Star6, &general.Star7};
    static const std::vector<ByteItem> kNone;
    return star < lists.size() ? *lists[star] : kNone;
}

}  // namespace

// ModelMeta reads the member Meta, not the parameter, which has been moved from by then. This
// relies on Meta being declared before ModelMeta in the class.
视图_武将图鉴::ItemViewModel::ItemViewModel(MetaRow<AnimalObject> meta)
    : Meta(std::move(meta)), ModelMeta(Meta->PrefabModel) {
    if (GameManager::Instance) Color = GameManager::GetCountryColor(Meta->Country);
    Quality = Meta->Quality;
    AnimalName = Meta->AnimalName;
    Country = Meta->Country;
    if (ModelMeta) {
        ModelName = ModelMeta->Name;
        Sprite = ModelMeta->IconPrefab;
    }
}

视图_武将图鉴::StarItemViewModel::StarItemViewModel(uint8_t star, std::string name) {
    Star = star;
    StarName = std::move(name);
}

void 视图_武将图鉴::OpenTab(const std::string& tab) {
    PageTab = ParseEnum<CountryTypeCode>(tab).value_or(CountryTypeCode::魏);
    // The countries count from 1 and the tabs from 0, so 魏 gives index 0.
    PageIndex = static_cast<int32_t>(*PageTab) - 1;
    std::vector<MetaRow<AnimalObject>> generals = MetaTable<AnimalObject>::Where(
        [tab = *PageTab](const AnimalObject& general) { return general.Country == tab && general.Enable; });
    // Highest quality first; the stable sort keeps table order among equals. The first general
    // with a model thus becomes the tab's initial selection.
    std::ranges::stable_sort(generals, std::greater{}, [](const auto& general) { return ToNumber(general->Quality); });
    ViewModelList.Rebuild([&] {
        for (const MetaRow<AnimalObject>& general : generals) {
            if (!general->PrefabModel) {
                LogDebug("not found model meta {0}", general->AnimalName);
                continue;
            }
            const auto row = ViewModelList.Emplace(general);
            // The command belongs to the row, so capturing a shared pointer would make the row
            // keep itself alive. The weak one lets a rebuilt or cleared list release its rows.
            row->ClickCommand = [this, weak = std::weak_ptr(row)] {
                if (const auto row = weak.lock()) OnClickItem(row);
            };
        }
    });
    if (ViewModelList.size() == 0) {
        ClearSelection();
        return;
    }
    OnClickItem(ViewModelList[0]);
}

void 视图_武将图鉴::ClearSelection() {
    selected_ = nullptr;
    selected_star_ = nullptr;
    AnimalName = "";
    ModelName = "";
    StarItemList.Clear();
    SpellList.Clear();
    Star = 0;
    Growth = "";
    GrowthMin = 0;
    GrowthMax = 0;
    HpInit = MpInit = ApInit = SpInit = 0;
}

void 视图_武将图鉴::OnClickItem(const std::shared_ptr<ItemViewModel>& row) {
    for (const auto& other : ViewModelList) other->Selected = false;
    row->Selected = true;
    // Shared ownership keeps the selected row alive even after the list is cleared on hide.
    selected_ = row;
    BindingHelper::AddSource("SelectedSampleAnimal", *row);
    if (!row->ModelMeta) return;

    const AnimalObject& general = *row->Meta;
    AnimalName = general.AnimalName;
    ModelName = row->ModelMeta->Name;
    Country = general.Country;
    HpInit = general.HpInit;
    MpInit = general.MpInit;
    ApInit = general.ApInit;
    SpInit = general.SpInit;
    GrowthMin = static_cast<float>(general.GrowthMin) / 10000.0f;
    GrowthMax = static_cast<float>(general.GrowthMax) / 10000.0f;
    Quality = general.Quality;
    Growth = Format("{0}", *GrowthMax);

    StarItemList.Rebuild([&] {
        for (const StarEntry& entry : StarsOf(general.Quality)) {
            const auto star = StarItemList.Emplace(entry.star, entry.name);
            star->ClickCommand = [this, weak = std::weak_ptr(star)] {
                if (const auto star = weak.lock()) OnClickStarItem(star);
            };
        }
    });
    // Selecting star 0 also sets the growth, the star and the skills, so nothing is left to do
    // after it.
    const auto first = std::ranges::find_if(StarItemList, [](const auto& entry) { return entry->Star == 0; });
    if (first != StarItemList.end()) {
        OnClickStarItem(*first);
        return;
    }
    // The rarer qualities have no stars to choose; the skills of the general before must not look like theirs.
    selected_star_ = nullptr;
    Star = 0;
    SpellList.Clear();
}

void 视图_武将图鉴::OnClickStarItem(const std::shared_ptr<StarItemViewModel>& entry) {
    for (const auto& other : StarItemList) other->Selected = false;
    entry->Selected = true;
    selected_star_ = entry;
    if (selected_) {
        const AnimalObject& general = *selected_->Meta;
        GrowthMax = static_cast<float>(general.GrowthMax + GrowthBonus(general.Quality, entry->Star));
        Growth = Format("{0}", *GrowthMax / 10000.0f);
    }
    UpdateStarSpell();
}

void 视图_武将图鉴::UpdateStarSpell() {
    // Skills depend on both selections; without either one the list is left as it is.
    if (!selected_ || !selected_star_) return;
    Star = selected_star_->Star;
    SpellList.Rebuild([&] {
        for (const ByteItem& skill : SkillsAt(*selected_->Meta, selected_star_->Star)) {
            const auto meta = MetaTable<SpellObject>::ById(skill.Id);
            // A skill id that the spell table does not know is left out of the list.
            if (!meta) continue;
            const auto row = SpellList.Emplace(skill.Id);
            row->Sprite = meta->Icon;
            row->Level = skill.V;
            row->ShowLevel = true;
            row->ClickCommand = [weak = std::weak_ptr(row)] {
                if (const auto row = weak.lock()) OnClickSpell(row);
            };
            row->UpdateSpellDesc();
        }
    });
}

void 视图_武将图鉴::OnClickSpell(const std::shared_ptr<AnimalSpellViewModel>& skill) {
    LogDebug("点击了技能 {0}", *skill->SpellName);
    视图_武将技能介绍::Show(skill);
}

}  // namespace vesk
