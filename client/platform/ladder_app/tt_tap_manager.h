#pragma once

#include "client/services/ladder_cloud.h"
#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace vesk {

/// The ladder mini-app's tie to the game platform: it starts the platform's services, holds the signed-in user, and
/// writes the points. It lasts from the mode's first scene to the end of the run.
class TTTapManager final : public Component {
public:
    static inline Handle<TTTapManager> Instance;
    static inline Static<std::optional<CloudUser>> User;
    /// A sign-in that arrived before the mode's screen, which takes it when it starts.
    static inline Static<bool> LoggedIn;

    static void 开始登录();
    static void 退出登录();
    static void 打开动态();
    static void 打开评论();
    static void 打开成就();
    static void 跳转到更新();
    void 一键发布();
    Routine StartUpdateStatisticsAsync(int64_t v);

    static void OnUserLogin();
    static void OnUserLogout();

    /// The settings of the mode.
    static const std::string& AppId();

private:
    void OnCreated() override;
    void OnFirstActivated() override;
    Routine CheckUser();
    Routine EnableAchievements();
    static void OnAchievementEvent(const LadderCloud::AchievementEvent& event);
};

}  // namespace vesk
