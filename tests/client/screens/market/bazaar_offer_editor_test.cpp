/*
 * Drives the bazaar's two editors, one that lists an item and one that relists an offer, with
 * pushed events and typed text, and compares what they show and send. A push of 3511 fills the
 * listing and one of 3512 the relist. A listing sends an amount and a unit price, a relist the
 * serial and the total of the whole offer. server.Take() hands over the recorded requests and
 * empties the record, so each comparison covers only what was sent since the last one.
 */
#include "client/screens/market/offer_editor.h"
#include "client/screens/market/register.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

struct BazaarEditorTest : ScreenTest {
    BazaarEditorTest() : ScreenTest({RegisterMarket}) {
        tables.Add(PropObject{.Id = 1, .Name = "黄芪", .Icon = "黄芪", .Desc = "回复气血"});
        tables.Add(PropObject{.Id = 3, .Name = "藏宝图", .Icon = "藏宝图"});
        // The member initialisers run before this body, so both views are loaded by now and this
        // drops whatever loading them sent.
        server.Take();
    }

    static Value Unlisted(const ObjectId& id, int16_t item, int32_t amount) {
        return ParameterTable{{1, id}, {2, item}, {3, amount}};
    }
    static Value Offer(const std::string& sn, int16_t item, int32_t amount, float price) {
        return ParameterTable{{1, sn}, {2, item}, {3, amount}, {4, price}, {5, uint8_t{48}}, {6, uint8_t{2}}};
    }
    void PushUnlisted(List items) { server.Push(SubEventCode{3511}, {{1, items}}); }
    void PushStall(List goods) { server.Push(SubEventCode{3512}, {{1, goods}}); }

    ObjectId herb = ObjectId::Parse("65a000000000000000000001").value();
    ObjectId map = ObjectId::Parse("65a000000000000000000002").value();
    视图_集市_上架物品& listing = Load<视图_集市_上架物品>();
    视图_集市_重新上架& relist = Load<视图_集市_重新上架>();
};

TEST_F(BazaarEditorTest, TheListingStartsOnTheFirstItemAtOneOfItForOneYuanAndSendsTheUnitPrice) {
    // Item 99 is not in the tables, so the middle row is dropped and two of the three remain.
    PushUnlisted({Unlisted(herb, 1, 20), Unlisted(ObjectId(), 99, 1), Unlisted(map, 3, 4)});
    ASSERT_EQ(listing.ViewModelList.size(), 2u);
    EXPECT_TRUE(listing.ViewModelList[0]->Selected);
    EXPECT_EQ(listing.SelectedName, "黄芪");
    // SelectedAmount is the 20 held; TotalAmount is the number to list and starts at 1.
    EXPECT_EQ(listing.SelectedAmount, 20);
    EXPECT_EQ(listing.TotalAmount, "1");
    EXPECT_EQ(listing.SinglePrice, "1");
    EXPECT_EQ(listing.TotalPriceText, "¥1");

    listing.OnAmountValueChanged.Execute(std::string("3"));
    listing.OnPriceValueChanged.Execute(std::string("2.5"));
    listing.SellCommand.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3505}, {{1, herb}, {2, int32_t{3}}, {3, 2.5f}})}));

    // A text that is no number never reaches the server.
    listing.TotalAmount = "x";
    // The field was set directly, not through OnAmountValueChanged, so the command itself has to
    // cope with text that does not parse.
    listing.SellCommand.Execute();
    EXPECT_TRUE(server.Take().empty());
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"输入有误"});
}

TEST_F(BazaarEditorTest, APriceIsWhatWasTypedToTheFen) {
    PushUnlisted({Unlisted(herb, 1, 20)});
    listing.OnAmountValueChanged.Execute(std::string("3"));
    // Each case prices 3 pieces: the text typed, the text left in the field, the total shown and
    // the float sent. 12.345 is cut, not rounded, to 12.34, and 3 × 1234 fen gives ¥37.02. Zero,
    // negatives, amounts under one fen and text that is no number all end at 1 yuan.
    const struct {
        const char* typed;
        const char* field;
        const char* total;
        float sent;
    } cases[] = {
        {"0.5", "0.5", "¥1.5", 0.5f},
        {"12.", "12", "¥36", 12.f},
        {"9.9", "9.9", "¥29.7", 9.9f},
        {"2.1", "2.1", "¥6.3", 2.1f},
        {"12.345", "12.34", "¥37.02", 12.34f},
        {"0", "1", "¥3", 1.f},
        {"-2", "1", "¥3", 1.f},
        {"0.001", "1", "¥3", 1.f},
        {"", "1", "¥3", 1.f},
        {"nan", "1", "¥3", 1.f},
        {"inf", "1", "¥3", 1.f},
    };
    for (const auto& [typed, field, total, sent] : cases) {
        listing.OnPriceValueChanged.Execute(std::string(typed));
        EXPECT_EQ(listing.SinglePrice, field) << typed;
        EXPECT_EQ(listing.TotalPriceText, total) << typed;
        listing.SellCommand.Execute();
        EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3505}, {{1, herb}, {2, int32_t{3}}, {3, sent}})}))
            << typed;
    }

    // The amount buttons leave a price with fen as it is.
    listing.OnPriceValueChanged.Execute(std::string("2.1"));
    // Two steps take the amount from 3 to 5, and 5 × 210 fen is 1050, written without its last
    // zero.
    listing.AddAmountCommand.Execute();
    listing.AddAmountCommand.Execute();
    EXPECT_EQ(listing.SinglePrice, "2.1");
    EXPECT_EQ(listing.TotalPriceText, "¥10.5");
}

