/*
 * Checks the trade market from pushed events to the requests sent back: the goods list with its
 * categories and pages, the listing and relisting editors, the stall and the records. Prices are
 * whole numbers, and totals are computed in 64 bits because amount times price can pass the 32
 * bits of the wire. Rows of unknown items are dropped or leave a free place. Many requests are
 * sent in reply to a push, so the order of pushes in a test matters, and server.Take() empties the
 * record between steps.
 */
#include <gmock/gmock.h>

#include "client/screens/market/goods_list.h"
#include "client/screens/market/offer_editor.h"
#include "client/screens/market/records.h"
#include "client/screens/market/register.h"
#include "client/screens/market/stall.h"
#include "shared/meta/rows/treasures.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

using Op = OperationEventCode;
using Se = SubEventCode;

const ObjectId kOffer = ObjectId::FromNumber(11), kOther = ObjectId::FromNumber(12), kItem = ObjectId::FromNumber(21);

// The derived fixtures load their views after this constructor has run, so the two items are
// already in the tables by then, and requests caused by loading are not dropped here.
struct MarketTest : ScreenTest {
    MarketTest() : ScreenTest({RegisterMarket}) {
        tables.Add(PropObject{.Id = 1, .Name = "黄芪", .Icon = "草药", .Desc = "补气", .Stack = 99});
        tables.Add(PropObject{.Id = 2, .Name = "青釭剑", .Icon = "剑", .Stack = 1});
        server.Take();
    }
    static Value Category(int16_t id, std::string name) { return ParameterTable{{1, id}, {2, std::move(name)}}; }
    // The defaults give an offer on sale with 30 minutes left. Field 5 is not sent.
    static Value Goods(const ObjectId& id, int16_t item, int32_t amount, int32_t price, uint8_t status = 2,
                       int32_t minutes = 30) {
        return ParameterTable{{1, id}, {2, item}, {3, amount}, {4, price}, {6, false}, {7, status}, {8, minutes}};
    }
};

struct GoodsListTest : MarketTest {
    视图_商品列表& screen = Load<视图_商品列表>();

    // Page 1 of 2 by default, which leaves a next page to turn to.
    void PushPage(List goods, int32_t page = 1, int32_t pages = 2) {
        server.Push(Se{2906}, {{1, std::move(goods)}, {2, page}, {3, pages}});
    }
    /// Opens the market on a category of weapons, without sub-categories, on a page of two offers.
    void OpenOnWeapons() {
        // The order follows the exchange: opening asks for categories, their answer leads to the
        // sub-category request, and an empty answer to that leads to the goods request. The last
        // Take() drops all of these, so a test starts with a clean record.
        OpenNode("交易市场", "商品列表");
        server.Push(Se{2910}, {{1, List{Category(5, "神兵")}}});
        server.Push(Se{2911}, {{1, "神兵"}, {2, List{}}});
        PushPage({Goods(kOffer, 2, 3, 1'000'000), Goods(kOther, 1, 3000, 999'999)});
        server.Take();
    }
};

TEST_F(GoodsListTest, TheWeaponsOpenFirstAndTheClientsTwoCategoriesAskLikeAnyOther) {
    OpenNode("交易市场", "商品列表");
    EXPECT_EQ(server.Take(), Requests{Request(Op{2910})});

    // The category without a name is dropped, and the client adds its own two at the end. The
    // weapons are opened although the medicines come first.
    server.Push(Se{2910}, {{1, List{Category(4, "药品"), Category(6, ""), Category(5, "神兵")}}});
    std::vector<std::string> names;
    for (const auto& row : screen.CategoryList) names.push_back(row->Category);
    EXPECT_THAT(names, testing::ElementsAre("药品", "神兵", "公示", "收藏"));
    EXPECT_EQ(server.Take(), Requests{Request(Op{2911}, {{1, "神兵"}})});

    // An empty sub-category list means that the category itself holds the goods, so its own id, 5,
    // is asked for at page 1.
    server.Push(Se{2911}, {{1, "神兵"}, {2, List{}}});
    EXPECT_EQ(server.Take(), (Requests{Request(Op{2906}, {{1, int16_t{5}}, {2, 1}})}));
    EXPECT_TRUE(screen.ShowItem);

    // The favourites go through the same exchange, and a second click asks no more sub-categories.
    screen.CategoryList[3]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(Op{2911}, {{1, "收藏"}})});
    server.Push(Se{2911}, {{1, "收藏"}, {2, List{}}});
    screen.CategoryList[3]->ClickCommand.Execute();
    // Two equal requests: the first follows the sub-category answer, and the second comes straight
    // from the second click, as that answer is remembered. The favourites use the id 10002, which
    // no push supplied.
    EXPECT_EQ(server.Take(), (Requests{Request(Op{2906}, {{1, int16_t{10002}}, {2, 1}}),
                                       Request(Op{2906}, {{1, int16_t{10002}}, {2, 1}})}));

    // A category with sub-categories shows them and asks for goods only once one is chosen.
    screen.CategoryList[0]->ClickCommand.Execute();
    server.Push(Se{2911}, {{1, "药品"}, {2, List{Category(7, "黄芪")}}});
    EXPECT_TRUE(screen.ShowSubCategory);
    // Taken after the answer was pushed, so it also shows that a filled sub-category list triggers
    // no goods request.
    EXPECT_EQ(server.Take(), Requests{Request(Op{2911}, {{1, "药品"}})});
    screen.SubCategoryList[0]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(Op{2906}, {{1, int16_t{7}}, {2, 1}})}));
}

