#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using Recruitment = Journey;
VESK_IN_BOTH_ORIENTATIONS(Recruitment);

TEST_P(Recruitment, RecruitsOnceAndTenTimesAndSeesEachGeneralArrive) {
    EnterWorld();
    Tap("更多");
    Tap("武将招募");
    See("张榜求贤");
    See("可免费招募一次");
    Picture("recruitment");

    // The first is free.
    Tap("招募一次");
    See("获得武将");
    See("刘备");
    Picture("recruitment_obtained");
    Tap("收下");
    SeeNo("获得武将");
    See("00:14:");

    // Ten of Wei, paid in ingots: each comes in turn.
    Tap("魏");
    See("魏国阵营");
    Tap("招募十次");
    See("获得武将");
    See("曹操");
    for (const char* name : {"张辽", "夏侯惇", "曹操", "司马懿", "甄姬", "郭嘉", "典韦", "张辽"}) {
        Tap("下一位");
        See(name);
    }
    Tap("下一位");
    See("夏侯惇");
    Picture("recruitment_obtained_last");
    Tap("收下");
    SeeNo("获得武将");
    // Those drawn twice came as their shards, listed beneath.
    See("获得道具");
    See("张辽碎片");
    Picture("recruitment_shards");
    Tap("收下");
    SeeNo("获得道具");
    // The screen keeps the best general of the last recruit, and shows whom Wei's banner can bring.
    See("上次招得");
    See("司马懿");
    See("已加入武将");
    See("魏国阵营可招");
    Picture("recruitment_last");
    Tap("close");
    SeeNo("张榜求贤");
}

}  // namespace
}  // namespace vesk::test
