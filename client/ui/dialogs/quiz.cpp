/*
 * Fills the quiz screen from a pushed question and sends back the chosen answer, using the
 * activity id kept from the push and the flag of the clicked row.
 */
#include "client/ui/dialogs/quiz.h"

#include "shared/meta/tables.h"

namespace vesk {

Routine 视图_答题界面::ShowAsync(ParameterTable parameters) {
    const auto message = MessageContract::Read<push::答题任务>(parameters);
    return WhenLoaded([message](视图_答题界面& dialog) { dialog.On任务答题(message); });
}

void 视图_答题界面::On任务答题(const push::答题任务& push) {
    activity_id_ = push.ActivityTypeId;
    NpcName = push.NpcName;
    if (const auto model = MetaTable<ModelObject>::ById(push.ModelId)) {
        NpcSprite = model->IconPrefab;
    } else {
        LogDebug("没找到");
    }
    Question = push.Question;
    ItemList.Rebuild([&] {
        for (const QuestionFlag flag : EnumValues<QuestionFlag>()) {
            const std::optional<std::string>& answer = push.Answer(flag);
            // A flag without an answer gets no row, so a question with two answers shows two.
            if (!answer) continue;
            const auto row = ItemList.Emplace();
            row->Content = *answer;
            row->Flag = flag;
            // The command belongs to the row, so it holds a plain reference; capturing `row` would
            // make the row own itself.
            row->ClickCommand = [this, &vm = *row] { OnClickItem(vm); };
        }
    });
    View->Show(/*instant=*/true);
}

void 视图_答题界面::OnClickItem(const QuestionItemViewModel& vm) {
    NetworkFactory::Send(request::答题任务_选择答案{.ActivityTypeId = activity_id_, .Answer = *vm.Flag});
    View->Hide(/*instant=*/true);
}

}  // namespace vesk
