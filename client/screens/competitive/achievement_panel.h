/*
 * Declares a panel whose list keeps the server's contracts as entries and derives the visible
 * lines from them. Both ways of filling a line, making one and refitting one, end in
 * ItemViewModel::Setup, so the derived fields follow one set of rules. Showing the panel sends the
 * request, and the push handlers at the end bring the answers in.
 */
#pragma once

#include "client/ui/screen.h"
#include "engine/binding/entry_list.h"
#include "shared/codes/activity_codes.h"
#include "shared/protocol/messages/achievements.h"

namespace vesk {

/// The player's current achievements, one line each with its progress, and the score they earned. The server keeps
/// them and says what is added, removed or scored.
class 视图_成就面板 final : public BaseViewModel<视图_成就面板> {
public:
    struct ItemViewModel : Bindable {
        // Sent back to the server in the check and claim requests.
        int32_t Id = 0;
        AchievementType Type{};
        Property<std::string> Desc{this, "Desc"};
        Property<int32_t> MyAmount{this, "MyAmount"};
        Property<int32_t> TargetAmount{this, "TargetAmount"};
        // Stays true after the reward is claimed; Claimable is the one that turns false.
        Property<bool> Achieved{this, "Achieved"};
        // The type is qualified because the member's own name hides it inside this struct.
        Property<vesk::Color> Color{this, "Color"};
        Property<bool> Received{this, "Received"};
        /// Reached and not yet claimed.
        Property<bool> Claimable{this, "Claimable"};
        /// "12/30", as the line shows it.
        Property<std::string> Progress{this, "Progress"};
        Command CheckCommand{this, "CheckCommand"};
        Command MoreCommand{this, "MoreCommand"};
        Command ReceiveCommand{this, "ReceiveCommand"};

        void Setup(const AchievementItemContract& contract);
    };

    static constexpr vesk::Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

    // MakeLine builds a line for an entry, and the lambda refills an existing line from another
    // entry. The commands need no new binding then, as they read the line's Id when clicked.
    EntryList<AchievementItemContract, ItemViewModel> ItemList{
        this, "ItemList", &MakeLine, [](ItemViewModel& line, const AchievementItemContract& entry) {
            line.Setup(entry);
            return true;
        }};
    Property<int32_t> Score{this, "Score"};

    static void OnClickCheckCommand(const ItemViewModel& line);
    static void OnReceiveCommand(const ItemViewModel& line);
    static void OnMoreCommand(const ItemViewModel& line);

private:
    static std::shared_ptr<ItemViewModel> MakeLine(const AchievementItemContract& contract);
    // Asks anew at each showing, so the list and score are replaced by the server's current ones.
    void OnShowStart() override { NetworkFactory::Send(request::成就_最近成就{}); }
    void On成就_最近成就(const push::成就_最近成就& push);
    void On成就_删除(const push::成就_删除& push);
    void On成就_添加(const push::成就_添加& push);
    void On成就_更新积分(const push::成就_更新积分& push) { Score = push.Score; }

    PushHandler list_{this, &视图_成就面板::On成就_最近成就};
    PushHandler delete_{this, &视图_成就面板::On成就_删除};
    PushHandler add_{this, &视图_成就面板::On成就_添加};
    PushHandler score_{this, &视图_成就面板::On成就_更新积分};
};

}  // namespace vesk