TEST_F(GoodsListTest, PagesTurnWithinTheirBoundsAndRowsShowTheirPriceAndTime) {
    OpenOnWeapons();
    ASSERT_EQ(screen.ViewModelList.size(), 2u);
    const auto& dear = *screen.ViewModelList[0];
    EXPECT_EQ(*dear.DisplayPrice, "1,000,000");
    EXPECT_EQ(*dear.DisplayPriceColor, (Color{0x0d, 0xcc, 0xe8}));
    EXPECT_EQ(*dear.TimeStr, "30分钟");
    EXPECT_EQ(*dear.StatusText, "出售中");
    EXPECT_EQ(*screen.ViewModelList[1]->DisplayPrice, "999,999");

    // On page 1 of 2 going back sends nothing and going forward asks for page 2. Once page 2 of 2
    // has arrived, going forward sends nothing either.
    screen.上一页.Execute();
    EXPECT_TRUE(server.Take().empty());
    screen.下一页.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(Op{2906}, {{1, int16_t{5}}, {2, 2}})}));
    PushPage({Goods(kOffer, 99, 1, 5)}, 2, 2);  // an unknown item gets no row
    EXPECT_TRUE(screen.ViewModelList.empty());
    screen.下一页.Execute();
    EXPECT_TRUE(server.Take().empty());
}

