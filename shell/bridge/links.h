#pragma once

#include <QAbstractListModel>
#include <QJSValue>
#include <map>
#include <unordered_map>

#include "engine/binding/bindable.h"

// The Qt objects behind what layouts see of a bindable object. Each belongs to the one above it.

namespace vesk::shell {

class Bridge;
class ObjectLink;

/// A command: `enabled`, and `run(argument)`.
class CommandLink final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled MEMBER enabled_ NOTIFY enabledChanged)

public:
    CommandLink(QObject* parent, Handle<Bindable> holder, Command& command);

    void Refresh();
    Q_INVOKABLE void run(const QVariant& argument = {});

signals:
    void enabledChanged();

private:
    Handle<Bindable> holder_;
    Command& command_;
    bool enabled_ = false;
};

/// A list, as a model whose one role is `row`. It also has a `count`, and its `rows` as an array.
///
/// A list that makes its rows on demand is asked only for the rows that the view builds delegates for, so that a long
/// one costs what its rows in view cost. The rows that it handed on last are held here, so that a delegate's row lives
/// at least as long as the delegate is likely to.
class ListLink final : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowsChanged)
    Q_PROPERTY(QJSValue rows READ Rows NOTIFY rowsChanged)

public:
    /// A list made on demand is asked for rows only while `holder`, which has it, lives.
    ListLink(QObject* parent, Bridge& bridge, Handle<Bindable> holder = {})
        : QAbstractListModel(parent), bridge_(bridge), holder_(std::move(holder)) {}

    /// Rows that stay keep their delegates, and new rows take over those of the rows they replace. So a list that is
    /// rebuilt builds nothing anew, and stays where it was scrolled to.
    void Refresh(const ListBase& list);

    int rowCount(const QModelIndex& = {}) const override {
        return on_demand_ ? on_demand_count_ : static_cast<int>(rows_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

signals:
    void rowsChanged();

private:
    using RowList = std::vector<std::shared_ptr<Bindable>>;

    /// The most rows of a list made on demand that are held for their delegates.
    static constexpr size_t kHeldRows = 512;
    /// The most rows handed on between two changes of a list made on demand that are told apart: past it, a change
    /// tells every row in view to ask again.
    static constexpr size_t kMostHanded = 4 * kHeldRows;

    QJSValue Rows() const;
    void Remove(int first, int count);
    void RefreshOnDemand(const ListBase& list);
    std::shared_ptr<Bindable> RowOf(int index) const;

    Bridge& bridge_;
    Handle<Bindable> holder_;
    RowList rows_;
    const ListBase* on_demand_ = nullptr;
    int on_demand_count_ = 0;
    mutable RowList held_;
    mutable size_t next_held_ = 0;
    /// The rows handed on, by index, since the list last changed; `overflowed_` once there were too many to follow.
    mutable std::unordered_map<int, std::weak_ptr<Bindable>> handed_;
    mutable bool overflowed_ = false;
};

/// One name's `value`, as of the last flush.
class MemberLink final : public QObject, public Owner {
    Q_OBJECT
    Q_PROPERTY(QVariant value READ Value WRITE Write NOTIFY valueChanged)

public:
    /// A member of an object.
    MemberLink(ObjectLink* parent, Bridge& bridge, Bindable& holder, BoundMember& member);
    /// A value that is given with `Show`.
    MemberLink(QObject* parent, Bridge& bridge) : QObject(parent), bridge_(bridge) {}

    void MarkChanged();
    bool IsChanged() const { return changed_; }
    void Refresh();
    void Show(const BoundValue& value);

signals:
    void valueChanged();

private:
    QVariant Value() const { return value_; }
    void Write(const QVariant& value);
    QVariant Link(const BoundValue& value);

    Bridge& bridge_;
    /// Of a member of an object.
    ObjectLink* object_ = nullptr;
    Handle<Bindable> holder_;
    BoundMember* member_ = nullptr;
    std::optional<BoundValue> shown_;
    const Life* shown_life_ = nullptr;
    QVariant value_;
    std::shared_ptr<const Owner> pinned_;
    CommandLink* command_ = nullptr;
    ListLink* list_ = nullptr;
    bool changed_ = false;
};

class ObjectLink final : public QObject, public Owner {
    Q_OBJECT

public:
    ObjectLink(Bridge& bridge, Bindable& target);
    ~ObjectLink() override;

    /// Null once the object is freed.
    Bindable* Target() const { return life_->owner ? target_ : nullptr; }
    const Life* TargetLife() const { return life_.get(); }
    /// Null, and an error, for a name that the object lacks.
    Q_INVOKABLE QObject* member(const QString& name);

    /// While held, its members take note of their changes and hand them on when it is let go: a hidden layout that
    /// followed them would make the window paint again for nothing.
    void Hold(bool held);
    bool IsHeld() const { return held_; }

    QJSValue disguised;

private:
    struct FreedNote;

    Bridge& bridge_;
    Bindable* target_;
    std::shared_ptr<Life> life_;
    std::weak_ptr<FreedNote> freed_note_;
    std::unordered_map<std::string_view, MemberLink*> members_;
    bool held_ = false;
};

/// The named sources. A name that has none is null until it gets one.
class SourcesLink final : public QObject {
    Q_OBJECT

public:
    explicit SourcesLink(Bridge& bridge) : bridge_(bridge) {}

    void Refresh();
    Q_INVOKABLE QObject* member(const QString& name);

private:
    Bridge& bridge_;
    std::map<std::string, MemberLink*> members_;
};

}  // namespace vesk::shell
