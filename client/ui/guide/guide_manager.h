#pragma once

#include "client/net/handlers.h"
#include "engine/core/statics.h"
#include "engine/views/widgets.h"
#include "shared/codes/codes.h"
#include "shared/protocol/messages/guide.h"

namespace vesk {

/// Lets the guide point at a button, whose click then acknowledges the step: `GuideButton guide_{背包, 3};`
class GuideButton final : public Owner {
public:
    GuideButton(Button& target, int16_t guide_id);

    Button& Target;
    const int16_t GuideId;
};

/// For the task bar: a step points at the row that `GuideManager::RelatedInfo` names.
struct TaskBarGuideMessage {};

/// The tutorial. The server sends one step at a time, and hears when the player has taken it in or skipped the rest.
/// The portrait game has no guide.
class GuideManager final : public Singleton<GuideManager> {
public:
    /// A row of a list that a step can point at.
    class IGuideTarget {
    public:
        virtual ~IGuideTarget() = default;
        /// The row's button.
        virtual Button& Rect() = 0;
        /// What is highlighted within the row.
        virtual Widget& ButtonRect() { return Rect(); }

    private:
        friend class GuideManager;
        std::unique_ptr<GuideButton> guide_button_;
    };

    // The last step that was pushed.
    static inline Static<std::string> GuideMessage;
    static inline Static<vesk::GuideItemPosition> GuideItemPosition;
    static inline Static<std::string> GuideType;
    static inline Static<bool> ForceClickTarget;
    /// The name of the row that a list should hand to `On新手指引_Callback`; empty once one has.
    static inline Static<std::string> RelatedInfo;

    /// The step on screen; 0 for none.
    int16_t GuideId = 0;

    /// Asks the server for a step.
    static void ShowGuide(int16_t id);
    /// Points at a registered button, opening its node first if one is named.
    void ShowGuide(int16_t guide_id, vesk::GuideItemPosition position, const std::string& message,
                   const std::string& graph_name, const std::string& node_name);
    /// Scrolls the list to a row and points at it.
    void On新手指引_Callback(ScrollArea& scroll_rect, size_t row_index, std::shared_ptr<IGuideTarget> vm);

    void 我知道了() { Answer<request::新手指引_我知道了>(); }
    void 跳过教程() { Answer<request::新手指引_跳过教程>(); }

    void ButtonRegister(GuideButton& button);

private:
    void On新手指引(const push::新手指引& push);
    Routine ScrollAndHighlight(Handle<ScrollArea> scroll_rect, size_t row_index, std::shared_ptr<IGuideTarget> vm);
    void Highlight(Widget& target, const std::string& message);
    void UpdatePosition();
    /// A `request::新手指引_我知道了` or `request::新手指引_跳过教程`.
    template <class Request>
    void Answer();

    std::map<int16_t, Handle<GuideButton>> Buttons;
    PushHandler step_{this, &GuideManager::On新手指引};
};

}  // namespace vesk
