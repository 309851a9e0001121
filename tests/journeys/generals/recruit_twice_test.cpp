#include "client/screens/generals/generals.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using RecruitTwice = Journey;
VESK_IN_BOTH_ORIENTATIONS(RecruitTwice);

// A general recruited again comes as its shards, which wait in the bag; the roster keeps one of it.
TEST_P(RecruitTwice, TheSecondLiuBeiComesAsHisShards) {
    EnterWorld();
    Tap("更多");
    Tap("武将招募");
    See("可免费招募一次");
    Tap("招募一次");
    See("获得武将");
    See("刘备");
    Tap("收下");
    SeeNo("获得武将");

    // Shu's banner begins with him again, and now for ingots.
    Tap("蜀");
    See("蜀国阵营");
    Tap("招募一次");
    See("获得武将");
    See("刘备");
    Tap("收下");
    See("获得道具");
    See("刘备碎片");
    Picture("recruit_twice_shards");
    Tap("收下");
    SeeNo("获得道具");
    See("已有此将，化为武将碎片");
    Picture("recruit_twice_note");
    Tap("close");
    SeeNo("张榜求贤");
    Press(Key::Escape);  // the drawer that led there
    SeeNo("武将图鉴");

    Tap("背包");
    Tap("武将");
    ScrollTo("刘备碎片");
    Tap("刘备碎片");
    See("集齐可合成刘备之魂");
    See("拥有：10");
    Picture("recruit_twice_bag");
    Press(Key::Escape);
    Press(Key::Escape);
    SeeNo("整理");

    Tap("武将");
    See("出战中");
    const auto& generals = 视图_武将::Instance->ViewModelList;
    EXPECT_EQ(std::ranges::count_if(generals, [](const auto& row) { return row->AnimalName == "刘备"; }), 1);
    // The shards are what his first star takes.
    ScrollTo("刘备");
    Tap("刘备");
    See("10/10");
    ScrollTo("升星");
    Tap("升星");
    See("刘备升至1星");
    Picture("recruit_twice_star");
}

}  // namespace
}  // namespace vesk::test
