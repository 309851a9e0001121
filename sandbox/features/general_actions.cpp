// What the generals screen asks of a general: stars, ascension, training, a name, leaving, formations and skins.

#include "sandbox/feature.h"
#include "sandbox/features/generals.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/purse.h"
#include "sandbox/features/world.h"
#include "shared/codes/item_codes.h"
#include "shared/meta/rows/skins.h"

namespace vesk::sandbox {
namespace {

using enum AnimalQualityTypeCode;

// StarUp refuses at this star and Ascend refuses below it, so a general can be starred up or
// ascended at a given moment, but not both.
constexpr uint8_t kTopStar = 5;
constexpr size_t kLongestName = 12;
constexpr int16_t kSilver = static_cast<int16_t>(PropType::银币), kIngots = static_cast<int16_t>(PropType::元宝);

/// Each change is shown by a new detail, and the list's rows by a new list.
void Resend(Player& player, const OwnedGeneral& general, bool list = false) {
    // The event comes last, when the general already holds its new values. One listener, in
    // generals.cpp, sends the HUD portrait again if this general is the one that fights.
    SendGeneralDetail(player, general);
    if (list) SendGeneralList(player);
    OnGeneralChanged.Raise(player, general);
}

// Trades fragments for one star. The price comes from FragmentsForNextStar, so going from star 3
// to star 4 takes 40. A fragment id of 0 means that the item table has no fragments for this type,
// and such a general is refused however many items the bag holds.
void StarUp(Player& player, const request::武将_升星& request) {
    OwnedGeneral& general = GeneralOf(player, request.Id);
    Require(general.star < kTopStar, "已经是最高星级");
    const int16_t fragments = general.FragmentItem();
    const int32_t needed = general.FragmentsForNextStar();
    Require(fragments != 0 && CountItems(player, fragments) >= needed,
            Format("{0}碎片不足，需要{1}个", general.Name(), needed));
    // Price and fragment item were both read before the star rises. Asking for the price after the
    // increment would charge for the star beyond.
    TakeItems(player, fragments, needed);
    ++general.star;
    Toast(player, Format("{0}升至{1}星", general.Name(), general.star));
    Resend(player, general);
}

// Quality climbs one step at a time: 名将 to 神将 with one 神将丹, then 神将 to 仙将 with one 仙将丹. A 名将 that
// asks for 仙将 directly is refused. The star stays as it is, so the second step needs no new stars.
void Ascend(Player& player, const request::武将_飞升& request) {
    OwnedGeneral& general = GeneralOf(player, request.Id);
    Require(general.star >= kTopStar, "武将满星后才能飞升");
    // The number comes from the client and may match no quality; the two comparisons below let
    // through just the two known targets.
    const auto target = static_cast<AnimalQualityTypeCode>(request.Quality);
    const bool to_god = target == 神将 && general.quality == 名将;
    const bool to_immortal = target == 仙将 && general.quality == 神将;
    Require(to_god || to_immortal, "这名武将不能飞升到这个品质");
    const PropType pill = to_god ? PropType::神将丹 : PropType::仙将丹;
    Require(CountItems(player, static_cast<int16_t>(pill)) >= 1, Format("需要一颗{0}", EnumName(pill)));
    TakeItems(player, static_cast<int16_t>(pill));
    general.quality = target;
    Toast(player, Format("{0}飞升为{1}", general.Name(), EnumName(target)));
    Resend(player, general, /*list=*/true);
}

void Train(Player& player, const request::武将_修炼& request) {
    OwnedGeneral& general = GeneralOf(player, request.Id);
    // The request names its training by attribute key. The distance from XL_HP is the index into
    // the training array, so the five keys have to be consecutive and in the array's order: XL_HP
    // + 2 gives index 2, the damage training.
    const auto first = static_cast<uint8_t>(AnimalEntityCode::XL_HP);
    if (request.Attribute < first || request.Attribute >= first + general.training.size()) {
        throw Rejection("no such training");
    }
    uint8_t& level = general.training[request.Attribute - first];
    Require(level < kTopTraining, "修炼已达上限");
    // The cost is that of the level held before the step, so it has to be worked out before the
    // increment.
    Pay(player, kSilver, TrainingCost(level));
    ++level;
    Resend(player, general);
}

void Rename(Player& player, const request::武将_改名& request) {
    OwnedGeneral& general = GeneralOf(player, request.Id);
    // Trimming comes before the checks, so a name of nothing but blanks is refused as empty. An
    // empty name would make OwnedGeneral::Name fall back to the type's name.
    const std::string name(Trim(request.Name));
    Require(!name.empty(), "名字不能为空");
    Require(TextLength(name) <= kLongestName, Format("名字最多{0}个字", kLongestName));
    general.name = name;
    Toast(player, "改名成功");
    Resend(player, general, /*list=*/true);
}

// Serves both the dismissal and the breaking up into fragments; the flag tells them apart. The
// last general of a roster cannot go either way.
void SendAway(Player& player, const ObjectId& id, bool for_fragments) {
    Require(RosterOf(player).generals.size() > 1, "至少要留下一名武将");
    // This has to be a copy. RemoveGeneral erases the element from the roster's vector, and a
    // reference would afterwards name another general or none, while the star and the name are
    // still read below.
    const OwnedGeneral general = GeneralOf(player, id);
    RemoveGeneral(player, id);
    if (for_fragments && general.FragmentItem() != 0) {
        // The yield grows with the stars: 5 fragments at star 0, 20 at star 3, 30 at star 5. A
        // type without a fragment item gives nothing, and the player sees the farewell text
        // instead.
        Reward(player, {{general.FragmentItem(), 5 + 5 * general.star}});
    } else {
        Toast(player, Format("{0}离开了", general.Name()));
    }
}

void JoinFormation(Player& player, const request::武将_阵容_更新& request) {
    OwnedGeneral& general = GeneralOf(player, request.Id);
    const auto team = static_cast<AnimalTeamTypeCode>(request.TeamType);
    Require(team == AnimalTeamTypeCode::阵容一 || team == AnimalTeamTypeCode::阵容二, "没有这个阵容");
    // Leaving first serves both cases. A general who joins again is not entered twice and does not
    // count against the limit: in a full 阵容一 its five members drop to four here, and it gets back
    // in. For a general outside the formation this erases nothing, so a refusal below changes
    // nothing.
    std::erase(general.formations, request.TeamType);
    if (request.Join) {
        const size_t most = team == AnimalTeamTypeCode::阵容一 ? 5 : 10;
        const auto members = std::ranges::count_if(RosterOf(player).generals, [&](const OwnedGeneral& each) {
            return std::ranges::count(each.formations, request.TeamType) > 0;
        });
        Require(static_cast<size_t>(members) < most, Format("{0}已满", EnumName(team)));
        general.formations.push_back(request.TeamType);
    }
    // The detail is followed by the member lists of both formations, which is how the client
    // learns who is in them now.
    SendGeneralDetail(player, general);
}

/// The skins that generals can wear.
std::vector<MetaRow<SkinObject>> GeneralSkins() {
    return MetaTable<SkinObject>::Where(
        [](const SkinObject& skin) { return skin.Enable && skin.Category == SkinCategory::武将皮肤; });
}

// Applies the same conditions as GeneralSkins, so a disabled skin, or one of another category, can
// be neither bought nor worn by sending its id.
const SkinObject& SkinOf(int16_t id) {
    const auto skin = MetaTable<SkinObject>::ById(id);
    Require(skin && skin->Enable && skin->Category == SkinCategory::武将皮肤, "没有这款皮肤");
    return *skin;
}

bool Owns(Player& player, int16_t skin) {
    return std::ranges::count(RosterOf(player).skins, skin) > 0;
}

/// Worn by the general shown, whose type it is made for.
bool Wears(Player& player, const SkinObject& skin) {
    // A general stores the model of its skin, not the skin's id, so the comparison goes by model.
    // With no general chosen, or a skin without a model, the answer is no.
    const OwnedGeneral* general = FindGeneral(player, RosterOf(player).shown);
    return general && skin.Model && general->skin_model == skin.Model->Id;
}

void SendSkins(Player& player) {
    push::武将_皮肤列表 list;
    for (const auto& skin : GeneralSkins()) {
        list.Skins.push_back({.SkinId = skin->PropTypeId,
                              .Price = skin->Price,
                              .Sprite = IconOf(skin->Model),
                              .SkinName = skin->Name,
                              .Received = Owns(player, skin->PropTypeId),
                              .Active = Wears(player, *skin)});
    }
    player.Push(list);
}

void SendSkin(Player& player, int16_t id) {
    const auto skin = MetaTable<SkinObject>::ById(id);
    // An id without a row is answered with placeholder text, not with a rejection.
    if (!skin) return player.Push(push::武将_皮肤详情{{.SkinId = id, .SkinName = "请选择皮肤", .Desc = "-"}});
    player.Push(push::武将_皮肤详情{{.SkinId = id,
                                     .SkinName = skin->Name,
                                     .ModelName = skin->Model ? skin->Model->Name : std::string(),
                                     .Desc = Format("{0}（{1}专属）", skin->Desc, skin->CharacterName),
                                     .Price = skin->Price,
                                     .Received = Owns(player, id),
                                     .Active = Wears(player, *skin),
                                     .PvpGains = skin->PvpGains,
                                     .PveGains = skin->PveGains,
                                     .ListPrice = skin->ListPrice}});
}

void BuySkin(Player& player, const request::武将_皮肤购买& request) {
    const SkinObject& skin = SkinOf(request.SkinId);
    Require(!Owns(player, skin.PropTypeId), "已经拥有这款皮肤");
    // This price marks a skin that is not for sale; it is refused before the purse is touched.
    Require(skin.Price != 1'000'000, "这款皮肤不出售");
    Pay(player, kIngots, skin.Price, TransactionTypeCode::购买皮肤);
    // Entered after the payment and before SendSkin, which looks it up to report the skin as
    // received.
    RosterOf(player).skins.push_back(skin.PropTypeId);
    Toast(player, Format("获得皮肤{0}", skin.Name));
    // The detail, not the list, so that the skin stays chosen.
    SendSkin(player, skin.PropTypeId);
}

// The request names no general, so the skin goes to the one whose detail was last asked for.
void WearSkin(Player& player, const request::武将_皮肤激活& request) {
    const SkinObject& skin = SkinOf(request.SkinId);
    Require(Owns(player, skin.PropTypeId), "还没有这款皮肤");
    OwnedGeneral& general = ShownGeneral(player);
    // Compared with the type's name and not with Name(), so a renamed general can still wear the
    // skins of its character.
    Require(general.Type() && general.Type()->AnimalName == skin.CharacterName,
            Format("{0}只有{1}可以穿戴", skin.Name, skin.CharacterName));
    // A skin without a model stores 0, which stands for the general's own look.
    general.skin_model = skin.Model ? skin.Model->Id : int16_t{0};
    Toast(player, Format("{0}换上了{1}", general.Name(), skin.Name));
    SendSkins(player);
    Resend(player, general, /*list=*/true);
    // The follower's model is read from the general as the followers are listed, so a change of
    // skin shows in the world only once they are listed again.
    if (general.follow) RefreshFollowers(player);
}

const Feature general_actions([] {
    OnRequest(StarUp);
    OnRequest(Ascend);
    OnRequest(Train);
    OnRequest(Rename);
    OnRequest([](Player& player, const request::武将_删除& request) { SendAway(player, request.Id, false); });
    OnRequest([](Player& player, const request::武将_分解& request) { SendAway(player, request.Id, true); });
    OnRequest(JoinFormation);
    // SendSkins takes no request parameter from which the type could be deduced, so it is named
    // here.
    OnRequest<request::武将_皮肤列表>(SendSkins);
    OnRequest([](Player& player, const request::武将_皮肤详情& request) { SendSkin(player, request.SkinId); });
    OnRequest(BuySkin);
    OnRequest(WearSkin);
});

}  // namespace
}  // namespace vesk::sandbox
