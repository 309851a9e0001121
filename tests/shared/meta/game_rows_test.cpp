/*
 * Feeds small made-up workbook rows to the table loader and checks the objects that come out. Load
 * takes a table's name and rows of cells split by semicolons, fills the shared tables and collects
 * remarks; Row then fetches an object by id. Tables refer to one another by name, so whatever a
 * row mentions must be added or loaded before it. The tests keep three outcomes apart: a remark
 * with the row kept, a row left half filled, and a load that fails as a whole.
 */
#include "tests/shared/meta/meta_test.h"

namespace vesk::test {
namespace {

using namespace testing;
using GameRows = MetaTest;

TEST_F(GameRows, GainsAndTheSkillsThatGiveThem) {
    // Cells are trimmed, and the unknown gain 运气 is reported yet still kept as row 2, which the
    // skill below relies on.
    Load("35增益属性", {"1; 伤害加成 ;百分比", "2;运气;数值"});
    EXPECT_THAT(remarks, ElementsAre("错误的增益类型: 运气2"));
    const GainObject& bonus = Row<GainObject>(1);
    EXPECT_EQ(bonus.GainType, GainTypeCode::伤害加成);
    // Percentages are stored in hundredths: 5 gives 0.05%, -250 gives -2.5% and 100 gives 1%.
    // Plain numbers print unchanged.
    EXPECT_EQ(bonus.ToPanelString(5) + bonus.ToPanelString(-250) + bonus.ToPanelString(100), "0.05%-2.5%1%");
    EXPECT_EQ(Row<GainObject>(2).ToPanelString(5), "5");

    Load("27武将技能", {"1;勇武;洗练技能;i;;a;b;c;d;e;;运气 : 3|运气:4|魅力:1;;;;是"});
    const SpellObject& spell = Row<SpellObject>(1);
    EXPECT_EQ(spell.Level5, "e");
    // Of the two 运气 entries the first, 3, wins and the second is reported. 魅力 is in no gain row
    // and is dropped.
    EXPECT_THAT(spell.Level2GainList, ElementsAre(Field(&SpellGain::Value, 3)));
    EXPECT_THAT(remarks, ElementsAre("重复的增益B :运气", "未找到增益A :魅力"));
}

TEST_F(GameRows, AGeneralSurvivesAnUnknownModelOrSkill) {
    // The id is chosen to exceed a byte. A ByteItem holds 258 - 256 = 2, so 甲#1 becomes {2, 1};
    // the 2 is not the general's own id.
    tables.Add(SpellObject{.Id = 258, .Name = "甲"});
    Load("30武将", {"2;\"关羽\";\"蜀\";仙将;1;2;3;4;5;6;无;法术;甲#1,乙#1,甲#2;甲#1;甲#2;甲#3;甲#4;甲#5;甲#6;甲#7;9;d;;"
                    "甲#8;是;0"});
    EXPECT_THAT(remarks, ElementsAre("***模型未找到 2", "武将技能未找到 乙---甲#1,乙#1,甲#2"));
    const AnimalObject& general = Row<AnimalObject>(2);
    EXPECT_EQ(general.ColorName(), "<color=#4472C4>关羽</color>");
    EXPECT_EQ(general.Country, CountryTypeCode::蜀);
    EXPECT_THAT(general.Star0, ElementsAre(ByteItem{2, 1}, ByteItem{2, 2}));
    EXPECT_THAT(general.Star7, ElementsAre(ByteItem{2, 7}));
    EXPECT_THAT(general.DefaultSkill, ElementsAre(ByteItem{2, 8}));
    // A skill without "#level" is an error and not a remark, unlike a skill with an unknown name.
    EXPECT_THROW(AnimalObject::ParseStar("甲", sink), WorkbookError);
}

TEST_F(GameRows, CharactersGrow) {
    EXPECT_THAT(CharacterObject::CalculateAttribute(1, 2, 3, 4), FieldsAre(250, 300, 90, 28));
    // Both Sp values fit 20 plus twice the last argument: 4 gives 28. Twice the largest int32
    // wraps to -2 and gives 18, so the arithmetic has to wrap and not trap.
    EXPECT_EQ(CharacterObject::CalculateAttribute(0, 0, 0, std::numeric_limits<int32_t>::max()).Sp, 18);

    Load("10经验值", {"1;1;0;1;2;3;4;5000000000;6;7;8;9;10;11"});
    const ExpMatrixObject& level = Row<ExpMatrixObject>(1);
    // The first stage list starts at the third cell, which puts 5000000000 at index 5. It does not
    // fit 32 bits, so the stages must be wider. The next six cells, from 6 on, serve both animals
    // and buddies.
    EXPECT_EQ(level.CharacterStage.at(5), 5000000000);
    EXPECT_EQ(level.AnimalStage.at(0), 6);
    EXPECT_EQ(level.BuddyStage, level.AnimalStage);
}

TEST_F(GameRows, ABattleUnitsStarsAlsoGiveItsQuality) {
    tables.Add(ModelObject{.Id = 1, .Name = "兵"});
    // One cell holds two facts. Stars are capped at 5, while 6 stands for 神将 and 7 for 仙将; 3 and 9
    // both fall back to 名将, with 3 and 5 stars.
    for (const auto& [cell, expected] : {std::pair{3, "3名将"}, {6, "5神将"}, {7, "5仙将"}, {9, "5名将"}}) {
        Load("13战斗单位", {Format("1;n;d;兵;1.5;1;2;3;4;5;6;无;;{0}", cell)});
        EXPECT_EQ(Format("{0}{1}", Row<PveAiObject>(1).Star, Row<PveAiObject>(1).QualityTypeCode), expected);
    }
}

TEST_F(GameRows, FaultyBattleUnitsAreKeptAndUnknownOnesLeaveGaps) {
    tables.Add(ModelObject{.Id = 1, .Name = "兵"});
    // The first row breaks at 高, where a number is wanted, the second at its missing model. Both
    // stop before the hit points are stored, so these stay 0 although the cells say 100.
    EXPECT_EQ(Load("13战斗单位", {"1;甲;d;兵;高;100", "2;乙;d;无;1;100"}).count, 2);
    EXPECT_THAT(remarks, ElementsAre(StartsWith("解析战斗单位出错啦:1,message="), "战斗单位模型不存在 乙"));
    EXPECT_EQ(Row<PveAiObject>(1).Hp + Row<PveAiObject>(2).Hp, 0);

    // Ten unit ids follow the third cell's 1 up to the 2: the first becomes B1, the last F5, and a
    // 0 in between leaves its place null.
    Load("14战斗组合", {"1;n;1;0;0;0;0;0;0;0;0;2;5;Simple;u;兵"});
    const BattleUnitSetObject& line_up = Row<BattleUnitSetObject>(1);
    EXPECT_EQ(line_up.B1->Name + line_up.F5->Name, "甲乙");
    EXPECT_FALSE(line_up.F1);
    Load("48黄巾贼", {"1;n;2#3;0"});
    // Unit 3 does not exist, yet its place in the group is kept as null, so readers of AiGroup
    // must check for it.
    EXPECT_THAT(Row<HuangJinZeiObject>(1).AiGroup, ElementsAre(NotNull(), IsNull()));
}

TEST_F(GameRows, AFreeRegionIsAGridOfHalfUnits) {
    // Row 乙 repeats id 1 and is ignored in favour of the first. The first area runs from x = 5
    // back to x = 4 and yields no points, and the blank one is skipped. The last spans x 0 to 0.5
    // and y 0 to 1 in steps of 0.5, hence 2 × 3 = 6 points; its third corner, 9,9, has no
    // influence.
    Load("6地图", {"1;甲;60#30;;p;副本;a;b;5,1:4,1:4,0:5,0||0,1:0.5,1:9,9:0,0", "1;乙;;;p;;a;b;'", "2;丙;;;p;;a;b;'"});
    const MapObject& map = Row<MapObject>(1);
    EXPECT_EQ(map.ToString(), "Id=1,Name=甲");
    EXPECT_EQ(map.Size, (Vector{60, 30, 0}));
    EXPECT_EQ(map.FreeRegion,
              (std::vector<Vector>{{0, 0, 0}, {0, .5f, 0}, {0, 1, 0}, {.5f, 0, 0}, {.5f, .5f, 0}, {.5f, 1, 0}}));
    EXPECT_THAT(map.FreeRegion, testing::Contains(map.GetRandomFreePosition()));
    // Map 2 loaded with a lone quote as its region, which leaves no free point to choose from.
    EXPECT_THROW(Row<MapObject>(2).GetRandomFreePosition(), std::logic_error);

    // Regions that must fail the load: an empty cell, three corners, a corner without y, and sizes
    // no grid can serve. At 1e8 neighbouring floats lie 8 apart, so adding 0.5 would never
    // advance; a square of 1e5 would need some 4 × 10^10 points.
    for (const char* region : {"", "0,1:1,1:1,0", "0,1:1,1:1:0,0", "1e8,1:2e8,1:2e8,0:1e8,0", "0,2e8:1,2e8:1,1e8:0,1e8",
                               "0,1e5:1e5,1e5:1e5,0:0,0"}) {
        EXPECT_TRUE(Load("6地图", {Format("3;丁;;;p;;a;b;{0}", region)}).failure) << region;
    }
}

TEST_F(GameRows, StoryAndGuideTexts) {
    // Speaker A is the player and B the other side. The blank part, the z without "=" and the part
    // with two "=" are dropped without a remark.
    Load("11剧情任务", {"1;c;t;1;d;b;k;无名;A=x#B=y##z#A=1=2"});
    EXPECT_THAT(remarks, ElementsAre("*** 未找到地图单位: 1/无名"));
    const auto line = [](bool own, const char* text) {
        return AllOf(Field(&StoryDialogItem::IsSelf, own), Field(&StoryDialogItem::Content, text));
    };
    EXPECT_THAT(Row<StoryObject>(1).Dialogs, ElementsAre(line(true, "x"), line(false, "y")));

    Load("64新手指引", {"1;2;NA;背包;m;左;t;是;;n"});
    const GuideItemObject& step = Row<GuideItemObject>(1);
    // NA stands for no graph and reads as an empty name.
    EXPECT_EQ(step.GraphName + step.NodeName, "背包");
    EXPECT_EQ(step.Position, GuideItemPosition::下);
}

TEST_F(GameRows, ATaskRewardsWeightsBecomeBands) {
    const auto herb = tables.Add(PropObject{.Id = 1, .Name = "黄芪"});
    Load("20任务奖励",
         {"1;n; 主线 ;1;;黄芪:30:1:2|黄芪:50:3:4;9", "2;n;;1;;;9", "3;n;g;1;;黄芪:2147483647:1:1|黄芪:1:1:1"});
    EXPECT_EQ(Row<ActivityAwardObject>(1).GroupName, "主线");
    // Weights turn into adjoining bands: 30 covers 1 to 30, and 50 covers 31 to 80. In row 3 the
    // sum 2147483647 + 1 overflows int32, so the row is reported and not wrapped.
    EXPECT_THAT(Row<ActivityAwardObject>(1).RandomSinglePropList,
                ElementsAre(FieldsAre(herb, 1, 30, 1, 2), FieldsAre(herb, 31, 80, 3, 4)));
    EXPECT_EQ(Row<ActivityAwardObject>(2).CharacterExp, 0);
    EXPECT_THAT(remarks, ElementsAre("--- 解析任务奖励表失败 2", "--- 解析任务奖励表失败 3"));
}

TEST_F(GameRows, AnUnknownAchievementTypeIsReadAndReportedOnce) {
    // The second run shows that a reset also forgets what was reported; otherwise its remark would
    // be missing.
    for (int run = 0; run < 2; ++run) {
        ResetMetaTables();
        Load("60成就", {"1;钓鱼;d;1;';1;1;g", "2;钓鱼;d;1;';1;1;g"});
        EXPECT_THAT(remarks, ElementsAre("钓鱼,"));
        EXPECT_EQ(Row<AchievementObject>(1).Desc, "d");
        // Only the first row of the unknown type is read in full; the second exists but stays
        // blank.
        EXPECT_EQ(Row<AchievementObject>(2).Desc, "");
    }
}

TEST_F(GameRows, AVipRankMustMatchItsId) {
    Load("50VIP", {"3;太守;d;1;a;1;1;a#b##c", "4;县令;d;1;a;1;1;a", "5;村长;d;1;a;1;1;a"});
    // The blank between the two # signs is kept as an entry, so positions do not shift.
    EXPECT_THAT(Row<VIPObject>(3).FastCopyList, ElementsAre("a", "b", "", "c"));
    // 县令 is rank 2 but stands at id 4. 村长 is no rank at all, counts as 0 and is therefore reported
    // twice.
    EXPECT_THAT(remarks, ElementsAre("官职ID不匹配，4,县令,2", "官职解析错误：村长", "官职ID不匹配，5,0,0"));
}

TEST_F(GameRows, AnUnknownNameIsReportedAndTheRowIsKept) {
    const struct {
        const char* workbook;
        const char* row;
        std::vector<std::string> remarks;
    } cases[] = {
        {"1角色",
         "1;甲;刺客;d;男;m;s;t;a;b;c;d",
         {"*** 角色模型未找到甲,m", "*** 角色技能1未找到甲,s", "*** 角色技能2未找到甲,t"}},
        {"7地图单位", "1;甲;t;m;p", {"地图单位模型未找到 甲,m", "地图未找到甲|p"}},
        {"45神兵", "1;n;1;1;d;帽子;i;x:1:2;s;e;无;无", {"神兵部位错误，ID=15001", "未找到神兵的增益类型:x,id=15001"}},
        {"40幻象数据", "1;1;1;1;1;1;1;1;无;n;x;1;1;1;1;1;1;1;无", {"镜像 武将不存在 x"}},
        {"47城池", "1;n;l;d;g;c;1;i;a;x;1;1;晋", {"城池 道具错误 x"}},
        {"41抽奖转盘", "1;q;x;1;1", {"lottery object not found prop name x"}},
        {"42抽奖兑换", "1;q;x;1;1;1", {"LotteryExchangeObject not found prop name x"}},
        {"61概率系统参数列表", "1;x", {"load ProbabilityObject error :1"}},
        {"68上架", "1;x", {"------LQ物品不存在:1,x"}},
        {"69支票累积使用奖励", "1;1;1;x;1", {"支票奖励，道具不存在:x,1"}},
        {"71在线领奖", "1;1;1;x;1", {}},
    };
    // Every case loads one row and keeps it, whatever its remarks. The last one names an unknown
    // item too, but expects silence.
    for (const auto& each : cases) {
        EXPECT_EQ(Load(each.workbook, {each.row}).count, 1) << each.workbook;
        EXPECT_EQ(remarks, each.remarks);
    }
    // The exception among these tables: an unknown item in this one fails the whole load.
    EXPECT_TRUE(Load("57累积充值奖励", {"1;1;t;6;x:1"}).failure);
}

}  // namespace
}  // namespace vesk::test
