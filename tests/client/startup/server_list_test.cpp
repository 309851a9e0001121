/*
 * Feeds the server list and the player's own characters to the home scene as two web answers, then
 * reads back the tabs, the servers under each tab and the selected server. The fixture clicks real
 * tab commands, so sorting and filtering are checked as the player would see them.
 */
#include "client/startup/home/server_list.h"

#include "client/startup/home/home.h"
#include "tests/client/startup/startup_test.h"

namespace vesk::test {
namespace {

using testing::ElementsAre;

// Servers 1 and 2 share category and order and differ in opening time, which leaves that to decide
// between them. Server 5 has the highest id but sits in the staff category.
constexpr auto kServers = R"({"data":[
    {"attributes":{"id":1,"name":"old","category":"B","order":2,"server_type":1,"open_at":"2020-01-01T00:00:00"}},
    {"attributes":{"id":2,"name":"new","category":"B","order":2,"server_type":1,"open_at":"2021-01-01T00:00:00"}},
    {"attributes":{"id":3,"name":"upright","category":"A","order":1,"server_type":101}},
    {"attributes":{"id":4,"name":"hidden","category":"A","order":1,"server_type":101,"status":-1}},
    {"attributes":{"id":5,"name":"staff","category":"管理员专用","order":9,"server_type":101}}]})";
constexpr auto kNobody = R"({"data":[]})";

struct ServerListTest : StartupTest {
    void Receive(const char* players) {
        Answer("serversV3", kServers);
        Answer("playersV2", players);
    }
    std::vector<std::string> Tabs() {
        list.View->Show();
        std::vector<std::string> names;
        for (const auto& tab : list.CategoryModelList) names.push_back(tab->CategoryName);
        return names;
    }
    // The click refills ViewModelList, so the names are read after it. `tab` is not range-checked;
    // 0 is the tab of servers with own characters.
    std::vector<std::string> ServersOn(size_t tab) {
        list.CategoryModelList[tab]->ClickCommand.Execute();
        std::vector<std::string> names;
        for (const auto& item : list.ViewModelList) names.push_back(item->ServerName);
        return names;
    }

    视图_服务器列表& list = Load<视图_服务器列表>();
};

TEST_F(ServerListTest, OrdersItsTabsAndServersAndHidesTheStaffs) {
    Receive(kNobody);
    // Server 4 is selected although its status of -1 keeps it off tab A, as the next checks show.
    EXPECT_EQ(GameManager::SelectedServer->name, "hidden") << "the highest id outside the staff's";
    EXPECT_THAT(Tabs(), ElementsAre("已有角色", "A", "B"));
    EXPECT_THAT(ServersOn(1), ElementsAre("upright"));
    EXPECT_THAT(ServersOn(2), ElementsAre("new", "old"));
}

TEST_F(ServerListTest, APortraitTesterSeesUprightServersAndTheStaffs) {
    // Both are set before the answers arrive. Portrait keeps type 101, so tab B, with nothing but
    // type 1, disappears.
    device.orientation = Orientation::Portrait;
    Preferences::SetInt("GameTester", 1);
    Receive(kNobody);
    EXPECT_THAT(Tabs(), ElementsAre("已有角色", "A", "管理员专用"));
}

TEST_F(ServerListTest, ChoosesTheServerPlayedOnLastAndKeepsItThroughABadAnswer) {
    Receive(R"({"data":[{"attributes":{"server_id":2,"updated_at":"2022-01-01T00:00:00"}},
                        {"attributes":{"server_id":1,"updated_at":"2023-01-01T00:00:00"}},
                        {"attributes":{"server_id":5,"updated_at":"2021-01-01T00:00:00"}}]})");
    EXPECT_EQ(视图_主页默认界面::Instance->ServerName, "old");
    // Server 5 stays out although a character exists there, and "new" precedes "old" although
    // "old" was played on last.
    EXPECT_THAT(ServersOn(0), ElementsAre("new", "old"));

    list.Refresh.Execute();
    Answer("serversV3", "{}");
    EXPECT_EQ(GameManager::SelectedServer->name, "old");
    // All five remain, including the hidden and the staff server: filtering affects what is shown,
    // not what is stored.
    EXPECT_EQ(视图_服务器列表::ServersList->size(), 5u);
}

}  // namespace
}  // namespace vesk::test
