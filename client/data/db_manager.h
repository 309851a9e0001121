#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "client/data/db_messages.h"
#include "engine/scene/component.h"

namespace vesk {

/// A local copy of one kind of the player's records. An argument of the wrong shape throws WireError.
class ITable {
public:
    virtual ~ITable() = default;

    /// Replaces the content with a list of parameter tables.
    virtual std::vector<DBRecord> List(const Value& user_data) = 0;
    /// Nothing if no record was added.
    virtual std::optional<DBRecord> Add(const Value& user_data) = 0;
    virtual bool Delete(const Value& id) = 0;
    /// Nothing if there is no such record.
    virtual std::optional<DBRecord> Update(const Value& user_data) = 0;
};

/// Records that are told apart by their id, which travels under key 0.
template <class Entity>
class EntityTable : public ITable {
public:
    std::vector<std::shared_ptr<Entity>> ItemList;

    std::vector<DBRecord> List(const Value& user_data) override;
    bool Delete(const Value& id) override;
    std::optional<DBRecord> Update(const Value& user_data) override;

protected:
    std::shared_ptr<Entity> Find(const ParameterTable& fields) const;
};

class PropTable final : public EntityTable<PropEntity> {
public:
    /// Only checks the item's type: an item's fields have no wire codes, so there is nothing to store.
    std::optional<DBRecord> Add(const Value& user_data) override;
    std::optional<DBRecord> Update(const Value& user_data) override;
};

class AnimalTable final : public EntityTable<AnimalEntity> {
public:
    /// A general that is there already stays as it is.
    std::optional<DBRecord> Add(const Value& user_data) override;
};

class ActivityTable final : public EntityTable<ActivityEntity> {
public:
    /// An activity that is there already makes way for the new one, which goes to the end.
    std::optional<DBRecord> Add(const Value& user_data) override;
};

/// The player's character, which can only be updated.
class CharacterSingleTable final : public ITable {
public:
    std::shared_ptr<PlayerEntity> Item = std::make_shared<PlayerEntity>();

    std::vector<DBRecord> List(const Value&) override { return {}; }
    /// Throws std::logic_error.
    std::optional<DBRecord> Add(const Value& user_data) override;
    bool Delete(const Value&) override { return false; }
    std::optional<DBRecord> Update(const Value& user_data) override;
};

/// Applies changes to the local tables, and announces each on the message bus.
class DBManager {
public:
    static inline Static<CharacterSingleTable> CharacterTable;
    static inline Static<vesk::PropTable> PropTable;
    static inline Static<vesk::AnimalTable> AnimalTable;
    static inline Static<vesk::ActivityTable> ActivityTable;

    static PlayerEntity& Player() { return *CharacterTable->Item; }

    /// A kind of record that has no table is ignored.
    static void TableOperation(TableTypeCode entity_type, TableOperationCode action_type, const Value& user_data);
};

/// Marks the scene object that stands for the local tables.
class LocalDbFactory final : public Component {};

}  // namespace vesk
