// Unreached: no way in the game opens the older character panel. It stays unopened, beside the live screens, and is no
// pattern for a new one (docs/architecture.md).
#include "client/screens/character/older/point_editor.h"

#include "client/screens/character/older/player_panel.h"
#include "client/ui/controls/groups.h"
#include "shared/meta/rows/characters.h"
#include "shared/protocol/messages/character.h"

namespace vesk {
// Gives each row two layers of action. AddAction and ReduceAction move one point and are what a
// long press repeats; AddPoint and ReducePoint, bound to the buttons, go through Tap first. The
// lambdas refer to the row objects made with the editor, so a row put in their place later would
// have no actions.
void FreePointAllocationEditor::OnCreated() {
    for (const Row& row : Rows()) {
        EditorItemViewModel& item = *row;
        item.AddAction = [this, &item] { Add(item); };
        item.ReduceAction = [this, &item] {
            LogDebug("on click reduce button");
            Reduce(item);
        };
        item.AddPoint = [this, &item] { Tap(item.AddAction); };
        item.ReducePoint = [this, &item] { Tap(item.ReduceAction); };
    }
}

void FreePointAllocationEditor::OnFirstActivated() {
    if (!DataContextName.empty()) BindingHelper::AddSource(DataContextName, *this);
    Refresh();
}

// Sets the starting point of an edit: the Init points become the floor below which Reduce does not
// go.
void FreePointAllocationEditor::Setup(int32_t hp_point, int32_t hp_value, int32_t mp_point, int32_t mp_value,
                                      int32_t ap_point, int32_t ap_value, int32_t sp_point, int32_t sp_value,
                                      int32_t free_point) {
    FreePoint = free_point;
    const std::array<std::pair<int32_t, int32_t>, 4> given{
        {{hp_point, hp_value}, {mp_point, mp_value}, {ap_point, ap_value}, {sp_point, sp_value}}};
    // The pairs in given must stand in the order of Rows(): Hp, Mp, Ap, Sp.
    for (size_t index = 0; const Row& row : Rows()) {
        const auto [point, value] = given[index++];
        row->InitValue = row->CurrentValue = value;
        row->InitPoint = row->CurrentPoint = point;
    }
    Refresh();
}

// Sends each row's total, not what was added: 10 points at the start and 3 added send 13. The page
// changes without waiting for an answer.
void FreePointAllocationEditor::SavePoint() {
    NetworkFactory::Send(request::PlayerSavePoint{.Hp = (*HpViewModel)->CurrentPoint,
                                                  .Mp = (*MpViewModel)->CurrentPoint,
                                                  .Ap = (*ApViewModel)->CurrentPoint,
                                                  .Sp = (*SpViewModel)->CurrentPoint});
    if (PlayerViewModel::Instance && PlayerViewModel::Instance->Panel) PlayerViewModel::Instance->Panel->GoPage("属性");
}

// Moves one point from the pool to the row, so their sum stays the same. Spending the last one
// hides + on all four rows, which is why Refresh covers them all.
void FreePointAllocationEditor::Add(EditorItemViewModel& row) {
    if (FreePoint <= 0) return;
    row.CurrentPoint += 1;
    FreePoint -= 1;
    Refresh();
    UpdateValue();
}

// Gives back just the points added since Setup. A row that started at 5 and stands at 5 stays
// there.
void FreePointAllocationEditor::Reduce(EditorItemViewModel& row) {
    if (row.CurrentPoint <= row.InitPoint) return;
    row.CurrentPoint -= 1;
    FreePoint += 1;
    Refresh();
    UpdateValue();
}

// LongTouchTime doubles as the sign of a running press, as Repeat raises it above 0 before its
// first wait.
void FreePointAllocationEditor::Tap(const std::function<void()>& action) {
    if (LongTouchTime > 0) {
        repeat_.Stop();
        LongTouchTime = 0;
        return;
    }
    action();
}

void FreePointAllocationEditor::Refresh() {
    for (const Row& row : Rows()) {
        row->ShowAddButton = FreePoint > 0;
        row->ShowReduceButton = row->InitPoint < row->CurrentPoint;
    }
}

// All four values are computed anew after each change, because the calculation takes the four
// point totals together.
void FreePointAllocationEditor::UpdateValue() {
    const auto values = CharacterObject::CalculateAttribute((*HpViewModel)->CurrentPoint, (*MpViewModel)->CurrentPoint,
                                                            (*ApViewModel)->CurrentPoint, (*SpViewModel)->CurrentPoint);
    (*HpViewModel)->CurrentValue = values.Hp;
    (*MpViewModel)->CurrentValue = values.Mp;
    (*ApViewModel)->CurrentValue = values.Ap;
    (*SpViewModel)->CurrentValue = values.Sp;
}

// Stops the earlier routine first, so that two never repeat at once. It repeats the bare action,
// since AddPoint or ReducePoint would reach Tap, which would take the first step for a tap and end
// the press.
void FreePointAllocationEditor::LongTouch(const Row& row, bool add) {
    repeat_.Stop();
    repeat_ = StartRoutine(Repeat(add ? row->AddAction : row->ReduceAction));
}

Routine FreePointAllocationEditor::Repeat(std::function<void()> action) {
    for (;;) {
        // From 10 the rate goes to 15, then 20, so the waits are 1/15 s, then 1/20 s. A rate of 1
        // or less restarts at 10, which keeps the divisor above zero.
        AddedCountPerSecond = AddedCountPerSecond > 1 ? AddedCountPerSecond + 5 : 10;
        const float step = 1.0f / static_cast<float>(AddedCountPerSecond);
        LongTouchTime += step;
        co_await Seconds(step);
        action();
        // Clearing the time when the points run out lets the next tap act instead of being spent
        // on stopping a press.
        if (FreePoint < 1) {
            LongTouchTime = 0;
            co_return;
        }
    }
}

}  // namespace vesk
