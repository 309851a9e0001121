#pragma once

#include "client/ui/screen.h"
#include "shared/model/activities.h"
#include "shared/protocol/messages/prompts.h"

namespace vesk {

/// The story dialogue: a conversation between the hero and an NPC, line by line.
class 视图_剧情对话 final : public BaseViewModel<视图_剧情对话> {
public:
    Property<std::string> SelfName{this, "SelfName"};
    Property<std::string> SelfSprite{this, "SelfSprite"};
    Property<std::string> TargetName{this, "TargetName"};
    Property<std::string> TargetSprite{this, "TargetSprite"};
    Property<std::string> Content{this, "Content"};
    Property<bool> IsSelf{this, "IsSelf"};
    Command NextCommand{this, "NextCommand", &视图_剧情对话::ShowNext};
    Command GoEndCommand{this, "GoEndCommand", &视图_剧情对话::GoToEnd};

    static Routine ShowAsync(ParameterTable parameters);

private:
    void OnStart() override;
    void 任务对话_展示(const push::任务对话_展示& push);
    void ShowStoryDialog(uint8_t activity_type_id, int16_t model_id, const std::string& mmo_name,
                         const std::vector<StoryLineRow>& lines);
    void ShowNext();
    void GoToEnd();

    std::deque<StoryDialogItem> ItemList;
    uint8_t activity_type_id_ = 0;
    uint8_t code_ = 0;
    /// The server has yet to hear of this dialogue's end.
    bool unfinished_ = false;
};

}  // namespace vesk
