// Those who stand on the maps, from the table of map units.

#include "sandbox/features/npcs.h"

#include "sandbox/features/world.h"
#include "shared/protocol/messages/world.h"

namespace vesk::sandbox {
namespace {

using Npcs = MetaTable<NpcObject>;

// NPC ids are the row's own number offset into a range of their own, so an avatar's id is computed
// from its row and nothing has to be stored. The arrival handler at the end finds the row by
// computing the same id again for each candidate, so both directions must go through `IdOf`.
constexpr uint64_t kNpcIds = uint64_t{2} << 56;

// What a player led to an NPC is to do on arrival. Each player holds one at a time: a new lead
// overwrites the last, and `npc_id` 0 with an empty `met` stands for none.
struct Appointment {
    int16_t npc_id = 0;
    Action met;
};

ObjectId IdOf(const NpcObject& npc) {
    return ObjectId::FromNumber(kNpcIds + npc.Id);
}

MmoClientItem AvatarOf(const NpcObject& npc) {
    return {.Id = IdOf(npc),
            .MmoType = MmoTypeCode::Npc,
            .Name = npc.Name,
            .ModelTypeId = npc.Model->Id,
            .Title = npc.Title};
}

std::vector<MetaRow<NpcObject>> NpcsOn(uint8_t map_id) {
    return Npcs::Where([&](const NpcObject& npc) { return npc.Map->Id == map_id; });
}

void SendNpcList(Player& player) {
    push::NPC_列表 list;
    for (const auto& map : MetaTable<MapObject>::ItemList()) {
        std::vector<MmoClientItem>& npcs = list.Entries[map->Id];  // a map without any is named too
        for (const auto& npc : NpcsOn(map->Id)) npcs.push_back(AvatarOf(*npc));
    }
    player.Push(list);
}

void Talk(Player& player, const NpcObject& npc) {
    // A click or an arrival for someone on another map is dropped without a word, and before the
    // appointment is taken, so that one stays in force.
    if (npc.Map->Id != PlaceOf(player).map_id) return;
    // Taken out before it runs, so `met` happens once and may itself lead the player onward
    // without its new appointment being wiped. Talking to anyone else on the map also uses it up.
    const Appointment appointment = std::exchange(player.State<Appointment>(), {});
    if (appointment.npc_id == npc.Id && appointment.met) return appointment.met();
    OpenNpcMenu(player, SpeakerOf(npc), npc.Desc);
}

const Feature npcs([] {
    OnRequest<request::NPC_列表>(SendNpcList);
    OnRequest([](Player& player, const request::静态NPC_点击& request) {
        Talk(player, Need(Npcs::ById(request.NpcId), "这里没有这个人"));
    });
    OnAvatarsWanted([](Player& viewer, uint8_t map_id) {
        for (const auto& npc : NpcsOn(map_id)) ShowAvatar(viewer, AvatarOf(*npc), {map_id, npc->Position});
    });
    OnReachedTarget([](Player& player, const ObjectId& target) {
        // A target that is no NPC's id finds no row and is left alone.
        if (const auto npc = Npcs::First([&](const NpcObject& row) { return IdOf(row) == target; })) Talk(player, *npc);
    });
    AddNpcMenuEntry("城门卫", "请教江湖规矩", [](Player& player) { OpenView(player, "用户界面", "NPC对话面板"); });
    // Opens the menu from wherever the hero stands, for the tests of what it offers.
    OnCommand("talk", [](Player& player, const std::string& name) {
        OpenNpcMenu(player, SpeakerOf(NpcNamed(name)), NpcNamed(name).Desc);
    });
});

}  // namespace

const NpcObject& NpcNamed(const std::string& name) {
    return Need(Npcs::ByName(name), "找不到" + name);
}

Speaker SpeakerOf(const NpcObject& npc) {
    return {npc.Model->Id, npc.Name};
}

void LeadToNpc(Player& player, const NpcObject& npc, Action met) {
    // Stored before the walk starts, so that the arrival finds it however soon it comes.
    player.State<Appointment>() = {npc.Id, std::move(met)};
    Lead(player, {npc.Map->Id, npc.Position}, IdOf(npc));
}

}  // namespace vesk::sandbox
