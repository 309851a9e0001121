#pragma once

#include "engine/scene/scene_object.h"
#include "engine/views/widgets.h"

namespace vesk {

/// Switches all its object's children on before its first frame.
class ResetAndActiveChild final : public Component {
    void OnFirstActivated() override;
};

/// Shows the new or the old variant of a piece of a screen, as the build's channel has it.
class 新版界面控制器 final : public Component {
public:
    新版界面控制器(Widget& new_variant, Widget& old_variant) : 新版UI(new_variant), 旧版UI(old_variant) {}

private:
    void OnEnabled() override;

    Handle<Widget> 新版UI, 旧版UI;
};

/// For the help centre: open at this item.
struct ShowHelpMessage {
    int32_t id;
};

/// Makes a button open the help centre at an item.
class 帮助中心 : Owner {
public:
    帮助中心(Button& button, int32_t id);
};

/// A control for the frame rate.
class SystemSettingViewModel final : public Component {
public:
    SystemSettingViewModel();
    Action SetFrameRate{this, "SetFrameRate"};
};

/// A worker that is described by a JSON text.
struct WorkManBase {
    std::string Data;
    void Load(std::string jsonstring) { Data = std::move(jsonstring); }
};

template <std::derived_from<WorkManBase> T>
struct WorkManInitiator {
    static T CreateWorkMan(std::string jsonstring) {
        T worker;
        worker.Load(std::move(jsonstring));
        return worker;
    }
};

}  // namespace vesk
