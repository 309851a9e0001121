#include "shell/bridge/links.h"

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

QVariant ListLink::data(const QModelIndex& index, int) const {
    if (index.row() < 0 || index.row() >= rowCount()) return {};
    return QVariant::fromValue(bridge_.ToScript(rows_[index.row()].get()));
}

QJSValue ListLink::Rows() const {
    QJSValue array = bridge_.Script().newArray(rows_.size());
    for (quint32 i = 0; i < rows_.size(); ++i) array.setProperty(i, bridge_.ToScript(rows_[i].get()));
    return array;
}

MemberLink::MemberLink(QObject* parent, Bridge& bridge, Bindable& holder, BoundMember& member)
    : QObject(parent), bridge_(bridge), holder_(holder), member_(&member) {
    Show(member.Read());
}

void MemberLink::MarkChanged() {
    if (!std::exchange(changed_, true)) bridge_.MarkChanged(*this);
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
        return QVariant::fromValue<QObject*>(list_ = new ListLink(this, bridge_));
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

ObjectLink::ObjectLink(Bridge& bridge, Bindable& target) : bridge_(bridge), target_(&target), life_(target.GetLife()) {
    target.PropertyChanged.Listen(this, [this](std::string_view name) {
        if (const auto found = members_.find(name); found != members_.end()) found->second->MarkChanged();
    });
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
