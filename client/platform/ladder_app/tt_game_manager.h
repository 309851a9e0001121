#pragma once

#include "client/ui/screen.h"

namespace vesk {

/// The ladder mini-app's one screen: the player's points and rank, the rows around them, the advert loading page and
/// the texts of the cloud.
class TTGameManager final : public BaseViewModel<TTGameManager> {
public:
    struct RankItemViewModel : Bindable {
        Property<int32_t> Rank{this, "Rank"};
        Property<std::string> Username{this, "Username"};
        Property<int64_t> Score{this, "Score"};
        Property<bool> IsMe{this, "IsMe"};
    };

    /// From the last rank list in which the player appeared.
    static inline Static<int64_t> MyScore;
    static inline Static<int64_t> MyRank;

    ObservableList<RankItemViewModel> ItemList{this, "ItemList"};
    Property<bool> IsLogin{this, "IsLogin"};
    Property<bool> Capturing{this, "Capturing"};
    Property<bool> ShowGuide{this, "ShowGuide"};
    Property<bool> ShowComment{this, "ShowComment"};
    Property<bool> ShowUpdate{this, "ShowUpdate"};
    Property<bool> LoadingAd{this, "LoadingAd"};
    Property<uint8_t> AdLoadingSecond{this, "AdLoadingSecond"};
    Property<std::string> GuideContent{this, "GuideContent"};
    Property<std::string> CommentConfirmContent{this, "CommentConfirmContent"};
    Property<std::string> UpdateConfirmContent{this, "UpdateConfirmContent"};
    /// The player's points and rank as the screen shows them.
    Property<std::string> MyScoreText{this, "MyScoreText", "0"};
    Property<std::string> MyRankText{this, "MyRankText", "未上榜"};

    Action 开始登录{this, "开始登录", [] { SignIn(); }};
    Action 退出登录{this, "退出登录", [] { SignOut(); }};
    Action 看广告{this, "看广告", [] { RequestAdvert(); }};
    Action 停止加载{this, "停止加载", [] { StopAdvert(); }};
    Command 打开介绍{this, "打开介绍", [this](bool open) { ShowGuide = open; }};
    Command 打开评论{this, "打开评论", [this](bool open) { ShowComment = open; }};
    Command 打开更新{this, "打开更新", [this](bool open) { ShowUpdate = open; }};
    Action 去评论{this, "去评论", [this] { GoToReview(); }};
    Action 去更新{this, "去更新", [] { GoToUpdate(); }};
    Action 打开成就{this, "打开成就", [] { OpenAchievements(); }};
    Action 打开动态{this, "打开动态", [] { OpenFeed(); }};
    Action 一键发布{this, "一键发布", [] { Publish(); }};
    /// The close button and Escape: back to the home screen that opened the mode.
    Action 返回{this, "返回", [] { Leave(); }};

    void OnUserReady();
    Routine 获取排行榜数据();
    void 获取玩法介绍();
    void 获取评论提示();
    /// `then` once the text is in, if it is.
    void 获取更新提示(std::function<void()> then = {});

    void 打开广告加载页面(bool ok);
    void OnAdError(int32_t code);
    void OnVideoComplete(const std::string& rid);
    void 更新积分测试(int64_t v);
    void 测试提示();

private:
    // The mode's controls, which the managers carry out.
    static void SignIn();
    static void SignOut();
    static void RequestAdvert();
    static void StopAdvert();
    static void GoToUpdate();
    static void OpenAchievements();
    static void OpenFeed();
    static void Publish();
    static void Leave();

    void OnStart() override;
    Routine Countdown();
    Routine RetryAfterError();
    Routine Test(std::string rid);
    void GoToReview();
    void ShowMine();
    /// Reads a text of the cloud's table into `target`.
    void ReadText(const std::string& key, Property<std::string>& target, std::function<void()> then = {});
};

}  // namespace vesk
