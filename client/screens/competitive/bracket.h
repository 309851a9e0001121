/*
 * Declares one place of a bracket and the screen that owns thirty of them plus one for the
 * champion. The layout binds to the place objects, so updates write into them and don't swap them.
 * Code reaches the thirty by number through slots_, where place n sits at index n - 1. Data comes
 * in through the push handler, and requests go out when the page is shown or a place is tapped.
 */
#pragma once

#include <array>
#include <memory>

#include "client/ui/screen.h"
#include "shared/protocol/messages/bracket.h"

namespace vesk {

/// One place of the peak contest's bracket: an entrant in one stage, or the champion.
struct FinalLeagueEntityItemViewModel : Bindable {
    // Set in OnStart; neither Reset nor CopyFrom touches it, so it outlasts each refill of the
    // place.
    Command ClickCommand{this, "ClickCommand"};
    // Survives Reset, unlike the other data here, but CopyFrom does copy it.
    Property<ObjectId> LeagueMemberId{this, "LeagueMemberId"};
    Property<ObjectId> ActorId{this, "ActorId"};
    Property<int32_t> Level{this, "Level"};
    Property<std::string> ActorName{this, "ActorName"};
    Property<int16_t> Season{this, "Season"};
    // Set from the result of the final, so it can turn true just for places 29 and 30 and for the
    // champion's copy.
    Property<bool> IsChampion{this, "IsChampion"};
    // 1 to 30 once filled, 0 after Reset. The champion's copy carries the number of the final
    // place it came from, 29 or 30.
    Property<uint8_t> Position{this, "Position"};
    /// The stage: 16, 8, 4 or 2 entrants left.
    Property<uint8_t> Type{this, "Type"};
    Property<std::string> FactionName{this, "FactionName"};
    Property<uint8_t> Status{this, "Status"};
    Property<uint8_t> CharacterType{this, "CharacterType"};
    // Looked up in the character table by the entrant's character type when the place is filled.
    Property<std::string> Sprite{this, "Sprite"};
    // The result of this place's own stage: place 3 takes it from Won16, place 18 from Won8. It
    // stays false after a Reset until a result is known.
    Property<bool> IsWinner{this, "IsWinner"};
    // Taken from the battle field of this place's stage, so one entrant's places can each lead to
    // a different replay.
    Property<ObjectId> BattleId{this, "BattleId"};

    /// Empties the place; the membership and the command stay.
    void Reset();
    void CopyFrom(const FinalLeagueEntityItemViewModel& other);
};

/// The peak contest: sixteen entrants, four knock-out stages, thirty places and the champion's. The server runs it;
/// a tap on a place asks for the replay of its match.
class 视图_巅峰赛 final : public BaseViewModel<视图_巅峰赛> {
public:
    // The stages share one numbering without gaps: 1 to 16, 17 to 24, 25 to 28, then 29 and 30.
    // The list handler repeats these bounds as plain numbers, so the two must change together.
    static constexpr std::array<uint8_t, 16> Winner16Position{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    static constexpr std::array<uint8_t, 8> Winner8Position{17, 18, 19, 20, 21, 22, 23, 24};
    static constexpr std::array<uint8_t, 4> Winner4Position{25, 26, 27, 28};
    static constexpr std::array<uint8_t, 2> Winner2Position{29, 30};
    // 16 + 8 + 4 + 2; the champion's place is not counted and has no number of its own.
    static constexpr size_t kSlots = 30;

    using Slot_ = Property<std::shared_ptr<FinalLeagueEntityItemViewModel>>;
    // Made with the screen and never replaced: a layout binds their members by path.
    // clang-format off
    Slot_ model1{this, "model1", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model2{this, "model2", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model3{this, "model3", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model4{this, "model4", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model5{this, "model5", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model6{this, "model6", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model7{this, "model7", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model8{this, "model8", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model9{this, "model9", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model10{this, "model10", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model11{this, "model11", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model12{this, "model12", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model13{this, "model13", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model14{this, "model14", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model15{this, "model15", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model16{this, "model16", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model17{this, "model17", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model18{this, "model18", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model19{this, "model19", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model20{this, "model20", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model21{this, "model21", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model22{this, "model22", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model23{this, "model23", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model24{this, "model24", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model25{this, "model25", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model26{this, "model26", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model27{this, "model27", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model28{this, "model28", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model29{this, "model29", std::make_shared<FinalLeagueEntityItemViewModel>()};
    Slot_ model30{this, "model30", std::make_shared<FinalLeagueEntityItemViewModel>()};
    // clang-format on
    Slot_ champion{this, "champion", std::make_shared<FinalLeagueEntityItemViewModel>()};

    // Sends the same request as showing the page does.
    Action 打开面板{this, "打开面板", &视图_巅峰赛::OpenPanel};

    视图_巅峰赛();

    /// Slot 1 to 30.
    FinalLeagueEntityItemViewModel& Slot(uint8_t position) { return ***slots_.at(position - 1); }
    // Kept out of slots_, so a loop over the slots misses it; OnStart and the list handler each
    // treat it separately.
    FinalLeagueEntityItemViewModel& Champion() { return **champion; }
    // Expects a place that has just been emptied, since fields absent from the record are not
    // cleared here. The position picks the stage whose result and battle are read.
    void setModelDatas(FinalLeagueEntityItemViewModel& item, const PeakEntrantRow& record, uint8_t position);
    // Serves the champion's place too, whose copied values ask for the replay of the final.
    void OnClickItem(const FinalLeagueEntityItemViewModel& item);

private:
    void OnStart() override;
    void OnShowStart() override { OpenPanel(); }
    // A battle takes the whole window; the page comes back after it.
    void OnBattleStart(const BattleStartMessage& message) override {
        ScreenBase::OnBattleStart(message);
        View->Hide(/*instant=*/true);
    }
    void AfterBattle() override { View->Show(/*instant=*/true); }
    void OpenPanel();
    void On新联赛_巅峰赛_对战列表(const push::新联赛_巅峰赛_对战列表& push);

    // Points at the model members in the order the constructor lists them, and that order gives
    // each place its number. Slot subtracts 1 and goes through at(), so 0 and 31 throw instead of
    // reading outside the array.
    std::array<Slot_*, kSlots> slots_;
    PushHandler list_{this, &视图_巅峰赛::On新联赛_巅峰赛_对战列表};
};

}  // namespace vesk