TEST_F(BazaarEditorTest, ThePriceButtonsStepByAYuanAndNeverBelowOne) {
    PushUnlisted({Unlisted(herb, 1, 20)});
    listing.SinglePrice = "";
    // An empty field counts as 1 yuan: a step up gives 2, and a step down stays at 1 instead of
    // reaching 0.
    listing.AddPriceCommand.Execute();
    EXPECT_EQ(listing.SinglePrice, "2");
    listing.SinglePrice = "";
    listing.ReducePriceCommand.Execute();
    EXPECT_EQ(listing.SinglePrice, "1");
    listing.OnPriceValueChanged.Execute(std::string("1.5"));
    // Prices under a yuan are allowed. 1.5 steps down to 0.5, but the next step would give -0.5,
    // and that becomes 1.
    listing.ReducePriceCommand.Execute();
    EXPECT_EQ(listing.SinglePrice, "0.5");
    listing.ReducePriceCommand.Execute();
    EXPECT_EQ(listing.SinglePrice, "1");
    listing.ReduceAmountCommand.Execute();
    EXPECT_EQ(listing.TotalAmount, "1");
    listing.OnAmountValueChanged.Execute(std::string("500"));
    EXPECT_EQ(listing.TotalAmount, "20");
}

TEST_F(BazaarEditorTest, TheRelistChoosesTheOfferOfItsSlotAndSendsTheTotal) {
    视图_集市_重新上架::Show("BZ7-2");
    StepUntil([&] { return relist.IsVisible(); });
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3512})});
    // The serial passed to Show has to wait for this answer, which then selects the second offer
    // instead of the first. Its total is 4 × 990 fen, ¥39.6.
    PushStall({Offer("BZ7-1", 1, 10, 0.5f), Offer("BZ7-2", 3, 4, 9.9f)});
    EXPECT_TRUE(relist.ViewModelList[1]->Selected);
    EXPECT_EQ(relist.TotalAmount, "4");
    EXPECT_EQ(relist.SinglePrice, "9.9");
    EXPECT_EQ(relist.TotalPriceText, "¥39.6");

    // The relist covers the whole offer, whatever is typed: the total sent is that of all four.
    relist.OnAmountValueChanged.Execute(std::string("3"));
    relist.ReduceAmountCommand.Execute();
    EXPECT_EQ(relist.TotalAmount, "4");
    relist.OnPriceValueChanged.Execute(std::string("2.5"));
    relist.SellCommand.Execute();
    relist.ReceiveCommand.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3507}, {{1, std::string("BZ7-2")}, {2, 10.f}}),
                                       Request(OperationEventCode{3510}, {{1, std::string("BZ7-2")}})}));

    // A serial that the stall no longer holds falls back on the first offer. An empty stall keeps what was shown,
    // but offers nothing more to do with an offer that is gone.
    relist.SetSelectedGoodSn("BZ7-9");
    PushStall({Offer("BZ7-1", 1, 10, 0.5f), Offer("BZ7-2", 3, 4, 9.9f)});
    EXPECT_EQ(relist.SelectedName, "黄芪");
    PushStall({});
    EXPECT_TRUE(relist.ViewModelList.empty());
    EXPECT_EQ(relist.SelectedName, "黄芪");
    EXPECT_FALSE(relist.HasSelection);
    relist.SellCommand.Execute();
    relist.ReceiveCommand.Execute();
    EXPECT_TRUE(server.Take().empty());
}

TEST_F(BazaarEditorTest, NothingIsListedOrRelistedWithoutARealAmount) {
    PushUnlisted({Unlisted(herb, 1, 0)});
    // The first offer is selected without a click, so the first relist attempt meets the amount 0
    // and the one after the click meets -5.
    PushStall({Offer("BZ7-1", 1, 0, 9.9f), Offer("BZ7-2", 1, -5, 9.9f)});
    listing.SellCommand.Execute();
    relist.SellCommand.Execute();
    relist.ViewModelList[1]->ClickCommand.Execute();
    EXPECT_EQ(relist.TotalAmount, "0");
    EXPECT_EQ(relist.TotalPriceText, "—");
    relist.SellCommand.Execute();
    EXPECT_TRUE(server.Take().empty());
    // One toast for each of the three refused sales.
    EXPECT_EQ(TakeToasts(), std::vector<std::string>(3, "数量或价格不对，不能下单"));
}

TEST_F(BazaarEditorTest, TheRelistTotalIsCountedInFenAndConvertedOnce) {
    PushStall({Offer("BZ7-1", 1, 999, 200000.f)});
    relist.OnPriceValueChanged.Execute(std::string("200000.01"));
    // 999 × 20,000,001 fen is 19,980,000,999 fen, far past 32 bits, so the product needs a 64-bit
    // integer. It becomes a float only for the request.
    EXPECT_EQ(relist.TotalPriceText, "¥199800009.99");
    relist.SellCommand.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3507},
                                               {{1, std::string("BZ7-1")}, {2, static_cast<float>(199800009.99)}})}));
}

TEST_F(BazaarEditorTest, NothingIsSentWithoutAChoice) {
    listing.SellCommand.Execute();
    relist.SellCommand.Execute();
    relist.ReceiveCommand.Execute();
    EXPECT_TRUE(server.Take().empty());
    // Taking an offer back exists only on the relist; the listing has no such command bound.
    EXPECT_FALSE(listing.ReceiveCommand.IsPresent());
}

}  // namespace
}  // namespace vesk::test
