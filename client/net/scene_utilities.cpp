/*
 * Records and sends the news that a character is ready.
 */
#include "client/net/scene_utilities.h"

#include "engine/core/messages.h"

namespace vesk {

Static<std::optional<CharacterReadyMEssage>> CharacterReadyMEssage::e;

void CharacterReadyMEssage::Trigger(ObjectId id, uint8_t model_type_id, std::string name, std::string title) {
    const CharacterReadyMEssage message{id, model_type_id, std::move(name), std::move(title)};
    // Stored before sending, so a listener that reads `e` finds this message.
    e = message;
    Messages::Send(message);
}

}  // namespace vesk
