#pragma once

#include "engine/scene/scene_object.h"

namespace vesk {

/// Gives an object and all below it the view model that their components bind to.
class DataContext final : public Component {
public:
    explicit DataContext(std::shared_ptr<Bindable> source) : source_(std::move(source)) {}
    /// A named source, which need not exist yet.
    explicit DataContext(std::string source_name) : source_name_(std::move(source_name)) {}

    /// Raised when the name gets another source.
    Signal<> Replaced;

    Bindable* Source() const;

    /// The source of the nearest context at or above `object`, if it is a `T`.
    template <class T>
    static T* SourceOf(const SceneObject& object) {
        const DataContext* context = object.GetInParents<DataContext>();
        return context ? dynamic_cast<T*>(context->Source()) : nullptr;
    }

private:
    void OnCreated() override;

    std::shared_ptr<Bindable> source_;
    std::string source_name_;
};

/// Follows a path of member names such as "Selected.Name" from the nearest context above an object, for as long as its
/// owner lives. `apply` gets the value now and after every change along the path; a broken path gives nothing.
/// Where the source's type is known, `Property::Bind` is simpler.
void BindPath(Component& owner, std::string_view path, std::function<void(const BoundValue&)> apply);

}  // namespace vesk
