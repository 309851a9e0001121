/*
 * Runs the tutorial one step at a time: a pushed step is stored, turned into a highlight on a
 * widget, and ended by an answer that sends its id back and clears the mask. A step reaches its
 * widget either through the table of registered buttons, or through a list that hands over one of
 * its rows, which is scrolled into view first. Both ways end in `Highlight`, which needs the
 * overlay to exist. `GuideId` ties it together: it is set when a step begins, and answering puts
 * it back to 0.
 */
#include "client/ui/guide/guide_manager.h"

#include "client/net/network_factory.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/guide/guide_mask.h"
#include "engine/core/messages.h"
#include "engine/platform/platform.h"

namespace vesk {
namespace {

constexpr float kScrollSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.2f;

}  // namespace

// Without a manager at this moment the button stays unregistered. The click looks the manager up
// afresh and acknowledges whatever step is current, without comparing ids.
GuideButton::GuideButton(Button& target, int16_t guide_id) : Target(target), GuideId(guide_id) {
    if (GuideManager::Instance) GuideManager::Instance->ButtonRegister(*this);
    target.Clicked.Listen(this, [] {
        if (GuideManager::Instance) GuideManager::Instance->我知道了();
    });
}

void GuideManager::ButtonRegister(GuideButton& button) {
    if (button.GuideId <= 0) return;
    // Indexing makes an empty slot for a new id. An empty handle counts as free, while a filled
    // one keeps its first button and the newcomer is refused.
    Handle<GuideButton>& registered = Buttons[button.GuideId];
    const std::string_view name = button.Target.MemberName();
    if (registered)
        return LogError("新手指引按钮注册失败: name= {0},guideId = {1}, 不能重复注册", name, button.GuideId);
    registered = button;
    LogDebug("成功注册新手指引按钮,name={0},guideId={1},总数={2}", name, button.GuideId, Buttons.size());
}

void GuideManager::ShowGuide(int16_t id) {
    LogDebug("--- ShowGuide {0}", id);
    NetworkFactory::Send(request::新手指引{.GuideId = id});
}

void GuideManager::On新手指引(const push::新手指引& push) {
    if (IsPortrait()) return;
    GuideId = push.GuideId;
    GuideItemPosition = push.GuideItemPosition;
    GuideMessage = push.GuideMessage;
    GuideType = push.GuideType;
    ForceClickTarget = push.ForceClickTarget;
    RelatedInfo = push.RelatedInfo;
    LogDebug("收到了新手指引:{0},{1},{2},forceClickTarget={3}", GuideType, GuideId, RelatedInfo, ForceClickTarget);
    if (新手指引::Instance) 新手指引::Instance->ForceClickTarget = ForceClickTarget;

    if (*GuideType == "任务栏") {
        LogDebug("处理 任务栏");
        GraphNodeLoader::LoadNode(DockGraph::kName, DockGraph::kOutOfBattle);
        Messages::Send(TaskBarGuideMessage());
    } else if (*GuideType == "活动") {
        GraphNodeLoader::LoadNode(nodes::活动界面);
    } else if (*GuideType != "道具详情按钮组") {  // whose dialog hands its row over when it next opens
        ShowGuide(GuideId, GuideItemPosition, GuideMessage, push.GraphName, push.NodeName);
    }
}

void GuideManager::ShowGuide(int16_t guide_id, vesk::GuideItemPosition position, const std::string& message,
                             const std::string& graph_name, const std::string& node_name) {
    const auto found = Buttons.find(guide_id);
    // The button must be registered before its node is opened: an unknown id ends here, with the
    // node not loaded and the current step unchanged.
    if (found == Buttons.end() || !found->second) return LogError("新手指引按钮未注册: guideId = {0}", guide_id);
    // The handle is copied and tested again below, because loading a node comes between finding
    // the button and pointing at it.
    const Handle<GuideButton> button = found->second;
    if (!graph_name.empty() && !node_name.empty()) GraphNodeLoader::LoadNode(graph_name, node_name);
    GuideId = guide_id;
    GuideItemPosition = position;
    LogDebug("GuideItemPosition to 11 {0}", position);
    if (button) Highlight(button->Target, message);
}

void GuideManager::On新手指引_Callback(ScrollArea& scroll_rect, size_t row_index, std::shared_ptr<IGuideTarget> vm) {
    RelatedInfo = "";
    StartRoutine(ScrollAndHighlight(scroll_rect, row_index, std::move(vm)));
}

Routine GuideManager::ScrollAndHighlight(Handle<ScrollArea> scroll_rect, size_t row_index,
                                         std::shared_ptr<IGuideTarget> vm) {
    // The list may go away during this wait, hence the handle and the test after it.
    co_await EndOfFrame();
    if (!scroll_rect) co_return;
    if (!vm->guide_button_) {
        Buttons.erase(GuideId);  // an earlier row may have stood for the same step
        // The constructor registers the row under the current step and makes a tap on it
        // acknowledge that step. The row owns the button, so handing the same row over again
        // reuses it.
        vm->guide_button_ = std::make_unique<GuideButton>(vm->Rect(), GuideId);
    }
    scroll_rect->ScrollToRow(row_index);
    co_await Seconds(kScrollSeconds);
    // A player who has tapped the row meanwhile has ended the step, and could never dismiss the mask.
    if (GuideId != 0) Highlight(vm->ButtonRect(), GuideMessage);
}

void GuideManager::Highlight(Widget& target, const std::string& message) {
    if (!RectGuidanceController::Instance) return;
    UpdatePosition();
    RectGuidanceController::Instance->SetTarget(target, message, /*is_pause_game=*/false, kShrinkSeconds);
}

// Uses the overlay unchecked, so call it after testing `Instance`, as `Highlight` does.
void GuideManager::UpdatePosition() {
    using enum vesk::GuideItemPosition;
    LogDebug("GuideItemPosition to 22 {0}", GuideItemPosition);
    RectGuidanceController::Instance->TextContainer = *GuideItemPosition == 上   ? 1
                                                      : *GuideItemPosition == 中 ? 0.5f
                                                                                 : 0;
}

template <class Request>
void GuideManager::Answer() {
    // The id is zeroed while the request is built, so a step is answered once: with 7 pending, the
    // first call sends 7 and a second sends nothing, though it still clears the mask.
    if (GuideId != 0) NetworkFactory::Send(Request{.GuideId = std::exchange(GuideId, int16_t{0})});
    if (RectGuidanceController::Instance) RectGuidanceController::Instance->ClearTaget();
}
// The header's inline callers see just the declaration of `Answer`, so both forms must be
// instantiated here or they would not link.
template void GuideManager::Answer<request::新手指引_我知道了>();
template void GuideManager::Answer<request::新手指引_跳过教程>();

}  // namespace vesk
