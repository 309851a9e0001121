/*
 * Builds one row per general type from the table, then overlays the server's figures on those
 * rows. A row in a country list is also held in a map by id, through which a push finds it, so an
 * update changes rows in place and leaves the lists alone. Figures arrive in hundredths of a
 * percent and are kept both as a number and as text.
 */
#include "client/screens/generals/camp_bonus.h"

#include <algorithm>

#include "client/net/game_manager.h"

namespace vesk {
namespace {

std::string PercentText(float value) {
    return Format("{0}%", value);
}

}  // namespace

视图_武将_阵营加成::ItemViewModel::ItemViewModel(MetaRow<AnimalObject> meta) : Meta(std::move(meta)) {
    Sprite = IconOf(Meta->PrefabModel);
    AnimalName = Meta->AnimalName;
    Quality = Meta->Quality;
    Reset();
}

void 视图_武将_阵营加成::ItemViewModel::Reset() {
    Star = 0;
    Amount = 0;
    ShowStarAmount = false;
    AmountText = PercentText(0);
}

// An amount of 1250 becomes 12.5 and reads 12.5%; at star 5 the figure stays hidden, at star 6 it
// shows.
void 视图_武将_阵营加成::ItemViewModel::Show(uint8_t star, int32_t amount) {
    Star = star;
    Amount = static_cast<float>(amount) / 100.0f;
    ShowStarAmount = Star >= kBonusStar;
    AmountText = PercentText(Amount);
}

void 视图_武将_阵营加成::OnStart() {
    std::vector<MetaRow<AnimalObject>> generals = MetaTable<AnimalObject>::ItemList();
    std::ranges::stable_sort(generals, std::less{}, [](const auto& general) { return ToNumber(general->Quality); });
    // Indexed directly by the country's number, 1 to 4, so slot 0 stays empty.
    std::vector<std::shared_ptr<ItemViewModel>> by_country[5];
    for (const MetaRow<AnimalObject>& general : generals) {
        auto row = std::make_shared<ItemViewModel>(general);
        // A repeated id keeps its first row. A general of any other country still gets a map entry
        // but appears in no list.
        if (!rows_.try_emplace(general->Id, row).second) continue;
        const auto country = ToNumber(general->Country);
        if (country >= 1 && country <= 4) by_country[country].push_back(std::move(row));
    }
    魏国列表.Assign(std::move(by_country[1]));
    蜀国列表.Assign(std::move(by_country[2]));
    吴国列表.Assign(std::move(by_country[3]));
    群雄列表.Assign(std::move(by_country[4]));
    if (GameManager::Instance) {
        魏颜色 = GameManager::GetCountryColor(CountryTypeCode::魏);
        蜀颜色 = GameManager::GetCountryColor(CountryTypeCode::蜀);
        吴颜色 = GameManager::GetCountryColor(CountryTypeCode::吴);
        群颜色 = GameManager::GetCountryColor(CountryTypeCode::群);
    }
    for (auto* text : {&魏加成文字, &蜀加成文字, &吴加成文字, &群加成文字}) *text = PercentText(0);
}

void 视图_武将_阵营加成::武将_阵营加成(const push::武将_阵营加成& push) {
    const std::pair<Property<float>*, Property<std::string>*> camps[] = {
        {&魏加成, &魏加成文字}, {&蜀加成, &蜀加成文字}, {&吴加成, &吴加成文字}, {&群加成, &群加成文字}};
    const int32_t values[] = {push.魏, push.蜀, push.吴, push.群};
    for (size_t camp = 0; camp < std::size(camps); ++camp) {
        *camps[camp].first = static_cast<float>(values[camp]) / 100.0f;
        *camps[camp].second = PercentText(*camps[camp].first);
    }
    // Resetting every row first takes generals that this push leaves out back to star 0; reported
    // types without a row are skipped below.
    for (const auto& [id, row] : rows_) row->Reset();
    for (const CampBonusGeneralRow& general : push.Generals) {
        const auto found = rows_.find(general.AnimalType);
        if (found == rows_.end()) continue;
        LogDebug("-------- {0},{1}", general.AnimalType, general.Star);
        found->second->Show(general.Star, general.Amount);
    }
}

}  // namespace vesk
