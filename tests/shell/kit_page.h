/*
 * Provides the view model behind the kit's test layout and a fixture that opens that layout with
 * it. Fill replaces the rows, whose commands write back to the page through Selected and Notice.
 * The actions record their calls in claims, renames and prices, so that a test can tell a reported
 * edit from a value that code has set.
 */
#pragma once

#include "engine/binding/list.h"
#include "engine/views/widgets.h"
#include "foundation/text/parse.h"
#include "tests/support/journey/stage_test.h"

namespace vesk::test {

/// The view model of fixtures/KitPage.qml.
struct KitPage : Bindable {
    struct Row : Bindable {
        Property<std::string> Title{this, "Title"};
        Property<std::string> Icon{this, "Icon"};
        Property<int32_t> Amount{this, "Amount"};
        Command Pick{this, "Pick"};
        Command Clear{this, "Clear"};
    };

    // Tab itself is a plain number, so a layout with more tabs can write values beyond these four.
    enum Tabs { kControls, kGrid, kList, kEmpty };

    KitPage() { Fill(40); }

    // Row 9, for example, gets the title 物品09, the icon at 9 % 8 = 1 and the amount 1 + 81 = 82.
    // Titles have at least two digits and grow to three from row 100.
    void Fill(int count, std::string_view title = "物品") {
        static constexpr std::array kIcons{"元宝", "草药", "宝箱", "金丹", "技能书", "令牌", "葫芦", "玉石"};
        Rows.Rebuild([&] {
            for (int i = 0; i < count; ++i) {
                Row& row = *Rows.Emplace();
                row.Title = Format("{0}{1:00}", title, i);
                row.Icon = kIcons[i % kIcons.size()];
                row.Amount = 1 + i * i;
                row.Pick = [this, &row] { Selected = Share(row); };
                row.Clear = [this, &row] {
                    Rows.Clear();
                    Notice = *row.Title;
                };
            }
        });
    }

    int claims = 0;
    std::vector<std::string> renames;

    Property<int32_t> Tab{this, "Tab"};
    Property<std::string> Name{this, "Name"};
    Property<int32_t> Count{this, "Count", 1};
    Property<bool> Music{this, "Music", true};
    Property<float> Volume{this, "Volume", 0.5f};
    Property<std::string> Notice{this, "Notice", "获得 <color=yellow>元宝</color> ×50"};
    Property<std::shared_ptr<Row>> Selected{this, "Selected"};
    ObservableList<Row> Rows{this, "Rows"};
    Action 领取{this, "领取", [this] { ++claims; }};
    Action Rename{this, "Rename", [this](std::string name) { renames.push_back(std::move(name)); }};
    std::vector<std::string> prices;
    /// A price field that keeps what it can read, and never less than 4.
    Property<std::string> Price{this, "Price", "4"};
    // Each text is recorded, even one that is no number. "0.5" is raised to "4", "12." becomes
    // "12", and "12.." leaves Price alone.
    Action SetPrice{this, "SetPrice", [this](std::string text) {
                        prices.push_back(text);
                        if (const auto price = Parse<float>(text)) Price = Format("{0}", std::max(*price, 4.0f));
                    }};
    Button ClaimButton{this, "ClaimButton"};
    Widget NameField{this, "NameField"};
    ScrollArea RowArea{this, "RowArea"};
};

class KitPageTest : public StageTest {
protected:
    // Must stay above view, whose initialiser takes the page.
    KitPage page;
    UiView& view = Open("tests/shell/fixtures/KitPage.qml", page);
};

}  // namespace vesk::test
