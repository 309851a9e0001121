/*
 * Declares a quiz screen that is filled from one push, with a list of clickable answer rows, and
 * that closes when a row is clicked.
 */
#pragma once

#include "client/ui/screen.h"
#include "shared/codes/codes.h"
#include "shared/protocol/messages/prompts.h"

namespace vesk {

/// The quiz: an NPC asks one question with up to four answers.
class 视图_答题界面 final : public BaseViewModel<视图_答题界面> {
public:
    struct QuestionItemViewModel : Bindable {
        Property<std::string> Content{this, "Content"};
        // The answer this row stands for; the reply carries it instead of the text.
        Property<QuestionFlag> Flag{this, "Flag"};
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};
    };

    Property<std::string> NpcName{this, "NpcName"};
    Property<std::string> NpcSprite{this, "NpcSprite"};
    Property<std::string> Question{this, "Question"};
    ObservableList<QuestionItemViewModel> ItemList{this, "ItemList"};

    static Routine ShowAsync(ParameterTable parameters);

private:
    void On任务答题(const push::答题任务& push);
    void OnClickItem(const QuestionItemViewModel& vm);

    // Kept from the last push, because the reply must name the activity again.
    uint8_t activity_id_ = 0;
};

}  // namespace vesk
