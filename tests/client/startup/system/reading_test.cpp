// The screens that are there to be read: announcement, help, community activities and advice.

#include <chrono>
#include <thread>

#include <httplib.h>

#include "client/services/platform_account.h"
#include "client/startup/system/announcement.h"
#include "client/startup/system/community.h"
#include "client/startup/system/help.h"
#include "client/startup/system/stronger.h"
#include "client/ui/controls/small_components.h"
#include "engine/core/messages.h"
#include "shared/meta/rows/texts.h"
#include "tests/client/startup/system/system_test.h"

namespace vesk::test {
namespace {

using enum OperationEventCode;
using Announcements = SystemTest;
using Community = SystemTest;
using Stronger = SystemTest;

// Shows the screen once per answer. A failed request, an error status with a readable body and a
// page that is not JSON all leave the last good text in place; before the first good one it is
// empty.
TEST_F(Announcements, KeepTheLastGoodOneThroughFailures) {
    auto& screen = Load<视图_公告>();
    const std::pair<HttpResponse, std::string> showings[] = {{{.error = "unreachable"}, ""},
                                                             {{200, R"({"title":"甲","content":"一"})"}, "甲一"},
                                                             {{500, R"({"title":"乙","content":"二"})"}, "甲一"},
                                                             {{200, "<html>"}, "甲一"},
                                                             {{200, R"({"title":"丙","content":"三"})"}, "丙三"}};
    for (const auto& [answer, shown] : showings) {
        screen.View->Show(true);
        http.Answer("https://api.vesk.invalid/announcementV3", answer);
        Step(3);
        EXPECT_EQ(*screen.Title + *screen.Content, shown);
        EXPECT_FALSE(screen.Loading);
        screen.View->Hide(true);
    }

    // The new screen has had no answer yet, so its title proves that the text outlives the screen
    // object. Portrait also asks a different route.
    screen.Object().Destroy();
    device.orientation = Orientation::Portrait;
    Load<视图_公告>().View->Show(true);
    EXPECT_EQ(*视图_公告::Instance->Title, "丙");
    EXPECT_EQ(http.requests.back().url, "https://api.vesk.invalid/announcementV7");
}

// Its reading and decoding run on the web client's own thread (tested with the client); here a real one brings it
// whole.
TEST_F(Announcements, ALargeOneIsReadAndDecodedWhole) {
    using Clock = std::chrono::steady_clock;
    // 10 << 20 is 10,485,760 bytes. The handler below refers to this string, so it has to outlive
    // the serving thread.
    const std::string content(10 << 20, 'x');
    httplib::Server web;
    web.Get("/announcementV3", [&](const httplib::Request&, httplib::Response& out) {
        out.set_content(R"({"title":"长文","content":")" + content + R"("})", "application/json");
    });
    // Binding first makes the port known before the thread starts. Listening blocks, hence the
    // thread.
    const int port = web.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { web.listen_after_bind(); });
    // Has to be in place, along with the local address, before the screen is shown and sends its
    // request.
    http.real = MakeHttpClient();
    GameSettings settings = **GameManager::Settings;
    settings.ApiServer = Format("http://127.0.0.1:{0}", port);
    GameManager::Settings = std::make_shared<GameSettings>(settings);

    auto& screen = Load<视图_公告>();
    screen.View->Show(true);
    // The answer comes from another thread in real time, so each frame sleeps a little; the
    // deadline ends the loop if it never comes.
    for (const auto deadline = Clock::now() + std::chrono::seconds(120); screen.Loading && Clock::now() < deadline;) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Must come before join(), because the listening call returns only once the server is stopped.
    web.stop();
    serving.join();
    EXPECT_EQ(*screen.Title, "长文");
    // Compares sizes, so that a failure does not print ten megabytes.
    EXPECT_EQ(screen.Content->size(), content.size());
}

struct Help : SystemTest {
    Help() {
        const auto entry = [](int16_t id, const char* category, const char* title) {
            return ParameterTable{{1, id}, {2, category}, {3, title}};
        };
        // The two entries of the first category are separated by another, so grouping is tested as
        // well as order. The list is pushed twice to show that the second replaces the first.
        const List entries{entry(1, "新手", "升级"), entry(3, "战斗", "阵型"), entry(2, "新手", "装备")};
        for (int push = 0; push < 2; ++push) server.Push(SubEventCode::帮助中心_获取分类, {{1, entries}});
    }

