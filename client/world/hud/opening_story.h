#pragma once

#include "client/ui/screen.h"

namespace vesk {

/// The two pictures with which a new hero's story opens.
class 视图_初始剧情 final : public BaseViewModel<视图_初始剧情> {
public:
    Property<bool> Step1{this, "Step1"};
    Property<bool> Step2{this, "Step2"};
    Action 点击屏幕{this, "点击屏幕", &视图_初始剧情::Advance};

private:
    void OnShowStart() override;
    void Advance();
};

}  // namespace vesk
