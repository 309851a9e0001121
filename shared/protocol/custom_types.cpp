/*
 * Ties the game's value types to their wire codes and to the functions that write and read them.
 * Records go through FastSerializer into both the stream and the message registry, while the fixed
 * layouts of CustomProtocol go into the message registry alone. RegisterCustomTypes makes all
 * these entries through the two templates above it.
 */
#include "shared/protocol/custom_types.h"

#include "foundation/wire/custom_type_registry.h"
#include "shared/model/avatars.h"
#include "shared/model/battles.h"
#include "shared/model/items.h"
#include "shared/protocol/custom_protocol.h"
#include "shared/protocol/fast_serializer.h"

namespace vesk::VeskProtocol {
namespace {

template <Record R>
void RegisterStreamType(CustomTypeCodes code) {
    for (CustomTypeRegistry* registry : {&StreamCustomTypes(), &MessageCustomTypes()}) {
        registry->Register<R, FastSerializer<R>::Write, FastSerializer<R>::Read>(code);
    }
}

template <auto Read>
void RegisterFixedLayout(CustomTypeCodes code) {
    // The reader's return type gives the type to register, and that type picks the overload of
    // Write: ReadVector returns a Vector, so the Write that takes a Vector is paired with it.
    MessageCustomTypes().Register<std::invoke_result_t<decltype(Read), WireReader&>, CustomProtocol::Write, Read>(code);
}

}  // namespace

void RegisterCustomTypes() {
    RegisterStreamType<Chess>(CustomTypeCodes::Chess);
    RegisterStreamType<CreatureAttribute>(CustomTypeCodes::CreatureAttribute);
    RegisterStreamType<MmoClientItem>(CustomTypeCodes::MmoClientItem);
    RegisterStreamType<PropEntity>(CustomTypeCodes::PropEntity);
    RegisterStreamType<records::BattleState>(CustomTypeCodes::BattleState);

    RegisterFixedLayout<CustomProtocol::ReadObjectId>(CustomTypeCodes::ObjectId);
    RegisterFixedLayout<CustomProtocol::ReadVector>(CustomTypeCodes::Vector);
    RegisterFixedLayout<CustomProtocol::ReadBattleUnitId>(CustomTypeCodes::BattleUnitId);
    // Gain and Spell are names of codes only: the values under them are an IntItem and a ByteItem.
    RegisterFixedLayout<CustomProtocol::ReadIntItem>(CustomTypeCodes::Gain);
    RegisterFixedLayout<CustomProtocol::ReadByteItem>(CustomTypeCodes::Spell);
    RegisterFixedLayout<CustomProtocol::ReadDateTime>(CustomTypeCodes::DateTime);
    RegisterFixedLayout<CustomProtocol::ReadIntIntItem>(CustomTypeCodes::IntIntItem);
    RegisterFixedLayout<CustomProtocol::ReadPropRequirementItem>(CustomTypeCodes::PropRequirementItem);
    RegisterFixedLayout<CustomProtocol::ReadLandVector>(CustomTypeCodes::LandVector);
    RegisterFixedLayout<CustomProtocol::ReadLandRegion>(CustomTypeCodes::LandRegion);
}

}  // namespace vesk::VeskProtocol
