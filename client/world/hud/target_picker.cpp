/*
 * Lists the avatars that a tap met and passes the chosen one to the hero manager. A
 * ChooseTargetMessage fills and shows the list, and a tap on a row selects its avatar and hides
 * the list.
 */
#include "client/world/hud/target_picker.h"

#include "client/world/avatars/mmo_manager.h"
#include "client/world/hero/hero_manager.h"

namespace vesk {

void 视图_选择点击目标::Show(const std::vector<ObjectId>& ids) {
    ItemList.Rebuild([&] {
        for (const ObjectId id : ids) {
            const auto avatar = MmoManager::Instance ? MmoManager::Instance->Find(id) : nullptr;
            // An id without an avatar gets no row; the list is shown even if none is left.
            if (!avatar) continue;
            ItemViewModel& row = *ItemList.Emplace();
            row.Id = id;
            row.MmoTye = avatar->MmoType;
            row.PlayerName = avatar->MmoName;
            row.Sprite = avatar->Sprite;
            row.IsPlayer = avatar->MmoType == MmoTypeCode::Character;
            row.Tag = row.IsPlayer ? "查看" : avatar->MmoType == MmoTypeCode::Npc ? "交谈" : "前往";
            row.ClickCommand = [this, &row] { OnClickItem(row); };
        }
        // Sorts by falling type code, so players come last only as long as Character has the
        // lowest code among those listed.
        ItemList.Sort([](const ItemViewModel& a, const ItemViewModel& b) { return *a.MmoTye > *b.MmoTye; });
    });
    View->Show(/*instant=*/true);
}

void 视图_选择点击目标::OnStart() {
    Messages::Listen<ChooseTargetMessage>(this, [this](const auto& tap) { Show(tap.ids); });
}

void 视图_选择点击目标::OnClickItem(const ItemViewModel& item) {
    if (HeroManager::Instance) HeroManager::Instance->选定目标单位(item.Id);
    View->Hide(/*instant=*/true);
}

}  // namespace vesk
