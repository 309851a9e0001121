/*
 * Exercises the shops whose offers come from the server: the static currency shop, the mall, and
 * the wish and jade shops. A list push fills `ViewModelList`, a click or a named item chooses a
 * row, and the right-hand panel then works out total, balance and affordability from the chosen
 * offer. Rows are made only when something indexes them, and a new list reuses those already made,
 * so several tests look at which row object they get and not only at its contents. Balances come
 * separately, in push 160, with one key for each currency.
 */
#include "client/screens/shops/server_shops.h"

#include "client/screens/shops/register.h"
#include "client/screens/shops/static_shop.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

struct ServerShopsTest : ScreenTest {
    ServerShopsTest() : ScreenTest({RegisterShops}) {
        // Items 7 and 8 are the only ones known. Tests use item 99 for an offer whose item the
        // table lacks.
        tables.Add(PropObject{.Id = 7, .Name = "黄芪", .Icon = "草药"});
        tables.Add(PropObject{.Id = 8, .Name = "招募令", .Icon = "招募令"});
    }
    /// An offer as a shop contract: id, item, limit type, remaining, limit, order, price, currency.
    static Value Contract(int16_t id, int16_t prop, uint8_t order, int32_t price, uint8_t quota = 0,
                          uint8_t currency = 3) {
        // By default the offer has no purchase limit and charges currency 3, which the screens
        // show as 元宝. Remaining and limit are always 3 and 5.
        return ParameterTable{{1, id},         {2, prop},  {3, quota}, {4, int32_t{3}},
                              {5, int32_t{5}}, {6, order}, {7, price}, {8, currency}};
    }
    // The wish and jade shops get this shorter form, with neither sort order, limit nor currency.
    static Value Entry(int16_t id, int32_t price, int16_t prop) {
        return ParameterTable{{1, id}, {2, price}, {3, prop}};
    }
    template <class Shop>
    static std::vector<std::string> Names(const Shop& shop) {
        std::vector<std::string> names;
        // Indexing makes a row, so calling this makes every row in the shop. An offer with an
        // unknown item gives an empty name, as in "2:".
        for (size_t i = 0; i < shop.ViewModelList.size(); ++i) {
            names.push_back(Format("{0}:{1}", shop.ViewModelList[i]->Id, shop.ViewModelList[i]->Name));
        }
        return names;
    }
};

TEST_F(ServerShopsTest, APlusButtonLetsTheServerNameTheShopAtTheNodeThatItChose) {
    auto& shop = Load<视图_静态货币商店>();
    server.Take();
    // The client sends only the currency and the flag; the shop's name comes back in push 3425,
    // which is what opens the screen.
    GameManager::Run(视图_静态货币商店::ClickCurrencyButton(CurrencyTypeCode::银币, true, ""));
    Step(3);
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3471}, {{1, uint8_t{1}}, {2, true}})});

    server.Push(SubEventCode{3425}, {{1, "银币商店"}, {2, uint8_t{3}}, {3, true}});
    Step(5);
    EXPECT_TRUE(shop.IsVisible() && shop.ShowOtherShopList);
    // The node shows it before it learns the name, and it asks again once it has it.
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3811}, {{1, ""}}), Request(OperationEventCode{160}),
                                       Request(OperationEventCode{3811}, {{1, "银币商店"}})}));

    // Opening another shop while it shows asks for the new list at once.
    GameManager::Run(视图_静态货币商店::ShopLoader("帮贡", CurrencyTypeCode::帮贡, false));
    Step(5);
    EXPECT_FALSE(shop.ShowOtherShopList);
    EXPECT_EQ(server.Take(),
              (Requests{Request(OperationEventCode{160}), Request(OperationEventCode{3811}, {{1, "帮贡"}})}));
    // Key 5 is the balance for 帮贡, the currency that this shop was opened with; the 9 under key 6
    // must not show.
    server.Push(SubEventCode{160}, {{5, int32_t{321}}, {6, int32_t{9}}});
    EXPECT_EQ(*shop.CurrencyValue, 321);
    EXPECT_EQ(*shop.BalanceText, "321");
}

