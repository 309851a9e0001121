// The generals that each character owns: the roster, their records, and the list, detail and equipment pushes.

#include "sandbox/features/generals.h"

#include "foundation/text/parse.h"
#include "sandbox/features/hero.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/world.h"
#include "shared/meta/rows/characters.h"
#include "shared/meta/rows/equipment.h"
#include "shared/meta/rows/items.h"

namespace vesk {

// Ids outlast the sandbox's run, as their text.
inline void to_json(nlohmann::json& saved, const ObjectId& id) {
    saved = id.ToString();
}
inline void from_json(const nlohmann::json& saved, ObjectId& id) {
    // Text that does not parse becomes the empty id, so one bad id does not stop the rest from
    // loading.
    id = ObjectId::Parse(saved.get<std::string>()).value_or(ObjectId{});
}
inline void to_json(nlohmann::json& saved, const ByteItem& item) {
    // The tuple of references is written as an array of two numbers, such as [101,1]. Reading
    // relies on the same order.
    saved = std::tie(item.Id, item.V);
}
inline void from_json(const nlohmann::json& saved, ByteItem& item) {
    std::tie(item.Id, item.V) = saved.get<std::tuple<uint8_t, uint8_t>>();
}

namespace sandbox {

// A key absent from the saved data takes the value of a default-constructed object, so a field can
// be added without breaking older saves; this is also why Roster needs its default constructor. A
// field left out of these lists is not saved, as with the worn pieces' gains and the roster's
// shown general.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OwnedGeneral, id, type, name, level, experience, star, quality, active,
                                                follow, training, skin_model, random_spells, formations, parts, weapons,
                                                artifacts)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Roster, generals, skins, teams, shown_team, task_team)

namespace {

// The order counts: the first name that the table knows becomes the fighter and gets the worn
// equipment.
constexpr const char* kCompanions[] = {"赵云", "诸葛亮", "关羽", "孙尚香"};
// Has to agree with the constant of the same name in general_actions.cpp. If that one were higher,
// StarUp would go on past this star at a price of 0.
constexpr uint8_t kTopStar = 5;
/// A gain id that no row of the gain table has: clients pass over it.
constexpr uint8_t kUnknownGain = 250;

// Level 16 doubles the initial value, then each star adds 6 percent and each training level 3.
// With 100 at level 8, star 2 and training 5: 100 * 24 / 16 = 150, then 150 * 127 / 100 = 190, as
// both divisions drop the remainder. The products are taken in 64 bits so that large values do not
// overflow on the way.
int32_t Grown(int32_t initial, const OwnedGeneral& general, uint8_t training) {
    const int64_t by_level = int64_t{initial} * (16 + general.level) / 16;
    return static_cast<int32_t>(by_level * (100 + 6 * general.star + 3 * training) / 100);
}

// The gains that come from stars, training and quality alone; Reckoned passes them on together
// with the worn pieces. Gains of zero are left out, so an untrained general at star 0 may have
// none.
std::vector<IntItem> GainsOf(const OwnedGeneral& general) {
    std::vector<IntItem> gains;
    const auto add = [&](uint8_t gain, int32_t value) {
        if (value != 0) gains.push_back({gain, value});
    };
    // The names follow the array's order, the one by which Train finds its index. Reordering
    // either would credit a training to the wrong gain.
    const auto& [health, speed, damage, physical, magic] = general.training;
    // Star 3 with damage training 2 gives 150 + 200 = 350, which is 3.5 percent.
    add(static_cast<uint8_t>(GainTypeCode::伤害加成), 50 * general.star + 100 * damage);  // hundredths of a percent
    add(static_cast<uint8_t>(GainTypeCode::气血), 80 * health);
    add(static_cast<uint8_t>(GainTypeCode::速度), 3 * speed);
    add(static_cast<uint8_t>(GainTypeCode::物理免伤), 60 * physical);
    add(static_cast<uint8_t>(GainTypeCode::法术免伤), 60 * magic);
    // Relies on the order of the enum: this quality and those numbered above it get the entry.
    if (general.quality >= AnimalQualityTypeCode::稀有神将) add(kUnknownGain, 1);
    return gains;
}

// A name that the table lacks would give type 0, which is why the Roster constructor looks each
// name up first. The level is raised to at least 1.
OwnedGeneral Companion(const char* name, int32_t level) {
    const auto type = MetaTable<AnimalObject>::ByName(name);
    OwnedGeneral general{.type = type ? type->Id : int16_t{0},
                         .level = std::max(level, 1),
                         .quality = type ? type->Quality : AnimalQualityTypeCode{}};
    general.random_spells = {{101, 1}};
    return general;
}

void Send武将_设置参战(Player& player, const OwnedGeneral& general) {
    player.Push(push::武将_设置参战{.Id = general.id, .IsActive = general.active});
}

/// The HUD's second portrait: the general who fights, or none.
void SendHud(Player& player) {
    // Without a fighter this goes out with its default values, which clears the portrait of one
    // who has just stepped back.
    push::武将_HUD hud;
    if (const OwnedGeneral* general = ActiveGeneral(player)) {
        const auto model = general->Model();
        hud.ModelId = model ? model->Id : int16_t{0};
        // The level is held in 32 bits but sent in 16, so it is capped before the cast.
        hud.Level = static_cast<int16_t>(std::min(general->level, 32767));
        CreatureAttribute attributes = general->Attributes();
        // Reckoned starts from full health and mana, so this has to run before the percentages are
        // taken from the current values.
        Wound(player, general->id, attributes);
        const auto percent = [](int32_t value, int32_t most) {
            // A maximum of zero or less gives 0 instead of a division by zero. Otherwise the
            // result is cut down and held to 0 to 100: 250 of 400 is 62, and 1 of 300 is 0.
            return static_cast<uint8_t>(most <= 0 ? 0 : std::clamp<int64_t>(int64_t{value} * 100 / most, 0, 100));
        };
        hud.HpPercent = percent(attributes.Hp, attributes.HpMax);
        hud.MpPercent = percent(attributes.Mp, attributes.MpMax);
    }
    player.Push(hud);
}

}  // namespace

