/*
 * Applies the server's changes to the local tables and tells the rest of the client.
 * TableOperation picks the table by entity type, lets it carry out the action and then sends the
 * matching event, so listeners find the tables already changed. The tables share the static
 * storage of DBManager, and their records are shared pointers: an update writes into the existing
 * object, and those who hold it see the new values. Values are checked as they are unpacked, and a
 * wrong type ends the operation with an exception before its event.
 */
#include "client/data/db_manager.h"

#include <algorithm>
#include <stdexcept>

#include "client/net/session_news.h"
#include "foundation/log/log.h"
#include "shared/meta/rows/items.h"
#include "shared/protocol/network_data_contract.h"

namespace vesk {
namespace {

constexpr uint8_t kIdKey = 0;
constexpr uint8_t kPropTypeKey = 1;

// The type must match exactly, with no conversion between kinds of numbers. The reference points
// into `value`, which must outlive it.
template <class T>
const T& Required(const Value& value) {
    const T* held = value.If<T>();
    if (!held) throw WireError(Format("expected {0}, got {1}", kValueType<T>.name, value.Type().name));
    return *held;
}

template <class Entity>
std::shared_ptr<Entity> MakeRecord(const ParameterTable& fields) {
    return std::make_shared<Entity>(NetworkDataContract::Deserialize<Entity>(fields));
}

ITable* TableOf(TableTypeCode entity_type) {
    switch (entity_type) {
        case TableTypeCode::Character:
            return &*DBManager::CharacterTable;
        case TableTypeCode::Prop:
            return &*DBManager::PropTable;
        case TableTypeCode::Animal:
            return &*DBManager::AnimalTable;
        case TableTypeCode::Activity:
            return &*DBManager::ActivityTable;
        default:
            return nullptr;
    }
}

// Writes each field with its type to the log before the error goes on to the caller, who would
// otherwise see only the message.
std::optional<DBRecord> UpdateOrReport(ITable& table, const Value& user_data) {
    try {
        return table.Update(user_data);
    } catch (const WireError& error) {
        LogError("TableOperationCode.Update 出错,准备打印userData {0}", error.what());
        if (const auto* fields = user_data.If<ParameterTable>()) {
            for (const auto& [key, value] : *fields) LogError("key={0},v={1},t={2}", key, value, value.Type().name);
        }
        throw;
    }
}

}  // namespace

template <class Entity>
std::vector<DBRecord> EntityTable<Entity>::List(const Value& user_data) {
    // Checked before the table is cleared, so a value that is no list leaves the old records in
    // place.
    if (!user_data.IsSequence()) throw WireError(Format("expected a list, got {0}", user_data.Type().name));
    ItemList.clear();
    // Each element goes through the table's own Add, which decides about repeated ids. For the ids
    // 1, 2, 1 the animals keep the first 1, while the activities drop it and end as 2, 1.
    for (const Value& element : user_data.Elements()) Add(element);
    return {ItemList.begin(), ItemList.end()};
}

template <class Entity>
bool EntityTable<Entity>::Delete(const Value& id) {
    const auto found = std::ranges::find(ItemList, Required<ObjectId>(id), &Entity::Id);
    if (found == ItemList.end()) return false;
    ItemList.erase(found);
    return true;
}

template <class Entity>
std::optional<DBRecord> EntityTable<Entity>::Update(const Value& user_data) {
    const auto& fields = Required<ParameterTable>(user_data);
    const std::shared_ptr<Entity> record = Find(fields);
    if (!record) return std::nullopt;
    // Fills the record in place. Putting a new object into the list instead would cut off those
    // who hold the old one.
    NetworkDataContract::Deserialize(fields, *record);
    return record;
}

template <class Entity>
std::shared_ptr<Entity> EntityTable<Entity>::Find(const ParameterTable& fields) const {
    const auto found = std::ranges::find(ItemList, Required<ObjectId>(fields[kIdKey]), &Entity::Id);
    return found == ItemList.end() ? nullptr : *found;
}

// The members are defined in this source file, so a table for another entity needs its own line
// here to link elsewhere.
template class EntityTable<PropEntity>;
template class EntityTable<AnimalEntity>;
template class EntityTable<ActivityEntity>;

std::optional<DBRecord> PropTable::Add(const Value& user_data) {
    const auto& fields = Required<ParameterTable>(user_data);
    if (Find(fields)) return std::nullopt;
    const int32_t type = Required<int32_t>(fields[kPropTypeKey]);
    // An unknown type is only shown to the player. The result is nothing either way, so no add
    // event follows for an item.
    if (!MetaTable<PropObject>::ById(type)) SessionUi::Get().ShowToast(Format("错误的道具类型{0}", type));
    return std::nullopt;
}

std::optional<DBRecord> PropTable::Update(const Value& user_data) {
    std::optional<DBRecord> record = EntityTable::Update(user_data);
    // Unpacking the id again can't fail here, as the search in the base class has already done the
    // same.
    if (!record) LogError("not found prop {0}", Required<ObjectId>(Required<ParameterTable>(user_data)[kIdKey]));
    return record;
}

std::optional<DBRecord> AnimalTable::Add(const Value& user_data) {
    const auto& fields = Required<ParameterTable>(user_data);
    if (Find(fields)) return std::nullopt;
    return ItemList.emplace_back(MakeRecord<AnimalEntity>(fields));
}

std::optional<DBRecord> ActivityTable::Add(const Value& user_data) {
    const auto& fields = Required<ParameterTable>(user_data);
    // Built before the old record is deleted, so that fields which can't be read leave the old one
    // in the table.
    auto record = MakeRecord<ActivityEntity>(fields);
    Delete(fields[kIdKey]);
    return ItemList.emplace_back(std::move(record));
}

std::optional<DBRecord> CharacterSingleTable::Add(const Value&) {
    throw std::logic_error("adding a character is not implemented: there is only the one");
}

std::optional<DBRecord> CharacterSingleTable::Update(const Value& user_data) {
    // The character is always the same object, so no id is looked up.
    NetworkDataContract::Deserialize(Required<ParameterTable>(user_data), *Item);
    return Item;
}

void DBManager::TableOperation(TableTypeCode entity_type, TableOperationCode action_type, const Value& user_data) {
    ITable* table = TableOf(entity_type);
    if (!table) return;
    switch (action_type) {
        case TableOperationCode::List:
            DBListEvent::Trigger(entity_type, table->List(user_data));
            break;
        case TableOperationCode::Add:
            // No event is sent if the table added nothing, for instance for an animal that is
            // already there.
            if (const auto record = table->Add(user_data)) DBAddEvent::Trigger(entity_type, *record);
            break;
        case TableOperationCode::Delete:
            table->Delete(user_data);
            DBDeleteEvent::Trigger(entity_type, user_data);
            break;
        case TableOperationCode::Update:
            if (const auto record = UpdateOrReport(*table, user_data)) DBUpdateEvent::Trigger(entity_type, *record);
            break;
    }
}

}  // namespace vesk
