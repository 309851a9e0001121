/*
 * Lists the buttons of the dock as data: where each lies, what it opens, when it is shown and what
 * lights its dot. A row leads either to a node or to a drawer, and the rows of Welfare, War and
 * More are reached through "福利", "征战" and "更多". Conditions, dots and clicks are pointers to
 * members of the dock, so the table holds no state of its own, and DockButton reads the current
 * values through them. Rows of one place stand together, in the order of the places.
 */
#include "client/world/hud/dock_entries.h"

#include "client/world/hud/dock.h"

namespace vesk {

// The table is built on the first call and lives until the program ends, so buttons may keep
// references to its rows. Fields must be given in the order in which DockEntry declares them, or
// the row does not compile. A flag in dots needs an on_click that clears it if a press is to put
// the dot out, as "帮派" does with FactionAlert and FactionAlert_Onclick. Two rows may share a node
// under different conditions: "充值" needs CanPay, "赞助" needs 显示赞助按钮, and both open nodes::充值. Guide
// ids belong only on rows of the four bars.
std::span<const DockEntry> DockEntries() {
    using enum DockPlace;
    using Dock = 视图_Dock;
    using Red = RedTypeCode;
    using Daily = RedAlertType;
    namespace planned = nodes::planned;
    // clang-format off
    static const DockEntry entries[] = {
        {.place = Main, .name = "角色", .icon = "art/ui/character.svg", .node = nodes::角色, .guide_id = 102},
        {.place = Main, .name = "武将", .icon = "art/ui/generals.svg", .node = nodes::武将, .guide_id = 103},
        {.place = Main, .name = "背包", .icon = "art/ui/bag.svg", .node = nodes::背包, .guide_id = 2},
        {.place = Main, .name = "好友", .icon = "art/ui/friends.svg", .node = nodes::好友, .guide_id = 104,
         .badges = {Red::好友申请, Red::好友消息}},
        {.place = Main, .name = "设置", .icon = "art/ui/settings.svg", .node = nodes::系统设置},
        {.place = Main, .name = "更多", .icon = "宝箱", .drawer = More, .guide_id = 105},

        {.place = Menu, .name = "帮派", .icon = "art/ui/faction.svg", .node = nodes::帮派列表,
         .in_faction = nodes::帮派内政, .guide_id = 106, .dots = {&Dock::FactionAlert}, .on_click = &Dock::FactionAlert_Onclick},
        {.place = Menu, .name = "排行", .icon = "art/ui/ranking.svg", .node = nodes::排行榜},
        {.place = Menu, .name = "成就", .icon = "art/ui/star.svg", .node = nodes::成就面板, .guide_id = 107,
         .dots = {&Dock::成就按钮红点}},
        {.place = Menu, .name = "分享", .icon = "art/ui/share.svg", .node = nodes::分享界面},
        {.place = Menu, .name = "帮助", .icon = "art/ui/help.svg", .node = nodes::帮助中心},

        {.place = Left, .name = "签到", .icon = "文书", .node = nodes::每日签到, .guide_id = 101,
         .badges = {Red::每日签到}},
        {.place = Left, .name = "福利", .icon = "art/ui/welfare.svg", .drawer = Welfare, .guide_id = 108,
         .dots = {&Dock::福利按钮红点}},
        {.place = Left, .name = "活动", .icon = "art/ui/activity.svg", .node = nodes::活动界面, .guide_id = 109,
         .dots = {&Dock::活动按钮红点}, .badges = {Red::活跃度奖励}},
        {.place = Left, .name = "征战", .icon = "art/ui/attack.svg", .drawer = War, .guide_id = 110},
        {.place = Left, .name = "商城", .icon = "art/ui/shop.svg", .node = nodes::商城, .needs = &Dock::HasShop,
         .dots = {&Dock::商城按钮红点}},
        {.place = Left, .name = "充值", .icon = "元宝", .node = nodes::充值, .needs = &Dock::CanPay,
         .promotion = Daily::打开限时礼包},
        {.place = Left, .name = "特权", .icon = "水晶", .node = nodes::广告特权, .guide_id = 111,
         .badges = {Red::每日特权}, .sparkle = &Dock::显示每日特权粒子, .on_click = &Dock::点击每日特权粒子},
        {.place = Left, .name = "主城", .icon = "州城", .node = nodes::主城, .needs = &Dock::Upright, .dots = {&Dock::主城按钮红点}},
        {.place = Left, .name = "变强", .icon = "art/ui/skill.svg", .node = nodes::我要变强},

        {.place = Control, .name = "天下", .icon = "art/ui/map.svg", .node = planned::世界地图},
        {.place = Control, .name = "队伍", .icon = "art/ui/team.svg", .node = nodes::队伍,
         .dots = {&Dock::NewTeamMemberAlert}, .badges = {Red::队伍有新人申请},
         .on_click = &Dock::NewTeamMemberAlert_Onclick},
        {.place = Control, .name = "邮件", .icon = "art/ui/mail.svg", .node = nodes::邮件, .badges = {Red::邮件}},

        {.place = Welfare, .name = "等级礼包", .icon = "礼包", .node = nodes::等级礼包,
         .dots = {&Dock::ShowFiliRedPoint}, .badges = {Red::等级礼包}, .on_click = &Dock::ClearRedPoint},
        {.place = Welfare, .name = "在线领奖", .icon = "锦囊", .node = nodes::在线领奖, .badges = {Red::在线领奖}},
        {.place = Welfare, .name = "福利抽奖", .icon = "抽奖券", .node = nodes::福利抽奖,
         .dots = {&Dock::抽奖按钮红点, &Dock::抽奖累积按钮红点}},
        {.place = Welfare, .name = "超级招募", .icon = "招募令", .node = nodes::超级招募, .badges = {Red::超级招募}},
        {.place = Welfare, .name = "超级月卡", .icon = "令牌", .node = nodes::超级月卡, .needs = &Dock::CanPay,
         .promotion = Daily::打开超级月卡},
        {.place = Welfare, .name = "成长基金", .icon = "人参", .node = nodes::成长基金, .needs = &Dock::CanPay,
         .promotion = Daily::打开成长基金},
        {.place = Welfare, .name = "福利基金", .icon = "金丹", .node = nodes::福利基金,
         .needs = &Dock::显示福利基金按钮, .promotion = Daily::打开福利基金},
        {.place = Welfare, .name = "支票礼包", .icon = "银币", .node = nodes::支票礼包, .badges = {Red::支票礼包}},
        {.place = Welfare, .name = "推广礼包", .icon = "玫瑰花", .node = nodes::推广礼包,
         .needs = &Dock::EnableWechat},
        {.place = Welfare, .name = "礼包码", .icon = "技能书", .node = nodes::礼包码, .badges = {Red::礼包码兑换}},
        {.place = Welfare, .name = "官职", .icon = "帮贡", .node = nodes::官职系统, .promotion = Daily::打开官职界面},
        {.place = Welfare, .name = "看广告", .icon = "号角", .node = nodes::浏览广告, .needs = &Dock::ShowAdButton,
         .on_click = &Dock::点击广告按钮},
        {.place = Welfare, .name = "赞助", .icon = "宝石", .node = nodes::充值, .needs = &Dock::显示赞助按钮,
         .promotion = Daily::打开赞助界面},

        {.place = War, .name = "副本", .icon = "藏宝图", .node = nodes::副本, .needs = &Dock::Upright},
        {.place = War, .name = "通天塔", .icon = "建筑_城堡", .node = nodes::通天塔},
        {.place = War, .name = "攻城战", .icon = "art/ui/siege.svg", .node = nodes::城池战,
         .dots = {&Dock::攻城按钮红点}},
        {.place = War, .name = "开疆拓土", .icon = "建筑_农田", .node = nodes::SLG},
        {.place = War, .name = "皇城争夺战", .icon = "郡城", .node = nodes::皇城争夺战},
        {.place = War, .name = "帮战", .icon = "帮战积分", .node = nodes::帮派帮战},
        {.place = War, .name = "排位赛", .icon = "剑", .node = nodes::排位赛},
        {.place = War, .name = "天梯赛", .icon = "枪", .node = nodes::天梯赛},
        {.place = War, .name = "个人联赛", .icon = "art/ui/attack.svg", .node = nodes::个人联赛},
        {.place = War, .name = "巅峰赛", .icon = "龙珠", .node = nodes::巅峰赛},
        {.place = War, .name = "单挑王", .icon = "art/ui/in_battle.svg", .node = nodes::我是单挑王},
        {.place = War, .name = "诸侯混战", .icon = "art/ui/team_flag.svg", .node = nodes::诸侯混战},

        {.place = More, .name = "武将招募", .icon = "art/ui/recruit.svg", .node = nodes::武将招募,
         .promotion = Daily::打开招募界面},
        {.place = More, .name = "武将图鉴", .icon = "武将之魂", .node = nodes::武将图鉴},
        {.place = More, .name = "布阵", .icon = "羽扇", .node = nodes::武将队伍},
        {.place = More, .name = "交易市场", .icon = "art/ui/market.svg", .node = nodes::商品列表,
         .needs = &Dock::CanTrade},
        {.place = More, .name = "集市", .icon = "粮食", .node = nodes::集市_商品列表, .needs = &Dock::CanTrade},
        {.place = More, .name = "心愿商店", .icon = "凤羽", .node = nodes::心愿商店, .needs = &Dock::HasShop},
        {.place = More, .name = "玉石商店", .icon = "玉石", .node = nodes::玉石商店, .needs = &Dock::HasShop},
        {.place = More, .name = "聊天频道", .icon = "art/ui/chat.svg", .node = nodes::聊天频道},
        {.place = More, .name = "社区活动", .icon = "art/ui/activity.svg", .node = nodes::TapTap活动},
        {.place = More, .name = "社区动态", .icon = "art/ui/friends.svg", .node = nodes::社区动态,
         .dots = {&Dock::内嵌动态红点}, .dot_text = &Dock::内嵌动态数量},
        {.place = More, .name = "管理", .icon = "art/ui/lock.svg", .node = nodes::管理员面板, .for_admin = true},
    };
    // clang-format on
    return entries;
}

}  // namespace vesk
