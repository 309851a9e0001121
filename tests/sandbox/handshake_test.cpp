/*
 * Runs the sandbox as a server and talks to it over real connections, from signing in to entering
 * with a character, and then through restarts on the same data directory. A BareClient made from
 * an address alone is only connected and has to authenticate and enter itself, while one made with
 * an account name can send requests at once. The Sandbox object steers the server from outside:
 * bans, redirects, skipped time, pushes and refusals. Tests of saved data end one sandbox before
 * they read or change its file, then start another on it.
 */
#include "foundation/files/files.h"
#include "foundation/text/format.h"
#include "foundation/text/json.h"
#include "foundation/text/strings.h"
#include "foundation/time/wall_clock.h"
#include "sandbox/core/accounts.h"
#include "sandbox/core/player.h"
#include "sandbox/core/population.h"
#include "shared/model/land.h"
#include "shared/protocol/network_data_contract.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using enum OperationCode;
using testing::ElementsAre;

ReturnCode Result(const OperationResponse& response) {
    return static_cast<ReturnCode>(response.ReturnCode);
}

OperationResponse Authenticate(BareClient& client, const Sandbox::Credentials& credentials) {
    return client.Ask(Auth, BareClient::AuthArguments(credentials));
}

TEST(SandboxHandshake, ChecksTheTokenTheBanAndTheVersion) {
    Sandbox sandbox;
    BareClient client(sandbox.GameAddress());
    const auto demo = sandbox.SignIn();
    // Nothing but signing in is open to a new connection, neither entering nor making a character.
    EXPECT_EQ(Result(client.Ask(EnterGame, {{1, 0}})), ReturnCode::AuthFailed);
    EXPECT_EQ(Result(client.Ask(PlayerCreate, {{1, uint8_t{1}}, {2, "无名氏"}})), ReturnCode::AuthFailed);
    // The last token is a real one that belongs to another account, so a token has to match the
    // user id it comes with. None of these failures ends the connection, which signs in further
    // down.
    for (const std::string& token : {std::string(), std::string("guess"), sandbox.SignIn("friend").token}) {
        EXPECT_EQ(Result(Authenticate(client, {demo.user_id, token})), ReturnCode::AuthFailed);
    }

    sandbox.Ban("demo");
    // The credentials are right here, so it is the ban alone that refuses them.
    EXPECT_EQ(Authenticate(client, demo), (OperationResponse{2, 105, "ban_user", {}}));
    sandbox.Ban("demo", false);
    sandbox.DemandNewerVersion();
    EXPECT_EQ(Result(Authenticate(client, demo)), ReturnCode::ClientVersionNotValid);
    sandbox.DemandNewerVersion(false);

    const List characters{ParameterTable{{1, 10001}, {2, 36}, {3, uint8_t{1}}, {4, "云中客"}}};
    EXPECT_EQ(
        Authenticate(client, demo).Parameters,
        (ParameterTable{{1, characters}, {2, true}, {3, true}, {4, "1.0.0"}, {5, false}, {6, 5}, {7, "桃园结义"}}));
    sandbox.Redirect(7, "故乡");
    // A redirect answers one attempt to enter. The same request right after it gets the character.
    EXPECT_EQ(client.Ask(EnterGame, {{1, 0}}), (OperationResponse{3, 109, "", {{1, 7}, {2, "故乡"}}}));
    EXPECT_EQ(client.Ask(EnterGame, {{1, 0}}).Parameters,
              (ParameterTable{{1, sandbox.Find().id}, {2, uint8_t{1}}, {3, "云中客"}, {4, 10001}, {5, 5}, {6, false}}));
}

