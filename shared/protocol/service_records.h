/*
 * Declares plain data records for goods, orders, mails, users, adverts, forum sales, referrals and
 * gift codes, with no methods of their own. Each struct names itself to VESK_RECORD and lists its
 * fields with VESK_MEMBER, which takes a type and a name but, unlike the VESK_FIELD of the message
 * headers, no numeric code. The records refer to one another only by plain values, such as a
 * good_sn or a mail_id, so nothing here checks that the other record exists.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shared/codes/trade_codes.h"
#include "shared/model/record.h"

// The bodies that only a game server and the web service exchange.

namespace vesk {

/// A good in the bazaar.
struct GameGoodObject {
    VESK_RECORD(GameGoodObject);
    VESK_MEMBER(std::string, good_sn);
    // A signed 16-bit number, so 32767 is the highest id that fits; GameOrderObject uses the same
    // width.
    VESK_MEMBER(int16_t, prop_id);
    VESK_MEMBER(std::string, gameobject_id);
    VESK_MEMBER(int32_t, stock);
    VESK_MEMBER(int32_t, stock_available);
    VESK_MEMBER(int32_t, stock_sold);
    VESK_MEMBER(std::string, title);
    VESK_MEMBER(std::string, desc);
    VESK_MEMBER(int32_t, price);
    VESK_MEMBER(uint8_t, display_order);
    VESK_MEMBER(int32_t, user_id);
    // This id is 16 bits wide here but 32 in GameMailLog and DzqGameAdBattleLogWebModel, so a
    // value copied from those must fit the narrower range.
    VESK_MEMBER(int16_t, server_id);
    VESK_MEMBER(std::string, server_name);
    VESK_MEMBER(int32_t, player_id);
    VESK_MEMBER(std::string, player_name);
    VESK_MEMBER(uint8_t, target_server_id);
    VESK_MEMBER(int32_t, list_price);
    // One string even where it stands for several props; code that needs the parts has to split it
    // itself.
    VESK_MEMBER(std::string, prop_list);
    VESK_MEMBER(int32_t, crystal_amount);
    VESK_MEMBER(std::string, sprite);
    VESK_MEMBER(BazaarStatusTypeCode, status);
    VESK_MEMBER(int32_t, gift_day_amount);
    VESK_MEMBER(bool, rmb_only);
    VESK_MEMBER(bool, online);
    VESK_MEMBER(std::string, close_reason);
    VESK_MEMBER(int32_t, total_limit);
};

/// An order in the bazaar.
struct GameOrderObject {
    VESK_RECORD(GameOrderObject);
    VESK_MEMBER(std::string, order_sn);
    VESK_MEMBER(std::string, good_sn);
    VESK_MEMBER(std::string, prop_list);
    VESK_MEMBER(int32_t, crystal_amount);
    // Stored beside amount and price, not computed from them, so whoever fills the record must
    // keep the three in step.
    VESK_MEMBER(int32_t, total_price);
    VESK_MEMBER(int32_t, amount);
    VESK_MEMBER(int32_t, price);
    // Both states are bare bytes, while a good's status has an enum type, so the compiler won't
    // catch the two being swapped.
    VESK_MEMBER(uint8_t, order_status);
    VESK_MEMBER(uint8_t, pay_status);
    VESK_MEMBER(int16_t, prop_id);
    VESK_MEMBER(std::string, gameobject_id);
    VESK_MEMBER(std::string, prepay_id);
    VESK_MEMBER(std::string, package);
    VESK_MEMBER(std::string, noncestr);
    // Text, not a number or a DateTime.
    VESK_MEMBER(std::string, timestamp);
    VESK_MEMBER(std::string, sign);
    VESK_MEMBER(int32_t, gift_day_amount);
};

/// A mail to several players.
struct GameMail {
    VESK_RECORD(GameMail);
    VESK_MEMBER(int32_t, id);
    VESK_MEMBER(std::string, title);
    VESK_MEMBER(std::string, content);
    // The receivers share one title, content and prop_list; a GameMailLog names a single player_id
    // instead.
    VESK_MEMBER(std::vector<int32_t>, player_id_list);
    VESK_MEMBER(std::string, prop_list);
};

/// One delivery of such a mail.
struct GameMailLog {
    VESK_RECORD(GameMailLog);
    VESK_MEMBER(int32_t, id);
    // Matches the id of a GameMail; the log's own id is a separate number.
    VESK_MEMBER(int32_t, mail_id);
    VESK_MEMBER(int32_t, server_id);
    VESK_MEMBER(int32_t, player_id);
};

struct GameUserObject {
    VESK_RECORD(GameUserObject);
    VESK_MEMBER(int32_t, id);
    VESK_MEMBER(std::string, username);
};

/// An entry of the advert battle log.
struct DzqGameAdBattleLogWebModel {
    VESK_RECORD(DzqGameAdBattleLogWebModel);
    VESK_MEMBER(int32_t, id);
    VESK_MEMBER(int32_t, server_id);
    VESK_MEMBER(std::string, server_name);
    VESK_MEMBER(int16_t, status);
    VESK_MEMBER(int32_t, ad_value);
    VESK_MEMBER(int32_t, v);
};

/// What a forum thread sells.
struct ThreadShopItem {
    VESK_RECORD(ThreadShopItem);
    VESK_MEMBER(int32_t, id);
    VESK_MEMBER(int32_t, thread_id);
    VESK_MEMBER(int32_t, price);
    VESK_MEMBER(std::string, props);
};

/// A referral.
struct UserDistribution {
    VESK_RECORD(UserDistribution);
    VESK_MEMBER(int32_t, user_id);
    VESK_MEMBER(int32_t, ref_id);
};

struct UserPost {
    VESK_RECORD(UserPost);
    VESK_MEMBER(std::string, content);
};

/// A gift code.
struct VipRewardCode {
    VESK_RECORD(VipRewardCode);
    VESK_MEMBER(int32_t, id);
    VESK_MEMBER(std::string, code);
    VESK_MEMBER(std::string, prop_list);
};

}  // namespace vesk