TEST_F(ServerShopsTest, TheStaticShopSortsKeepsAnUnknownItemAtItsPriceAndSelectsTheNamedItem) {
    auto& shop = Load<视图_静态货币商店>();
    // Names item 8 before any list is there, so the choice has to wait until push 3811 brings an
    // offer for it.
    server.Push(SubEventCode{3408}, {{1, int16_t{8}}, {2, int32_t{0}}});
    server.Push(SubEventCode{3811},
                {{1, List{Contract(1, 7, 3, 10), Contract(2, 99, 1, 40, 2), Contract(3, 8, 2, 0)}}});
    // Sorted by the order field, 1, 2, 3, and not by id. Offer 2 stays although its item is
    // unknown.
    EXPECT_EQ(Names(shop), (std::vector<std::string>{"2:", "3:招募令", "1:黄芪"}));
    EXPECT_EQ(*shop.ViewModelList[0]->Price, 40);
    EXPECT_EQ(*shop.ViewModelList[0]->QuotaText, "每周限购 3/5");
    EXPECT_FALSE(shop.ViewModelList[1]->ShowQuota);
    EXPECT_TRUE(shop.ShowRightDetail && shop.ViewModelList[1]->Selected);
    // Offer 3 has a price of 0, which the panel shows as 1.
    EXPECT_EQ(*shop.SinglePrice + "/" + *shop.TotalAmount, "1/1");

    server.Push(SubEventCode{3812}, {{1, int32_t{2}}, {2, int32_t{1}}});
    EXPECT_EQ(*shop.ViewModelList[0]->BuyAmount, 1);
    shop.ViewModelList[0]->ClickCommand.Execute();
    shop.AddAmountCommand.Execute();
    server.Take();
    shop.BuyCommand.Execute();
    // The request names the offer, id 2, not its item 99. The amount is 2: one from choosing the
    // row and one from the add button.
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3809}, {{1, int16_t{2}}, {2, int32_t{2}}})});

    // A new list without the named item chooses nothing and hides the panel.
    server.Push(SubEventCode{3811}, {{1, List{Contract(1, 7, 3, 10), int32_t{5}}}});
    EXPECT_EQ(Names(shop), std::vector<std::string>{"1:黄芪"});
    EXPECT_FALSE(shop.ShowRightDetail);
}

