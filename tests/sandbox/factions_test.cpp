// The sandbox's factions, as two clients hear of them.

#include "shared/protocol/messages/factions.h"

#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using enum OperationEventCode;

/// The first panel of the player's own faction that shows them in one, or out of any; entering sends one too.
push::帮派_内政面板 AwaitPanel(BareClient& client, bool in_faction) {
    for (;;) {
        auto panel = MessageContract::Read<push::帮派_内政面板>(client.Await(SubEventCode::帮派_内政面板));
        // Panels that show the other state are dropped, so the one sent on entering cannot be
        // taken for the result of a later change.
        if (panel.Faction.has_value() == in_faction) return panel;
    }
}

// Goes through the whole founding, confirmation included, and returns the new faction's id. The id
// comes from the first panel that shows the leader inside a faction, as the toast carries just the
// name.
ObjectId Found(BareClient& leader, const std::string& name) {
    leader.Send(帮派_创建帮派, {{1, name}, {2, true}});
    // The price is asked for before it is taken.
    EXPECT_EQ(leader.Await(EventCode::OpenConfirmPanelEvent).Read<std::string>(1),
              "创建帮派「" + name + "」需要花费20000银币，确定创建吗？");
    leader.Send(OperationCode::ConfirmOperation, {{1, true}});
    EXPECT_EQ(leader.AwaitToast(), "帮派" + name + "创建成功");
    return AwaitPanel(leader, true).Faction->Id;
}

/// The other player applies and is let in.
void TakeIn(BareClient& leader, BareClient& other, const ObjectId& faction) {
    // The toasts below name 卧龙岗, so this helper fits a faction founded under that name.
    other.Send(帮派_申请入帮, {{1, faction}});
    EXPECT_EQ(other.AwaitToast(), "已向卧龙岗提出申请");
    // Once the alert has come, the application is in, and the list asked for next must hold it.
    leader.Await(SubEventCode::Alert_帮派成员申请列表);
    leader.Send(帮派_申请列表);
    const auto candidates =
        MessageContract::Read<push::帮派_申请列表>(leader.Await(SubEventCode::帮派_申请列表)).Candidates;
    // The leader must have no other application waiting. A failed ASSERT leaves this helper but
    // not the test that called it.
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].PlayerName, Sandbox::kFriendCharacter);
    leader.Send(帮派_帮主同意入帮, {{1, candidates[0].Id}, {2, true}});
    EXPECT_EQ(other.AwaitToast(), "你已加入帮派卧龙岗");
    EXPECT_EQ(leader.AwaitToast(), "柳如烟加入了帮派");
}

TEST(SandboxFactions, DecliningThePriceTakesNothing) {
    Sandbox sandbox;
    BareClient leader(sandbox, "demo");
    // Reads the next balance push and requests nothing, so each call consumes one.
    const auto silver = [&] { return leader.Await(SubEventCode::货币_更新).Read<int64_t>(1); };
    const int64_t before = silver();  // as it enters
    leader.Send(帮派_创建帮派, {{1, std::string("卧龙岗")}, {2, true}});
    leader.Await(EventCode::OpenConfirmPanelEvent);
    leader.Send(OperationCode::ConfirmOperation, {{1, false}});
    // The name is still free, and the purse pays once, for the faction that is founded.
    Found(leader, "卧龙岗");
    // Pushes that repeat the old balance are skipped, and the first one that differs is compared
    // with the price.
    int64_t after = before;
    while (after == before) after = silver();
    EXPECT_EQ(after, before - 20000);
}

TEST(SandboxFactions, EmptySettingsKeepWhatTheFactionHadAndAllOutlastsTheRun) {
    const TemporaryDirectory data;
    {
        Sandbox sandbox(data.Path());
        BareClient leader(sandbox, "demo");
        Found(leader, "卧龙岗");
        // Key 1 is the name and key 2 the announcement. An empty name keeps the old one while the
        // announcement is replaced.
        leader.Send(帮派_帮派设置, {{1, ""}, {2, "今晚帮战"}});
        EXPECT_EQ(leader.AwaitToast(), "帮派设置已保存");
        // Spaces alone count as empty too, so this saves without changing either text.
        leader.Send(帮派_帮派设置, {{1, "  "}, {2, ""}});
        EXPECT_EQ(leader.AwaitToast(), "帮派设置已保存");
        leader.Send(帮派_帮派设置, {{1, "桃园结义"}, {2, ""}});
        EXPECT_EQ(leader.AwaitToast(), "这个名字已经有人用了");
        // The silver under key 1 could be paid, but the crystals under key 2 could not, and the
        // donation is refused.
        leader.Send(帮派_捐献资金, {{1, int32_t{1000}}, {2, int32_t{1'000'000}}});
        EXPECT_EQ(leader.AwaitToast(), "水晶不足");
    }
    Sandbox sandbox(data.Path());
    BareClient leader(sandbox, "demo");
    leader.Send(帮派_帮派详情);
    const auto details = MessageContract::Read<push::帮派_帮派详情>(leader.Await(SubEventCode::帮派_帮派详情));
    // Read in a new run from the same directory: the first name, the one announcement given, and
    // the founder still as leader.
    EXPECT_EQ(std::tuple(details.Name, details.Announcement, details.MyRole),
              std::tuple("卧龙岗", "今晚帮战", FactionRoleType::帮主));
}

TEST(SandboxFactions, ALeaderHandsOverBeforeLeavingAndOnlyTheHigherExpel) {
    Sandbox sandbox;
    BareClient leader(sandbox, "demo");
    BareClient other(sandbox, "friend");
    const ObjectId faction = Found(leader, "卧龙岗");
    TakeIn(leader, other, faction);
    // Members are expelled and promoted by character id, which is not the id that the application
    // list gives. The underscore is there because friend is a keyword.
    const ObjectId demo = sandbox.Find().id, friend_ = sandbox.Find(Sandbox::kFriendCharacter).id;

    other.Send(帮派_踢出成员, {{1, demo}});
    EXPECT_EQ(other.AwaitToast(), "只有帮主和副帮主可以踢出成员");
    // A leader cannot leave while another member remains.
    leader.Send(帮派_退出帮派);
    EXPECT_EQ(leader.AwaitToast(), "请先把帮主之位交给他人");

    leader.Send(帮派_设为帮主, {{1, friend_}});
    EXPECT_EQ(other.AwaitToast(), "你在帮派中的职位变为帮主");
    // The refusal is now about rank and not about the right to expel, so the former leader still
    // holds a role that may expel others.
    leader.Send(帮派_踢出成员, {{1, friend_}});
    EXPECT_EQ(leader.AwaitToast(), "不能踢出职位比你高的成员");
    other.Send(帮派_踢出成员, {{1, demo}});
    EXPECT_EQ(leader.AwaitToast(), "你被踢出了帮派卧龙岗");
    // Skips the panels from the time in the faction until one shows the player outside it.
    AwaitPanel(leader, false);

    // The new leader is now the last member, so leaving is allowed and dissolves the faction.
    other.Send(帮派_退出帮派);
    EXPECT_EQ(other.AwaitToast(), "帮派卧龙岗已解散");
    other.Send(帮派_帮派列表);
    const auto list = MessageContract::Read<push::帮派_帮派列表>(other.Await(SubEventCode::帮派_帮派列表));
    EXPECT_EQ(std::ranges::count(list.Factions, "卧龙岗", &FactionEntity::Name), 0);
    EXPECT_EQ(list.Factions.size(), 3u) << "the sample factions stay";
}

}  // namespace
}  // namespace vesk::test
