// Unreached: no way in the game opens the older character panel. It stays unopened, beside the live screens, and is no
// pattern for a new one (docs/architecture.md).
#pragma once

#include "client/ui/screen.h"

// The simpler point widgets of the older character panel. No scene holds them at present.

namespace vesk {

/// One value that several widgets share.
class SharedObject final : public Component {
public:
    Signal<int32_t> ValueChanged;

    int32_t SharedValue() const { return value_; }
    void SharedValue(int32_t value) {
        value_ = value;
        ValueChanged.Raise(value);
    }

private:
    int32_t value_ = 0;
};

class ValueEditor;

/// The free points, with the rows that spend them.
class PlayerPointEditor final : public Component {
public:
    Property<std::string> Text{this, "Text"};
    std::vector<Handle<ValueEditor>> Editors;

    int32_t FreePoint() const { return free_point_; }
    void FreePoint(int32_t points) {
        free_point_ = points;
        Text = Format("{0}", points);
    }

private:
    int32_t free_point_ = 0;
};

/// One attribute's row: its name, its points, and + and -.
class ValueEditor final : public Component {
public:
    ValueEditor(std::string name, int32_t init_point, Handle<PlayerPointEditor> owner);

    Property<std::string> ElementName{this, "ElementName"}, PointText{this, "PointText"};
    Property<bool> ShowSubtract{this, "ShowSubtract"};
    Button AddButton{this, "AddButton"}, SubtractButton{this, "SubtractButton"};

    int32_t PointAdded() const { return current_point_ - init_point_; }
    void Add();
    void Subtract();

private:
    void Refresh();

    const int32_t init_point_;
    int32_t current_point_;
    Handle<PlayerPointEditor> owner_;
};

/// The free points of a shared value, with a button that puts them back.
class PlayerPointEditor1 final : public Component {
public:
    PlayerPointEditor1(Handle<SharedObject> points, int32_t init_point) : points_(points), init_point_(init_point) {}

    Property<std::string> Text{this, "Text"};
    Property<bool> ShowReset{this, "ShowReset"};
    Button ResetButton{this, "ResetButton"};

private:
    void OnFirstActivated() override;

    Handle<SharedObject> points_;
    const int32_t init_point_;
};

/// A resistance's name and value.
class PlayerResistanceItem final : public Component {
public:
    Property<std::string> NameText{this, "NameText"}, ValueText{this, "ValueText"};

    void SetGain(const std::string& name, const std::string& value) {
        NameText = name;
        ValueText = value;
    }
};

}  // namespace vesk