std::string OwnedGeneral::Name() const {
    if (!name.empty()) return name;
    const auto row = Type();
    return row ? row->AnimalName : "无名";
}

MetaRow<ModelObject> OwnedGeneral::Model() const {
    // A skin model that the table does not have falls through to the type's own model, so a skin
    // that is gone does not make the general invisible.
    if (const auto skin = MetaTable<ModelObject>::ById(skin_model)) return skin;
    const auto row = Type();
    return row ? row->PrefabModel : nullptr;
}

// Worked out anew at each call from level, star, training and pieces; nothing is cached, so a
// change needs no invalidation, only a new push. Without a type row the result is empty.
Strength OwnedGeneral::Reckoned() const {
    const auto row = Type();
    if (!row) return {};
    const auto& [health, speed, damage, physical, magic] = training;
    // No training raises mana, hence the 0. Both values are entered twice in the base below, as
    // current and as maximum.
    const int32_t hp = Grown(row->HpInit, *this, health), mp = Grown(row->MpInit, *this, 0);
    // Both defences share this: at level 10 it is 50, and physical training 3 makes the physical
    // one 56.
    const int32_t defence = 10 + 4 * level;
    const CreatureAttribute base{hp,
                                 hp,
                                 mp,
                                 mp,
                                 Grown(row->ApInit, *this, damage),
                                 Grown(row->SpInit, *this, speed),
                                 defence + 2 * physical,
                                 defence + 2 * magic};
    return Reckon(base, GainsOf(*this),
                  {.levels = parts,
                   .weapons = weapons,
                   .artifacts = artifacts,
                   .weapon_gains = weapon_gains,
                   .artifact_gains = artifact_gains,
                   .general = true,
                   .level = level});
}

int64_t OwnedGeneral::ExperienceToNextLevel() const {
    const auto row =
        MetaTable<ExpMatrixObject>::First([&](const ExpMatrixObject& each) { return each.Level == level; });
    // The result is 0 when the level has no row or the row has no stage 0. GiveGeneralExperience
    // takes that as the end of levelling.
    return row && row->AnimalStage.contains(0) ? row->AnimalStage.at(0) : 0;
}

int16_t OwnedGeneral::FragmentItem() const {
    const auto row = Type();
    // Looked up by the type's name and not by the player's own name for the general, so renaming
    // does not cut it off from its fragments.
    const auto item = row ? MetaTable<PropObject>::ByName(row->AnimalName + "碎片") : nullptr;
    return item ? item->Id : int16_t{0};
}

