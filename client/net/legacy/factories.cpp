/*
 * Turns raw responses and events into typed records. Each factory looks the code up in a fixed
 * table of decoders, and the decoder creates the record, keeps the raw parameters and fills the
 * declared fields by key. The factory then adds the code, and for a response the return code and
 * debug message, which the decoder never sees. The Invoke overrides of the events that do more
 * than announce themselves follow at the end.
 */
#include "client/net/game_manager.h"
#include "client/net/legacy/events.h"
#include "client/net/legacy/responses.h"
#include "client/net/network_factory.h"
#include "shared/protocol/conversion.h"

namespace vesk::legacy {
namespace {

// Whatever does not derive from EventComponent counts as a response.
template <class T>
using BaseOf = std::conditional_t<std::derived_from<T, EventComponent>, EventComponent, ResponseComponent>;

// Builds a T but returns it as its base, so that the decoders of all events share one function
// type, and those of all responses another.
template <class T>
std::unique_ptr<BaseOf<T>> Decode(const ParameterTable& table) {
    auto record = std::make_unique<T>();
    // The raw table is kept as well, which is all that a record without declared fields has to
    // offer.
    record->Parameters = table;
    if constexpr (Record<T>) {
        // Visits each declared field with its key as a compile-time number. For
        // InventorySlotUpdate, key 1 goes to SlotAmount and key 2 to UsedAmount.
        ForEachField(*record, [&]<int Code, class Field>(FieldInfo<Code>, Field& field) {
            if constexpr (VectorType<Field>) {
                VeskProtocol::ConvertList(table, Code, field);
            } else {
                VeskProtocol::ConvertSingle(table, Code, field);
            }
        });
    }
    return record;
}

// Plain function pointers do not convert between return types, so each entry must return exactly
// the Base pointer.
template <class Code, class Base>
using Decoders = std::map<Code, std::unique_ptr<Base> (*)(const ParameterTable&)>;

}  // namespace

std::unique_ptr<ResponseComponent> ResponseFactory::TryGetResponse(const OperationResponse& response) {
    // Built once, on the first call. A response type that has no entry here is never produced,
    // even if responses.h declares it.
    static const Decoders<OperationCode, ResponseComponent> kDecoders{
        {OperationCode::EnterGame, Decode<EnterGame>},   {OperationCode::PropList, Decode<PropList>},
        {OperationCode::PropDetail, Decode<PropDetail>}, {OperationCode::PropAction, Decode<PropAction>},
        {OperationCode::ShopBuy, Decode<ShopBuy>},
    };
    const auto decoder = kDecoders.find(static_cast<OperationCode>(response.Code));
    // An unlisted code is no error: the caller gets null and has to check for it.
    if (decoder == kDecoders.end()) return nullptr;
    std::unique_ptr<ResponseComponent> record = decoder->second(response.Parameters);
    record->Code = decoder->first;
    record->ReturnCode = static_cast<ReturnCode>(response.ReturnCode);
    record->DebugMessage = response.DebugMessage;
    return record;
}

std::unique_ptr<EventComponent> EventFactory::TryGetEvent(const EventData& event) {
    // A new event needs its record in events.h and an entry here; without the entry its code
    // yields null.
    static const Decoders<EventCode, EventComponent> kDecoders{
        {EventCode::InventorySlotUpdate, Decode<InventorySlotUpdate>},
        {EventCode::ShowSingleEquipmentEvent, Decode<ShowSingleEquipmentEvent>},
        {EventCode::ShowPropActionListEvent, Decode<ShowPropActionListEvent>},
        {EventCode::WorkerStartEvent, Decode<WorkerStartEvent>},
        {EventCode::TeleportToTargetPosition, Decode<TeleportToTargetPosition>},
        {EventCode::OpenMessagePop, Decode<OpenMessagePop>},
        {EventCode::MmoItemEvent, Decode<MmoItemEvent>},
        {EventCode::OpenScene, Decode<OpenScene>},
        {EventCode::CurrencyUpdated, Decode<CurrencyUpdated>},
        {EventCode::SendFriendMessage, Decode<SendFriendMessage>},
        {EventCode::ReceiveChannelChatMessageEvent, Decode<ReceiveChannelChatMessageEvent>},
        {EventCode::ReliableEvent, Decode<ReliableEvent>},
        {EventCode::UnreliableEvent, Decode<UnreliableEvent>},
    };
    const auto decoder = kDecoders.find(static_cast<EventCode>(event.Code));
    if (decoder == kDecoders.end()) return nullptr;
    std::unique_ptr<EventComponent> record = decoder->second(event.Parameters);
    record->EventCode = decoder->first;
    return record;
}

void OpenScene::Invoke() const {
    LogDebug("open scene {0}", SceneName);
    GameManager::GoHome();
}

// Needs a live NetworkFactory, since the counter is a member of its instance.
void ReliableEvent::Invoke() const {
    ++NetworkFactory::Instance->Diagnostics.ReliableEvent;
}

void UnreliableEvent::Invoke() const {
    ++NetworkFactory::Instance->Diagnostics.UnreliableEvent;
}

void GoToCrossServerEvent::Invoke() const {
    LogDebug("GoToCrossServerEvent");
}

}  // namespace vesk::legacy
