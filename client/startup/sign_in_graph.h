#pragma once

#include "client/ui/framework/navigation.h"

namespace vesk {

/// The navigation graph of the sign-in scene. Each node shows one screen.
struct SignInGraph {
    static constexpr const char* kName = "Level1";
    static constexpr const char* kHome = "主页默认界面";
    static constexpr const char* kLogin = "用户登录";
    static constexpr const char* kRegistration = "用户注册";
    static constexpr const char* kSetPassword = "设定密码";
    static constexpr const char* kServers = "服务器列表";
    static constexpr const char* kCharacters = "选择角色";
    static constexpr const char* kAnnouncement = "公告";
    static constexpr const char* kVersion = "游戏基本信息";

    static void Open(const std::string& node) { GraphNodeLoader::LoadNode(kName, node); }
};

}  // namespace vesk
