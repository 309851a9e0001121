/*
 * Shows an update notice and keeps its address and app id, which Upgrade later hands to the device
 * and then to the app store service.
 */
#include "client/ui/dialogs/channel_update.h"

#include "client/services/app_store.h"
#include "engine/platform/platform.h"
#include "shared/protocol/messages/system.h"

namespace vesk {

void 视图_渠道版更新::On渠道版客户端_提示更新(const EventData& raw) {
    const auto notice = MessageContract::Read<push::渠道版客户端_提示更新>(raw.Parameters);
    Message = notice.Content;
    url_ = notice.Url;
    app_id_ = notice.AppId;
    // The update command is offered only if the notice carries an address, as Upgrade opens it.
    ShowUpdateCommand = !url_.empty();
    View->Show();
}

void 视图_渠道版更新::Upgrade() {
    LogDebug("开始升级:{0}", LoggableUrl(url_));
    Platform::Get().device.OpenUrl(url_);
    UpdateApp();
}

void 视图_渠道版更新::UpdateApp() {
    AppStore::Get().UpdateGame(app_id_, url_);
}

}  // namespace vesk
