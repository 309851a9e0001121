#include "client/ui/dialogs/quiz.h"

#include "shared/meta/tables.h"

namespace vesk {

Routine 视图_答题界面::ShowAsync(ParameterTable parameters) {
    return WhenLoaded([parameters](视图_答题界面& dialog) { dialog.On任务答题(parameters); });
}

void 视图_答题界面::On任务答题(const ParameterTable& parameters) {
    activity_id_ = parameters.Read<uint8_t>(1);
    NpcName = parameters.Read<std::string>(3);
    if (const auto model = MetaTable<ModelObject>::ById(parameters.Read<int16_t>(2))) {
        NpcSprite = model->IconPrefab;
    } else {
        LogDebug("没找到");
    }
    Question = parameters.Read<std::string>(4);
    ItemList.Rebuild([&] {
        for (const QuestionFlag flag : EnumValues<QuestionFlag>()) {
            const std::optional<std::string> answer = parameters.Get<std::string>(flag);
            if (!answer) continue;
            const auto row = ItemList.Emplace();
            row->Content = *answer;
            row->Flag = flag;
            row->ClickCommand = [this, &vm = *row] { OnClickItem(vm); };
        }
    });
    View->Show(/*instant=*/true);
}

void 视图_答题界面::OnClickItem(const QuestionItemViewModel& vm) {
    NetworkFactory::SendOperationEvent(OperationEventCode::答题任务_选择答案, activity_id_, *vm.Flag);
    View->Hide(/*instant=*/true);
}

}  // namespace vesk
