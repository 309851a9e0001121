/*
 * Declares the records into which the server's events are decoded, each field tied to the key of
 * the parameter table that it is read from. EventFactory::TryGetEvent picks a record by the
 * event's code, fills it and returns it as an EventComponent; calling Invoke then lets the record
 * act. Records built on Announced send themselves on the message bus, a few override Invoke
 * themselves, and the rest inherit the empty one from TypedMessage.
 */
#pragma once

#include <memory>

#include "client/net/legacy/typed_message.h"
#include "foundation/wire/message.h"
#include "shared/codes/event_codes.h"
#include "shared/codes/social_codes.h"
#include "shared/model/players.h"

namespace vesk::legacy {

struct EventComponent : TypedMessage {
    // The type is qualified because the member has the same name. Decoding leaves it at zero;
    // TryGetEvent sets it afterwards.
    vesk::EventCode EventCode{};

    bool operator==(const EventComponent&) const = default;
};

namespace EventFactory {
/// The record that is named after the event's code; null if there is none. A mistyped list throws a WireError.
std::unique_ptr<EventComponent> TryGetEvent(const EventData& event);
}  // namespace EventFactory

struct InventorySlotUpdate : EventComponent {
    VESK_RECORD(InventorySlotUpdate);
    VESK_FIELD(1, uint8_t, SlotAmount);
    VESK_FIELD(2, uint8_t, UsedAmount);
};

// Announced takes the record's own type, so that the bus gets the whole ShowSingleEquipmentEvent
// and not just its base. A wrong type here would make the cast in Invoke invalid.
struct ShowSingleEquipmentEvent : Announced<ShowSingleEquipmentEvent, EventComponent> {
    VESK_RECORD(ShowSingleEquipmentEvent);
    // Stays a raw table, so whoever receives the record has to read its keys.
    VESK_FIELD(1, ParameterTable, Data);
    VESK_FIELD(2, bool, Compared);
};

struct ShowPropActionListEvent : Announced<ShowPropActionListEvent, EventComponent> {
    VESK_RECORD(ShowPropActionListEvent);
    VESK_FIELD(1, std::vector<uint8_t>, ActionList);
};

struct WorkerStartEvent : Announced<WorkerStartEvent, EventComponent> {
    VESK_RECORD(WorkerStartEvent);
    VESK_FIELD(1, std::string, Name);
};

// Without Announced, invoking this record does nothing; its position has to be read from the
// record itself.
struct TeleportToTargetPosition : EventComponent {
    VESK_RECORD(TeleportToTargetPosition);
    VESK_FIELD(1, Vector, Position);
};

struct OpenMessagePop : Announced<OpenMessagePop, EventComponent> {
    VESK_RECORD(OpenMessagePop);
    VESK_FIELD(1, std::string, Content);
};

struct MmoItemEvent : Announced<MmoItemEvent, EventComponent> {
    VESK_RECORD(MmoItemEvent);
    // A code of the item event's own, apart from the inherited EventCode that chose this record.
    VESK_FIELD(1, uint8_t, Code);
    VESK_FIELD(2, ParameterTable, EventData);
};

struct OpenScene : EventComponent {
    VESK_RECORD(OpenScene);
    VESK_FIELD(1, std::string, SceneName);
    void Invoke() const override;
};

struct CurrencyUpdated : Announced<CurrencyUpdated, EventComponent> {
    VESK_RECORD(CurrencyUpdated);
    VESK_FIELD(1, int32_t, Crystal);
    VESK_FIELD(2, int32_t, Gold);
};

struct SendFriendMessage : Announced<SendFriendMessage, EventComponent> {
    VESK_RECORD(SendFriendMessage);
    VESK_FIELD(1, ObjectId, Fid);
    VESK_FIELD(2, bool, IsSelf);
    VESK_FIELD(3, std::string, Message);
};

struct ReceiveChannelChatMessageEvent : EventComponent {
    VESK_RECORD(ReceiveChannelChatMessageEvent);
    VESK_FIELD(1, ChatChannelTypeCode, ChatChannel);
    VESK_FIELD(2, ObjectId, Id);
    VESK_FIELD(3, std::string, PlayerName);
    VESK_FIELD(4, uint8_t, CharacterId);
    VESK_FIELD(5, std::string, Content);
};

// Has no fields of its own: the arrival is what counts, and Invoke adds it to the diagnostics.
struct ReliableEvent : EventComponent {
    void Invoke() const override;
};

struct UnreliableEvent : EventComponent {
    void Invoke() const override;
};

struct ModelOperation : EventComponent {
    VESK_RECORD(ModelOperation);
    VESK_FIELD(1, std::string, MyAtt1);
    VESK_FIELD(2, std::string, MyAtt2);
    VESK_FIELD(3, PlayerEntity, MyAtt3);
    VESK_FIELD(4, std::vector<PlayerEntity>, MyAtt4);
};

struct PropAdd : EventComponent {
    VESK_RECORD(PropAdd);
    // Keys are chosen per record: the id is under 0 here and under 1 in PropDeleted.
    VESK_FIELD(0, ObjectId, Id);
};

struct PropDeleted : EventComponent {
    VESK_RECORD(PropDeleted);
    VESK_FIELD(1, ObjectId, Id);
};

struct GoToCrossServerEvent : EventComponent {
    void Invoke() const override;
};

}  // namespace vesk::legacy