TEST(SandboxHandshake, EntersOnlyWithTheAccountsOwnCharacters) {
    Sandbox sandbox;
    BareClient client(sandbox.GameAddress());
    const auto heroes = sandbox.SignIn("heroes");
    EXPECT_EQ(Authenticate(client, heroes).Parameters.Rows(1).size(), 3);
    // The demo character exists, but belongs to another account than the one signed in here.
    EXPECT_EQ(Result(client.Ask(EnterGame, {{1, sandbox.Find().number}})), ReturnCode::ErrorMessage);
    const int32_t second = sandbox.Find("听松子").number;
    EXPECT_EQ(client.Ask(EnterGame, {{1, second}}).Parameters[3], Value("听松子"));

    BareClient siege(sandbox.SiegeAddress());
    ParameterTable nine = BareClient::AuthArguments(heroes);
    // The siege server takes a sign-in without these two arguments.
    nine.Remove(10);
    nine.Remove(11);
    EXPECT_EQ(Result(siege.Ask(Auth, nine)), ReturnCode::Ok);
    // The same character enters there while its first connection stays open, as the message to it
    // below shows.
    EXPECT_EQ(siege.Ask(EnterGame, {{1, second}}).Parameters[4], Value(second));
    // A push goes to the siege server only when aimed there. Each client's first message must be
    // the one meant for its server.
    sandbox.Push(EventCode::OpenMessagePop, {{1, "攻城"}}, kOnSiege);
    sandbox.Push(EventCode::OpenMessagePop, {{1, "本服"}});
    EXPECT_EQ(siege.AwaitToast(), "攻城");
    EXPECT_EQ(client.AwaitToast(), "本服");

    // A second sign-in of the account on the game server ends the earlier connection, unlike the
    // one on the siege server.
    BareClient elsewhere(sandbox, "heroes");
    EXPECT_EQ(client.AwaitEnd(), PeerStatus::DisconnectByServerLogic);
    EXPECT_TRUE(sandbox.Find("听松子").online) << "number 0 takes the character that was played last";
}

// Entering with no number named takes the character played last; in a new sandbox that is each account's first, even
// where the clock moves on between the making of its characters, as it does on a busy machine.
TEST(SandboxPopulation, AnAccountsFirstCharacterIsTheOnePlayedLastHoweverTheClockMovesMeanwhile) {
    DateTime now = DateTime::Parse("2026-03-01 08:00").value();
    // Each reading of the clock moves it on by a millisecond, so no two readings are equal.
    // Declared after now, which it changes, and so put back before now is gone.
    const ScopedWallClock ticking([&] { return now += std::chrono::milliseconds(1); });
    sandbox::Populate();
    const std::vector<sandbox::Player*> heroes = sandbox::PlayersOf(*sandbox::FindAccountByName("heroes"));
    ASSERT_EQ(heroes.size(), 3u);
    // Of equal times max would return the first character anyway. With the ticking clock the times
    // can't tie by chance of a fast machine, so this tests the order that Populate gives them.
    EXPECT_EQ(std::ranges::max(heroes, {}, &sandbox::Player::last_played)->name, "燕归来");
}

TEST(SandboxHandshake, ANewCharacterAndItsTokenOutlastTheRun) {
    const TemporaryDirectory data;
    // Kept outside the block, because the same token is used again after the restart.
    Sandbox::Credentials newbie;
    {
        Sandbox sandbox(data.Path());
        BareClient client(sandbox.GameAddress());
        Authenticate(client, newbie = sandbox.SignIn("newbie"));
        // The account is new and has no character that number 0 could stand for.
        EXPECT_EQ(Result(client.Ask(EnterGame, {{1, 0}})), ReturnCode::PlayerNotFound);
        // In turn: one character between blanks, eight characters, a name already taken and a
        // class that doesn't exist. The last refusal must not use up its name, which is then
        // accepted with class 2.
        const std::pair<uint8_t, std::string> refused[] = {
            {1, " 甲 "}, {1, "一二三四五六七八"}, {1, "云中客"}, {200, "常山客"}};
        for (const auto& [class_id, name] : refused) {
            EXPECT_EQ(Result(client.Ask(PlayerCreate, {{1, class_id}, {2, name}})), ReturnCode::CreateNewPlayerFailed)
                << name;
        }
        const auto created =
            client.Ask(PlayerCreate, {{1, uint8_t{2}}, {2, "常山客"}}).Parameters.Read<ParameterTable>(1);
        // The answer to the creation carries the number to enter with under key 2 and the id under
        // key 0.
        EXPECT_EQ(client.Ask(EnterGame, {{1, created[2]}}).Parameters[1], created[0]);
    }
    // The block has ended the first sandbox, so this reads what it left behind. The token works
    // again below although its text isn't in the file.
    const std::string saved = ReadFile(data / "sandbox.json").value();
    EXPECT_FALSE(Contains(saved, newbie.token) || Contains(saved, Sandbox::kPassword));

    Sandbox sandbox(data.Path());
    BareClient client(sandbox.GameAddress());
    Authenticate(client, newbie);
    EXPECT_EQ(client.Ask(EnterGame, {{1, 0}}).Parameters[3], Value("常山客"));
}

