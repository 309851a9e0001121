// The residents in the streets. They walk between the points of their map's free regions, and chat.

#include <random>

#include "sandbox/features/world.h"
#include "shared/meta/rows/world.h"
#include "shared/protocol/messages/world.h"

namespace vesk::sandbox {
namespace {

constexpr Duration kBeat = 1s;
/// Short legs keep them on the roads, along which the free regions lie.
constexpr float kShortestLeg = 6;
constexpr float kLongestLeg = 24;
/// A little under the clients' pace, in units a beat.
constexpr float kPace = 5;
constexpr int kLongestRest = 5;
/// Nobody stops nearer than this to another stroller, an NPC or the birthplace, so that names can be read.
constexpr float kElbowRoom = 10;
/// One stop in this many has a remark.
constexpr int kStopsToARemark = 3;

struct Haunt {
    const char* map;
    size_t strollers;
    std::vector<std::string> remarks;
};

const Haunt kHaunts[] = {
    {"洛阳",
     5,
     {"有人一起去通天塔吗？", "醉仙楼的杜康又涨价了。", "收五色石，价钱好商量！", "今天的签到领了没有？",
      "我的关羽就差三张碎片了……", "洛阳的牡丹，果然名不虚传。", "秦教头的木人，比山贼还难打。"}},
    {"桃源村", 2, {"这里的桃花开得真好。", "溪里有鱼！可惜没带钓竿。", "谁来和我结拜？二缺一。"}},
    {"虎牢关", 2, {"前面就是黄巾大营，组队再去。", "刚被吕布一戟送了回来……", "药带够了吗？"}},
};

struct Stroller {
    Player* resident;
    const Haunt* haunt;
    MetaRow<MapObject> map;
    /// Where it stands, or soon will.
    Vector position;
    int beats_to_wait = 0;
};

std::vector<Stroller> strollers;
std::minstd_rand dice;

size_t Roll(size_t sides) {
    return dice() % sides;
}

/// The news is of the stroller.
template <DeclaredPush Message>
void TellViewers(const Stroller& stroller, Message news) {
    news.Id = stroller.resident->Id();
    for (Player* viewer : PlayersOn(stroller.map->Id)) viewer->Push(news);
}

std::vector<Vector> FreeStops(const MetaRow<MapObject>& map, const Stroller* asker = nullptr) {
    std::vector<Vector> stops = map->FreeRegion;
    const auto keep_clear_of = [&](Vector taken) {
        std::erase_if(stops, [&](Vector stop) { return Vector::Distance(stop, taken) < kElbowRoom; });
    };
    keep_clear_of(map->BornPosition);
    for (const auto& npc : MetaTable<NpcObject>::ItemList()) {
        if (npc->Map == map) keep_clear_of(npc->Position);
    }
    for (const Stroller& other : strollers) {
        if (other.map == map && &other != asker) keep_clear_of(other.position);
    }
    return stops;
}

void Stroll(Stroller& stroller) {
    if (stroller.beats_to_wait-- > 0) return;
    std::vector<Vector> stops = FreeStops(stroller.map, &stroller);
    std::erase_if(stops, [&](Vector stop) {
        const float leg = Vector::Distance(stop, stroller.position);
        return leg < kShortestLeg || leg > kLongestLeg;
    });
    if (stops.empty()) return;
    const Vector from = std::exchange(stroller.position, stops[Roll(stops.size())]);
    stroller.beats_to_wait = static_cast<int>(Vector::Distance(from, stroller.position) / kPace + Roll(kLongestRest));
    TellViewers(stroller, push::Mmo_实例_移动{.Destination = stroller.position});
    const std::vector<std::string>& remarks = stroller.haunt->remarks;
    if (Roll(kStopsToARemark) == 0) TellViewers(stroller, push::Mmo_普通喊话{.Words = remarks[Roll(remarks.size())]});
}

void FillStreets() {
    std::vector<Player*> residents = Residents();
    for (const Haunt& haunt : kHaunts) {
        const MetaRow<MapObject> map = MetaTable<MapObject>::ByName(haunt.map);
        if (!map) continue;
        for (size_t count = 0; count < haunt.strollers && !residents.empty(); ++count) {
            const std::vector<Vector> stops = FreeStops(map);
            if (stops.empty()) break;
            strollers.push_back({residents.back(), &haunt, map, stops[Roll(stops.size())]});
            residents.pop_back();
        }
    }
}

const Feature feature([] {
    FillStreets();
    Every(kBeat, [] { std::ranges::for_each(strollers, Stroll); });
    OnAvatarsWanted([](Player& viewer, uint8_t map_id) {
        for (const Stroller& stroller : strollers) {
            if (stroller.map->Id == map_id)
                ShowAvatar(viewer, AvatarOf(*stroller.resident), {map_id, stroller.position});
        }
    });
    // For a test whose taps must not land on a passer-by.
    OnCommand("empty-streets", [](Command&) {
        for (const Stroller& stroller : std::exchange(strollers, {})) TellViewers(stroller, push::Mmo_实例_删除{});
    });
});

}  // namespace
}  // namespace vesk::sandbox
