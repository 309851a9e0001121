/*
 * Fills a list of items or generals from a server response and turns the player's choice into a
 * battle instruction. OnInit sends the request and opens a graph node, OnResponse rebuilds the
 * rows, and a row's click command reaches SetFunctionId through Instance. An item still needs a
 * target, so its instruction leaves from OnClickTarget, while a summons is sent from SetFunctionId
 * itself.
 */
#include "client/battle/input/pickers.h"

#include "client/battle/input/battle_screen.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/notices/toast.h"
#include "foundation/text/rich_text.h"

namespace vesk {

template <class Self, class Row, class Response>
void PickerInstruction<Self, Row, Response>::OnCreated() {
    // The rows call back through this handle, so it has to be set before one of them can be
    // clicked.
    Instance = static_cast<Self*>(this);
    BindingHelper::AddSource(source_name_, vm);
}

template <class Self, class Row, class Response>
void PickerInstruction<Self, Row, Response>::Open(const std::string& node) {
    functionId = ObjectId::Empty;
    vm.Waiting = true;
    GraphNodeLoader::LoadNode(BattleGraph::kName, node);
}

template <class Self, class Row, class Response>
void PickerInstruction<Self, Row, Response>::OnResponse(const OperationResponse& response) {
    if constexpr (std::same_as<Self, BI_道具>) LogDebug("OnLoadBattlePropsResponse");
    vm.Waiting = false;
    const Response list = MessageContract::Read<Response>(response.Parameters);
    vm.ViewModelList.Rebuild([&] {
        // Its one field is the list of entries.
        ForEachField(list, [&](auto, const auto& entries) {
            for (const auto& entry : entries) {
                // The row is built first and tested afterwards, so both row constructors must cope
                // with a null meta. Three entries with one unknown id give two rows.
                if (auto row = std::make_shared<Row>(entry); row->meta) vm.ViewModelList.Add(std::move(row));
            }
        });
    });
}

// The template's bodies stand in this source file, so a command derived from it needs an explicit
// instantiation here to link.
template class PickerInstruction<BI_道具, BattleItemRow, response::LoadBattleProps>;
template class PickerInstruction<BI_召唤, BattleGeneralRow, response::LoadBattleAnimals>;

BattleItemRow::BattleItemRow(const BattlePropEntry& entry)
    : Id(entry.Id), meta(MetaTable<PropObject>::ById(entry.PropId)) {
    if (!meta) return;
    Name = meta->Name;
    Desc = meta->Desc;
    Sprite = meta->Icon;
    Amount = entry.Amount;
    // Holds the row's own address, which stays good because OnResponse makes the row in a
    // shared_ptr and the command is its member.
    ClickCommand = [this] { BI_道具::Instance->SetFunctionId(Id, meta); };
}

BattleGeneralRow::BattleGeneralRow(const BattleGeneralEntry& entry)
    : Id(entry.Id), meta(MetaTable<AnimalObject>::ById(entry.AnimalId)) {
    if (meta && meta->PrefabModel) Sprite = meta->PrefabModel->IconPrefab;
    NickName = entry.NickName;
    if (meta) Title = meta->ColorName(Literal(*NickName));
    Level = entry.Level;
    Active = entry.Active;
    Status = entry.Status;
    Spent = Status == AnimalBattleStatus::已出战;
    Fighting = Status == AnimalBattleStatus::出战中;
    // A general in 出战中 gets that name as its tag; one with neither of the two statuses gets "可出战".
    Tag = Spent || Fighting ? EnumName(*Status) : "可出战";
    ClickCommand = [this] { BI_召唤::Instance->SetFunctionId(Id); };
}

BI_道具::BI_道具() : PickerInstruction("道具视图") {}

void BI_道具::OnInit() {
    NetworkFactory::Send(request::LoadBattleProps{.BiOwner = BiOwner});
    Open(BiOwner == BiOwner::人物 ? BattleGraph::kCharacterItems : BattleGraph::kGeneralItems);
}

void BI_道具::SetFunctionId(ObjectId id, MetaRow<PropObject> item) {
    functionId = id;
    meta = std::move(item);
    ShowSelectTarget(BiOwner == BiOwner::人物 ? BattleGraph::kCharacterItemTarget : BattleGraph::kGeneralItemTarget,
                     meta->Name, meta->Desc);
}

void BI_道具::OnClickTarget(const CombatSeat& seat) {
    if (!meta) {
        LogDebug("先选择道具");
        return 视图_冒泡消息::ShowMessage("先选择道具");
    }
    if (IsListed(meta->Name)) SendAction({"道具", BattleInstructionType::道具, seat, 0, meta->Id});
}

BI_召唤::BI_召唤() : PickerInstruction("召唤视图") {}

void BI_召唤::OnInit() {
    NetworkFactory::Send(request::LoadBattleAnimals{});
    Open(BattleGraph::kSummon);
}

void BI_召唤::SetFunctionId(ObjectId id) {
    functionId = id;
    // functionId has changed by now, even if the checks below refuse the general.
    const auto row = vm.ViewModelList.Find([&](const BattleGeneralRow& general) { return general.Id == id; });
    if (!row) return 视图_冒泡消息::ShowMessage("目标不存在");
    if (row->Status == AnimalBattleStatus::已出战) return 视图_冒泡消息::ShowMessage("已出战的武将不能再次出战");
    if (row->Status == AnimalBattleStatus::出战中) return 视图_冒泡消息::ShowMessage("出战中的武将不能再次出战");
    if (IsListed("召唤")) SendAction({.name = "召唤", .type = BattleInstructionType::召唤, .general_id = id});
}

}  // namespace vesk