TEST(SandboxHandshake, ADamagedSaveIsSetAsideWhereNoEarlierCopyIs) {
    // The brackets are balanced, so only the depth of 100,000 is wrong with this one. The other
    // damaged save is shallow but has text for a number.
    const std::string too_deep =
        R"({"accounts": [], "characters": [], "notes": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const TemporaryDirectory data;
    int copies = 0;
    for (const std::string& damaged : {std::string(R"({"accounts": [], "characters": [{"number": "x"}]})"), too_deep}) {
        WriteFileAtomically(data / "sandbox.json", damaged);
        Sandbox sandbox(data.Path());
        // The sandbox starts in spite of the damage, with its usual characters.
        EXPECT_EQ(sandbox.Find().number, 10001);
        // The second copy gets number 2, so the first isn't overwritten. Compared inside
        // EXPECT_TRUE to keep some 200,000 characters out of a failure's message.
        EXPECT_TRUE(ReadFile(data / Format("sandbox.json.damaged-{0}", ++copies)) == damaged) << damaged.substr(0, 40);
    }
    EXPECT_THAT(ReadFile(data / "sandbox.log").value_or(""), testing::HasSubstr("set aside as"));
}

/// The demo character's part of a save.
nlohmann::json& DemoPart(nlohmann::json& saved, const std::string& key) {
    // What is returned is a reference into the document passed in, so assigning to it changes that
    // document, and it is valid only as long as the document is.
    for (nlohmann::json& character : saved.at("characters")) {
        if (character.at("name") == Sandbox::kDemoCharacter) return character.at("features").at(key);
    }
    throw std::runtime_error("no demo character");
}

TEST(SandboxStore, APartThatCantBeReadIsKeptAsItWasAndEachDamageIsSetAsideAgain) {
    const TemporaryDirectory data;
    // The tile taken in the first run, which the later runs march to and look for.
    LandVector held;
    {
        Sandbox sandbox(data.Path());
        BareClient demo(sandbox, "demo");
        const ParameterTable near = sandbox.Call("land-near");
        held = LandVector(near.Read<int16_t>(1), near.Read<int16_t>(2));
        sandbox.Call("land-march", {{1, uint8_t{0}}, {2, held.X}, {3, held.Y}});
        // Completes the march, so that the tile is held when the sandbox ends and saves.
        sandbox.Call("land-finish");
    }
    nlohmann::json saved = ParseJson(ReadFile(data / "sandbox.json").value());
    // A copy, not a reference, so it stays whole when the part is damaged below and can be put
    // back at the end.
    const nlohmann::json whole = DemoPart(saved, "land");
    // Without a held tile the last check could prove nothing.
    ASSERT_FALSE(whole.at("held").empty());
    // Text in place of a number. The rest of the part is still good, and none of it may be lost.
    DemoPart(saved, "land")["soldiers"] = "many";
    const nlohmann::json damaged = DemoPart(saved, "land");
    WriteFileAtomically(data / "sandbox.json", saved.dump());

    // The damage stays in the save, so the second start meets it again and must set aside a second
    // copy.
    for (const int copy : {1, 2}) {
        SCOPED_TRACE(copy);
        {
            Sandbox sandbox(data.Path());
            BareClient demo(sandbox, "demo");
            // What is done meanwhile with a castle laid out afresh is not what is kept.
            sandbox.Call("land-march", {{1, uint8_t{0}}, {2, held.X}, {3, held.Y}});
            sandbox.SkipTime(std::chrono::seconds(1));
            // Exactly one error is expected for each start, and it names both the character and
            // the copy.
            EXPECT_THAT(
                sandbox.Call("errors").ListOf<std::string>(1),
                ElementsAre(testing::AllOf(
                    testing::HasSubstr(Format("the saved land of {0} can't be read in full", Sandbox::kDemoCharacter)),
                    testing::HasSubstr(Format("sandbox.json.damaged-{0}", copy)))));
        }
        nlohmann::json after = ParseJson(ReadFile(data / "sandbox.json").value());
        // The save written at the end has the part just as it was read, with neither the march
        // above nor a castle laid out afresh in it.
        EXPECT_EQ(DemoPart(after, "land"), damaged);
        nlohmann::json aside = ParseJson(ReadFile(data / Format("sandbox.json.damaged-{0}", copy)).value());
        EXPECT_EQ(DemoPart(aside, "land"), damaged);
    }

    // Mended, it is whole again, with the tiles that were saved after the damaged field.
    saved = ParseJson(ReadFile(data / "sandbox.json").value());
    DemoPart(saved, "land") = whole;
    WriteFileAtomically(data / "sandbox.json", saved.dump());
    Sandbox sandbox(data.Path());
    BareClient demo(sandbox, "demo");
    // The answer covers a whole region, so the rows are searched for the one tile, which must also
    // name the demo character as its holder.
    demo.Send(OperationEventCode::SLG_城外信息, {{1, held.Region}});
    bool holds = false;
    for (const ParameterTable& row : demo.Await(SubEventCode::SLG_城外信息).Rows(2)) {
        const auto tile = NetworkDataContract::Deserialize<LandInfo>(row);
        holds |= tile.Lv == held && tile.MasterName == Sandbox::kDemoCharacter;
    }
    EXPECT_TRUE(holds);
}

