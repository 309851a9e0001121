// The bag, as a client hears of it.

#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using enum OperationEventCode;

using Items = std::vector<ParameterTable>;

Items BagOf(BareClient& client) {
    client.Send(道具_列表, {{1, 0}});
    return client.Await(SubEventCode::道具_列表).Rows(1);
}

/// Ids are given out afresh in each run.
Items WithoutIds(Items items) {
    // Key 0 is where a row carries its id. The list comes in by value, so the caller's bag keeps
    // its ids.
    for (ParameterTable& item : items) item.Remove(0);
    return items;
}

TEST(SandboxInventory, EveryEntryOfEveryMenuIsTakenAndTheBagOutlastsTheRun) {
    const TemporaryDirectory data;
    Items bag;
    {
        Sandbox sandbox(data.Path());
        BareClient client(sandbox, "demo");
        const Items before = BagOf(client);
        std::vector<ParameterTable> choices;
        // Every menu is read before any entry is taken, so the choices are those of the untouched
        // bag.
        for (const ParameterTable& item : before) {
            client.Send(道具_详情, {{1, item[0]}});
            for (const std::string& entry : client.Await(SubEventCode::道具_实例_详情).ListOf<std::string>(2))
                choices.push_back({{1, item[0]}, {2, entry}});
        }
        for (const ParameterTable& choice : choices) {
            client.Send(道具_菜单调用, choice);
            // A yes follows each choice, whether or not that entry asked anything, so entries that
            // wait for an answer are carried through as well.
            client.Send(OperationCode::ConfirmOperation, {{1, true}});
        }
        bag = BagOf(client);
        EXPECT_NE(bag, before);
        EXPECT_THAT(sandbox.Unanswered(), testing::IsEmpty());
    }
    // The first sandbox ended with the block above, so this one starts from what that run left in
    // the same directory. Ids differ between the two runs, hence the comparison without them.
    Sandbox sandbox(data.Path());
    BareClient client(sandbox, "demo");
    EXPECT_EQ(WithoutIds(BagOf(client)), WithoutIds(bag));
}

TEST(SandboxInventory, AMenuOffersOnlyTheEntriesThatSomethingAnswers) {
    Sandbox sandbox;
    BareClient client(sandbox, "demo");
    for (const ParameterTable& item : BagOf(client)) {
        client.Send(道具_详情, {{1, item[0]}});
        // The rose's table entry offers it as a gift, which nothing here carries out.
        EXPECT_THAT(client.Await(SubEventCode::道具_实例_详情).ListOf<std::string>(2),
                    testing::Not(testing::Contains("赠送")));
    }
}

}  // namespace
}  // namespace vesk::test