int32_t OwnedGeneral::FragmentsForNextStar() const {
    // 10 for the first star, 50 for the fifth, and 0 from the top star on.
    return star >= kTopStar ? 0 : 10 * (star + 1);
}

AnimalEntity OwnedGeneral::Record(Player& owner) const {
    AnimalEntity record;
    record.Id = id;
    record.AnimalTypeId = type;
    record.NickName = Name();
    record.Level = level;
    record.Active = active;
    record.OwnerId = owner.Id();
    record.Exp = experience;
    record.ExpMax = ExperienceToNextLevel();
    record.Star = star;
    const Strength strength = Reckoned();
    record.Attribute = strength.attributes;
    record.Gains = strength.gains;
    if (const auto row = Type()) {
        const std::array stars{&row->Star0, &row->Star1, &row->Star2, &row->Star3, &row->Star4, &row->Star5};
        // There are six spell sets, for stars 0 to 5; the cap keeps a higher saved star from
        // reading past the array.
        record.FixSpells = *stars[std::min<size_t>(star, kTopStar)];
        record.Growth = static_cast<int16_t>((row->GrowthMin + row->GrowthMax) / 2);
    }
    record.RandomSpells = random_spells;
    record.Fragment = CountItems(owner, FragmentItem());
    record.FragmentConsume = FragmentsForNextStar();
    record.FollowMe = follow;
    record.AnimalPower = strength.power;
    // Concatenating the single array turns it into a tuple, which can then be assigned to the tied
    // fields. Their order has to match that of the training array: health, speed, damage,
    // physical, magic.
    std::tie(record.XL_HP, record.XL_SP, record.XL_AP, record.XL_IDF, record.XL_IMF) = std::tuple_cat(training);
    record.Quality = static_cast<uint8_t>(quality);
    record.TeamTypeList = formations;
    // Level 57 with star 3 gives 5 + 3 = 8. The cap keeps the sum within a byte.
    record.HeroRank = static_cast<uint8_t>(std::min(level / 10 + star, 255));
    record.ModelId = MetaTable<ModelObject>::ById(skin_model) ? skin_model : int16_t{0};
    return record;
}

// The companions start at the player's level. Names that the table lacks are skipped, so the
// roster may hold fewer, or none, and the lines after the loop have to check for that.
Roster::Roster(const Player& player) {
    for (const char* name : kCompanions) {
        if (MetaTable<AnimalObject>::ByName(name)) generals.push_back(Companion(name, player.level));
    }
    if (!generals.empty()) generals.front().active = true;
    // The first has worn its equipment for a while: one piece to upgrade, and some at the refining level.
    if (!generals.empty()) generals.front().parts = {1, 2, 29, 30, 30};
}

Roster& RosterOf(Player& player) {
    Roster& roster = player.State<Roster>();
    // A saved general may have left the table since.
    std::erase_if(roster.generals, [](const OwnedGeneral& general) { return !general.Type(); });
    return roster;
}

// The pointer leads into the roster's vector. Adding or removing a general can invalidate it, so
// it must not be kept across either.
OwnedGeneral* FindGeneral(Player& player, const ObjectId& id) {
    auto& generals = RosterOf(player).generals;
    const auto found = std::ranges::find(generals, id, &OwnedGeneral::id);
    return found == generals.end() ? nullptr : &*found;
}

OwnedGeneral& GeneralOf(Player& player, const ObjectId& id) {
    return Need(FindGeneral(player, id), "没有这名武将");
}

OwnedGeneral& ShownGeneral(Player& player) {
    // An empty choice is refused like an unknown id. RemoveGeneral clears the choice when the
    // chosen general goes.
    return Need(FindGeneral(player, RosterOf(player).shown), "请先选择一名武将");
}

OwnedGeneral& AddGeneral(Player& player, int16_t type) {
    // Both refusals come before the roster changes. The row's own id and quality are used;
    // everything else takes the defaults of OwnedGeneral.
    const AnimalObject& row = Need(MetaTable<AnimalObject>::ById(type), "没有这名武将");
    Require(row.Enable, "这名武将尚未开放");
    OwnedGeneral& general =
        RosterOf(player).generals.emplace_back(OwnedGeneral{.type = row.Id, .quality = row.Quality});
    // This push names no general and carries no list; a caller that wants the new row shown sends
    // the list itself.
    player.Push(push::武将_添加{});
    return general;
}

