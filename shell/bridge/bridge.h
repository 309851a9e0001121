#pragma once

#include <QJSEngine>
#include <QPointer>
#include <unordered_map>

#include "engine/binding/bindable.h"
#include "foundation/text/rich_text.h"

namespace vesk::shell {

class MemberLink;
class ObjectLink;

/// Shows bindable objects to layouts. In QML such an object has every member by its name (`vm.Amount`), and the
/// member itself, for a two-way control, under `vm.$Amount`. Only what a layout reads is linked.
///
/// Changes are gathered and handed on together by `Flush`, so a layout never sees half of an update.
class Bridge {
public:
    explicit Bridge(QJSEngine& script);
    ~Bridge();

    /// The same value for as long as the object lives; null for none.
    QJSValue ToScript(Bindable* object);
    /// A link of a view's own to its view model, which can hold its changes while the view is hidden. Other layouts
    /// that read the object keep theirs.
    std::unique_ptr<ObjectLink> LinkOfView(Bindable& object);
    /// The object behind a value that `ToScript` gave, if it is still alive.
    static Bindable* FromScript(const QJSValue& value);
    /// An object whose members are the named sources.
    QJSValue NamedSources();
    QJSEngine& Script() { return script_; }

    void MarkChanged(MemberLink& member);
    /// The link of an object that is being freed.
    void NoteFreed(ObjectLink& link);
    void Flush();
    size_t LinkedObjectCount() const { return objects_.size(); }

private:
    QJSValue Disguise(QObject& link);
    void DropFreed();

    QJSEngine& script_;
    QJSValue disguise_;
    std::unordered_map<const Owner::Life*, std::unique_ptr<ObjectLink>> objects_;
    std::vector<std::unique_ptr<ObjectLink>> dying_, freed_;
    std::vector<QPointer<MemberLink>> changed_;
    std::unique_ptr<class SourcesLink> sources_;
};

/// Logs an error for each of `MissingNames` of a layout's file.
void CheckNames(const QString& layout, const Bindable& object);

/// A value for QML. Objects, lists and commands need a link of their own and give nothing here.
/// How many characters of a text the layouts are given: above what any screen shows, below what would freeze one.
constexpr size_t kLongestBound = 4 * kLongestShown;
QVariant ToVariant(const BoundValue& value);
BoundValue FromVariant(const QVariant& value);

}  // namespace vesk::shell
