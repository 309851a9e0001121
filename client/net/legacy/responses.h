/*
 * Declares the records for the server's answers to operations, each with its fields tied to keys
 * of the parameter table. ResponseFactory::TryGetResponse fills those that it has a decoder for
 * and returns them as a ResponseComponent. Records built on Announced go on the message bus when
 * invoked, while the others do nothing then and have to be read by whoever holds them.
 */
#pragma once

#include <memory>

#include "client/net/legacy/typed_message.h"
#include "foundation/wire/message.h"
#include "shared/codes/operation_codes.h"
#include "shared/model/value_types.h"

namespace vesk::legacy {

// The part common to all responses. TryGetResponse copies these members from the response itself,
// not from its parameter table, so they are set even when a record declares no fields.
struct ResponseComponent : TypedMessage {
    OperationCode Code{};
    vesk::ReturnCode ReturnCode{};
    std::string DebugMessage;

    bool operator==(const ResponseComponent&) const = default;
};

namespace ResponseFactory {
/// The record that is named after the response's code; null if there is none. A mistyped list throws a WireError.
std::unique_ptr<ResponseComponent> TryGetResponse(const OperationResponse& response);
}  // namespace ResponseFactory

// Declares no fields, so the body is available only through Parameters. It is a different type
// from response::EnterGame, which the handshake reads.
struct EnterGame : ResponseComponent {};

struct PropList : ResponseComponent {
    VESK_RECORD(PropList);
    // Each entry stays a raw table; the ids under keys 2 to 6 are single values beside the list.
    VESK_FIELD(1, std::vector<ParameterTable>, Props);
    VESK_FIELD(2, ObjectId, Weapon);
    VESK_FIELD(3, ObjectId, Hat);
    VESK_FIELD(4, ObjectId, Clothes);
    VESK_FIELD(5, ObjectId, Shoe);
    VESK_FIELD(6, ObjectId, Necklace);
};

struct PropDetail : ResponseComponent {};

struct PropAction : ResponseComponent {
    VESK_RECORD(PropAction);
    VESK_FIELD(1, ObjectId, Id);
};

struct ShopBuy : ResponseComponent {};

struct ActivityListResponse : ResponseComponent {
    VESK_RECORD(ActivityListResponse);
    VESK_FIELD(1, std::vector<ParameterTable>, RankList);
};

// The record passes itself to Announced so that listeners can subscribe to this exact type.
struct GetMarketItemDetailResponse : Announced<GetMarketItemDetailResponse, ResponseComponent> {
    VESK_RECORD(GetMarketItemDetailResponse);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int32_t, PropMetaId);
    VESK_FIELD(3, int32_t, Amount);
    VESK_FIELD(4, int32_t, Price);
};

// Carries no fields: listeners learn the outcome from the inherited ReturnCode and DebugMessage.
struct BuyFromMarketResponse : Announced<BuyFromMarketResponse, ResponseComponent> {};

struct ListSellerAvailableItemsResponse : Announced<ListSellerAvailableItemsResponse, ResponseComponent> {
    VESK_RECORD(ListSellerAvailableItemsResponse);
    VESK_FIELD(1, std::vector<ParameterTable>, ItemList);
};

struct SellToMarketResponse : Announced<SellToMarketResponse, ResponseComponent> {};

struct ListSellerOnSaleItemsResponse : Announced<ListSellerOnSaleItemsResponse, ResponseComponent> {
    VESK_RECORD(ListSellerOnSaleItemsResponse);
    VESK_FIELD(1, std::vector<ParameterTable>, ItemList);
};

struct ReSellToMarketResponse : Announced<ReSellToMarketResponse, ResponseComponent> {};

struct RetrieveFromMarketResponse : Announced<RetrieveFromMarketResponse, ResponseComponent> {};

struct PayUnifiedOrderResponse : Announced<PayUnifiedOrderResponse, ResponseComponent> {
    VESK_RECORD(PayUnifiedOrderResponse);
    VESK_FIELD(1, std::string, PrepayId);
    VESK_FIELD(2, std::string, Package);
    VESK_FIELD(3, std::string, Noncestr);
    // Kept as text like the other four fields, not turned into a number.
    VESK_FIELD(4, std::string, Timestamp);
    VESK_FIELD(5, std::string, Sign);
};

struct PayOrderQueryResponse : ResponseComponent {};

}  // namespace vesk::legacy