TEST(SandboxHandshake, TheCopyThatAKilledSaveLeftIsRemovedAtTheNextStart) {
    const TemporaryDirectory data;
    // A save is written under such a name first, so one that is still there at the start was never
    // completed.
    WriteFileAtomically(data / "sandbox.json.partial-a1B2c3", R"({"accounts": [)");
    Sandbox sandbox(data.Path());
    EXPECT_FALSE(exists(data / "sandbox.json.partial-a1B2c3"));
}

TEST(SandboxProgram, WritesTheSettingsAndEndsWithItsParent) {
    const TemporaryDirectory data;
    WriteFileAtomically(data / "s.ini.partial-a1B2c3", "[Net");  // by a run that was killed
    // The parent is a shell that waits for the settings. The pipe closes only when the sandbox has gone too.
    const std::string script = Format(
        "cd '{0}'; '{1}/bin/vesk-sandbox' --data-dir . --assets '{1}/assets' --write-settings s.ini --exit-with-parent "
        "&"
        "while [ ! -f s.ini ] && kill -0 $!; do sleep 0.05; done",
        data.Path().string(), BuildDirectory().string());
    // The shell's loop also ends when kill finds no such process, so a sandbox that fails to start
    // doesn't hang the test.
    FILE* const output = popen(script.c_str(), "r");
    std::string printed;
    // An int, since a char couldn't tell EOF from a byte of the output. The end comes once both
    // the shell and the sandbox have closed the pipe, so reaching it shows that the sandbox ended
    // with its parent.
    for (int character; (character = fgetc(output)) != EOF;) printed += static_cast<char>(character);
    pclose(output);
    EXPECT_THAT(printed, testing::StartsWith("ready game=127.0.0.1:"));
    EXPECT_THAT(ReadFile(data / "s.ini").value(), testing::HasSubstr("\nUseStandIns = true\n"));
    // Writing the settings also clears away the partial copy of the killed run.
    EXPECT_FALSE(exists(data / "s.ini.partial-a1B2c3"));
}

