#include "client/screens/shops/register.h"

#include "client/net/server_prompts.h"
#include "client/screens/shops/activities.h"
#include "client/screens/shops/adverts.h"
#include "client/screens/shops/claim_lists.h"
#include "client/screens/shops/currency_bar.h"
#include "client/screens/shops/daily_checkin.h"
#include "client/screens/shops/funds.h"
#include "client/screens/shops/ingot_log.h"
#include "client/screens/shops/lottery.h"
#include "client/screens/shops/official_rank.h"
#include "client/screens/shops/recharge.h"
#include "client/screens/shops/referrals.h"
#include "client/screens/shops/server_shops.h"
#include "client/screens/shops/static_shop.h"
#include "client/screens/shops/table_shops.h"
#include "client/ui/framework/screens.h"

namespace vesk {

void RegisterShops() {
    using enum ViewLayer;
    const std::vector world{Stage::World};
    constexpr const char* kShop = "client/screens/shops/Shop.qml";

    Screens::Add<视图_每日签到>({.layout = "client/screens/shops/DailyCheckin.qml", .node = nodes::每日签到});
    // It alone starts a payment, so it listens from the world's start.
    Screens::Add<视图_充值>(
        {.layout = "client/screens/shops/Recharge.qml", .node = nodes::充值, .with = {Stage::World}});
    Screens::Add<视图_超级月卡>({.layout = "client/screens/shops/MonthCard.qml", .node = nodes::超级月卡});
    Screens::Add<视图_成长基金>({.layout = "client/screens/shops/GrowthFund.qml", .node = nodes::成长基金});
    Screens::Add<视图_福利基金>({.layout = "client/screens/shops/WelfareFund.qml", .node = nodes::福利基金});
    Screens::Add<视图_元宝变更记录>({.layout = "client/screens/shops/IngotLog.qml", .node = nodes::元宝变更记录});
    // The bar belongs to no graph, so that nothing that resets one takes it away.
    Screens::Add<视图_货币>(
        {.layout = "client/screens/shops/CurrencyBar.qml", .layer = Hud, .with = world, .starts_visible = true});
    Screens::Add<视图_货币商店>({.layout = kShop, .node = nodes::货币商店, .with = world});
    // Exists from world load, as its pushes and openers can come first. A plus button may show it at another node.
    Screens::Add<视图_静态货币商店>({.layout = kShop, .node = nodes::静态货币商店, .with = world});
    Screens::Add<视图_商城>({.layout = kShop, .node = nodes::商城});
    // These two hear the balances while hidden, so that they show one at once.
    Screens::Add<视图_心愿商店>({.layout = kShop, .node = nodes::心愿商店, .with = world});
    Screens::Add<视图_玉石商店>({.layout = kShop, .node = nodes::玉石商店, .with = world});
    Screens::Add<视图_药店>({.layout = kShop, .node = nodes::药店});
    Screens::Add<视图_杂货店>({.layout = kShop, .node = nodes::杂货店});

    Screens::Add<视图_等级礼包>({.layout = "client/screens/shops/LevelGifts.qml", .node = nodes::等级礼包});
    Screens::Add<视图_在线领奖>({.layout = "client/screens/shops/OnlineRewards.qml", .node = nodes::在线领奖});
    Screens::Add<视图_支票礼包>({.layout = "client/screens/shops/ChequePack.qml", .node = nodes::支票礼包});
    Screens::Add<视图_官职系统>({.layout = "client/screens/shops/OfficialRank.qml", .node = nodes::官职系统});
    Screens::Add<视图_福利抽奖>({.layout = "client/screens/shops/Lottery.qml", .node = nodes::福利抽奖});
    Screens::Add<视图_礼包码>({.layout = "client/screens/shops/GiftCode.qml", .node = nodes::礼包码});
    Screens::Add<视图_活动>({.layout = "client/screens/shops/Activities.qml", .node = nodes::活动界面});
    // Both are made when first opened.
    Screens::Add<视图_活动详情>({.layout = "client/screens/shops/ActivityDetail.qml", .layer = Dialog});
    Screens::Add<视图_获得活动提示>({.layout = "client/screens/shops/ActivityNotice.qml", .layer = Dialog});
    AnswerPrompt<open::获得活动提示>(&视图_获得活动提示::ShowAsync);
    // It exists from the world's load, so that a finished advert and the world's start refresh it.
    Screens::Add<视图_广告特权>(
        {.layout = "client/screens/shops/AdvertPrivileges.qml", .node = nodes::广告特权, .with = world});
    Screens::Add<视图_浏览广告>({.layout = "client/screens/shops/WatchAdvert.qml", .node = nodes::浏览广告});
    Screens::Add<视图_超级招募>({.layout = "client/screens/shops/SuperRecruit.qml", .node = nodes::超级招募});
    Screens::Add<视图_推广礼包>({.layout = "client/screens/shops/Referral.qml", .node = nodes::推广礼包});
    Screens::Add<视图_官方广告>({.layout = "client/screens/shops/OfficialAdvert.qml", .layer = Dialog});
}

}  // namespace vesk
