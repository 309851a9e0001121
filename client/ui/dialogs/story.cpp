#include "client/ui/dialogs/story.h"

#include "client/net/game_manager.h"
#include "shared/meta/tables.h"

namespace vesk {

Routine 视图_剧情对话::ShowAsync(ParameterTable parameters) {
    return WhenLoaded([parameters](视图_剧情对话& dialog) { dialog.任务对话_展示(parameters); });
}

void 视图_剧情对话::OnStart() {
    SelfName = Literal(*GameManager::PlayerName);
    const auto& character = *GameManager::CharacterMeta;
    if (character && character->ModelMeta) SelfSprite = character->ModelMeta->IconPrefab;
}

void 视图_剧情对话::任务对话_展示(const ParameterTable& parameters) {
    code_ = parameters.Read<uint8_t>(5);
    ShowStoryDialog(parameters.Read<uint8_t>(1), parameters.Read<int16_t>(2), parameters.Read<std::string>(3),
                    parameters.Rows(4));
}

void 视图_剧情对话::ShowStoryDialog(uint8_t activity_type_id, int16_t model_id, const std::string& mmo_name,
                                    const std::vector<ParameterTable>& lines) {
    View->Show();
    unfinished_ = true;
    activity_type_id_ = activity_type_id;
    ItemList.clear();
    for (const ParameterTable& line : lines)
        ItemList.push_back({.Content = line.Read<std::string>(1), .IsSelf = line.Read<bool>(2)});
    TargetName = mmo_name;
    if (const auto model = MetaTable<ModelObject>::ById(model_id)) TargetSprite = model->IconPrefab;
    ShowNext();
}

void 视图_剧情对话::ShowNext() {
    if (ItemList.empty()) return GoToEnd();
    Content = ItemList.front().Content;
    IsSelf = ItemList.front().IsSelf;
    ItemList.pop_front();
}

void 视图_剧情对话::GoToEnd() {
    if (!std::exchange(unfinished_, false)) return;
    View->Hide();
    ItemList.clear();
    NetworkFactory::SendOperationEvent(OperationEventCode::任务对话_完成, activity_type_id_, code_);
}

}  // namespace vesk
