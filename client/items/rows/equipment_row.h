#pragma once

#include "client/ui/screen.h"
#include "shared/meta/rows/equipment.h"
#include "shared/meta/rows/treasures.h"
#include "shared/protocol/messages/generals.h"

namespace vesk {

/// One part of a general or of the character. It holds the plain equipment, the divine weapon and the artifact that
/// are worn there, and shows one of them.
struct EquipmentItemViewModel : Bindable {
    explicit EquipmentItemViewModel(EquipmentPartTypeCode part) {
        Part = part;
        Level.Listen(this, [this](int32_t level) {
            LevelText = level > 0 ? Format("{0}级", level) : "未装备";
            LevelMark = level > 0 ? Format("+{0}", level) : "";
        });
    }

    Property<EquipmentPartTypeCode> Part{this, "Part"};
    MetaRow<EquipmentObject> Meta;
    MetaRow<SBObject> sbMeta;
    MetaRow<XQObject> xqMeta;

    /// That of the plain equipment.
    Property<int32_t> Id{this, "Id"};
    Property<bool> HasSB{this, "HasSB"}, HasXQ{this, "HasXQ"};
    /// False while the part shows empty. The next four describe what it shows.
    Property<bool> Ready{this, "Ready"};
    Property<int32_t> Level{this, "Level"};
    /// "30级", or "未装备" for a part that has never held a level.
    Property<std::string> LevelText{this, "LevelText", "未装备"};
    /// "+30", or nothing without a level, for a small corner.
    Property<std::string> LevelMark{this, "LevelMark"};
    Property<std::string> Name{this, "Name"}, Sprite{this, "Sprite"};
    Property<bool> Bind{this, "Bind"};
    Property<bool> Selected{this, "Selected"};
    Command ClickCommand{this, "ClickCommand"};

    /// Shows the part empty, but forgets nothing.
    void Reset() { Bind = Ready = false; }
    /// Takes all three by their item ids and shows the plain equipment. Without that it does nothing.
    void SetMeta(const MetaRow<EquipmentObject>& meta, int32_t sb_type, int32_t xq_type, bool sb_bind, bool xq_bind);
    void SetBaseMeta(const MetaRow<EquipmentObject>& meta);
    void 显示装备(EquipmentTypeCode mode);

private:
    void Describe(const auto& row);
    void Display(const auto& row, bool bound);

    bool sb_bind_ = false, xq_bind_ = false;
};

/// Shows an equipment list of a general or of the character on its parts, in the mode: each part's plain equipment by
/// its level, with the divine weapon and artifact worn there. A part that the list lacks, or whose level has no row,
/// shows empty.
void ShowEquipmentSlots(ObservableList<EquipmentItemViewModel>& parts, const std::vector<EquipmentSlotRow>& slots,
                        EquipmentTypeCode mode);

}  // namespace vesk
