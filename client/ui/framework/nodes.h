#pragma once

#include <string_view>

namespace vesk {

/// A navigation node: a graph and one of its nodes.
struct NodeId {
    std::string_view graph;
    std::string_view name;

    bool operator==(const NodeId&) const = default;
};

/// The navigation nodes that are named outside the registration of their screen. The dock, the advice page and the
/// tutorial lie below most of the folders whose screens they open, so each node is declared here once, under the
/// folder that registers it, and that registration and every button name the constant.
namespace nodes {

// client/startup/system
inline constexpr NodeId 系统设置{"其他", "系统设置"};
inline constexpr NodeId 帮助中心{"其他", "帮助中心"};
inline constexpr NodeId 分享界面{"其他", "分享界面"};
inline constexpr NodeId 客户端更新{"其他", "客户端更新"};
inline constexpr NodeId TapTap活动{"其他", "TapTap活动"};
inline constexpr NodeId 我要变强{"其他", "我要变强"};

// client/world/hud
inline constexpr NodeId 小地图{"地图", "小地图"};

// client/screens/social
inline constexpr NodeId 聊天频道{"其他", "聊天频道"};
inline constexpr NodeId 好友{"好友", "好友"};
inline constexpr NodeId 邮件{"好友", "邮件"};

// client/screens/social: teams and titles
inline constexpr NodeId 队伍{"其他", "队伍"};
inline constexpr NodeId 组队_申请列表{"其他", "组队_申请列表"};
inline constexpr NodeId 称谓{"用户界面", "称谓"};

// client/screens/market: the bazaar
inline constexpr NodeId 集市_商品列表{"交易市场", "集市_商品列表"};
inline constexpr NodeId 集市_列出摊位{"交易市场", "集市_列出摊位"};
inline constexpr NodeId 集市_交易记录{"交易市场", "集市_交易记录"};

// client/screens/social: factions
inline constexpr NodeId 帮派列表{"帮派", "帮派列表"};
inline constexpr NodeId 帮派内政{"帮派", "帮派内政"};
inline constexpr NodeId 帮派成员列表{"帮派", "帮派成员列表"};
inline constexpr NodeId 帮派申请列表{"帮派", "帮派申请列表"};
inline constexpr NodeId 帮派帮战{"帮派", "帮派帮战"};

// client/screens/competitive
inline constexpr NodeId 排行榜{"其他", "排行榜"};
inline constexpr NodeId 天梯赛{"联赛", "天梯赛"};
inline constexpr NodeId 排位赛{"联赛", "排位赛"};
inline constexpr NodeId 个人联赛{"联赛", "个人联赛"};
inline constexpr NodeId 诸侯混战{"联赛", "诸侯混战"};
inline constexpr NodeId 我是单挑王{"联赛", "我是单挑王"};

// client/screens/shops
inline constexpr NodeId 每日签到{"其他", "每日签到"};
inline constexpr NodeId 充值{"其他", "充值"};
inline constexpr NodeId 超级月卡{"其他", "超级月卡"};
inline constexpr NodeId 成长基金{"其他", "成长基金"};
inline constexpr NodeId 福利基金{"其他", "福利基金"};
inline constexpr NodeId 元宝变更记录{"其他", "元宝变更记录"};
inline constexpr NodeId 货币商店{"其他", "货币商店"};
inline constexpr NodeId 静态货币商店{"其他", "静态货币商店"};
inline constexpr NodeId 商城{"其他", "商城"};
inline constexpr NodeId 心愿商店{"其他", "心愿商店"};
inline constexpr NodeId 玉石商店{"其他", "玉石商店"};
inline constexpr NodeId 药店{"其他", "药店"};
inline constexpr NodeId 杂货店{"其他", "杂货店"};
inline constexpr NodeId 等级礼包{"其他", "等级礼包"};
inline constexpr NodeId 在线领奖{"其他", "在线领奖"};
inline constexpr NodeId 支票礼包{"其他", "支票礼包"};
inline constexpr NodeId 礼包码{"其他", "礼包码"};
inline constexpr NodeId 官职系统{"其他", "官职系统"};
inline constexpr NodeId 福利抽奖{"其他", "福利抽奖"};
inline constexpr NodeId 活动界面{"其他", "活动界面"};
inline constexpr NodeId 广告特权{"其他", "广告特权"};
inline constexpr NodeId 浏览广告{"其他", "浏览广告"};
inline constexpr NodeId 超级招募{"其他", "超级招募"};
inline constexpr NodeId 推广礼包{"其他", "推广礼包"};

// client/items
inline constexpr NodeId 背包{"其他", "背包"};

// client/screens/market
inline constexpr NodeId 商品列表{"交易市场", "商品列表"};
inline constexpr NodeId 列出摊位{"交易市场", "列出摊位"};
inline constexpr NodeId 上架物品{"交易市场", "上架物品"};
inline constexpr NodeId 重新上架{"交易市场", "重新上架"};
inline constexpr NodeId 交易记录{"交易市场", "交易记录"};

// client/screens/generals
inline constexpr NodeId 武将招募{"其他", "武将招募"};
inline constexpr NodeId 武将{"武将", "武将"};
inline constexpr NodeId 升星详情{"武将", "升星详情"};
inline constexpr NodeId 武将图鉴{"武将", "武将图鉴"};
inline constexpr NodeId 武将队伍{"武将", "武将队伍"};
inline constexpr NodeId 阵营加成{"武将", "阵营加成"};
inline constexpr NodeId 仙魂{"武将", "仙魂"};

// client/screens/character
inline constexpr NodeId 角色{"角色", "角色"};
inline constexpr NodeId 角色装备升级{"角色", "角色装备升级"};
inline constexpr NodeId 角色装备炼化{"角色", "角色装备炼化"};
inline constexpr NodeId 角色装备详情{"角色", "角色装备详情"};

// client/screens/generals/equipment
inline constexpr NodeId 武将装备升级{"武将", "武将装备升级"};
inline constexpr NodeId 武将装备炼化{"武将", "武将装备炼化"};
inline constexpr NodeId 武将装备详情{"武将", "武将装备详情"};

// client/screens/generals/equipment: divine weapons and artifacts
inline constexpr NodeId 神兵升级{"武将", "神兵升级"};
inline constexpr NodeId 神兵炼化{"武将", "神兵炼化"};
inline constexpr NodeId 仙器升阶{"武将", "仙器升阶"};
inline constexpr NodeId 仙器炼化{"武将", "仙器炼化"};
inline constexpr NodeId 武将技能洗练{"武将", "技能洗练"};
inline constexpr NodeId 角色技能洗练{"角色", "技能洗练"};

// client/admin
inline constexpr NodeId 管理员面板{"其他", "管理员面板"};

// client/screens/territory
inline constexpr NodeId SLG{"攻城战", "SLG"};
inline constexpr NodeId 皇城争夺战{"攻城战", "皇城争夺战"};
inline constexpr NodeId 城池战{"攻城战", "城池战"};
inline constexpr NodeId 城池详情{"攻城战", "城池详情"};

// client/screens/competitive
inline constexpr NodeId 巅峰赛{"联赛", "巅峰赛"};
inline constexpr NodeId 通天塔{"其他", "通天塔"};
inline constexpr NodeId 成就面板{"其他", "成就面板"};
inline constexpr NodeId 副本{"地图", "副本"};
inline constexpr NodeId 副本详情{"地图", "副本详情"};
inline constexpr NodeId 主城{"地图", "主城"};

// client/platform
inline constexpr NodeId 社区动态{"其他", "社区动态"};

/// Nodes that the dock, the advice page or the tutorial lead to, and that no screen registers yet. Their buttons stay
/// hidden until one does; a node moves up to its folder's block when its screen is added.
namespace planned {

inline constexpr NodeId 世界地图{"地图", "世界地图"};

/// All of the above.
inline constexpr NodeId kAll[] = {
    世界地图,
};

}  // namespace planned
}  // namespace nodes
}  // namespace vesk
