/*
 * Shows the players who asked to join the team, rebuilt from each list push, and sends the
 * leader's acceptance. Accepting leaves the row in place; the list changes when the next push
 * comes.
 */
#include "client/screens/social/team_applications.h"

#include "foundation/text/rich_text.h"
#include "shared/meta/rows/characters.h"
#include "shared/meta/rows/models.h"

namespace vesk {

void 视图_组队_申请列表::队伍_获取申请列表(const push::队伍_获取申请列表& push) {
    LogDebug("---- 收到了队员申请列表 {0}", push.Applicants.size());
    ItemList.Rebuild([&] {
        for (const TeamApplicantRow& applicant : push.Applicants) {
            const MetaRow<CharacterObject> character = MetaTable<CharacterObject>::ById(applicant.CharacterId);
            // Skipped before the limit is tested, so unknown characters take no place: 101
            // applicants with one unknown still give 100 rows.
            if (!character) continue;
            if (ItemList.size() == kMostApplicants) break;
            const auto row = ItemList.Emplace();
            row->Id = applicant.Id;
            row->Level = applicant.Level;
            row->Name = ShownText(applicant.Name, kLongestShownName);
            row->Gender = EnumName(character->Gender);
            row->Race = EnumName(character->Race);
            row->VipLevel = applicant.VipLevel;
            row->VipName = ShownText(applicant.VipName, kLongestShownName);
            // A character without a model gets an empty sprite, and the row still shows.
            row->Sprite = character->ModelMeta ? character->ModelMeta->IconPrefab : "";
            row->ClickAcceptCommand = [&row = *row] { OnClickAccept(row); };
        }
    });
}

void 视图_组队_申请列表::OnClickAccept(const ItemViewModel& row) {
    LogDebug("你接受了{0}", *row.Name);
    NetworkFactory::Send(request::队伍_同意申请{.Id = row.Id});
}

}  // namespace vesk