TEST_F(ServerShopsTest, AListOfTheMostThatAMessageHoldsMakesOnlyTheRowsThatAreAskedFor) {
    auto& shop = Load<视图_静态货币商店>();
    // Only this offer has item 8, the named one, and it comes first. The others carry no order
    // field and must not move ahead of it.
    List offers{Contract(-1, 8, 0, 99)};
    for (int32_t i = 0; i < 60'000; ++i) {
        // Ids repeat after 30,000 offers, so id 29,999 stands at rows 30,000 and 60,000, one place
        // further on because of the first offer.
        offers.push_back(ParameterTable{{1, static_cast<int16_t>(i % 30'000)}, {2, int16_t{7}}, {4, int32_t{3}}});
    }
    server.Push(SubEventCode{3408}, {{1, int16_t{8}}});
    server.Push(SubEventCode{3811}, {{1, offers}});
    ASSERT_EQ(shop.ViewModelList.size(), 60'001u);
    size_t made = 0;
    shop.ViewModelList.ForEachMade([&](size_t, const ShopItemViewModel&) { ++made; });
    // Finding and choosing the named item must not make the rows that were searched; otherwise
    // 60,001 would be made.
    EXPECT_EQ(made, 1u);  // the named item, which is chosen
    EXPECT_TRUE(shop.ViewModelList[0]->Selected);
    EXPECT_EQ(*shop.PropName + "/" + *shop.SinglePrice, "招募令/99");

    // A change to a row that is not made reaches it when it is.
    server.Push(SubEventCode{3812}, {{1, int32_t{29'999}}, {2, int32_t{1}}});
    EXPECT_EQ(*shop.ViewModelList[30'000]->BuyAmount, 1);
    // The amount update goes to the first offer with that id only; the second keeps the 3 that it
    // came with.
    EXPECT_EQ(*shop.ViewModelList[60'000]->BuyAmount, 3);
    shop.ViewModelList[60'000]->ClickCommand.Execute();
    EXPECT_FALSE(shop.ViewModelList[0]->Selected);
    EXPECT_EQ(*shop.Id, 29'999);
    EXPECT_EQ(*shop.PropName, "黄芪");
}

TEST_F(ServerShopsTest, ANewListShowsItsOffersInTheRowsAlreadyMadeButTheChosenOneKeepsItsOwn) {
    auto& shop = Load<视图_静态货币商店>();
    server.Push(SubEventCode{3811}, {{1, List{Contract(1, 7, 0, 10), Contract(2, 8, 1, 20), Contract(3, 7, 2, 30)}}});
    // Held, as the delegates in view hold them.
    const std::vector rows{shop.ViewModelList[0], shop.ViewModelList[1], shop.ViewModelList[2]};
    rows[1]->ClickCommand.Execute();
    ASSERT_TRUE(rows[1]->Selected);

    server.Push(SubEventCode{3811}, {{1, List{Contract(4, 8, 0, 40), Contract(5, 7, 1, 50), Contract(6, 99, 2, 60)}}});
    // Rows 0 and 2 are the same objects with new offers in them, so whatever holds them shows the
    // new list without being bound again.
    EXPECT_EQ(shop.ViewModelList[0], rows[0]);
    EXPECT_EQ(shop.ViewModelList[2], rows[2]);
    EXPECT_EQ(*rows[0]->Id + *rows[0]->Price, 4 + 40);
    EXPECT_EQ(*rows[0]->Sprite, "招募令");
    // An item that the table lacks shows nothing of the one that the row showed before.
    EXPECT_EQ(*rows[2]->Id + *rows[2]->Price, 6 + 60);
    EXPECT_EQ(*rows[2]->Name + *rows[2]->Sprite, "");

    // The chosen row is left with its offer, and its place has a row of its own, of which nothing is chosen.
    EXPECT_EQ(*rows[1]->Id, 2);
    const auto chosen_place = shop.ViewModelList[1];
    EXPECT_NE(chosen_place, rows[1]);
    EXPECT_EQ(*chosen_place->Id, 5);
    EXPECT_FALSE(chosen_place->Selected);
    EXPECT_FALSE(shop.ShowRightDetail);
}

TEST_F(ServerShopsTest, AServersTitleIsCutAsATitleAndNoQuotaShowsThatCantBe) {
    auto& shop = Load<视图_静态货币商店>();
    std::string long_name;
    for (int i = 0; i < 8'000; ++i) long_name += "名";
    server.Push(SubEventCode{3425}, {{1, long_name}, {2, uint8_t{200}}, {3, false}});
    Step(5);
    ASSERT_TRUE(shop.IsVisible());
    std::string shown;
    // The limit counts characters, not bytes, so the title is that many whole characters and then
    // an ellipsis.
    for (size_t i = 0; i < kLongestShownName; ++i) shown += "名";
    EXPECT_EQ(*shop.Title, shown + "\u2026");
    EXPECT_EQ(server.Take().back(), Request(OperationEventCode{3811}, {{1, long_name}}));  // sent as it came

    // An unknown currency is its number, with no balance; a price under 1 shows as 1, in the row as in the panel.
    server.Push(SubEventCode{3811},
                {{1, List{ParameterTable{{1, int16_t{4}}, {2, int16_t{7}}, {7, int32_t{-3}}, {8, uint8_t{200}}}}}});
    server.Push(SubEventCode{160}, {{1, int64_t{5}}, {3, int64_t{9}}});
    EXPECT_EQ(*shop.CurrencyValue, 0);
    EXPECT_EQ(*shop.ViewModelList[0]->PriceText, "1 200");
    shop.ViewModelList[0]->ClickCommand.Execute();
    EXPECT_EQ(*shop.SinglePrice + " " + *shop.PriceCurrency, "1 200");

    // The remaining count is held between 0 and the limit: 9 of 5 shows as 5/5, and the lowest
    // int32 shows as 0. A negative limit or type 0 shows no text, while a limit of 0 still shows
    // as 0/0.
    const struct {
        uint8_t type;
        int32_t limit, remaining;
        const char* shown;
    } quotas[] = {
        {1, 5, 3, "每日限购 3/5"},
        {1, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(), "每日限购 0/2147483647"},
        {2, 5, 9, "每周限购 5/5"},
        {4, 0, 0, "终身限购 0/0"},
        {3, -1, 3, ""},
        {1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), ""},
        {0, 5, 3, ""},
    };
    for (const auto& [type, limit, remaining, text] : quotas) {
        // The table lists the limit before the remaining count, but the offer has them the other
        // way round: remaining under key 4, limit under key 5.
        server.Push(
            SubEventCode{3811},
            {{1, List{ParameterTable{{1, int16_t{1}}, {2, int16_t{7}}, {3, type}, {4, remaining}, {5, limit}}}}});
        EXPECT_EQ(*shop.ViewModelList[0]->QuotaText, text) << limit << " " << remaining;
    }
}

TEST_F(ServerShopsTest, TheBalanceAndWhatIsHeldAreOfTheCurrencyThatTheChosenOfferCharges) {
    auto& shop = Load<视图_静态货币商店>();
    // The shop's own currency differs from the one that offer 1 charges, so the cases below show
    // whether the balance follows the offer or the shop.
    shop.CurrencyType = CurrencyTypeCode::银币;
    // Nothing is shown of a balance before the server has told one.
    server.Push(SubEventCode{3811}, {{1, List{Contract(1, 7, 1, 20, 2, 3), Contract(2, 8, 2, 3000, 0, 1)}}});
    EXPECT_EQ(*shop.BalanceName, "");
    server.Push(SubEventCode{160}, {{1, int64_t{50'000}}, {3, int64_t{30}}});
    EXPECT_EQ(*shop.BalanceName + " " + *shop.BalanceText, "银币 50,000");
    EXPECT_EQ(*shop.HeldText, "");

    struct Case {
        size_t row;
        int amount;
        const char* balance;
        const char* held;
        bool affordable;
    };
    for (const Case& c :
         {Case{0, 1, "元宝 30", "30 元宝", true}, Case{0, 2, "元宝 30", "30 元宝", false},
          Case{1, 16, "银币 50,000", "50,000 银币", true}, Case{1, 17, "银币 50,000", "50,000 银币", false}}) {
        shop.ViewModelList[c.row]->ClickCommand.Execute();
        shop.AmountValueChanged.Execute(BoundValue(ToText(c.amount)));
        EXPECT_EQ(*shop.BalanceName + " " + *shop.BalanceText, c.balance) << c.row << "×" << c.amount;
        EXPECT_EQ(*shop.HeldText, c.held) << c.row << "×" << c.amount;
        EXPECT_EQ(*shop.Affordable, c.affordable) << c.row << "×" << c.amount;
    }
    // A purchase that the server answers with new balances shows them at once.
    server.Push(SubEventCode{160}, {{1, int64_t{2'000}}, {3, int64_t{30}}});
    EXPECT_EQ(*shop.HeldText, "2,000 银币");
    // The amount is still 17 from the last case, so the total of 51,000 is now set against 2,000.
    EXPECT_FALSE(shop.Affordable);
    // A new list chooses nothing, and the shop's own currency shows again.
    server.Push(SubEventCode{3811}, {{1, List{Contract(1, 7, 1, 20, 2, 3)}}});
    EXPECT_EQ(*shop.BalanceName + " " + *shop.HeldText, "银币 ");
}

TEST_F(ServerShopsTest, TheWishShopHoldsItsCrystalsAgainstTheTotalAndTheMallShowsNoBalanceOfItsOwn) {
    auto& wish = Load<视图_心愿商店>();
    server.Push(SubEventCode{3803}, {{1, List{Entry(3, 30, 8)}}});
    server.Push(SubEventCode{160}, {{7, int32_t{50}}});
    wish.ViewModelList[0]->ClickCommand.Execute();
    EXPECT_EQ(*wish.BalanceName + " " + *wish.BalanceText, "心愿水晶 50");
    EXPECT_EQ(*wish.HeldText, "50 心愿水晶");
    wish.AddAmountCommand.Execute();
    // Two at 30 come to 60, more than the 50 crystals held; a single one would have fitted.
    EXPECT_FALSE(wish.Affordable);

    OpenNode("其他", "商城");
    auto& mall = *视图_商城::Instance;
    server.Push(SubEventCode{3810}, {{1, List{Contract(5, 7, 2, 10)}}});
    server.Push(SubEventCode{160}, {{3, int64_t{9}}});
    mall.ViewModelList[0]->ClickCommand.Execute();
    EXPECT_EQ(*mall.BalanceName, "");
    EXPECT_EQ(*mall.HeldText, "9 元宝");
    // One costs 10 and only 9 are held. What is held shows for the chosen offer even though the
    // mall names no balance of its own.
    EXPECT_FALSE(mall.Affordable);
}

TEST_F(ServerShopsTest, TheMallAsksOnEveryShowAndBuysWithItsOwnRequest) {
    OpenNode("其他", "商城");
    auto& mall = *视图_商城::Instance;
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3810})});
    server.Push(SubEventCode{3810}, {{1, List{Contract(5, 7, 2, 10), Contract(6, 8, 0, 20)}}});
    EXPECT_EQ(Names(mall), (std::vector<std::string>{"6:招募令", "5:黄芪"}));
    // The 5 here is an offer id, but no offer has item 5, so nothing is chosen and the first buy
    // goes out with id 0 and amount 0.
    server.Push(SubEventCode{3802}, {{1, int16_t{5}}});
    mall.BuyCommand.Execute();
    mall.ViewModelList[1]->ClickCommand.Execute();
    mall.BuyCommand.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3801}, {{1, int16_t{0}}, {2, int32_t{0}}}),
                                       Request(OperationEventCode{3801}, {{1, int16_t{5}}, {2, int32_t{1}}})}));
    OpenNode("其他", "default");
    OpenNode("其他", "商城");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3810})});
    // Row 1 was chosen before the screen was left; showing the mall again clears that choice.
    EXPECT_FALSE(mall.ShowRightDetail);
}

TEST_F(ServerShopsTest, TheWishAndJadeShopsKeepTheServersOrderAndAPriceUpdateReachesThePanel) {
    auto& wish = Load<视图_心愿商店>();
    auto& jade = Load<视图_玉石商店>();
    server.Push(SubEventCode{3803}, {{1, List{Entry(3, 30, 8), Entry(1, 5, 99), Entry(2, 10, 7)}}});
    // The entry with item 99 is dropped here, whereas the static shop keeps such an offer. The
    // rest stay as sent, 3 before 2.
    EXPECT_EQ(Names(wish), (std::vector<std::string>{"3:招募令", "2:黄芪"}));
    EXPECT_TRUE(wish.ViewModelList[0]->ShowBuyAmount && wish.ViewModelList[0]->BuyAmount == 0);
    EXPECT_EQ(*wish.ViewModelList[0]->PriceText, "30 心愿水晶");
    EXPECT_TRUE(jade.ViewModelList.empty());  // 3803 is only the wish shop's list

    wish.ViewModelList[0]->ClickCommand.Execute();
    wish.AmountValueChanged.Execute(BoundValue(std::string("4")));
    // The new price reaches the open panel at once and the typed amount of 4 stays: 4 × 45 is 180.
    server.Push(SubEventCode{3804}, {{1, int16_t{3}}, {2, int32_t{45}}});
    EXPECT_EQ(*wish.SinglePrice + "/" + ToText(*wish.TotalPrice), "45/180");
    server.Take();
    wish.BuyCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3803}, {{1, int16_t{3}}, {2, int32_t{4}}})});

    server.Push(SubEventCode{3805}, {{1, List{Entry(9, 20, 7)}}});
    server.Push(SubEventCode{3806}, {{1, int16_t{9}}, {2, int32_t{25}}});
    EXPECT_EQ(*jade.ViewModelList[0]->Price, 25);
    // Key 2 is the jade balance and key 7 the wish crystals. Each shop must read its own key and
    // ignore the 元宝 under key 3.
    server.Push(SubEventCode{160}, {{2, int32_t{1500}}, {7, int32_t{600}}, {3, int64_t{9}}});
    EXPECT_EQ(*wish.BalanceProperty + "/" + *jade.BalanceProperty, "600/1,500");
    EXPECT_EQ(std::string(wish.BalanceProperty.MemberName()) + "/" + std::string(jade.BalanceProperty.MemberName()),
              "WishCrystal/Jade");
}

}  // namespace
}  // namespace vesk::test