// The id must not be a reference into the roster itself, such as a general's own id field: erasing
// moves the elements, and the id is still read afterwards.
void RemoveGeneral(Player& player, const ObjectId& id) {
    Roster& roster = RosterOf(player);
    // Read before the erasure, as the flag goes with the general.
    const bool followed = FindGeneral(player, id) && FindGeneral(player, id)->follow;
    // An id that is not in the roster ends here, without a push to the client.
    if (std::erase_if(roster.generals, [&](const OwnedGeneral& general) { return general.id == id; }) == 0) return;
    // Clears the general from all stored teams, not just the one shown. Formations need no such
    // step, as membership is kept in the general.
    for (auto& [type, positions] : roster.teams) std::ranges::replace(positions, id, ObjectId{});
    if (roster.shown == id) roster.shown = {};
    player.Push(push::武将_删除{.Id = id});
    // Comes after the erasure, so that the new list of followers no longer finds this general.
    if (followed) RefreshFollowers(player);
}

void SendGeneralList(Player& player) {
    push::武将_列表 list;
    for (const OwnedGeneral& general : RosterOf(player).generals) list.Generals.push_back(general.Record(player));
    player.Push(list);
}

void SendGeneralDetail(Player& player, const OwnedGeneral& general) {
    const AnimalEntity record = general.Record(player);
    push::武将_详情 detail;
    // The push extends the record, so only its base part is assigned.
    static_cast<AnimalEntity&>(detail) = record;
    player.Push(detail);

    push::武将_阵容_列表 formations;
    for (const AnimalTeamTypeCode team : {AnimalTeamTypeCode::阵容一, AnimalTeamTypeCode::阵容二}) {
        FormationRow row{.TeamType = static_cast<uint8_t>(team),
                         .IsEnable = std::ranges::count(general.formations, static_cast<uint8_t>(team)) > 0};
        // A formation has no member list of its own; it is gathered from the generals' own
        // entries, in roster order.
        for (const OwnedGeneral& member : RosterOf(player).generals) {
            if (std::ranges::count(member.formations, row.TeamType) == 0) continue;
            row.Members.push_back(
                {.Id = member.id, .Level = member.level, .Name = member.Name(), .AnimalTypeId = member.type});
        }
        formations.Formations.push_back(std::move(row));
    }
    player.Push(formations);
}

void SendGeneralEquipment(Player& player, const OwnedGeneral& general) {
    push::武将_装备_列表 list;
    // Parts count from 1 for the client and from 0 in the arrays. A piece is reported as bound
    // exactly when its slot is not empty.
    for (uint8_t part = 1; part <= general.parts.size(); ++part) {
        const size_t index = part - 1;
        list.Slots.push_back({.Part = part,
                              .Level = general.parts[index],
                              .SBPropTypeId = general.weapons[index],
                              .XQPropTypeId = general.artifacts[index],
                              .SBBind = general.weapons[index] != 0,
                              .XQBind = general.artifacts[index] != 0});
    }
    player.Push(list);
}

void SendGeneralStrength(Player& player, const OwnedGeneral& general) {
    SendGeneralDetail(player, general);
    SendGeneralList(player);
    if (general.active) SendCharacter(player);
}

OwnedGeneral* ActiveGeneral(Player& player) {
    auto& generals = RosterOf(player).generals;
    const auto found = std::ranges::find(generals, true, &OwnedGeneral::active);
    return found == generals.end() ? nullptr : &*found;
}

OwnedGeneral* FollowingGeneral(Player& player) {
    auto& generals = RosterOf(player).generals;
    const auto found = std::ranges::find(generals, true, &OwnedGeneral::follow);
    return found == generals.end() ? nullptr : &*found;
}

void SetActive(Player& player, OwnedGeneral& general, bool active) {
    // Clearing all flags before setting one keeps at most one fighter. The pushes follow, because
    // the HUD and the character's total power both look for the flag.
    for (OwnedGeneral& each : RosterOf(player).generals) each.active = false;
    general.active = active;
    Send武将_设置参战(player, general);
    SendHud(player);
    SendCharacter(player);
    OnGeneralChanged.Raise(player, general);
}

