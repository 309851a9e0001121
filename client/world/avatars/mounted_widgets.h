/*
 * Keeps widgets that hang over scene objects, with one singleton service for each kind of item.
 * `Bind` adds an item to `ViewModelList`; the `ObjectList` made in `OnCreated` builds its object,
 * sets `Transform` and calls `Build`, and `Bind` then mounts that object on its target.
 * `AfterFirstFrame` waits for the end of the frame, so the caller of `Bind` can still set texts
 * and colours before it. Items are found again by the mount point in their `WorldTargetBinder`, so
 * those of one kind on one object are removed, shown or hidden together.
 */
#pragma once

#include "client/ui/binders/world_anchors.h"
#include "client/ui/framework/base_view_model.h"
#include "engine/binding/object_list.h"
#include "engine/drawing/drawables.h"

// Tags, floating texts and flags that hang over any object of the scene. Avatars have a `NamePlate` instead.

namespace vesk {

/// One such widget. A kind of item adds its drawables in `Build`, and may do more in `AfterFirstFrame`.
struct MountedItem : Bindable {
    Handle<SceneObject> Transform;
    Handle<vesk::WorldTargetBinder> WorldTargetBinder;

    // Not virtual: `BindStep` calls it on the concrete `Item`, whose own version hides this one. A
    // call through `MountedItem` would do nothing.
    void AfterFirstFrame() {}
};

/// Keeps the widgets of one kind. Without a live service, nothing is bound and the rest does nothing.
template <class Service, class Item>
class MountedWidgets : public Singleton<Service> {
public:
    using ItemViewModel = Item;
    using Singleton<Service>::Instance;

    ObservableList<Item> ViewModelList{this, "ViewModelList"};

    static std::shared_ptr<Item> Bind(SceneObject& mount_point, Vec3 offset) {
        if (!Instance) {
            LogError("{0} not ready, pls check CreateMmoNameViewModel", TypeName(typeid(Service)));
            return nullptr;
        }
        const auto item = Instance->ViewModelList.Emplace();
        // Needs `Transform`, so the object must have been built by the time `Emplace` returns.
        item->WorldTargetBinder = item->Transform->template Add<WorldTargetBinder>(&mount_point, offset);
        Instance->StartRoutine(BindStep(item));
        return item;
    }
    static void UnBind(const SceneObject& mount_point) {
        // `ItemsOn` returns a copy, so the list can shrink during the loop. Without a service that
        // copy is empty, and `Instance` isn't touched.
        for (const auto& item : ItemsOn(mount_point)) Instance->ViewModelList.Remove(*item);
    }
    static void OnTargetEnable(const SceneObject& mount_point) {
        for (const auto& item : ItemsOn(mount_point)) item->Transform->SetActive(true);
    }
    static void OnTargetDisable(const SceneObject& mount_point) {
        for (const auto& item : ItemsOn(mount_point)) item->Transform->SetActive(false);
    }

private:
    void OnCreated() override {
        Singleton<Service>::OnCreated();
        this->Object().template Add<ObjectList>(ViewModelList, [](SceneObject& widget) {
            Item& item = *DataContext::SourceOf<Item>(widget);
            item.Transform = widget;
            item.Build(widget);
        });
    }
    void OnFirstActivated() override { BindingHelper::AddSource(TypeName(typeid(Service)), *this); }

    static Routine BindStep(std::shared_ptr<Item> item) {
        co_await EndOfFrame();
        // The item may have been unbound before the frame ended. The routine still holds it, but
        // with its object gone there is nothing to finish.
        if (item->Transform) item->AfterFirstFrame();
    }
    static std::vector<std::shared_ptr<Item>> ItemsOn(const SceneObject& mount_point) {
        if (!Instance) return {};
        auto items = Instance->ViewModelList.Snapshot();
        std::erase_if(items, [&](const auto& item) {
            return !item->WorldTargetBinder || item->WorldTargetBinder->TargetTransform != &mount_point;
        });
        return items;
    }
};

struct MountedNameTag final : MountedItem {
    Property<bool> ShowSprite{this, "ShowSprite"};
    Property<bool> ShowName{this, "ShowName"};
    Property<bool> ShowTitle{this, "ShowTitle"};
    Property<std::string> Sprite{this, "Sprite"};
    Property<std::string> MmoName{this, "MmoName"};
    Property<std::string> MmoTitle{this, "MmoTitle"};
    Property<Color> NameColor{this, "NameColor"};
    Property<Color> TitleColor{this, "TitleColor"};

    void SetName(std::string name, Color color);
    void SetTitle(std::string title, Color color);
    void HideName() { ShowName = false; }
    void HideTitle() { ShowTitle = false; }

    void Build(SceneObject& widget);
    // Takes the name as it is after the first frame; a later `SetName` doesn't rename the object.
    void AfterFirstFrame() { Transform->Name = MmoName; }
};

/// It fades and loses its text, but stays listed until its mount point is unbound.
struct MountedText final : MountedItem {
    Property<std::string> Message{this, "Message"};
    Property<Color> MessageColor{this, "MessageColor"};
    Handle<TextLabel> Text;

    void SetMessage(std::string message, Color color);

    void Build(SceneObject& widget);
    void AfterFirstFrame();
};

struct MountedFlag final : MountedItem {
    void Build(SceneObject& widget);
};

// Each passes itself as `Service`, and so has an `Instance` and a list of its own.
struct MmoNameViewModel final : MountedWidgets<MmoNameViewModel, MountedNameTag> {};
struct MmoTextViewModel final : MountedWidgets<MmoTextViewModel, MountedText> {};
struct TeamFlagViewModel final : MountedWidgets<TeamFlagViewModel, MountedFlag> {};

}  // namespace vesk