    /// Both lists, with a star on what is selected.
    std::string Lists() const {
        std::string text;
        for (const auto& row : screen.CategoryList) text += *row->Category + (row->Selected ? "* " : " ");
        text += "|";
        for (const auto& row : screen.TitleList) text += " " + *row->Title + (row->Selected ? "*" : "");
        return text;
    }
    static OperationRequest TextOf(int16_t id) { return Request(帮助中心_获取内容, {{1, id}}); }

    视图_帮助中心& screen = *视图_帮助中心::Instance;
};

TEST_F(Help, EachPushReplacesTheListsAndASelectionAsksForItsText) {
    EXPECT_EQ(opening_requests, Requests{Request(帮助中心_获取分类)});
    EXPECT_EQ(Lists(), "新手* 战斗 | 升级* 装备");
    screen.TitleList[1]->ClickCommand.Execute();
    screen.CategoryList[1]->ClickCommand.Execute();
    EXPECT_EQ(Lists(), "新手 战斗* | 阵型*");
    // Each of the two pushes selects the first title and asks for text 1. The title click asks for
    // 2, and the category click selects its first title, 3.
    EXPECT_EQ(server.Take(), (Requests{TextOf(1), TextOf(1), TextOf(2), TextOf(3)}));
    server.Push(SubEventCode::帮助中心_获取内容, {{1, "前排挡刀"}});
    EXPECT_EQ(*screen.Content, "前排挡刀");

    server.Push(SubEventCode::帮助中心_获取分类, {{1, List{}}});
    EXPECT_EQ(Lists(), "|");
    // With nothing left to select, no text is asked for.
    EXPECT_EQ(server.Take(), Requests{});
}

TEST_F(Help, OpensOnlyAtAnItemThatTheServerLists) {
    tables.Add(HelpItemObject{.Id = 10, .Category = "交友", .Title = "装备"});
    tables.Add(HelpItemObject{.Id = 11, .Category = "战斗", .Title = "装备"});
    tables.Add(HelpItemObject{.Id = 12, .Category = "新手", .Title = "装备"});
    // Id 99 is in no table, and the category of 10 is not listed, so neither changes anything.
    // Item 11 has a listed category without that title: the category is selected but the screen
    // stays hidden. Item 12 matches both. The cases share one screen, so their order matters.
    const std::tuple<int32_t, const char*, bool> cases[] = {{99, "新手* 战斗 | 升级* 装备", false},
                                                            {10, "新手* 战斗 | 升级* 装备", false},
                                                            {11, "新手 战斗* | 阵型*", false},
                                                            {12, "新手* 战斗 | 升级 装备*", true}};
    for (const auto& [id, lists, shown] : cases) {
        Messages::Send(ShowHelpMessage{id});
        EXPECT_EQ(Lists(), lists) << id;
        EXPECT_EQ(screen.IsVisible(), shown) << id;
    }
}

TEST_F(Community, ListsTheLatestPushAndJoinsByTheUnionId) {
    struct Account : PlatformAccount {
        std::string Unionid() const override { return "u-7"; }
    };
    PlatformAccount::Current = std::make_shared<Account>();
    OpenNode("其他", "TapTap活动");
    // A reference to the live list, so it shows the second push without being fetched again.
    const auto& list = 视图_TapTap活动::Instance->ItemList;
    server.Push(SubEventCode::活动_Tap_List, {{1, List{ParameterTable{{1, 4}, {2, "旧"}, {3, "剑"}, {4, 12}}}}});
    EXPECT_EQ(*list[0]->LikeAmount, 12);
    // Without key 4 the likes read 0, and a size of 1 shows that the older entry was replaced.
    server.Push(SubEventCode::活动_Tap_List, {{1, List{ParameterTable{{1, 5}, {2, "新"}, {3, "枪"}}}}});
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(Format("{0} {1} {2}", list[0]->Title, list[0]->Sprite, list[0]->LikeAmount), "新 枪 0");
    list[0]->ClickCommand.Execute();
    // The first request was sent on opening the screen. Joining sends the item's id under key 1
    // and the account's union id under key 2.
    EXPECT_EQ(server.Take(), (Requests{Request(活动_Tap_List), Request(活动_Tap_调用, {{1, 5}, {2, "u-7"}})}));
}

TEST_F(Stronger, OffersTheChatGroupFromLevelThirty) {
    auto& screen = Load<视图_我要变强>();
    // Level 30 itself counts. It comes first, so that 29 has to withdraw an offer already made.
    for (const auto& [level, offered] : {std::pair{30, true}, {29, false}}) {
        Messages::Send(HeroLevelMessage{level});
        screen.View->Show(true);
        EXPECT_EQ(*screen.ShowQQ, offered);
        screen.View->Hide(true);
    }
}

}  // namespace
}  // namespace vesk::test