TEST(SandboxSteering, ShowsRequestsAndWhatBecameOfThem) {
    using enum OperationEventCode;
    Sandbox sandbox;
    BareClient client(sandbox, "demo");
    // Each of these four goes wrong in its own way: a 32-bit number where 16 bits are declared, a
    // missing argument, an argument that isn't declared, and a code that no one answers.
    client.Send(帮助中心_获取内容, {{1, 1}});
    client.Send(帮助中心_获取内容);
    client.Send(系统_服务器时间, {{1, true}});
    client.Send(static_cast<OperationEventCode>(999));
    sandbox.Refuse(系统_服务器时间, "不告诉你");
    // Rejected requests are recorded as well, with the arguments they came with.
    EXPECT_THAT(sandbox.Requests(帮助中心_获取内容), ElementsAre(ParameterTable{{1, 1}}, ParameterTable{}));
    EXPECT_THAT(sandbox.Unanswered(), ElementsAre("999"));
    EXPECT_THAT(sandbox.TakeRejected(), ElementsAre("帮助中心_获取内容: key=1: expected i16, found i32",
                                                    "帮助中心_获取内容: key=1: expected i16, found nothing",
                                                    "系统_服务器时间: key=1: not declared"));

    client.Send(系统_服务器时间);
    // The refusal set above holds for one request. The next one of the same code is answered.
    EXPECT_EQ(client.AwaitToast(), "不告诉你");
    sandbox.SkipTime(std::chrono::days(3));
    client.Send(系统_服务器时间);
    // Only the sandbox's time has moved, not this process's. Two days are asked for where three
    // were skipped, so the time that passes in between doesn't matter.
    EXPECT_GT(client.Await(SubEventCode::系统_服务器时间).Read<DateTime>(1), DateTime::Now() + std::chrono::days(2));

    sandbox.ClearRequests();
    sandbox.GoSilent();
    client.Send(强制离线);
    // While the sandbox is silent it doesn't take the request in, but the request isn't lost: once
    // the silence ends it is carried out and closes the connection.
    EXPECT_FALSE(sandbox.Received(强制离线));
    sandbox.GoSilent(false);
    EXPECT_EQ(client.AwaitEnd(), PeerStatus::DisconnectByServerLogic);
    // The only client has gone, and a push that can reach no one is an error.
    EXPECT_THROW(sandbox.Push(SubEventCode::界面_关闭全部), std::runtime_error);
}

TEST(SandboxSteering, ReachesOneClientOfSeveral) {
    Sandbox sandbox;
    BareClient demo(sandbox, "demo");
    BareClient other(sandbox, "friend");
    sandbox.Push(SubEventCode::礼物提示框, {{1, ObjectId::FromNumber(7)}}, {Sandbox::kFriendCharacter});
    sandbox.Push(SubEventCode::礼物提示框);
    EXPECT_EQ(other.Await(SubEventCode::礼物提示框), (ParameterTable{{1, ObjectId::FromNumber(7)}}));
    // The first push demo sees is the one without arguments, so the one aimed at the other
    // character never came to it.
    EXPECT_EQ(demo.Await(SubEventCode::礼物提示框), ParameterTable());

    sandbox.Drop({Sandbox::kFriendCharacter});
    // A dropped connection ends with another status than one that the sandbox's own rules close.
    EXPECT_EQ(other.AwaitEnd(), PeerStatus::DisconnectByServer);
    EXPECT_TRUE(sandbox.Find().online);
}

TEST(SandboxHandshake, TheBattleTestSceneSignsInWithItsVersionsAloneAndWatchesBattlesOnceReady) {
    Sandbox sandbox;
    BareClient bench(sandbox.GameAddress());
    // No user id and no token: versions are all this client sends. They are still checked, as the
    // refusal below shows.
    const ParameterTable versions{{1, 1},          {2, 0},          {3, 0},       {4, uint8_t{1}},
                                  {5, uint8_t{1}}, {6, uint8_t{1}}, {7, "device"}};
    sandbox.DemandNewerVersion();
    EXPECT_EQ(Result(bench.Ask(Auth, versions)), ReturnCode::ClientVersionNotValid);
    sandbox.DemandNewerVersion(false);
    EXPECT_EQ(Result(bench.Ask(Auth, versions)), ReturnCode::Ok);
    EXPECT_EQ(Result(bench.Ask(Auth, versions)), ReturnCode::InvalidOperation) << "once a connection";

    const auto simulate = [&] { bench.Send(OperationEventCode::管理员_模拟战斗, {{1, int16_t{100}}}); };
    simulate();
    // Being signed in isn't enough: a battle would be sent to a scene that can't show it yet.
    EXPECT_EQ(bench.AwaitToast(), "场景尚未就绪");
    bench.Send(OperationEventCode::场景就绪);
    simulate();
    EXPECT_EQ(bench.Await(EventCode::FightChanelEvent)[3], Value(BattleCamp::红方));
    EXPECT_THAT(sandbox.Unanswered(), testing::IsEmpty());

    BareClient demo(sandbox, "demo");
    // The same request from a character's client is refused, since that one has no administrator's
    // rights.
    demo.Send(OperationEventCode::管理员_模拟战斗, {{1, int16_t{100}}});
    EXPECT_EQ(demo.AwaitToast(), "你没有管理员权限");
}

}  // namespace
}  // namespace vesk::test
