#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/time/date_time.h"
#include "shared/codes/account_codes.h"
#include "shared/model/record.h"

// The bodies that the client and the web service exchange; json.h reads and writes them.

namespace vesk {

/// One resource.
template <class T>
struct JsonItem {
    VESK_RECORD(JsonItem);
    VESK_MEMBER(std::string, type);
    VESK_MEMBER(int32_t, id);
    VESK_MEMBER(T, attributes);
};

template <class T>
struct SingleJsonData {
    VESK_RECORD(SingleJsonData);
    VESK_MEMBER(JsonItem<T>, data);
};

template <class T>
struct ListJsonData {
    VESK_RECORD(ListJsonData);
    VESK_MEMBER(std::vector<JsonItem<T>>, data);
};

struct HttpErrorResponse {
    struct Error {
        VESK_RECORD(Error);
        VESK_MEMBER(int32_t, status);
        VESK_MEMBER(std::string, code);
    };

    VESK_RECORD(HttpErrorResponse);
    VESK_MEMBER(std::optional<std::vector<Error>>, errors);  ///< absent if the body is some other document
};

struct Error422 {
    VESK_RECORD(Error422);
    VESK_MEMBER(int32_t, status);
    VESK_MEMBER(std::string, code);
    VESK_MEMBER(std::vector<std::string>, detail);  ///< messages for the player
};

struct Error422Response {
    VESK_RECORD(Error422Response);
    VESK_MEMBER(std::vector<Error422>, errors);
};

/// One game server of the server list.
struct ServerObject {
    VESK_RECORD(ServerObject);
    VESK_MEMBER(int32_t, id);
    VESK_MEMBER(std::string, name);
    VESK_MEMBER(int32_t, status);  ///< -1 keeps it off the list
    VESK_MEMBER(bool, recommend);
    VESK_MEMBER(std::string, category);
    VESK_MEMBER(std::string, server_ip);
    VESK_MEMBER(int32_t, server_port);
    VESK_MEMBER(std::string, api_url);
    VESK_MEMBER(std::string, database_ip);
    VESK_MEMBER(DateTime, open_at);
    VESK_MEMBER(DateTime, closed_at);
    VESK_MEMBER(std::string, config_name);
    VESK_MEMBER(int32_t, parent_server_id);
    VESK_MEMBER(PublishType, type);
    VESK_MEMBER(ServerType, server_type);
    VESK_MEMBER(bool, is_open);
    VESK_MEMBER(uint8_t, order);  ///< of its category
    VESK_MEMBER(bool, can_pay);
    VESK_MEMBER(bool, can_trade);
    VESK_MEMBER(std::string, version);
    VESK_MEMBER(std::string, upgrade_url);
    VESK_MEMBER(std::string, upgrade_content);
    VESK_MEMBER(int32_t, region2);
    VESK_MEMBER(std::string, fight_url);  ///< the battle server of sieges

    /// Where the realtime connection goes.
    std::string url() const { return server_ip + ":" + std::to_string(server_port); }
};

/// One character of an account.
struct GamePlayerObject {
    VESK_RECORD(GamePlayerObject);
    VESK_MEMBER(int32_t, id);
    VESK_MEMBER(std::string, name);
    VESK_MEMBER(int32_t, user_id);
    VESK_MEMBER(int32_t, server_id);
    VESK_MEMBER(int32_t, level);
    VESK_MEMBER(int32_t, character_id);  ///< the class
    VESK_MEMBER(DateTime, created_at);
    VESK_MEMBER(DateTime, updated_at);
};

/// The signed-in user.
struct DiscuzUser {
    VESK_RECORD(DiscuzUser);
    VESK_MEMBER(int32_t, id);
    VESK_MEMBER(std::string, username);
    VESK_MEMBER(std::string, avatarUrl);
    VESK_MEMBER(bool, mobile_ready);
    VESK_MEMBER(bool, wechat_ready);
    VESK_MEMBER(bool, game_manager);
    VESK_MEMBER(PlayerStatus, status);
    VESK_MEMBER(bool, game_tester);
    VESK_MEMBER(bool, can_pay);
    VESK_MEMBER(bool, has_password);
    VESK_MEMBER(int32_t, name_changed_amount);
};

struct TokenObject {
    VESK_RECORD(TokenObject);
    VESK_MEMBER(std::string, token_type);
    VESK_MEMBER(std::string, expires_in);
    VESK_MEMBER(std::string, access_token);
    VESK_MEMBER(std::string, refresh_token);
};

/// The answer to a sign-in or a registration.
struct DiscuzLoginResponse {
    using Attribute = TokenObject;

    struct Data {
        VESK_RECORD(Data);
        VESK_MEMBER(std::string, type);
        VESK_MEMBER(std::string, id);  ///< the user's number, as text
        VESK_MEMBER(Attribute, attributes);
    };

    VESK_RECORD(DiscuzLoginResponse);
    VESK_MEMBER(Data, data);
};

struct AnnouncementObject {
    VESK_RECORD(AnnouncementObject);
    VESK_MEMBER(std::string, title);
    VESK_MEMBER(std::string, content);
};

struct WechatObject {
    VESK_RECORD(WechatObject);
    VESK_MEMBER(int32_t, user_id);
    VESK_MEMBER(std::string, nickname);
    VESK_MEMBER(std::string, headimgurl);
};

}  // namespace vesk
