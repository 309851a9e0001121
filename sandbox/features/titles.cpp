// The titles that a character owns: two to start with and those the story gives. Wearing one puts it over the avatar
// and on the character's record.

#include "shared/protocol/messages/titles.h"

#include "sandbox/feature.h"
#include "sandbox/features/hero.h"
#include "sandbox/features/story.h"
#include "sandbox/features/world.h"

namespace vesk::sandbox {
namespace {

// What a character owns before anything is earned. These take the first two numbers.
const std::vector<std::string> kFirstTitles = {"初出茅庐", "洛阳游侠"};

// A title without an entry here can still be owned; Describe then gives a general sentence.
const std::map<std::string, std::string, std::less<>> kDescriptions = {
    {"初出茅庐", "初入乱世，人人都从这一步走起。"},
    {"洛阳游侠", "行走洛阳街巷，仗剑扶危，市井皆知其名。"},
    {"桃源义士", "在桃源村挺身而出，击退来犯之敌的义士。"},
};

/// Kept by name, in the order earned, so that a title's number stays its own.
struct Titles {
    static constexpr auto kSavedAs = "titles";
    std::vector<std::string> owned = kFirstTitles;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Titles, owned)
};

constexpr uint64_t kFirstNumber = 0x7100;

// The number comes from the place in the list: the third title, at index 2, gets 0x7102. Titles
// must therefore only be added at the end, as removing or reordering them would make a number mean
// another title.
ObjectId IdOf(size_t index) {
    return ObjectId::FromNumber(kFirstNumber + index);
}

/// The titles, with the one worn now among them.
std::vector<std::string>& Owned(Player& player) {
    std::vector<std::string>& owned = player.State<Titles>().owned;
    const std::string& worn = player.State<Look>().title;
    // The worn title may have been set elsewhere, so one that is not yet listed is added here.
    // Even reading the list can therefore make it longer.
    if (!worn.empty() && std::ranges::find(owned, worn) == owned.end()) owned.push_back(worn);
    return owned;
}

// Refuses a number that matches no owned title, so the index returned is always within the list
// from Owned.
size_t IndexOf(Player& player, const ObjectId& id) {
    const std::vector<std::string>& owned = Owned(player);
    for (size_t index = 0; index < owned.size(); ++index) {
        if (IdOf(index) == id) return index;
    }
    throw Refusal("你没有这个称谓");
}

void SendTitles(Player& player) {
    push::角色_称谓列表 push;
    const std::vector<std::string>& owned = Owned(player);
    for (size_t index = 0; index < owned.size(); ++index) {
        // Worn is judged by name. With nothing worn, the look's title is empty and no row is
        // marked.
        push.Titles.push_back(
            {.Id = IdOf(index), .Name = owned[index], .Worn = owned[index] == player.State<Look>().title});
    }
    player.Push(push);
}

void Describe(Player& player, const request::角色_称谓详情& request) {
    const std::string& name = Owned(player)[IndexOf(player, request.Id)];
    const auto found = kDescriptions.find(name);
    player.Push(push::角色_称谓详情{
        .Id = request.Id, .Description = found != kDescriptions.end() ? found->second : "一段值得传颂的经历。"});
}

// An empty title takes off the one worn. The avatar and the character's record are both sent
// again, since both show it.
void Wear(Player& player, const std::string& title) {
    player.State<Look>().title = title;
    RefreshAvatar(player);
    SendCharacter(player);
}

const Feature titles([] {
    OnRequest<request::角色_称谓列表>(SendTitles);
    OnRequest(Describe);
    OnRequest([](Player& player, const request::角色_装备称谓& request) {
        const std::string title = Owned(player)[IndexOf(player, request.Id)];
        Wear(player, title);
        player.Push(push::角色_装备称谓{.Id = request.Id});
        Toast(player, "已佩戴称谓：" + title);
    });
    OnRequest([](Player& player, const request::角色_卸下称谓& request) {
        const std::string title = Owned(player)[IndexOf(player, request.Id)];
        // Only the title worn now can be taken off; naming another that is owned is refused.
        Require(player.State<Look>().title == title, "没有佩戴这个称谓");
        // IndexOf has already made sure that the title is in the list, so clearing the look does
        // not lose it.
        Wear(player, "");
        player.Push(push::角色_卸下称谓{.Id = request.Id});
        Toast(player, "已卸下称谓：" + title);
    });
    // Calling Owned stores the title worn at this moment. Otherwise it would be missing from the
    // list if another were put on before the list was next read.
    OnTitleEarned([](Player& player, const std::string&) { Owned(player); });
});

}  // namespace
}  // namespace vesk::sandbox
