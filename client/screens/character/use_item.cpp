/*
 * Shows the character's stacks of one item kind and asks the server to use the one tapped. Show
 * sends a request and opens the dialog; the rows come later, with the list push. A tap changes no
 * amount here: update and delete pushes do that, matched to a row by the stack's Id.
 */
#include "client/screens/character/use_item.h"

#include "shared/protocol/messages/prompts.h"

namespace vesk {
namespace {

/// The row of the stack that the push names.
auto Named(const ObservableList<视图_角色使用道具::ItemViewModel>& list, const ObjectId& id) {
    return list.Find([&](const 视图_角色使用道具::ItemViewModel& row) { return row.Id == id; });
}

}  // namespace

void 视图_角色使用道具::Show(int32_t prop_type_id) {
    const auto meta = MetaTable<PropObject>::ById(prop_type_id);
    // Instance is null while the screen does not exist, and this static call may come then.
    if (!meta || !Instance) return;
    Instance->PropName = meta->Name;
    NetworkFactory::Send(request::道具_角色使用道具列表{.PropTypeId = static_cast<int16_t>(prop_type_id)});
    Instance->View->Show(/*instant=*/true);
}

void 视图_角色使用道具::OnClickItem(const ItemViewModel& item) {
    NetworkFactory::Send(request::道具_菜单调用{.PropId = item.Id, .Entry = ToNumber(PropMenuCode::使用)});
}

void 视图_角色使用道具::道具_角色使用道具列表(const push::道具_角色使用道具列表& push) {
    ViewModelList.Rebuild([&] {
        for (const UsableItemRow& row : push.Items) {
            auto item = ViewModelList.Emplace();
            item->Meta = MetaTable<PropObject>::ById(row.PropTypeId);
            if (!item->Meta) LogError("道具_角色使用道具列表 找不到道具 {0}", row.PropTypeId);
            item->Id = row.Id;
            item->Amount = row.Amount;
            // A kind that the table lacks is listed without an icon, under its number.
            item->Sprite = item->Meta ? item->Meta->Icon : "";
            item->Name = item->Meta ? item->Meta->DisplayName() : Format("道具{0}", row.PropTypeId);
            item->Quality = item->Meta ? item->Meta->Quality : QualityTypeCode{};
            // The command refers to the very row that holds it, so it sends that row's Id.
            item->ClickCommand = [&item = *item] { OnClickItem(item); };
        }
    });
}

void 视图_角色使用道具::道具_更新(const push::道具_更新& push) {
    // A push for a stack that is not listed finds no row and is ignored.
    if (const auto row = Named(ViewModelList, push.Id)) row->Amount = push.Amount;
}

void 视图_角色使用道具::道具_删除(const push::道具_删除& push) {
    if (const auto row = Named(ViewModelList, push.Id)) ViewModelList.Remove(*row);
}

}  // namespace vesk