TEST_F(GoodsListTest, TheAmountToBuyStaysBetweenOneAndWhatIsOnSale) {
    OpenOnWeapons();
    screen.ViewModelList[1]->ClickCommand.Execute();  // 3000 on sale at 999,999
    EXPECT_EQ(*screen.TotalAmount, "1");
    EXPECT_EQ(*screen.TotalPrice, 999'999);
    // Empty or unreadable text gives 1, but 99999999999 is a number, though too big for 32 bits,
    // and so is capped at the 3000 on sale.
    const std::vector<std::pair<std::string, std::string>> edits{
        {"0", "1"}, {"-4", "1"}, {"7", "7"}, {"5000", "3000"}, {"", "1"}, {"abc", "1"}, {"99999999999", "3000"}};
    for (const auto& [typed, kept] : edits) {
        screen.OnAmountValueChanged.Execute(typed);
        EXPECT_EQ(*screen.TotalAmount, kept) << typed;
    }
    // Already at the cap, so one more changes nothing.
    screen.AddCommand.Execute();
    EXPECT_EQ(*screen.TotalAmount, "3000");
    // 3000 at 999,999 pass the 32 bits of the wire; what is shown does not wrap.
    EXPECT_EQ(*screen.TotalPrice, int64_t{3000} * 999'999);
    EXPECT_EQ(*screen.TotalPriceText, "2,999,997,000");
    screen.ReduceCommand.Execute();
    EXPECT_EQ(*screen.TotalAmount, "2999");
}

TEST_F(GoodsListTest, BuyingAndFavouritesSendTheChoiceAndTheRefreshTakesTheSelection) {
    OpenOnWeapons();
    screen.BuyCommand.Execute();
    screen.收藏商品.Execute();
    EXPECT_TRUE(server.Take().empty());  // nothing chosen yet

    screen.ViewModelList[1]->ClickCommand.Execute();
    screen.OnAmountValueChanged.Execute("3");
    screen.BuyCommand.Execute();
    screen.收藏商品.Execute();
    screen.取消收藏.Execute();
    // The purchase carries the unit price, not the total: 3 pieces at 999,999 each.
    EXPECT_EQ(server.Take(), (Requests{Request(Op{2905}, {{1, kOther}, {2, 3}, {3, 999'999}}),
                                       Request(Op{2914}, {{1, kOther}}), Request(Op{2915}, {{1, kOther}})}));
    EXPECT_FALSE(screen.Fav);  // the server says so, not the tap

    // A refresh of another offer selects it, at its new price, without opening the item's dialog.
    server.Push(Se{2905}, {{1, kOffer}, {2, 2}, {3, 1'200'000}, {4, true}});
    // The selection moves from the second row to the refreshed first one. The amount typed for the
    // old choice does not carry over and is back at 1.
    EXPECT_TRUE(screen.ViewModelList[0]->Selected);
    EXPECT_EQ(*screen.SelectedPrice, 1'200'000);
    EXPECT_EQ(*screen.ViewModelList[0]->DisplayPrice, "1,200,000");
    EXPECT_TRUE(screen.Fav);
    EXPECT_EQ(*screen.TotalAmount, "1");

    // An amount of 0 means the offer is sold out: its row goes and the detail closes.
    server.Push(Se{2905}, {{1, kOffer}, {2, 0}, {3, 1'200'000}, {4, true}});
    EXPECT_EQ(screen.ViewModelList.size(), 1u);
    EXPECT_FALSE(screen.ShowItemDetail);
    // A refresh for an offer that is not on the page adds no row.
    server.Push(Se{2905}, {{1, ObjectId::FromNumber(77)}, {2, 5}, {3, 1}, {4, false}});
    EXPECT_EQ(screen.ViewModelList.size(), 1u);
}

TEST_F(GoodsListTest, ANewPageTakesOverTheRowsButTheChosenOfferIsStillWhatIsBought) {
    OpenOnWeapons();
    // These are copies of the row handles, not references into the list, so they still name the
    // old rows after the push has changed what the list holds.
    const auto first = screen.ViewModelList[0];
    const auto chosen = screen.ViewModelList[1];
    chosen->ClickCommand.Execute();
    server.Take();

    const ObjectId next = ObjectId::FromNumber(31), last = ObjectId::FromNumber(32);
    // Rows are reused for the next page, except the chosen one: overwriting it would make the buy
    // command send an offer the player never picked. Index 1 therefore gets a new row.
    PushPage({Goods(next, 1, 5, 20), Goods(last, 1, 6, 30)}, 2);
    EXPECT_EQ(screen.ViewModelList[0], first) << "the row in view shows the next page's offer";
    EXPECT_EQ(first->Id, next);
    EXPECT_FALSE(first->Selected);
    EXPECT_NE(screen.ViewModelList[1], chosen);
    EXPECT_EQ(screen.ViewModelList[1]->Id, last);
    EXPECT_EQ(chosen->Id, kOther) << "the chosen row still shows its own offer";

    screen.BuyCommand.Execute();
    // The amount is 1 because the choice was never edited.
    EXPECT_EQ(server.Take(), (Requests{Request(Op{2905}, {{1, kOther}, {2, 1}, {3, 999'999}})}));
}

// Both editors are loaded for every test, so one pushed price range reaches the two of them.
struct EditorTest : MarketTest {
    视图_交易_上架物品& listing = Load<视图_交易_上架物品>();
    视图_交易_重新上架& relist = Load<视图_交易_重新上架>();

    static Value Own(const ObjectId& id, int16_t item, int32_t amount) {
        return ParameterTable{{1, id}, {2, item}, {3, amount}};
    }
    void PushRange(int32_t lowest, int32_t highest, int32_t suggested) {
        server.Push(Se{2912}, {{1, lowest}, {2, highest}, {3, suggested}});
    }
};

TEST_F(EditorTest, TheOpeningPushNamesTheRowThatTheListSelects) {
    // This push opens the listing and names the item to select. The list is not there yet, so the
    // id must be kept until 2902 is answered.
    server.Push(Se{3420}, {{1, kOther}});
    StepUntil([&] { return listing.IsVisible(); });
    EXPECT_EQ(server.Take(), Requests{Request(Op{2902})});

    server.Push(Se{2902}, {{1, List{Own(kItem, 1, 5), Own(kOther, 2, 1), Own(kOffer, 99, 1)}}});
    // Three rows were pushed, but the one with item 99 is dropped. The named row is selected, not
    // the first.
    EXPECT_EQ(listing.ViewModelList.size(), 2u);
    EXPECT_TRUE(listing.ViewModelList[1]->Selected);
    EXPECT_EQ(*listing.SelectedName, "青釭剑");
    // Selecting a row asks for the price range of its item, here 2.
    EXPECT_EQ(server.Take(), (Requests{Request(Op{2912}, {{1, int16_t{2}}})}));

    // Pushed again while it is open, it only keeps the id for the next list.
    server.Push(Se{2903}, {{1, kItem}});
    // A step gives a wrong reopening the time to send its request before the record is read.
    Step();
    EXPECT_TRUE(server.Take().empty());
    server.Push(Se{2902}, {{1, List{Own(kItem, 1, 5), Own(kOther, 2, 1)}}});
    EXPECT_TRUE(listing.ViewModelList[0]->Selected);
}

TEST_F(EditorTest, PriceAndAmountStayWithinTheRangeAndTheCap) {
    listing.SetTotalAmount(5);
    EXPECT_EQ(*listing.TotalAmount, "");  // nothing chosen
    // 4 is the lowest price until the server has sent a range.
    listing.ReducePriceCommand.Execute();
    EXPECT_EQ(*listing.SinglePrice, "4");  // the limits before any range

    server.Push(Se{2902}, {{1, List{Own(kItem, 1, 2000)}}});
    // The suggested price is clamped into the range: 800 becomes 500, and 3 in the later push
    // becomes 10. The price buttons stop at the same two ends.
    PushRange(10, 500, 800);
    EXPECT_EQ(*listing.SinglePrice, "500");
    listing.AddPriceCommand.Execute();
    EXPECT_EQ(*listing.SinglePrice, "500");
    PushRange(10, 500, 3);
    EXPECT_EQ(*listing.SinglePrice, "10");
    listing.ReducePriceCommand.Execute();
    EXPECT_EQ(*listing.SinglePrice, "10");
    // Both editors hear every range.
    EXPECT_EQ(*relist.SinglePrice, "10");

    // 2000 are held, but one listing takes 999 at most, so 1500 becomes 999. The unreadable text
    // ends at 999 as well, unlike in the goods list, where it gives 1.
    const std::vector<std::pair<std::string, std::string>> amounts{
        {"0", "1"}, {"-2", "1"}, {"1500", "999"}, {"x", "999"}};
    for (const auto& [typed, kept] : amounts) {
        listing.OnAmountValueChanged.Execute(typed);
        EXPECT_EQ(*listing.TotalAmount, kept) << typed;
    }
    // 999 pieces at the lowest price of 10.
    EXPECT_EQ(*listing.TotalPrice, 9990);
    server.Push(Se{2902}, {{1, List{Own(kItem, 1, 30)}}});
    // With only 30 held, the stock is the tighter limit and 50 becomes 30.
    listing.OnAmountValueChanged.Execute("50");
    EXPECT_EQ(*listing.TotalAmount, "30");
}

TEST_F(EditorTest, AListingSendsItsUnitPriceUnlessTheTotalPassesTwoBillion) {
    server.Push(Se{2902}, {{1, List{Own(kItem, 1, 999)}}});
    // The suggested price passes: 999 × 200,000 is 199,800,000, well under two billion.
    PushRange(4, 2'000'000'000, 200'000);
    listing.OnAmountValueChanged.Execute("999");
    server.Take();
    listing.SellCommand.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(Op{2903}, {{1, kItem}, {2, 999}, {3, 200'000}})}));

    // 2,002,003 is the least price that fails: 999 of them make 2,000,000,997, while 2,002,002
    // would give 1,999,999,998.
    listing.OnPriceValueChanged.Execute("2002003");  // 999 of them pass 2,000,000,000
    listing.SellCommand.Execute();
    listing.OnAmountValueChanged.Execute("1");
    // One piece at exactly two billion is refused as well, so the limit itself is already too
    // much.
    listing.OnPriceValueChanged.Execute("2000000000");
    listing.SellCommand.Execute();
    EXPECT_TRUE(server.Take().empty());
    EXPECT_THAT(TakeToasts(), testing::ElementsAre("物品单价和总价不能超过20亿", "物品单价和总价不能超过20亿"));
}

TEST_F(EditorTest, ARelistingSendsTheTotalAndRefusesOneThatWouldWrap) {
    server.Push(Se{2901}, {{1, List{ParameterTable{{1, kOffer}, {2, int16_t{1}}, {3, 900}, {4, kItem}}}}});
    // The pushed list has selected its first offer, but no range has arrived to give it a price.
    // The only request is the one for that range.
    relist.SellCommand.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(Op{2912}, {{1, int16_t{1}}})}));  // no price yet: nothing sent

    // A relisting covers the whole offer, whatever is typed: the total sent is that of all 900.
    PushRange(4, 3'000'000, 3000);
    relist.OnAmountValueChanged.Execute("3");
    relist.ReduceAmountCommand.Execute();
    EXPECT_EQ(*relist.TotalAmount, "900");
    relist.SellCommand.Execute();
    relist.ReceiveCommand.Execute();
    // 900 × 3000 is the 2,700,000 sent. Taking the offer back needs only its id.
    EXPECT_EQ(server.Take(),
              (Requests{Request(Op{2907}, {{1, kOffer}, {2, 2'700'000}}), Request(Op{2904}, {{1, kOffer}})}));

    // 900 at 2,500,000 would wrap past the 32 bits of the total.
    relist.OnPriceValueChanged.Execute("2500000");
    // 2,250,000,000 lies above 2,147,483,647, the most that a signed 32-bit total can hold, so a
    // cast would send a negative number. The shown total is still exact.
    EXPECT_EQ(*relist.TotalPrice, int64_t{900} * 2'500'000);
    relist.SellCommand.Execute();
    EXPECT_TRUE(server.Take().empty());
    EXPECT_THAT(TakeToasts(), testing::ElementsAre("物品单价和总价不能超过20亿"));
}

TEST_F(EditorTest, TheLeastNumberThatAFieldTakesIsNeitherAPriceNorAnAmount) {
    // The least 64-bit integer. It parses as a number, but it has no positive counterpart, and
    // taking 1 from it overflows, so a limit check has to come before any arithmetic.
    constexpr auto kLeast = "-9223372036854775808";
    server.Push(Se{2902}, {{1, List{Own(kItem, 1, 5)}}});
    server.Push(Se{2901}, {{1, List{ParameterTable{{1, kOffer}, {2, int16_t{1}}, {3, 5}, {4, kItem}}}}});
    PushRange(4, 500, 100);
    server.Take();
    // Generic over the editor type, since the two views share the same members; IsRelist picks the
    // expected amount, as a relist keeps its full 5.
    const auto typed_at_the_end = [&](auto& editor) {
        editor.OnPriceValueChanged.Execute(kLeast);
        EXPECT_EQ(*editor.SinglePrice, "100");
        editor.OnAmountValueChanged.Execute(kLeast);
        EXPECT_EQ(*editor.TotalAmount, editor.IsRelist ? "5" : "1");
        // As the fields write what is typed back.
        editor.SinglePrice = kLeast;
        // Set directly, the fields skip the clamping of the change handlers, and each command
        // meets the raw text. None may change the price or send anything.
        editor.TotalAmount = kLeast;
        editor.AddPriceCommand.Execute();
        editor.ReducePriceCommand.Execute();
        editor.AddAmountCommand.Execute();
        editor.SellCommand.Execute();
        EXPECT_EQ(*editor.SinglePrice, kLeast);
    };
    typed_at_the_end(listing);
    typed_at_the_end(relist);
    EXPECT_TRUE(server.Take().empty());
    // These refusals are silent, unlike that of a total that is too high.
    EXPECT_TRUE(TakeToasts().empty());
}

TEST_F(EditorTest, TheEditorsNameTheItemItselfAndLoseTheChoiceWhenTheirListEmpties) {
    // A divine weapon's display name is its tier's; the editors show the item's own name.
    tables.Add(PropObject{.Id = 3, .Name = "神兵匣", .Icon = "匣", .Stack = 1, .FunctionTypeName = "神兵"});
    // Gives item 3 a second name, so the two candidates can be told apart.
    tables.Add(SBObject{{.PropTypeId = 3, .Name = "倚天剑", .Level = 2}});
    server.Push(Se{2902}, {{1, List{Own(kItem, 3, 1)}}});
    server.Push(Se{2901}, {{1, List{ParameterTable{{1, kOffer}, {2, int16_t{3}}, {3, 1}, {4, kItem}}}}});
    // Checks the name in the row and in the detail, as the two could be filled from different
    // sources.
    const auto named = [](const auto& editor) {
        EXPECT_EQ(*editor.ViewModelList[0]->Name, "神兵匣");
        EXPECT_EQ(*editor.SelectedName, "神兵匣");
        EXPECT_TRUE(editor.ShowSBLabel);
    };
    named(listing);
    named(relist);

    // Taken back, the last offer leaves nothing to relist or take back.
    PushRange(4, 100, 50);
    server.Push(Se{2901}, {{1, List{}}});
    EXPECT_FALSE(relist.HasSelection);
    server.Take();
    relist.SellCommand.Execute();
    relist.ReceiveCommand.Execute();
    EXPECT_TRUE(server.Take().empty());
}

TEST_F(GoodsListTest, AnOfferIsBoughtOnlyAtARealAmountPriceAndTotal) {
    OpenOnWeapons();
    // The first three cases break the price, from the least 32-bit number up to 0, and show a dash
    // for it. The last two break the amount, so the price of 5 is still shown and only the total
    // is a dash.
    const struct {
        int32_t amount, price;
        const char* shown;
    } cases[] = {
        {3, -2'147'483'648, "—"}, {3, -1, "—"}, {3, 0, "—"}, {0, 5, "5"}, {-5, 5, "5"},
    };
    for (const auto& [amount, price, shown] : cases) {
        PushPage({Goods(kOffer, 1, amount, price)});
        ASSERT_EQ(screen.ViewModelList.size(), 1u) << amount << " at " << price;  // the row stays, as sent
        EXPECT_EQ(*screen.ViewModelList[0]->DisplayPrice, shown);
        screen.ViewModelList[0]->ClickCommand.Execute();
        EXPECT_EQ(*screen.TotalPriceText, "—");
        screen.BuyCommand.Execute();
        EXPECT_TRUE(server.Take().empty()) << amount << " at " << price;
        // Exactly one toast per attempt; taking them here also clears them for the next case.
        EXPECT_THAT(TakeToasts(), testing::ElementsAre("数量或价格不对，不能下单"));
    }
}

TEST_F(MarketTest, AFloodOfRowsIsCutWhereItIsRead) {
    auto& goods = Load<视图_商品列表>();
    auto& stall = Load<视图_列出摊位>();
    auto& records = Load<视图_交易记录>();
    List offers, slots, logs;
    // 1000 rows exceed all three bounds, which the log texts below give as 200, 100 and 500.
    for (int i = 0; i < 1000; ++i) {
        offers.push_back(Goods(ObjectId::FromNumber(100 + i), 1, 1, 10));
        slots.push_back(ParameterTable{{1, ObjectId::FromNumber(100 + i)}, {2, int16_t{1}}, {7, uint8_t{2}}});
        logs.push_back(ParameterTable{{1, ObjectId::FromNumber(100 + i)}, {2, int16_t{1}}, {3, 1}});
    }
    server.Push(Se{2906}, {{1, offers}, {2, 1}, {3, 1}});
    server.Push(Se{2900}, {{1, slots}});
    server.Push(Se{2913}, {{1, logs}});
    // The sizes are compared with the constants the code uses, and the log texts pin their values,
    // so changing a bound means changing both.
    EXPECT_EQ(goods.ViewModelList.size(), TradeGoodsPage::kMost);
    EXPECT_EQ(stall.ViewModelList.size(), TradeStallSlots::kMost);
    EXPECT_EQ(records.SellerViewModelList.size(), kMostOutsideRows);
    // Each list is cut once, where its message is read.
    EXPECT_EQ(log.Count("rows came"), 3u);
    EXPECT_TRUE(log.Has("交易_商品列表.Goods: 1000 rows came, of which the first 200 are kept"));
    EXPECT_TRUE(log.Has("交易_列出摊位.Slots: 1000 rows came, of which the first 100 are kept"));
    EXPECT_TRUE(log.Has("交易_卖出记录.Logs: 1000 rows came, of which the first 500 are kept"));
}

struct StallTest : MarketTest {
    视图_列出摊位& stall = Load<视图_列出摊位>();

    /// What the client sends once the editor's views are ready.
    Requests AwaitSent() {
        Requests sent;
        StepUntil([&] {
            std::ranges::move(server.Take(), std::back_inserter(sent));
            return !sent.empty();
        });
        return sent;
    }

    // Amount 4 and price 250 are fixed, which gives the "250 ×4" expected below.
    static Value Slot(const ObjectId& id, int16_t item, int32_t minutes, uint8_t status) {
        return ParameterTable{{1, id}, {2, item}, {3, 4}, {4, 250}, {5, minutes}, {6, true}, {7, status}};
    }
};

TEST_F(StallTest, OnePlacePerPushedSlotWithGapsLeftFree) {
    // The middle slot, with an empty id and item 0, is how the server sends a free place. It must
    // keep its position, as places match slots by index.
    server.Push(Se{2900}, {{1, List{Slot(kOffer, 1, 45, 2), Slot({}, 0, 0, 0), Slot(kOther, 99, 61, 2)}}});
    ASSERT_EQ(stall.ViewModelList.size(), 3u);
    EXPECT_EQ(*stall.ViewModelList[0]->TimeStr, "45分钟");
    EXPECT_EQ(*stall.ViewModelList[0]->StatusText, "出售中");
    EXPECT_EQ(*stall.ViewModelList[0]->PriceLine, "250 ×4");
    EXPECT_TRUE(stall.ViewModelList[0]->HasItem);
    EXPECT_FALSE(stall.ViewModelList[1]->HasItem);
    EXPECT_EQ(*stall.ViewModelList[1]->PriceLine, "");
    // An unknown item leaves its place free, and keeps no id to send.
    EXPECT_EQ(*stall.ViewModelList[2]->Status, MarketSlotStatus::空闲中);
    EXPECT_TRUE(stall.ViewModelList[2]->Id.IsEmpty());

    // The places stay, refilled, so that one in view changes only where its offer did.
    const auto* const first = stall.ViewModelList[0].get();
    server.Push(Se{2900}, {{1, List{Slot(kOffer, 1, 180, 3)}}});
    ASSERT_EQ(stall.ViewModelList.size(), 1u);
    EXPECT_EQ(stall.ViewModelList[0].get(), first);
    // 180 minutes are shown as 3 hours, while 45 above stay minutes.
    EXPECT_EQ(*stall.ViewModelList[0]->TimeStr, "3小时");
    // The same offer pushed again tells its place of no change.
    std::vector<std::string> changed;
    // Only changes from here on are recorded, so the list holds just what the repeated push
    // causes.
    stall.ViewModelList[0]->PropertyChanged.Listen(stall.ViewModelList[0].get(),
                                                   [&](std::string_view name) { changed.emplace_back(name); });
    server.Push(Se{2900}, {{1, List{Slot(kOffer, 1, 180, 3)}}});
    EXPECT_THAT(changed, testing::IsEmpty());
    server.Push(Se{2900}, {{1, List{Slot({}, 0, 0, 0), Slot(kOther, 1, 30, 2)}}});
    ASSERT_EQ(stall.ViewModelList.size(), 2u);
    EXPECT_EQ(stall.ViewModelList[0].get(), first);
    EXPECT_FALSE(stall.ViewModelList[0]->HasItem) << "a place keeps nothing of the offer it held";
    EXPECT_TRUE(stall.ViewModelList[0]->Id.IsEmpty());
    EXPECT_EQ(stall.ViewModelList[1]->Id, kOther);
    // A push without a list counts as an empty one and removes all places.
    server.Push(Se{2900}, {});
    EXPECT_TRUE(stall.ViewModelList.empty());

    // A place is made only when it is seen.
    List full;
    for (int i = 0; i < 100; ++i) full.push_back(Slot(ObjectId::FromNumber(100 + i), 1, 30, 2));
    server.Push(Se{2900}, {{1, full}});
    EXPECT_EQ(stall.ViewModelList.size(), 100u);
    // This must come before the indexing below, which creates the place. The size counts all 100
    // slots whether or not their places have been made.
    EXPECT_EQ(stall.ViewModelList.Made(60), nullptr);
    EXPECT_EQ(stall.ViewModelList[60]->Id, ObjectId::FromNumber(160));
}

TEST_F(StallTest, ATapPreparesTheEditorFirstAndAWithdrawalAsksAgainWhileHidden) {
    server.Push(Se{2900}, {{1, List{Slot(kOffer, 1, 45, 2), Slot({}, 0, 0, 0)}}});
    // A free place sends an empty id, a filled one the id of its offer, and the start button acts
    // like a free place. The request goes out only after the editor is ready, so it has to be
    // awaited.
    stall.ViewModelList[1]->ClickCommand.Execute();
    EXPECT_EQ(AwaitSent(), (Requests{Request(Op{2908}, {{1, ObjectId()}})}));
    stall.ViewModelList[0]->ClickCommand.Execute();
    EXPECT_EQ(AwaitSent(), (Requests{Request(Op{2908}, {{1, kOffer}})}));
    stall.StartSell.Execute();
    EXPECT_EQ(AwaitSent(), (Requests{Request(Op{2908}, {{1, ObjectId()}})}));

    // Disabled while it prepares, it sends nothing.
    stall.ViewModelList[1]->ClickCommand.Execute();
    // The click has started the preparation but no step has run yet, so disabling here catches it
    // halfway. The three steps after it would let a late request show up.
    stall.SetEnabled(false);
    Step(3);
    EXPECT_TRUE(server.Take().empty());

    stall.SetEnabled(true);
    // The case depends on the stall being hidden, so the test stops here if it is not.
    ASSERT_FALSE(stall.IsVisible());
    server.Push(Se{2904});
    // The withdrawal itself carries no slots, so the stall asks for the whole list again.
    EXPECT_EQ(server.Take(), Requests{Request(Op{2900})});
}

TEST_F(MarketTest, RecordsFillTheirListOpenOnItAndKeepTheOther) {
    视图_交易记录& records = Load<视图_交易记录>();
    // This name hides the fixture's own log for the rest of the test. 460 is the total of 500 less
    // 40.
    const auto log = [](int16_t item, DateTime at) {
        return ParameterTable{{1, kOffer}, {2, item}, {3, 2}, {4, 250}, {5, 500}, {6, 40}, {7, 460}, {8, at}};
    };
    server.Push(Se{2913}, {{1, List{log(1, DateTime(2024, 3, 5, 14, 7, 9)), log(99, {}), log(2, {})}}});
    // Two of three rows remain, as item 99 is unknown.
    ASSERT_EQ(records.SellerViewModelList.size(), 2u);
    EXPECT_EQ(*records.SellerViewModelList[0]->CreatedAt, "2024年03月05日14:07:09");
    EXPECT_EQ(*records.SellerViewModelList[0]->TotalReceived, 460);
    EXPECT_EQ(*records.SellerViewModelList[0]->TotalPriceText, "500");
    EXPECT_TRUE(records.ShowSellLog);
    // Nothing opened the screen before; the push of sales does so by itself.
    EXPECT_TRUE(records.IsVisible());

    // An empty list of purchases still switches to the buyer's tab, and the two sales stay where
    // they were.
    server.Push(Se{2909}, {{1, List{}}});
    EXPECT_FALSE(records.ShowSellLog);
    EXPECT_TRUE(records.BuyerViewModelList.empty());
    EXPECT_EQ(records.SellerViewModelList.size(), 2u);
}

}  // namespace
}  // namespace vesk::test
