/*
 * Turns a formation push into team rows with their members, and a click on a team into a request
 * to join or leave it. Each push builds its rows in local vectors and hands them over whole,
 * replacing the former list. A click changes no row itself.
 */
#include "client/screens/generals/formations.h"

#include "client/ui/notices/toast.h"
#include "foundation/text/rich_text.h"

namespace vesk {
namespace {

// Two formations get a label with their size limit; other values fall back to the enum name.
std::string TeamNameOf(AnimalTeamTypeCode team) {
    if (team == AnimalTeamTypeCode::阵容一) return "阵容一(最多5个武将)";
    if (team == AnimalTeamTypeCode::阵容二) return "阵容二(最多10个武将)";
    return std::string(EnumName(team));
}

}  // namespace

void FormationsTab::On武将_阵容_列表(const push::武将_阵容_列表& push) {
    std::vector<std::shared_ptr<TeamItemViewModel>> rows;
    for (const FormationRow& formation : push.Formations) {
        auto row = std::make_shared<TeamItemViewModel>();
        row->TeamTypeCode = static_cast<AnimalTeamTypeCode>(formation.TeamType);
        row->TeamName = TeamNameOf(row->TeamTypeCode);
        row->IsEnable = formation.IsEnable;
        // The reference is to the row object, not to the local pointer, so it stays valid when the
        // pointer is moved into the list.
        row->ClickCommand = [this, &row = *row] { OnClickTeamItem(row); };
        std::vector<std::shared_ptr<MemberItemViewModel>> members;
        for (const FormationMemberRow& member : formation.Members) {
            const auto meta = MetaTable<AnimalObject>::ById(member.AnimalTypeId);
            if (!meta) continue;
            auto entry = std::make_shared<MemberItemViewModel>();
            entry->Id = member.Id;
            entry->Level = member.Level;
            entry->AnimalName = member.Name;
            entry->AnimalTypeId = member.AnimalTypeId;
            entry->Sprite = IconOf(meta->PrefabModel);
            entry->ClickCommand = [&entry = *entry] { OnClickTeamMemberItem(entry); };
            members.push_back(std::move(entry));
        }
        row->MemberList.Assign(std::move(members));
        rows.push_back(std::move(row));
    }
    TeamList.Assign(std::move(rows));
}

// Without a selected general the click does nothing. Join is the opposite of the row's current
// state, so an enabled team is left and a disabled one joined.
void FormationsTab::OnClickTeamItem(const TeamItemViewModel& row) {
    const auto general = selected_();
    if (!general) return;
    NetworkFactory::Send(request::武将_阵容_更新{
        .Id = general->Id, .TeamType = static_cast<uint8_t>(row.TeamTypeCode), .Join = !*row.IsEnable});
}

void FormationsTab::OnClickTeamMemberItem(const MemberItemViewModel& member) {
    视图_冒泡消息::ShowMessage("我是:<color=red>{0}</color>", Literal(*member.AnimalName));
}

}  // namespace vesk
