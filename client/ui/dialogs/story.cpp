/*
 * Plays a pushed dialogue one line at a time. Opening it queues the lines and shows the first, and
 * further steps take one off the front. The step after the last line, or a skip, hides the view
 * and reports the end with the activity id and code saved from the push.
 */
#include "client/ui/dialogs/story.h"

#include "client/net/game_manager.h"
#include "shared/meta/tables.h"

namespace vesk {

Routine 视图_剧情对话::ShowAsync(ParameterTable parameters) {
    const auto message = MessageContract::Read<push::任务对话_展示>(parameters);
    return WhenLoaded([message](视图_剧情对话& dialog) { dialog.任务对话_展示(message); });
}

void 视图_剧情对话::OnStart() {
    SelfName = Literal(*GameManager::PlayerName);
    const auto& character = *GameManager::CharacterMeta;
    if (character && character->ModelMeta) SelfSprite = character->ModelMeta->IconPrefab;
}

void 视图_剧情对话::任务对话_展示(const push::任务对话_展示& push) {
    // Set first, since a push without lines ends inside the next call and sends this code.
    code_ = push.Code;
    ShowStoryDialog(push.ActivityTypeId, push.ModelId, push.NpcName, push.Lines);
}

void 视图_剧情对话::ShowStoryDialog(uint8_t activity_type_id, int16_t model_id, const std::string& mmo_name,
                                    const std::vector<StoryLineRow>& lines) {
    View->Show();
    unfinished_ = true;
    activity_type_id_ = activity_type_id;
    ItemList.clear();
    for (const StoryLineRow& line : lines) ItemList.push_back({.Content = line.Content, .IsSelf = line.IsSelf});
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
    // Lets the report go out once per dialogue, even if the end is asked for again.
    if (!std::exchange(unfinished_, false)) return;
    View->Hide();
    ItemList.clear();
    NetworkFactory::Send(request::任务对话_完成{.ActivityTypeId = activity_type_id_, .Code = code_});
}

}  // namespace vesk
