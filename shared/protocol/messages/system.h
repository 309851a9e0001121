#pragma once

#include "shared/model/value_types.h"
#include "shared/protocol/message_contract.h"

// The system's own screens and calls: the settings, updates, help, the platform's community, invitations and the
// session's diagnostics.

namespace vesk {

/// A title of the help centre.
struct HelpTitleRow {
    VESK_RECORD(HelpTitleRow);
    VESK_FIELD(1, int16_t, Id);
    VESK_FIELD(2, std::string, Category);
    VESK_FIELD(3, std::string, Title);
};

/// An activity on the community pages.
struct CommunityActivityRow {
    VESK_RECORD(CommunityActivityRow);
    VESK_FIELD(1, int32_t, Id);
    VESK_FIELD(2, std::string, Title);
    VESK_FIELD(3, std::string, Sprite);
    VESK_FIELD(4, int32_t, LikeAmount);
};

namespace push {

struct 系统_服务器时间 {
    VESK_MESSAGE(SubEventCode, 系统_服务器时间);
    VESK_FIELD(1, DateTime, Time);
};

struct 强制离线 {
    VESK_MESSAGE(SubEventCode, 强制离线);
};

/// A newer client is out.
struct 渠道版客户端_提示更新 {
    VESK_MESSAGE(SubEventCode, 渠道版客户端_提示更新);
    VESK_FIELD(1, std::string, Content);
    VESK_FIELD(2, std::string, Url);
    VESK_FIELD(3, std::string, AppId);  ///< in the app store
};

struct 帮助中心_获取分类 {
    VESK_MESSAGE(SubEventCode, 帮助中心_获取分类);
    VESK_FIELD(1, std::vector<HelpTitleRow>, Titles);
};

struct 帮助中心_获取内容 {
    VESK_MESSAGE(SubEventCode, 帮助中心_获取内容);
    VESK_FIELD(1, std::string, Content);
};

struct 活动_Tap_List {
    VESK_MESSAGE(SubEventCode, 活动_Tap_List);
    VESK_FIELD(1, std::vector<CommunityActivityRow>, Activities);
};

struct Tap_打开动态 {
    VESK_MESSAGE(SubEventCode, Tap_打开动态);
};

struct Tap_打开场景入口 {
    VESK_MESSAGE(SubEventCode, Tap_打开场景入口);
    VESK_FIELD(1, std::string, Scene);
};

/// Closes the feed, after asking if both texts are there.
struct Tap_关闭动态 {
    VESK_MESSAGE(SubEventCode, Tap_关闭动态);
    VESK_FIELD(1, std::string, Title);
    VESK_FIELD(2, std::string, Content);
};

struct Tap_打开评论 {
    VESK_MESSAGE(SubEventCode, Tap_打开评论);
};

struct Tap_登录 {
    VESK_MESSAGE(SubEventCode, Tap_登录);
};

struct Tap_绑定 {
    VESK_MESSAGE(SubEventCode, Tap_绑定);
    VESK_FIELD(1, bool, Force);  ///< even if the platform's account is bound to another
};

struct 打开QQ群 {
    VESK_MESSAGE(SubEventCode, 打开QQ群);
    VESK_FIELD(1, std::string, Key);  ///< the group's
};

struct 打开浏览器 {
    VESK_MESSAGE(SubEventCode, 打开浏览器);
    VESK_FIELD(1, std::string, Url);
};

struct 打开淘宝 {
    VESK_MESSAGE(SubEventCode, 打开淘宝);
    VESK_FIELD(1, std::string, Url);
};

struct 重置断开原因 {
    VESK_MESSAGE(SubEventCode, 重置断开原因);
};

/// The share screen opens when the hero has no strength left.
struct 提醒体力不足 {
    VESK_MESSAGE(SubEventCode, 提醒体力不足);
};

/// A change to one of the local tables; only logged here.
struct DbEvent {
    VESK_MESSAGE(EventCode, DbEvent);
    VESK_FIELD(0, TableTypeCode, Table);
    VESK_FIELD(1, TableOperationCode, Operation);
};

/// What the server has sent of the world's instances.
struct Mmo_调试信息 {
    VESK_MESSAGE(SubEventCode, Mmo_调试信息);
    VESK_FIELD(1, int32_t, SendSubEvent_实例添加数);
    VESK_FIELD(2, int32_t, SendSubEvent_实例删除数);
    VESK_FIELD(3, int32_t, CheckReliableQueue_实例添加数);
    VESK_FIELD(4, int32_t, CheckReliableQueue_实例删除数);
};

}  // namespace push

namespace request {

struct 系统_服务器时间 {
    VESK_MESSAGE(OperationEventCode, 系统_服务器时间);
};

/// Frees a hero that is stuck.
struct 系统_解决卡机 {
    VESK_MESSAGE(OperationEventCode, 系统_解决卡机);
};

struct 强制离线 {
    VESK_MESSAGE(OperationEventCode, 强制离线);
};

struct 渠道版客户端_检查更新 {
    VESK_MESSAGE(OperationEventCode, 渠道版客户端_检查更新);
};

struct 帮助中心_获取分类 {
    VESK_MESSAGE(OperationEventCode, 帮助中心_获取分类);
};

struct 帮助中心_获取内容 {
    VESK_MESSAGE(OperationEventCode, 帮助中心_获取内容);
    VESK_FIELD(1, int16_t, Id);
};

struct 活动_Tap_List {
    VESK_MESSAGE(OperationEventCode, 活动_Tap_List);
};

/// Joins an activity of the community pages.
struct 活动_Tap_调用 {
    VESK_MESSAGE(OperationEventCode, 活动_Tap_调用);
    VESK_FIELD(1, int32_t, Id);
    VESK_FIELD(2, std::string, Unionid);  ///< the platform's account
};

/// What happened in the community feed.
struct TapMomentCallback {
    VESK_MESSAGE(OperationEventCode, TapMomentCallback);
    VESK_FIELD(1, int32_t, Event);
    VESK_FIELD(2, std::string, Message);
};

/// Asks for the game's review page in the platform's store; the server answers with the push that opens it.
struct 活动_Tap_游戏打分 {
    VESK_MESSAGE(OperationEventCode, 活动_Tap_游戏打分);
    VESK_FIELD(1, std::string, Unionid);
};

/// Asks for the community feed; the server answers with the push that opens it.
struct 活动_Tap_打开动态 {
    VESK_MESSAGE(OperationEventCode, 活动_Tap_打开动态);
    VESK_FIELD(1, std::string, Unionid);
};

/// The chat app says that a share went through.
struct 福利_微信分享成功 {
    VESK_MESSAGE(OperationEventCode, 福利_微信分享成功);
};

/// Sent by its button's name.
struct 申请加入QQ群 {
    VESK_MESSAGE(OperationEventCode, 申请加入QQ群);
};

/// Shows a text of the server's settings.
struct 弹出配置字段 {
    VESK_MESSAGE(OperationEventCode, 弹出配置字段);
    VESK_FIELD(1, int32_t, Id);
};

/// Crosses to the shared world of all servers, or comes back from it.
struct 月光宝盒_进入跨服 {
    VESK_MESSAGE(OperationEventCode, 月光宝盒_进入跨服);
};
struct 月光宝盒_返回本服 {
    VESK_MESSAGE(OperationEventCode, 月光宝盒_返回本服);
};

/// Orders goods for real money; the answer is a payment order.
struct 集市_商品下单 {
    VESK_MESSAGE(OperationEventCode, 集市_商品下单);
    VESK_FIELD(1, std::string, Sn);
    VESK_FIELD(2, int32_t, Amount);
};

/// Asks for the paid goods that wait to be handed over.
struct 集市_获取待交付物品 {
    VESK_MESSAGE(OperationEventCode, 集市_获取待交付物品);
};

}  // namespace request
}  // namespace vesk
