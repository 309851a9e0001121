#pragma once

#include "client/platform/bridges.h"
#include "client/platform/feed_buttons.h"
#include "client/ui/screen.h"

namespace vesk {

/// The community's corner of the game: the platform's feed with its unread count, the game's review page, the
/// players' chat group and the official site.
class 视图_社区动态 final : public BaseViewModel<视图_社区动态> {
public:
    /// The page of the official site, on the makers' web service.
    static constexpr std::string_view kSitePage = "/news";

    Property<bool> 动态红点{this, "动态红点"};
    Property<std::string> 动态数量{this, "动态数量"};
    /// What the feed's button says of the unread posts.
    Property<std::string> 未读提示{this, "未读提示", "暂无新动态"};
    Button 打开动态{this, "打开动态"};
    Button 游戏打分{this, "游戏打分"};
    Button 加入QQ群{this, "加入QQ群"};
    Button 官方网站{this, "官方网站"};

    视图_社区动态();

private:
    /// The dock keeps the count; this shows it too.
    void OnStart() override;

    TapSceneLoader feed_{打开动态, ""};
    TapReviewButton review_{游戏打分};
    JoinQQGroup group_{加入QQ群};
    UrlBrowser site_;
};

}  // namespace vesk
