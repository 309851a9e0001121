#include "shell/bridge/links.h"

#include <algorithm>
#include <vector>

#include "engine/binding/command.h"
#include "engine/binding/list.h"
#include "engine/binding/sources.h"
#include "shell/bridge/bridge.h"

namespace vesk::shell {

CommandLink::CommandLink(QObject* parent, Handle<Bindable> holder, Command& command)
    : QObject(parent), holder_(std::move(holder)), command_(command) {}

void CommandLink::Refresh() {
    const bool enabled = holder_ && command_.CanExecute();
    if (std::exchange(enabled_, enabled) != enabled) emit enabledChanged();
}

void CommandLink::run(const QVariant& argument) {
    if (holder_) command_.Execute(FromVariant(argument));
}

void ListLink::Refresh(const ListBase& list) {
    if (list.MakesRowsOnDemand()) return RefreshOnDemand(list);
    RowList wanted(list.Count());
    for (size_t i = 0; i < wanted.size(); ++i) wanted[i] = list.RowAt(i);
    if (wanted == rows_) return;

    // A log loses lines at its start while it gains them at its end.
    if (const auto kept = wanted.empty() ? rows_.end() : std::ranges::find(rows_, wanted.front());
        kept != rows_.end() && std::mismatch(kept, rows_.end(), wanted.begin(), wanted.end()).first == rows_.end()) {
        Remove(0, kept - rows_.begin());
    }

    const int head = std::ranges::mismatch(rows_, wanted).in1 - rows_.begin();
    const int tail = std::mismatch(rows_.rbegin(), rows_.rend() - head, wanted.rbegin(), wanted.rend() - head).first -
                     rows_.rbegin();
    const int old_end = rowCount() - tail, new_end = static_cast<int>(wanted.size()) - tail;
    const int replaced_end = std::min(old_end, new_end);

    Remove(replaced_end, old_end - replaced_end);
    if (new_end > replaced_end) beginInsertRows({}, replaced_end, new_end - 1);
    rows_.swap(wanted);
    if (new_end > replaced_end) endInsertRows();
    if (replaced_end > head) emit dataChanged(index(head), index(replaced_end - 1));
    emit rowsChanged();
}

void ListLink::Remove(int first, int count) {
    if (count == 0) return;
    beginRemoveRows({}, first, first + count - 1);
    rows_.erase(rows_.begin() + first, rows_.begin() + first + count);
    endRemoveRows();
}

/// Only the count is known here, and which of the rows handed on are still the list's: each of the others that stays
/// in view is told to ask again, and keeps its delegate.
void ListLink::RefreshOnDemand(const ListBase& list) {
    on_demand_ = &list;
    const int count = static_cast<int>(std::min<size_t>(list.Count(), std::numeric_limits<int>::max()));
    const int old_count = on_demand_count_;
    const int kept = std::min(count, old_count);
    // Told apart before the rows that come are handed on.
    std::vector<int> changed;
    const bool all = std::exchange(overflowed_, false);
    if (all) {
        handed_.clear();
    } else {
        std::erase_if(handed_, [&](const auto& handed) {
            const auto& [at, weak] = handed;
            if (at >= kept) return true;
            const std::shared_ptr<Bindable> row = weak.lock();
            if (row && list.MadeAt(at) == row) return false;
            changed.push_back(at);
            return true;
        });
        std::ranges::sort(changed);
    }
    if (count < old_count) {
        beginRemoveRows({}, count, old_count - 1);
        on_demand_count_ = count;
        endRemoveRows();
    } else if (count > old_count) {
        beginInsertRows({}, old_count, count - 1);
        on_demand_count_ = count;
        endInsertRows();
    }
    if (all && kept > 0) emit dataChanged(index(0), index(kept - 1));
    for (size_t first = 0; first < changed.size();) {
        size_t last = first;
        while (last + 1 < changed.size() && changed[last + 1] == changed[last] + 1) ++last;
        emit dataChanged(index(changed[first]), index(changed[last]));
        first = last + 1;
    }
    emit rowsChanged();
}

std::shared_ptr<Bindable> ListLink::RowOf(int index) const {
    if (index < 0 || index >= rowCount()) return nullptr;
    if (!on_demand_) return rows_[index];
    // The list may have shrunk since it was last handed on; the view hears of that at the next flush.
    if (!holder_ || std::cmp_greater_equal(index, on_demand_->Count())) return nullptr;
    std::shared_ptr<Bindable> row = on_demand_->RowAt(index);
    if (!overflowed_) {
        handed_[index] = row;
        overflowed_ = handed_.size() > kMostHanded;
    }
    if (held_.size() < kHeldRows) {
        held_.push_back(row);
    } else {
        held_[next_held_++ % kHeldRows] = row;
    }
    return row;
}

QVariant ListLink::data(const QModelIndex& index, int) const {
    const std::shared_ptr<Bindable> row = RowOf(index.row());
    return row ? QVariant::fromValue(bridge_.ToScript(row.get())) : QVariant();
}

/// Every row, even of a list that makes them on demand: a layout reads `rows` of short lists only.
QJSValue ListLink::Rows() const {
    QJSValue array = bridge_.Script().newArray(rowCount());
    for (int i = 0; i < rowCount(); ++i) array.setProperty(i, bridge_.ToScript(RowOf(i).get()));
    return array;
}

MemberLink::MemberLink(ObjectLink* parent, Bridge& bridge, Bindable& holder, BoundMember& member)
    : QObject(parent), bridge_(bridge), object_(parent), holder_(holder), member_(&member) {
    Show(member.Read());
}

void MemberLink::MarkChanged() {
    if (!std::exchange(changed_, true) && !(object_ && object_->IsHeld())) bridge_.MarkChanged(*this);
}

void MemberLink::Refresh() {
    changed_ = false;
    if (holder_) Show(member_->Read());
}

void MemberLink::Show(const BoundValue& value) {
    const auto* object = std::get_if<Handle<Bindable>>(&value);
    const Life* life = object && *object ? (*object)->GetLife().get() : nullptr;
    // A handle that has died equals an empty one, but the layout still shows its object.
    if (shown_ != value || shown_life_ != life) {
        shown_ = value;
        shown_life_ = life;
        value_ = Link(value);
        emit valueChanged();
    }
    if (command_) command_->Refresh();
    if (list_) list_->Refresh(*std::get<ListBase*>(value));
}

QVariant MemberLink::Link(const BoundValue& value) {
    if (const auto* object = std::get_if<Handle<Bindable>>(&value)) {
        pinned_ = *object ? (*object)->Pin() : nullptr;
        return QVariant::fromValue(bridge_.ToScript(*object));
    }
    if (Command* const* command = std::get_if<Command*>(&value)) {
        return QVariant::fromValue<QObject*>(command_ = new CommandLink(this, holder_, **command));
    }
    if (ListBase* const* list = std::get_if<ListBase*>(&value)) {
        (*list)->Changed.Listen(this, [this](ListChange) { MarkChanged(); });
        return QVariant::fromValue<QObject*>(list_ = new ListLink(this, bridge_, holder_));
    }
    return ToVariant(value);
}

void MemberLink::Write(const QVariant& value) {
    if (!holder_) return;
    const auto pin = holder_->Pin();
    const BoundValue written = FromVariant(value);
    member_->Write(written);
    if (!holder_) return;
    // The control must hear back even if the view model has turned the value down or put the old one back.
    shown_ = written;
    value_ = value;
    emit valueChanged();
    Refresh();
}

/// Held by the link's listener to the object's changes, which goes with the object's signal, and so with the object:
/// it then tells the bridge, which need not look for freed objects among all that it has linked.
struct ObjectLink::FreedNote {
    ObjectLink* link;

