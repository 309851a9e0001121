#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/signal.h"
#include "foundation/text/rich_text.h"

namespace vesk {

class Bindable;
class BindablePart;
class Command;
class ListBase;

/// A value as layouts and bindings by name see it. An enumeration is its member's name.
/// A list or a command lives as long as the object that it was read from.
using BoundValue = std::variant<std::monostate, bool, int64_t, double, std::string, Color, std::vector<std::string>,
                                Handle<Bindable>, ListBase*, Command*>;

/// The text form of a flag, number, text or colour; empty for anything else.
std::string BoundText(const BoundValue& value);

/// A type's name without the project's namespace, such as "视图_背包".
std::string TypeName(const std::type_info& type);

/// Where a member is declared: in its bindable object, or in a part of one (`BindablePart`).
class MemberHolder {
public:
    MemberHolder(Bindable* object) : object_(object) {}
    MemberHolder(const BindablePart* part);

    Bindable* Object() const { return object_; }

private:
    Bindable* object_;
};

/// A named member of a bindable object: a property, a list, a command or a widget.
class BoundMember {
public:
    BoundMember(const BoundMember&) = delete;
    BoundMember& operator=(const BoundMember&) = delete;

    std::string_view MemberName() const { return name_; }
    virtual BoundValue Read() = 0;
    /// For two-way controls. False if the member takes no such value.
    virtual bool Write(const BoundValue&) { return false; }
    /// Tells the holder's listeners that this member has changed.
    void Notify();

protected:
    /// `name` is a literal.
    BoundMember(MemberHolder holder, const char* name);
    ~BoundMember() = default;
    Bindable& Holder() const { return *holder_; }

private:
    Bindable* holder_;
    std::string_view name_;
};

/// An object whose members can be reached by name: a screen, a row of a list, a widget's handle.
class Bindable : public Owner {
public:
    /// Room for the members of most rows, which are made by the hundred.
    Bindable() { members_.reserve(8); }

    /// With the member's name.
    Signal<std::string_view> PropertyChanged;

    /// In declared order.
    const std::vector<BoundMember*>& Members() const { return members_; }
    BoundMember* FindMember(std::string_view name) const;
    std::string ClassName() const { return TypeName(typeid(*this)); }

private:
    friend class BoundMember;
    std::vector<BoundMember*> members_;
};

/// Members that are declared apart from the object that holds them, such as one tab of a screen that two screens
/// show: they are that object's own, found under their own names and told of through its `PropertyChanged`, so a
/// layout reads `vm.Name` whichever part declares it. A part declares them as the object would:
///
///     struct SkinsTab : BindablePart {
///         explicit SkinsTab(Bindable& screen) : BindablePart(screen) {}
///         ObservableList<SkinItem> SkinItemList{this, "SkinItemList"};
///     };
class BindablePart {
public:
    BindablePart(const BindablePart&) = delete;
    BindablePart& operator=(const BindablePart&) = delete;

    /// The object whose members these are.
    Bindable& Whole() const { return *whole_; }

protected:
    explicit BindablePart(Bindable& whole) : whole_(&whole) {}
    ~BindablePart() = default;

private:
    Bindable* whole_;
};

inline MemberHolder::MemberHolder(const BindablePart* part) : object_(&part->Whole()) {}

/// The names that a layout's text reads of `vm` (as `vm.Name` or `vm.$Name`, outside comments) and that `object`
/// lacks, each once, in a branch that is never taken too.
std::vector<std::string> MissingNames(std::string_view layout, const Bindable& object);

}  // namespace vesk
