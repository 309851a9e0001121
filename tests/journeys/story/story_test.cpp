#include "client/battle/flow/battle_manager.h"
#include "client/battle/input/auto_commands.h"
#include "client/world/hero/hero_manager.h"
#include "engine/core/clock.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

class Story : public Journey {
protected:
    void TearDown() override { EXPECT_EQ(sandbox.Unanswered(), std::vector<std::string>{}); }

    /// An assassin in landscape and a mage in portrait, so that both classes are played.
    void BeginAsNewcomer() {
        SignIn("newbie");
        Tap("enter");
        if (GetParam() == Orientation::Portrait) Tap("法师");
        Type("名字", "常山客");
        Tap("创建角色");
        AwaitWorld();
        Tap("点击继续");
        Tap("点击启程");
        if (GetParam() == Orientation::Landscape) See("点击任务，就会自动前往目的地。");
    }

    /// Taps a task's row, walks wherever it leads, and skips the talk.
    void Follow(std::string_view task) {
        Tap(task);
        // A walk across two maps can outlast one wait.
        for (int seconds = 0; seconds < 90 && !Sees("跳过"); ++seconds) {
            const double until = Clock::Time() + 1;
            Await("a second of the walk", [&] { return Clock::Time() > until; });
        }
        Tap("跳过");
    }
    void Collect(std::string_view reward) {
        See(reward);
        // A level that opens activities brings their notice over the reward.
        Pass(0.5f);
        if (Sees("新活动开放")) Tap("知道了");
        Tap("收下");
        SeeNo(reward);
    }

    /// Leaves the whole fight to auto mode, as a player who has learnt nothing yet would.
    void Fight(std::string_view opener = "确定", std::string_view picture = {}) {
        Tap(opener);
        See("第1回合");
        if (!picture.empty()) Picture(picture);
        for (const char* speed : {"2倍速", "3倍速"}) {
            if (Clock::TimeScale() == 3) break;
            Tap("speed");
            See(speed);
        }
        if (!视图_战斗_自动指令::Instance->IsEnableAuto) Tap("自动");
        for (int round = 2; BattleState::IsBattleActive; ++round) {
            Await("the round's end", [&] { return !BattleState::IsBattleActive || Sees(Format("第{0}回合", round)); });
        }
    }
};
VESK_IN_BOTH_ORIENTATIONS(Story);

TEST_P(Story, ANewcomerPlaysItToItsEnd) {
    BeginAsNewcomer();
    Follow("拜见荀主簿");
    Collect("初到洛阳");
    Picture("story_palace");
    Follow("打开礼包");
    See("再点“使用”");
    Picture("story_bag");
    Tap("新手礼包");
    Tap("使用");
    See("开门见喜");
    Tap("收下");
    SeeNo("开门见喜");
    Collect("获得道具");
    Press(Key::Escape);
    Follow("去回春堂备药");
    Collect("有备无患");
    Follow("向杜三娘打听消息");
    Tap("张飞");
    See("再想想");
    Picture("story_quiz");
    Tap("关羽");
    Collect("对答如流");
    Follow("到演武场试招");
    Fight();
    See("战斗胜利：经验 +");  // the fight's spoils join the task's reward, which would otherwise hide them
    Picture("story_first_victory");
    Collect("初试身手");
    Picture("story_drill_ground");

    Follow("拜访陶村长");
    Collect("桃源来客");
    Picture("story_village");
    Follow("帮阿桃采药");
    Collect("溪边采药");
    Follow("赶走拦路山贼");
    Fight();
    Collect("路见不平");
    Picture("story_bandits");
    Follow("到桃林见刘备");
    Collect("桃园相知");
    Picture("story_peach_wood");

    Follow("向皇甫校尉报到");
    Collect("驰援虎牢");
    Picture("story_pass");
    Follow("拔掉黄巾哨卡");
    Fight();
    Collect("拔除哨卡");
    Follow("击败黄巾渠帅");
    Fight("确定", "story_last_battle");
    See("烽烟暂歇");
    Picture("story_end");
    Tap("知道了");
    Collect("大破黄巾");
    SeeNo("主线");
    Picture("story_camp");
}

TEST_P(Story, ADefeatLeavesTheTaskToBeTriedAgain) {
    EnterWorld();
    Await("the hero", [] { return HeroManager::Position() && *HeroManager::ClientReady; });
    sandbox.Call("level", {{1, 2}});
    sandbox.Call("story-step", {{1, 12}});
    Follow("击败黄巾渠帅");
    Fight();
    See("点击任务即可再战");
    Picture("story_defeat");
    Tap("知道了");

    sandbox.Call("talk", {{1, "秦教头"}});
    Tap("录像：我的上一战");
    Tap("退出录像");
    See("击败黄巾渠帅");

    // The same fight counts when it is picked from the enemy's menu.
    sandbox.Call("level", {{1, 60}});
    sandbox.Call("talk", {{1, "黄巾渠帅"}});
    Fight("攻打大营");
    See("烽烟暂歇");
}

TEST_P(Story, EachErrandLeadsToTheNext) {
    BeginAsNewcomer();
    Follow("拜见荀主簿");
    Collect("初到洛阳");
    sandbox.Call("talk", {{1, "荀主簿"}});
    Tap("领取委托");
    for (const char* errand : {"帮蒲铁匠拉风箱", "帮杜三娘搬酒", "替道人扫塔", "帮陶村长修篱笆"}) {
        Follow(errand);
        Collect("经验 +300");
    }
    SeeNo("日常·行侠仗义");
}

}  // namespace
}  // namespace vesk::test