    ~FreedNote() {
        if (link) link->bridge_.NoteFreed(*link);
    }
};

ObjectLink::ObjectLink(Bridge& bridge, Bindable& target) : bridge_(bridge), target_(&target), life_(target.GetLife()) {
    auto note = std::make_shared<FreedNote>(this);
    freed_note_ = note;
    target.PropertyChanged.Listen(this, [this, note = std::move(note)](std::string_view name) {
        if (const auto found = members_.find(name); found != members_.end()) found->second->MarkChanged();
    });
}

ObjectLink::~ObjectLink() {
    // Its listener may be let go later, when the object next raises a change.
    if (const auto note = freed_note_.lock()) note->link = nullptr;
}

void ObjectLink::Hold(bool held) {
    if (std::exchange(held_, held) == held || held) return;
    for (const auto& [name, link] : members_) {
        if (link->IsChanged()) link->Refresh();
    }
}

QObject* ObjectLink::member(const QString& name) {
    if (!Target()) return nullptr;
    BoundMember* member = target_->FindMember(name.toStdString());
    if (!member) {
        LogError("a layout binds to {0}, which {1} lacks", name.toStdString(), target_->ClassName());
        return nullptr;
    }
    MemberLink*& link = members_[member->MemberName()];
    if (!link) link = new MemberLink(this, bridge_, *target_, *member);
    return link;
}

void SourcesLink::Refresh() {
    for (const auto& [name, link] : members_) link->Show(Handle<Bindable>(Sources::Find(name)));
}

QObject* SourcesLink::member(const QString& name) {
    MemberLink*& link = members_[name.toStdString()];
    if (!link) link = new MemberLink(this, bridge_);
    link->Show(Handle<Bindable>(Sources::Find(name.toStdString())));
    return link;
}

}  // namespace vesk::shell
