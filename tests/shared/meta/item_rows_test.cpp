/*
 * Checks how item-like rows are read and how some tables feed the item table: equipment, treasures
 * and skins each add an item of their own beside their row. Later code finds these by id, so the
 * tests fix the offsets (10000 for equipment, 15000 for 神兵, 20000 for 仙器, none for skins) and what
 * happens on a clash. The rest covers rules worked out from the rows, such as prices, menu
 * actions, purchase quotas, trade categories and random draws. Rows are loaded through the same
 * base fixture as the other table tests, with the names they mention added first.
 */
#include "tests/shared/meta/meta_test.h"

namespace vesk::test {
namespace {

using namespace testing;
using enum PropMenuCode;

class ItemRows : public MetaTest {
protected:
    // Added for every test here, so that 伤害 resolves while 运气 stays unknown and serves as the
    // faulty name.
    const MetaRow<GainObject> damage = tables.Add(GainObject{.Id = 15, .Name = "伤害"});
};

TEST_F(ItemRows, AnItemListsItsActionsAndSources) {
    tables.Add(ActivityObject{.Id = 1, .Name = "女娲补天", .Icon = "神石"});
    tables.Add(ActivityObject{.Id = 2, .Name = "钓鱼"});
    tables.Add(NpcObject{.Id = 1, .Name = "药店石老板"});
    Load("29道具",
         {"7;黄芪;补气;;药品;草药;99;同时;是;蓝色;是;一;二;三;招募|活动:女娲补天|活动:钓鱼|NPC:药店石老板|NPC:路人;"
          "使用|吃|8;是;否;500;是"});

    const PropObject& item = Row<PropObject>(7);
    EXPECT_THAT(item.ActionCodes, ElementsAre(使用, 赠送, 回收));
    // 钓鱼 does have an activity row and is still dropped with a remark, so a row alone does not
    // make a source. 女娲补天 takes its text from the activity's icon, 神石.
    EXPECT_THAT(item.FromItems,
                ElementsAre(FieldsAre(PropFromCode::招募, "招募令"), FieldsAre(PropFromCode::女娲补天, "神石"),
                            FieldsAre(PropFromCode::药店石老板, "")));
    EXPECT_THAT(remarks, ElementsAre("物品活动来源ID未找到 钓鱼", "来源的NPC未找到 路人", "未定义的EnumAction:吃"));
    EXPECT_TRUE(item.SupportBattle && item.TradeSupport && item.MarketSupport && !item.CrossServer);
    EXPECT_EQ(item.ColorName("x"), "<color=#88e7e7>x</color>");
}

TEST_F(ItemRows, EquipmentAddsItsItemOnce) {
    Load("28装备", {"5;铁剑;2;金色;旧;武器;剑;伤害:3;10;蓝色#1#3|粉色#1#1;伤害:4|运气:1;20"});
    const EquipmentObject& sword = Row<EquipmentObject>(10005);
    EXPECT_THAT(sword.AnimalLevelUpProps, ElementsAre(FieldsAre(QualityTypeCode::蓝色, 1, 3)));
    EXPECT_THAT(sword.PlayerBaseGain, ElementsAre(IntItem{15, 4}));
    EXPECT_THAT(remarks, ElementsAre("装备里发现了错误的品质: 粉色", "装备里发现了错误的属性: 运气"));

    Load("28装备", {"5;钢剑;2;金色;新;武器;剑;伤害:3;10;;伤害:4"});
    // Loading id 5 again replaces the equipment, but the item made by the first load stays: item
    // 10005 is still called 铁剑.
    EXPECT_EQ(EquipmentObject::Find(EquipmentPartTypeCode::武器, 2)->Name, "钢剑");
    ASSERT_THAT(MetaTable<PropObject>::ItemList(), SizeIs(1));
    EXPECT_EQ(Row<PropObject>(10005).Name, "铁剑");
    EXPECT_EQ(Row<PropObject>(10005).Kind(), PropKind::普通装备);
    EXPECT_EQ((PropObject{.FunctionTypeName = "符咒"}).Kind(), PropKind::其他);
    // The item does not take over the 金色 of the equipment's row.
    EXPECT_EQ(Row<PropObject>(10005).Quality, QualityTypeCode::白色);

    EXPECT_TRUE(Load("28装备", {"6;木剑;1;白色;;武器;剑;;10;;伤害:4"}).failure);
}

TEST_F(ItemRows, TheItemOfATreasureFollowsItsLevelAndEnvironment) {
    const struct {
        bool artifact;
        int level;
        const char* environment;
        int32_t price;
        std::vector<PropMenuCode> last_actions;
    } cases[] = {
        {false, 2, "普通", 40000, {重铸, 精炼, 回收}},
        {false, 5, "普通", 320000, {重铸, 精炼, 兑换}},
        {false, 5, "诸侯混战", 320000, {}},
        {false, 0, "PVE套装", 0, {重铸, 回收}},
        {true, 4, "普通", 1080000, {重铸, 回收}},
        {true, 6, "普通", 0, {重铸}},
    };
    int id = 0;
    for (auto [artifact, level, environment, price, actions] : cases) {
        // Raises the id once per case, so the six cases get ids 1 to 6 and a failure names its
        // case.
        SCOPED_TRACE(++id);
        Load(artifact ? "46仙器" : "45神兵",
             {Format("{0};青釭;{1};1;利;武器;剑;伤害:3:9;增伤;{2};无;无", id, level, environment)});
        const PropObject& item = Row<PropObject>((artifact ? 20000 : 15000) + id);
        // Three actions are common to all cases and come first. What follows depends on level and
        // environment: at level 5 兑换 takes the place of 回收, and in 诸侯混战 nothing is added.
        actions.insert(actions.begin(), {装备, 升级, 炼化});
        EXPECT_EQ(item.ActionCodes, actions);
        EXPECT_EQ(item.SellPrice, price);
        EXPECT_EQ(item.Name, Format("青釭{0}", id));
        EXPECT_EQ(item.DisplayName(), "青釭");
        // From the same cell 伤害:3:9 a 神兵 gets the range 3 to 9, a 仙器 the fixed value 3.
        EXPECT_THAT(TreasureOf(item)->GainRanges, ElementsAre(FieldsAre(damage, 3, artifact ? 3 : 9)));
    }
    // Id 4 was loaded with level 0 and still reads as 一级.
    EXPECT_EQ(Row<SBObject>(15004).DisplayName(), "一级神兵");
    EXPECT_EQ(Row<XQObject>(20006).DisplayName(), "六阶仙器");
    // No treasure row belongs to this item, so its own name is shown despite its type.
    EXPECT_EQ((PropObject{.Id = 1, .Name = "断剑", .FunctionTypeName = "神兵"}).DisplayName(), "断剑");
    // The styles come out sorted and without repeats, 快 is dropped, and 4 is accepted as the
    // number of 防御.
    EXPECT_THAT(CommonTools::ReadStyles("速度|增伤|快|增伤|4"),
                ElementsAre(EquipmentStyle::增伤, EquipmentStyle::速度, EquipmentStyle::防御));
}

TEST_F(ItemRows, LuckShiftsTheChanceOfALevelUp) {
    SBObject weapon;
    weapon.Level = 5;
    // The outcome is drawn at random, so both ends are tried repeatedly: luck of 8999 has to make
    // success certain and -1000 has to rule it out.
    for (int attempt = 0; attempt < 50; ++attempt) {
        EXPECT_TRUE(weapon.GetLevelUpRandomResult({}, 8999));
        EXPECT_FALSE(weapon.GetLevelUpRandomResult({}, -1000));
    }
    weapon.Level = 6;
    // Level 6 cannot rise at all, and the largest luck must not overflow into a success.
    EXPECT_FALSE(weapon.GetLevelUpRandomResult({}, std::numeric_limits<int32_t>::max()));
}

TEST_F(ItemRows, ASkinAddsItsItemUnlessThatClashes) {
    tables.Add(PropObject{.Id = 1, .Name = "黄芪"});
    tables.Add(ModelObject{.Id = 1, .Name = "夜行", .IconPrefab = "face"});
    Load("70皮肤", {"1;甲;d;夜行;角色皮肤;c;2;1", "2;黄芪;d;夜行;x;c;2;1", "3;丙;d;夜行;x;c;2;1", "4;丁;d;无;x;c;2;1"});
    // Skin 1 clashes by id and skin 2 by name, so neither adds an item. Skins 3 and 4 do, which
    // with 黄芪 makes three; 4 lacks its model and so has no icon. All four skins are kept.
    EXPECT_THAT(remarks,
                ElementsAre("皮肤ID和道具ID重复，请修正：1", "皮肤名和道具名重复，请修正：黄芪", "皮肤4,模型不存在无"));
    EXPECT_THAT(MetaTable<SkinObject>::ItemList(), SizeIs(4));
    EXPECT_THAT(MetaTable<PropObject>::ItemList(), SizeIs(3));
    EXPECT_EQ(Row<PropObject>(3).Icon, "face");
    EXPECT_EQ(Row<PropObject>(4).Icon, "");
}

TEST_F(ItemRows, ARefiningRuleKeepsTheRangesBeforeABadOne) {
    // The unknown gain is skipped, but the entry with four numbers ends the reading, so the valid
    // fourth entry is lost. The load itself still succeeds.
    EXPECT_FALSE(Load("38炼化属性", {"8;装备;1;武器;伤害=1-2-3-4-5#运气=1#伤害=1-2-3-4#伤害=1-2-3-4-5"}).failure);
    EXPECT_THAT(Row<RefineAttributeObject>(8).RefineRanges, ElementsAre(FieldsAre(damage, 1, 2, 3, 4, 5, 0, 0)));
    EXPECT_THAT(remarks,
                ElementsAre("RefineAttributeObject 错误的炼化属性:运气", "RefineAttributeObject 解析第8行出错"));
}

TEST_F(ItemRows, AnOfferWithAnUnknownItemOrCurrencyKeepsOnlyItsShop) {
    tables.Add(PropObject{.Id = 1, .Name = "黄芪"});
    Load("23商店物品",
         {"1;石头;卖家;银币;5;药店", "2;黄芪;卖家;贝壳;5;药店", "3;黄芪;卖家;银币;5;药店;0;0;1;;6;7;8;0;是;0#2"});
    EXPECT_THAT(remarks,
                ElementsAre("商店物品 未找到 石头", "商店物品 错误的货币 贝壳", "商城官职限购格式错误:3,黄芪,0#2,0,2"));
    EXPECT_FALSE(Row<ShopItemObject>(2).PropMeta);
    EXPECT_EQ(Row<ShopItemObject>(2).ShopName, "药店");

    ShopItemObject offer = Row<ShopItemObject>(3);
    const auto quota = [&](uint8_t vip) {
        return Format("{0}{1}", offer.GetShopQuotaType(vip), offer.GetShopQuotaValue(vip));
    };
    // The last cell, 0#2, holds the daily quota by rank: rank 2 may buy 2 a day. Rank 1 has 0,
    // meaning no daily limit, and falls through to the weekly 6, then the monthly 7, then the
    // lifetime 8.
    EXPECT_EQ(quota(2), "日限购2");
    EXPECT_EQ(quota(1), "周限购6");
    offer.每周限购 = 0;
    EXPECT_EQ(quota(1), "月限购7");
    offer.每月限购 = 0;
    EXPECT_EQ(quota(1), "终身限购8");
    // A negative lifetime quota counts as no limit and is reported as 0.
    offer.终身限购 = -1;
    EXPECT_EQ(quota(1), "无限购0");
    // Ranks count from 1 and the cell lists two, so 0 and 3 are out of range.
    EXPECT_THROW(quota(0), std::invalid_argument);
    EXPECT_THROW(quota(3), std::invalid_argument);
}

TEST_F(ItemRows, ATreasureIsTradedByItsPartAndLevel) {
    Load("45神兵", {"1;青釭;2;1;利;武器;剑;伤害:3:9;增伤;普通;无;无"});
    Load("65交易配置", {"1;药品;黄芪;i;无;0;1;1;1;1;1;1;1", "2;仙器;a;i;武器;2;1;1;1;1;1;1;1",
                        "3;神兵;b;i;武器;1;1;1;1;1;1;1;1", "4;神兵;c;i;武器;2;1;1;1;1;1;1;1"});
    // Part and level must both match: config 3 has the right part but level 1, and config 2 is for
    // 仙器.
    EXPECT_EQ(CommonTools::GetTradeCategoryObject(Row<PropObject>(15001))->Id, 4);
    EXPECT_EQ(CommonTools::GetTradeCategoryObject({.Name = "黄芪"})->Part, EquipmentPartTypeCode::Nil);
    // The type 神兵 rules out the match by name that worked just before, and there is no treasure to
    // take part and level from.
    EXPECT_FALSE(CommonTools::GetTradeCategoryObject({.Name = "黄芪", .FunctionTypeName = "神兵"}));
}

TEST(RandomAmounts, OnlySomeIncludeTheirMaximum) {
    std::set<int32_t> weighted, random;
    // With three possible values, 200 draws make it practically certain that each one turns up.
    for (int draw = 0; draw < 200; ++draw) {
        weighted.insert(WeightPropItem{.Min = 1, .Max = 3}.GetRandomAmount());
        random.insert(RandomPropItem{.Min = 1, .Max = 3}.GetRandomAmount());
    }
    EXPECT_THAT(weighted, ElementsAre(1, 2, 3));
    EXPECT_THAT(random, ElementsAre(1, 2));
    // The exclusive maximum does not make an equal pair empty: 4 to 4 gives 4. A reversed pair
    // throws.
    EXPECT_EQ((RandomCurrencyItem{.Min = 4, .Max = 4}.GetRandomAmount()), 4);
    EXPECT_THROW((RandomPropItem{.Min = 4, .Max = 3}.GetRandomAmount()), std::invalid_argument);
}

}  // namespace
}  // namespace vesk::test
