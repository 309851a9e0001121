// Unreached: no way in the game opens the older item panels. It stays unopened, beside the live screens, and is no
// pattern for a new one (docs/architecture.md).
#pragma once

#include <map>

#include "client/ui/screen.h"
#include "shared/model/items.h"
#include "shared/protocol/message_contract.h"

// An earlier generation of item panels. Nothing fills or opens them at present.

namespace vesk {

/// An item with its menu, drawn by a view on the same object.
class PropViewModel : public Component {
public:
    struct MenuItemViewModel : Bindable {
        Property<std::string> Name{this, "Name"};
        Property<uint8_t> Code{this, "Code"};
        Command ClickCommand{this, "ClickCommand"};
    };

    std::shared_ptr<PropEntity> Model = std::make_shared<PropEntity>();
    Property<std::string> Name{this, "Name"}, Desc{this, "Desc"}, Sprite{this, "Sprite"};
    Property<std::string> CustomContent{this, "CustomContent"};
    Property<bool> ShowMenu{this, "ShowMenu"};
    ObservableList<MenuItemViewModel> MenuItemList{this, "MenuItemList"};
    Command DeleteCommand{this, "DeleteCommand", [] {}};

    ObjectId Id() const { return Model ? Model->Id : ObjectId{}; }
    /// Asks the server to act on the item, and hides the view.
    void DoAction(const MenuItemViewModel& item);
    virtual void OnUpdateModel() {}

protected:
    void OnCreated() override;
};

/// A treasure map, which names its place.
class TreasureMapViewModel final : public PropViewModel {
public:
    std::shared_ptr<TreasureMapEntity> MapModel;

    void SetModel(std::shared_ptr<TreasureMapEntity> map) {
        Model = map;
        MapModel = std::move(map);
    }
    void OnUpdateModel() override;
};

/// Makes item records of their kinds from parameter tables. Nothing registers a kind.
struct PropFactory {
    using PopulateFunc = std::function<std::shared_ptr<PropEntity>(const ParameterTable&, std::shared_ptr<PropEntity>)>;
    struct ComponentConfig {
        PopulateFunc populate;
        std::function<std::shared_ptr<PropEntity>()> newFunc;
    };

    static inline Static<std::map<int32_t, ComponentConfig>> Dic;
    /// The panels by their class's name; a later one of a name replaces the earlier.
    static inline Static<std::map<std::string, Handle<PropViewModel>>> ViewModelDictionary;

    /// Reads the whole record of kind `T` from a table, in place of what it is given. What it returns is a `T`.
    template <class T>
    static PopulateFunc GetPopulateFunc() {
        return [](const ParameterTable& table, std::shared_ptr<PropEntity>) -> std::shared_ptr<PropEntity> {
            return std::make_shared<T>(MessageContract::Read<T>(table));
        };
    }

    /// When the table holds a list under `code`, the list becomes its elements of type `T`.
    template <class T>
    static void ConvertList(const ParameterTable& table, uint8_t code, std::vector<T>& list) {
        const Value* found = table.Find(code);
        if (!found) return;
        list.clear();
        if (const auto elements = found->template As<List>()) {
            for (const Value& element : *elements)
                if (const auto item = element.template As<T>()) list.push_back(*item);
        }
    }
};

}  // namespace vesk
