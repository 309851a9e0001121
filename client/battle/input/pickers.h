#pragma once

#include "client/battle/input/instruction.h"
#include "client/ui/screen.h"
#include "shared/meta/rows/generals.h"
#include "shared/meta/rows/items.h"

// The two commands that start with a choice from a list which the server sends.

namespace vesk {

template <class Row>
struct PickerList : Bindable {
    ObservableList<Row> ViewModelList{this, "ViewModelList"};
    Property<bool> Waiting{this, "Waiting"};
};

/// A `Row` is made from an entry of the `Response`, and is left out if it finds no `meta`.
template <class Self, class Row, class Response>
class PickerInstruction : public BattleInstruction {
public:
    using ItemViewModel = Row;

    static inline Handle<Self> Instance;
    PickerList<Row> vm;
    /// The record that was chosen.
    ObjectId functionId;

protected:
    explicit PickerInstruction(const char* source_name)
        : source_name_(source_name), response_(this, Response::kCode, &PickerInstruction::OnResponse) {}

    void Open(const std::string& node);

private:
    void OnCreated() override;
    void OnResponse(const OperationResponse& response);

    const char* source_name_;
    ResponseHandler response_;
};

struct BattleItemRow final : Bindable {
    explicit BattleItemRow(const BattlePropEntry& entry);

    const ObjectId Id;
    const MetaRow<PropObject> meta;
    Property<std::string> Name{this, "Name"}, Desc{this, "Desc"}, Sprite{this, "Sprite"};
    Property<int32_t> Amount{this, "Amount"};
    Property<bool> Active{this, "Active"};
    Command ClickCommand{this, "ClickCommand"};
};

struct BattleGeneralRow final : Bindable {
    explicit BattleGeneralRow(const BattleGeneralEntry& entry);

    const ObjectId Id;
    const MetaRow<AnimalObject> meta;
    Property<std::string> Sprite{this, "Sprite"}, NickName{this, "NickName"};
    /// The nickname as rich text, in the colour of the general's quality.
    Property<std::string> Title{this, "Title"};
    Property<int32_t> Level{this, "Level"}, Stage{this, "Stage"};
    Property<bool> Active{this, "Active"};
    Property<AnimalBattleStatus> Status{this, "Status"};
    /// Fought already in this battle: it can't be summoned again.
    Property<bool> Spent{this, "Spent"};
    /// On the field now.
    Property<bool> Fighting{this, "Fighting"};
    /// The status, as its tag says it.
    Property<std::string> Tag{this, "Tag"};
    Command ClickCommand{this, "ClickCommand"};
};

/// Use an item: choose it, and then the unit.
class BI_道具 final : public PickerInstruction<BI_道具, BattleItemRow, response::LoadBattleProps> {
public:
    BI_道具();

    /// The item that was last chosen, in whatever battle.
    MetaRow<PropObject> meta;

    void OnInit() override;
    void OnClickTarget(const CombatSeat& seat) override;
    void SetFunctionId(ObjectId id, MetaRow<PropObject> item);
};

/// Summon a general.
class BI_召唤 final : public PickerInstruction<BI_召唤, BattleGeneralRow, response::LoadBattleAnimals> {
public:
    BI_召唤();

    void OnInit() override;
    void SetFunctionId(ObjectId id);
};

}  // namespace vesk
