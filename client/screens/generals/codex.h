#pragma once

#include "client/items/rows/spell_row.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/screen.h"
#include "shared/meta/rows/generals.h"
#include "shared/protocol/messages/test_generals.h"

namespace vesk {

/// The codex of every general: a tab a country, its generals from the table, and for the one selected its attributes,
/// growth, the stars that it can reach and its skills at the chosen star. It reads the tables only.
class 视图_武将图鉴 final : public BaseViewModel<视图_武将图鉴> {
public:
    struct ItemViewModel : Bindable {
        explicit ItemViewModel(MetaRow<AnimalObject> meta);

        // The codex shows no skills of its own per general; these stay empty.
        ObservableList<AnimalSpellViewModel> FixSpells{this, "FixSpells"}, RandomSpells{this, "RandomSpells"};
        const MetaRow<AnimalObject> Meta;
        const MetaRow<ModelObject> ModelMeta;

        Property<vesk::Color> Color{this, "Color"};
        Command ClickCommand{this, "ClickCommand"};
        Property<bool> Selected{this, "Selected"};
        Property<AnimalQualityTypeCode> Quality{this, "Quality"};
        Property<std::string> AnimalName{this, "AnimalName"}, ModelName{this, "ModelName"}, Sprite{this, "Sprite"};
        Property<CountryTypeCode> Country{this, "Country"};
        Property<int32_t> AnimalType{this, "AnimalType"};
        Property<int32_t> Ap{this, "Ap"}, Mp{this, "Mp"}, Hp{this, "Hp"}, Sp{this, "Sp"};

        int16_t Id() const { return Meta->Id; }
    };

    struct StarItemViewModel : Bindable {
        StarItemViewModel(uint8_t star, std::string name);

        Command ClickCommand{this, "ClickCommand"};
        Property<bool> Selected{this, "Selected"};
        Property<uint8_t> Star{this, "Star"};
        Property<std::string> StarName{this, "StarName"};
    };

    Property<CountryTypeCode> PageTab{this, "PageTab"};
    /// The tab of `PageTab`: 魏 is the first, and 中立 has none.
    Property<int32_t> PageIndex{this, "PageIndex", -1};
    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};
    Property<std::string> AnimalName{this, "AnimalName"}, ModelName{this, "ModelName"};
    Property<CountryTypeCode> Country{this, "Country"};
    Property<AnimalQualityTypeCode> Quality{this, "Quality"};
    Property<int32_t> HpInit{this, "HpInit"}, MpInit{this, "MpInit"}, ApInit{this, "ApInit"}, SpInit{this, "SpInit"};
    /// Both divided by 10000 on a general's selection; a star's selection sets `GrowthMax` to the table's value
    /// with that star's bonus, undivided, and `Growth` to its text.
    Property<float> GrowthMin{this, "GrowthMin"}, GrowthMax{this, "GrowthMax"};
    Property<std::string> Growth{this, "Growth"};
    ObservableList<StarItemViewModel> StarItemList{this, "StarItemList"};
    Property<int32_t> Star{this, "Star"};
    ObservableList<AnimalSpellViewModel> SpellList{this, "SpellList"};

    /// The tab buttons give a country's member name; anything else opens 魏.
    Action ClickPageTab{this, "ClickPageTab", [this](const std::string& tab) { OpenTab(tab); }};
    /// The pages that go with the codex.
    Action 打开阵营加成{this, "打开阵营加成", [] { GraphNodeLoader::LoadNode(nodes::阵营加成); }};
    Action 打开仙魂{this, "打开仙魂", [] { GraphNodeLoader::LoadNode(nodes::仙魂); }};
    Action TestAdd{this, "TestAdd", [] { NetworkFactory::Send(request::AnimalTestAdd{.Amount = 1}); }};

    void OnClickItem(const std::shared_ptr<ItemViewModel>& row);
    void OnClickStarItem(const std::shared_ptr<StarItemViewModel>& entry);
    static void OnClickSpell(const std::shared_ptr<AnimalSpellViewModel>& skill);

private:
    void OnShowStart() override { OpenTab(EnumName(CountryTypeCode::魏)); }
    void OnHideStart() override { ViewModelList.Clear(); }

    void OpenTab(const std::string& tab);
    /// Nothing is selected: the details are emptied, so that no earlier general's look current.
    void ClearSelection();
    void UpdateStarSpell();

    std::shared_ptr<ItemViewModel> selected_;
    std::shared_ptr<StarItemViewModel> selected_star_;
};

}  // namespace vesk
