// The help centre, from the help table.

#include "sandbox/feature.h"
#include "shared/meta/rows/texts.h"
#include "shared/protocol/messages/system.h"

namespace vesk::sandbox {
namespace {

using Help = MetaTable<HelpItemObject>;

void ListTitles(Player& player) {
    push::帮助中心_获取分类 titles;
    // Sends the titles without their texts. The client asks for a text by the id it gets here,
    // which SendText looks up.
    for (const auto& item : Help::ItemList()) {
        titles.Titles.push_back(
            {.Id = static_cast<int16_t>(item->Id), .Category = item->Category, .Title = item->Title});
    }
    player.Push(titles);
}

void SendText(Player& player, const request::帮助中心_获取内容& request) {
    // An id that is not in the table is refused with this message.
    player.Push(push::帮助中心_获取内容{.Content = Need(Help::ById(request.Id), "没有这条帮助").Content});
}

const Feature help([] {
    OnRequest<request::帮助中心_获取分类>(ListTitles);
    OnRequest(SendText);
});

}  // namespace
}  // namespace vesk::sandbox
