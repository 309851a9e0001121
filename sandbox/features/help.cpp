// The help centre, from the help table.

#include "sandbox/feature.h"
#include "shared/meta/rows/texts.h"

namespace vesk::sandbox {
namespace {

using Help = MetaTable<HelpItemObject>;

void ListTitles(Player& player) {
    const List titles = Rows(Help::ItemList(), [](const auto& item) {
        return ParameterTable{{1, static_cast<int16_t>(item->Id)}, {2, item->Category}, {3, item->Title}};
    });
    player.Push(SubEventCode::帮助中心_获取分类, {{1, titles}});
}

void SendText(Player& player, int16_t id) {
    player.Push(SubEventCode::帮助中心_获取内容, {{1, Need(Help::ById(id), "没有这条帮助").Content}});
}

const Feature help([] {
    OnRequest(OperationEventCode::帮助中心_获取分类, ListTitles);
    OnRequest(OperationEventCode::帮助中心_获取内容, SendText);
});

}  // namespace
}  // namespace vesk::sandbox