void SetFollow(Player& player, OwnedGeneral& general, bool follow) {
    // The same rule as for the fighter: at most one follows. The flags have to be settled before
    // RefreshFollowers, since ListFollower reads them.
    for (OwnedGeneral& each : RosterOf(player).generals) each.follow = false;
    general.follow = follow;
    player.Push(push::武将_设置跟随{.Id = general.id, .FollowMe = follow});
    RefreshFollowers(player);
    OnGeneralChanged.Raise(player, general);
}

// A general may reach the character's level but not pass it, and one already there is refused
// before any experience is added. A negative amount counts as 0.
void GiveGeneralExperience(Player& player, OwnedGeneral& general, int64_t amount) {
    Require(general.level < player.level, "武将等级不能超过角色等级");
    general.experience += std::max<int64_t>(amount, 0);
    // Takes as many levels as the experience pays for. If the next two cost 100 and 150, then 300
    // gives two levels and leaves 50. What remains at the character's level is kept. The need is
    // read anew for each level, and a need of 0 ends the loop.
    for (int64_t needed; general.level < player.level && (needed = general.ExperienceToNextLevel()) > 0 &&
                         general.experience >= needed;) {
        general.experience -= needed;
        ++general.level;
    }
    SendGeneralDetail(player, general);
    SendGeneralList(player);
    OnGeneralChanged.Raise(player, general);
}

namespace {

void AskDetail(Player& player, const request::武将_详情& request) {
    const OwnedGeneral& general = GeneralOf(player, request.Id);
    // Set after GeneralOf has found the general, so a refused id leaves the earlier choice in
    // place. Requests such as WearSkin act on this choice.
    RosterOf(player).shown = general.id;
    SendGeneralDetail(player, general);
}

/// The general who walks behind the hero, as a pet of the hero's batch.
void ListFollower(Player& player, std::vector<MmoClientItem>& followers) {
    const OwnedGeneral* general = FollowingGeneral(player);
    const auto model = general ? general->Model() : nullptr;
    // Covers both having no follower and a follower for whom the tables have no model; neither
    // adds an entry.
    if (!model) return;
    followers.push_back({.Id = general->id,
                         .MmoType = MmoTypeCode::Animal,
                         .Name = general->Name(),
                         .ModelTypeId = model->Id,
                         .Star = general->star});
}

const Feature generals([] {
    // The request's content is not looked at: the whole list is sent each time.
    OnRequest([](Player& player, const request::武将_列表& /*hash*/) { SendGeneralList(player); });
    OnRequest(AskDetail);
    OnRequest([](Player& player, const request::武将_设置参战& request) {
        SetActive(player, GeneralOf(player, request.Id), request.IsActive);
    });
    OnRequest([](Player& player, const request::武将_设置跟随& request) {
        SetFollow(player, GeneralOf(player, request.Id), request.FollowMe);
    });
    OnRequest([](Player& player, const request::武将_装备_列表& request) {
        const OwnedGeneral& general = GeneralOf(player, request.Id);
        SendGeneralEquipment(player, general);
        // Raised after the list has gone out, so what listeners add arrives behind it.
        OnEquipmentListed.Raise(player, general);
    });
    OnListFollowers(ListFollower);
    OnSceneReady(SendHud);
    OnGeneralHealed([](Player& player) {
        SendHud(player);
        if (const OwnedGeneral* general = ActiveGeneral(player)) SendGeneralVitals(player, general->Attributes());
    });
    // Only the fighter is on the HUD, so changes to other generals send nothing here.
    OnGeneralChanged([](Player& player, const OwnedGeneral& general) {
        if (general.active) SendHud(player);
    });
    // The total power counts the generals that fight.
    OnDescribeCharacter([](Player& player, push::角色_详情& record) {
        // The sum is taken in 64 bits and then brought into the field's range, as two large powers
        // could overflow 32 bits.
        if (const OwnedGeneral* general = ActiveGeneral(player))
            record.TotalPower = SaturateTo<int32_t>(int64_t{record.TotalPower} + general->Power());
    });
});

}  // namespace
}  // namespace sandbox
}  // namespace vesk
