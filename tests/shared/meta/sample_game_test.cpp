/*
 * Loads the built sample game and checks that its tables agree with each other, with the code's
 * enumerations and with the asset catalogue. The first test drives StaticDataArchive itself: load,
 * load again, then reset. The SampleGame tests start from tables that their fixture has filled and
 * walk through the rows, adding a name or id to a failed check so that the faulty row can be
 * found.
 */
#include "foundation/catalogue/catalogue.h"
#include "foundation/files/files.h"
#include "shared/meta/static_data_archive.h"
#include "tests/shared/meta/meta_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/paths.h"

namespace vesk::test {
namespace {

using namespace testing;

template <class... T>
std::vector<size_t> Sizes() {
    return {MetaTable<T>::ItemList().size()...};
}

std::vector<size_t> AllSizes() {
    return Sizes<SpellObject, ExpMatrixObject, StoryObject, ModelObject, PveAiObject, BattleUnitSetObject, AnimalObject,
                 EquipmentObject, GainObject, CharacterObject, ActivityAwardObject, AnimalSpellObject, ShopItemObject,
                 RefineAttributeObject, HelpItemObject, TeleporterObject, PropObject, MapObject, NpcObject,
                 ActivityObject, BattleInstructionObject, MirrorObject, LotteryObject, LotteryExchangeObject,
                 DailyCheckinObject, QuestionObject, SBObject, XQObject, CityObject, HuangJinZeiObject,
                 OfficialPositionObject, VIPObject, SLGBuildingObject, MuzhuangObject, TotalPayObject, MonthCardObject,
                 AchievementObject, ProbabilityObject, FundObject, TotalLotteryObject, GuideItemObject,
                 TradeCategoryObject, AdVipObject, SuperAnimalObject, LQTradeItemObject, CheckAwardObject, SkinObject,
                 OnlineAwardObject>();
}

using SampleArchive = MetaTest;

TEST_F(SampleArchive, LoadsCleanlyAndAgain) {
    LogCapture log;
    MetaFactory::SetWorkbookPassword("184208");
    const StaticDataArchive archive(ReadFile(BuildDirectory() / "assets/tables/config.bytes").value(), "220280");

    EXPECT_TRUE(archive.LoadAll(sink));
    // One count message comes from each workbook. There are 49 for the 48 tables of AllSizes, as
    // two help workbooks share HelpItemObject. A warning or error would break the common prefix.
    EXPECT_THAT(remarks, AllOf(SizeIs(49), Each(StartsWith("共加载了"))));
    EXPECT_THAT(log.Lines(), IsEmpty());
    const std::vector<size_t> sizes = AllSizes();
    EXPECT_THAT(sizes, Each(Gt(0)));

    const auto general = MetaTable<AnimalObject>::ByName("关羽");
    EXPECT_TRUE(archive.LoadAll());
    EXPECT_EQ(AllSizes(), sizes);
    // Loading again puts new row objects in the place of the old ones, so the sizes stay equal
    // while the handle taken before differs.
    EXPECT_NE(MetaTable<AnimalObject>::ByName("关羽"), general);

    ResetMetaTables();
    EXPECT_THAT(AllSizes(), Each(0));
    // A held row survives both the reload and the reset, and so does the model row it refers to.
    EXPECT_EQ(general->PrefabModel->Name, "关羽");
}

// What follows guards the references that no row type checks while it loads.
class SampleGame : public Test {
protected:
    SampleTables tables;
};

TEST_F(SampleGame, HasEveryItemThatCodeNames) {
    for (const PropType type : EnumValues<PropType>()) {
        // The enumerator's number is the item's id and its name the item's name, so neither can
        // change alone. A missing row compares as "" and fails without being dereferenced.
        const auto item = MetaTable<PropObject>::ById(ToNumber(type));
        EXPECT_EQ(item ? item->Name : "", EnumName(type));
    }
}

TEST_F(SampleGame, NamesOnlyWhatExists) {
    for (const auto& day : MetaTable<DailyCheckinObject>::ItemList()) EXPECT_TRUE(day->Prop) << day->Id;
    for (const auto& award : MetaTable<OnlineAwardObject>::ItemList()) EXPECT_TRUE(award->PropObject) << award->Id;
    for (const auto& activity : MetaTable<ActivityObject>::ItemList()) EXPECT_TRUE(activity->Npc) << activity->Name;
    for (const auto& unit : MetaTable<PveAiObject>::ItemList()) EXPECT_THAT(unit->Skills, Not(IsEmpty())) << unit->Name;
    // Each also passes on an empty group; what it refuses is a null member.
    for (const auto& band : MetaTable<HuangJinZeiObject>::ItemList()) EXPECT_THAT(band->AiGroup, Each(NotNull()));
    for (const auto& item : MetaTable<PropObject>::ItemList()) {
        // Read "!a || b" as "if a, then b": an item for use in battle needs a battle instruction
        // of the same name.
        EXPECT_TRUE(!item->SupportBattle || MetaTable<BattleInstructionObject>::ByName(item->Name)) << item->Name;
        EXPECT_TRUE(!item->MarketSupport || CommonTools::GetTradeCategoryObject(*item)) << item->Name;
        EXPECT_NE(item->Kind(), PropKind::其他)
            << item->Name << " is of a kind that code doesn't know: " << item->FunctionTypeName;
    }
}

template <class T>
void AddPictures(std::set<std::string>& pictures, std::string T::* column) {
    // The set merges names that several rows or tables share, so a picture is looked up once.
    for (const auto& row : MetaTable<T>::ItemList()) pictures.insert((*row).*column);
}

TEST_F(SampleGame, HasItsPicturesAndMusic) {
    const auto catalogue = Catalogue::FromJson(ReadFile(BuildDirectory() / "assets" / Catalogue::kFileName).value());
    std::set<std::string> pictures;
    AddPictures(pictures, &PropObject::Icon);
    AddPictures(pictures, &SpellObject::Icon);
    AddPictures(pictures, &BattleInstructionObject::Icon);
    AddPictures(pictures, &ActivityObject::Icon);
    AddPictures(pictures, &TradeCategoryObject::SubIcon);
    AddPictures(pictures, &AdVipObject::Icon);
    AddPictures(pictures, &CityObject::Icon);
    AddPictures(pictures, &SLGBuildingObject::Sprite);
    AddPictures(pictures, &ModelObject::IconPrefab);
    // A row with an empty picture name fails too, since it asks for "Address/Avatar/.png". The
    // same holds below for a map that lacks either piece of music.
    for (const std::string& name : pictures) EXPECT_TRUE(catalogue.Find("Address/Avatar/" + name + ".png")) << name;

    for (const auto& map : MetaTable<MapObject>::ItemList()) {
        for (const std::string& music : {map->BG1, map->BG2}) {
            EXPECT_TRUE(catalogue.Find("sound/地图背景音乐/" + music + ".wav")) << music;
        }
    }
}

TEST_F(SampleGame, PlacesLieOnTheirMaps) {
    // The map is tested first, so an unresolved one gives false before its Size is read. The
    // borders don't count as on the map: with a width of 100, X = 99.5 passes while 0 and 100
    // fail. Z is not looked at.
    const auto lies_on = [](const MetaRow<MapObject>& map, Vector place) {
        return map && place.X > 0 && place.Y > 0 && place.X < map->Size.X && place.Y < map->Size.Y;
    };
    for (const auto& map : MetaTable<MapObject>::ItemList()) EXPECT_TRUE(lies_on(map, map->BornPosition)) << map->Name;
    for (const auto& npc : MetaTable<NpcObject>::ItemList()) EXPECT_TRUE(lies_on(npc->Map, npc->Position)) << npc->Name;
    for (const auto& gate : MetaTable<TeleporterObject>::ItemList()) {
        // A gate stands on its From map but sets the traveller down on its Target map, so its two
        // places are measured against different sizes.
        EXPECT_TRUE(lies_on(MetaTable<MapObject>::ByName(gate->From), gate->TeleportPosition)) << gate->Id;
        EXPECT_TRUE(lies_on(MetaTable<MapObject>::ByName(gate->Target), gate->BornPosition)) << gate->Id;
    }
}

}  // namespace
}  // namespace vesk::test
