/*
 * Keeps a callback supplied with the value at the end of a dotted path that starts from the
 * nearest context's source. BindPath resolves the path once at the start. After that, a change to
 * a member along it, or a replaced source, resolves the whole path again with fresh subscriptions.
 */
#include "engine/binding/data_context.h"

#include "engine/binding/sources.h"
#include "foundation/text/strings.h"

namespace vesk {
namespace {

class PathBinding {
public:
    PathBinding(Component& owner, DataContext& context, std::string_view path,
                std::function<void(const BoundValue&)> apply)
        : owner_(owner), context_(context), path_(path), apply_(std::move(apply)) {}

    void Resolve() {
        if (!owner_) return;
        watcher_ = std::make_shared<Owner>();  // which ends the subscriptions along the old path
        BoundValue value = Handle<Bindable>(context_->Source());
        for (std::string_view name : Split(path_, ".")) {
            const auto* holder = std::get_if<Handle<Bindable>>(&value);
            // A name that isn't found empties the value, so the names after it find no holder
            // either and apply_ gets nothing. With Selected.Name and a null Selected, Selected is
            // still watched, and setting it resolves Name.
            BoundMember* member = holder && *holder ? (*holder)->FindMember(name) : nullptr;
            if (member) Watch(**holder, member->MemberName());
            value = member ? member->Read() : BoundValue();
        }
        apply_(value);
    }

private:
    void Watch(Bindable& holder, std::string_view name) {
        holder.PropertyChanged.Listen(watcher_.get(), [this, name](std::string_view changed) {
            if (changed == name) Resolve();
        });
    }

    Handle<Component> owner_;
    Handle<DataContext> context_;
    std::string path_;
    std::function<void(const BoundValue&)> apply_;
    std::shared_ptr<Owner> watcher_;
};

}  // namespace

Bindable* DataContext::Source() const {
    // A named source is looked up on every call, so a source registered later is found.
    return source_name_.empty() ? source_.get() : Sources::Find(source_name_);
}

void DataContext::OnCreated() {
    if (source_name_.empty()) return;
    Sources::Changed.Listen(this, [this](const std::string& name) {
        if (name == source_name_) Replaced.Raise();
    });
}

void BindPath(Component& owner, std::string_view path, std::function<void(const BoundValue&)> apply) {
    DataContext* context = owner.Object().GetInParents<DataContext>();
    if (!context) return;
    // The context's subscription holds the binding.
    const auto binding = std::make_shared<PathBinding>(owner, *context, path, std::move(apply));
    context->Replaced.Listen(&owner, [binding] { binding->Resolve(); });
    binding->Resolve();
}

}  // namespace vesk
