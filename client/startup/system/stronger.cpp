/*
 * Fills the advice list once from a fixed table and decides at each showing whether the chat group
 * button appears.
 */
#include "client/startup/system/stronger.h"

#include "client/ui/framework/navigation.h"
#include "client/ui/framework/screens.h"

namespace vesk {
namespace {

namespace planned = nodes::planned;

constexpr int32_t kLevelForChatGroup = 30;

const 视图_我要变强::Way kWays[] = {
    {"文书", "每日签到", "每天领一份奖励，积少成多", nodes::每日签到},
    {"锦囊", "使用道具", "礼包和丹药，别让它们躺在背包里", nodes::背包},
    {"剑", "提升角色", "升级之后分配属性点，换上更好的装备", nodes::角色},
    {"招募令", "招募武将", "名将随行，战斗中多一位帮手", nodes::武将招募},
    {"武将之魂", "培养武将", "升星、洗练技能，再配上神兵仙器", nodes::武将},
    {"藏宝图", "挑战副本", "击败强敌，赢得经验和稀有材料", nodes::副本},
    {"帮贡", "加入帮派", "与兄弟并肩作战，换取帮派奖励", nodes::帮派列表},
    {"技能书", "研读攻略", "战斗、武将与装备的诀窍都在这里", nodes::帮助中心},
};

}  // namespace

std::span<const 视图_我要变强::Way> 视图_我要变强::Ways() {
    return kWays;
}

void 视图_我要变强::OnStart() {
    for (const Way& way : kWays) {
        Advice& advice = *AdviceList.Emplace();
        advice.Icon = way.icon;
        advice.Title = way.title;
        advice.Detail = way.detail;
        if (GraphNodeLoader::HasNode(way.node)) {
            // Holding `way` by reference is sound because `kWays` has static storage and outlives
            // the command.
            advice.GoCommand = [&way] { GraphNodeLoader::LoadNode(way.node); };
        }
    }
}

void 视图_我要变强::OnShowStart() {
    // Asks before comparing, so that an answer given during the call already counts. Level 30
    // shows the button and 29 does not; without an answer the level stays 0 and the button hidden.
    Messages::Send(HeroLevelAskedMessage{});
    ShowQQ = hero_level_ >= kLevelForChatGroup;
}

}  // namespace vesk
