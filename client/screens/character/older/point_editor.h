// Unreached: no way in the game opens the older character panel. It stays unopened, beside the live screens, and is no
// pattern for a new one (docs/architecture.md).
#pragma once

#include "client/ui/screen.h"

namespace vesk {

/// The older page that shares out free points among health, mana, attack and speed, with + and - on each row and a
/// long press that repeats ever faster. It saves with a top-level operation. No scene holds it at present.
class FreePointAllocationEditor final : public Component {
public:
    struct EditorItemViewModel : Bindable {
        Property<int32_t> InitPoint{this, "InitPoint"}, CurrentPoint{this, "CurrentPoint"};
        Property<int32_t> InitValue{this, "InitValue"}, CurrentValue{this, "CurrentValue"};
        Property<bool> ShowAddButton{this, "ShowAddButton"}, ShowReduceButton{this, "ShowReduceButton"};
        Command AddPoint{this, "AddPoint"}, ReducePoint{this, "ReducePoint"};
        std::function<void()> AddAction, ReduceAction;
    };
    using Row = std::shared_ptr<EditorItemViewModel>;

    /// The name under which the editor is a binding source.
    std::string DataContextName;
    Property<int32_t> FreePoint{this, "FreePoint", 100};
    /// Seconds of the long press that runs; 0 for none.
    float LongTouchTime = 0;
    /// The rate of the long press, which each step raises and nothing lowers.
    int32_t AddedCountPerSecond = 10;
    Property<Row> HpViewModel{this, "HpViewModel", std::make_shared<EditorItemViewModel>()};
    Property<Row> MpViewModel{this, "MpViewModel", std::make_shared<EditorItemViewModel>()};
    Property<Row> ApViewModel{this, "ApViewModel", std::make_shared<EditorItemViewModel>()};
    Property<Row> SpViewModel{this, "SpViewModel", std::make_shared<EditorItemViewModel>()};
    Command SavePointCommand{this, "SavePointCommand", &FreePointAllocationEditor::SavePoint};

    void Setup(int32_t hp_point, int32_t hp_value, int32_t mp_point, int32_t mp_value, int32_t ap_point,
               int32_t ap_value, int32_t sp_point, int32_t sp_value, int32_t free_point);
    void SavePoint();

    void OnLongTouchHpAdd() { LongTouch(*HpViewModel, true); }
    void OnLongTouchHpReduce() { LongTouch(*HpViewModel, false); }
    void OnLongTouchMpAdd() { LongTouch(*MpViewModel, true); }
    void OnLongTouchMpReduce() { LongTouch(*MpViewModel, false); }
    void OnLongTouchApAdd() { LongTouch(*ApViewModel, true); }
    void OnLongTouchApReduce() { LongTouch(*ApViewModel, false); }
    void OnLongTouchSpAdd() { LongTouch(*SpViewModel, true); }
    void OnLongTouchSpReduce() { LongTouch(*SpViewModel, false); }

private:
    void OnCreated() override;
    void OnFirstActivated() override;
    std::array<Row, 4> Rows() const { return {*HpViewModel, *MpViewModel, *ApViewModel, *SpViewModel}; }
    void Add(EditorItemViewModel& row);
    void Reduce(EditorItemViewModel& row);
    /// A tap stops a long press that runs, and changes nothing then.
    void Tap(const std::function<void()>& action);
    void Refresh();
    void UpdateValue();
    void LongTouch(const Row& row, bool add);
    Routine Repeat(std::function<void()> action);

    RoutineHandle repeat_;
};

}  // namespace vesk
