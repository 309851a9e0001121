#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/core/messages.h"
#include "engine/core/statics.h"
#include "shared/codes/event_codes.h"
#include "shared/model/activities.h"
#include "shared/model/generals.h"
#include "shared/model/items.h"
#include "shared/model/players.h"

namespace vesk {

/// A record of one of the local tables. It is shared, so its holder sees later updates.
using DBRecord = std::variant<std::shared_ptr<PlayerEntity>, std::shared_ptr<PropEntity>, std::shared_ptr<AnimalEntity>,
                              std::shared_ptr<ActivityEntity>>;

template <class Message>
struct DBEvent {
    /// The last one sent.
    static inline Static<std::shared_ptr<const Message>> e;

    static void Trigger(TableTypeCode entity_type, auto content) {
        const auto message = std::make_shared<const Message>(Message{{}, entity_type, std::move(content)});
        e = message;
        Messages::Send(*message);
    }
};

struct DBListEvent : DBEvent<DBListEvent> {
    TableTypeCode EntityType;
    std::vector<DBRecord> ItemList;
};

struct DBAddEvent : DBEvent<DBAddEvent> {
    TableTypeCode EntityType;
    DBRecord Item;
};

/// Sent whether or not there was such a record.
struct DBDeleteEvent : DBEvent<DBDeleteEvent> {
    TableTypeCode EntityType;
    Value Id;
};

struct DBUpdateEvent : DBEvent<DBUpdateEvent> {
    TableTypeCode EntityType;
    DBRecord Item;
};

}  // namespace vesk
