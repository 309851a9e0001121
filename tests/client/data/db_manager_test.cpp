/*
 * Feeds table operations to DBManager and checks two things for each: what the local tables then
 * hold and which messages went out. Four listeners append the name of their message to one string,
 * and Apply returns what a single operation added to it. An empty string therefore means silence,
 * and "add" means exactly one message. The last sent event can also be read from the static e of
 * its class.
 */
#include "client/data/db_manager.h"

#include "client/net/session_news.h"
#include "shared/meta/rows/items.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/tables/tables.h"

namespace vesk::test {
namespace {

using namespace testing;
using Kind = TableTypeCode;
using Operation = TableOperationCode;

class LocalTables : public EngineTest {
protected:
    LocalTables() {
        Hear<DBListEvent>("list");
        Hear<DBAddEvent>("add");
        Hear<DBDeleteEvent>("delete");
        Hear<DBUpdateEvent>("update");
    }

    template <class Message>
    void Hear(std::string name) {
        // The name is copied into the listener, which outlives this call.
        Messages::Listen<Message>(&listener, [this, name](const Message&) { heard += name; });
    }

    /// The messages that the operation sends.
    std::string Apply(Kind kind, Operation operation, const Value& data) {
        // Cleared first, so after an operation that throws, heard still shows what was sent before
        // the throw.
        heard.clear();
        DBManager::TableOperation(kind, operation, data);
        return heard;
    }

    LocalDbFactory& listener = Spawn<LocalDbFactory>();
    std::string heard;
    const ObjectId first = ObjectId::FromNumber(1), second = ObjectId::FromNumber(2);
};

TEST_F(LocalTables, AnnouncesWhatChangesAmongTheGenerals) {
    const auto& generals = DBManager::AnimalTable->ItemList;
    EXPECT_EQ(Apply(Kind::Animal, Operation::Add, ParameterTable{{0, first}, {3, 10}}), "add");
    // A general already held is left alone: the level stays at 10 and nothing is sent.
    EXPECT_EQ(Apply(Kind::Animal, Operation::Add, ParameterTable{{0, first}, {3, 20}}), "");
    EXPECT_EQ(generals.at(0)->Level, 10);

    // An update for an unknown general neither adds it nor sends anything.
    EXPECT_EQ(Apply(Kind::Animal, Operation::Update, ParameterTable{{0, second}, {3, 30}}), "");
    EXPECT_EQ(Apply(Kind::Animal, Operation::Update, ParameterTable{{0, first}, {3, 30}}), "update");
    // The event carries the very entity in the list, not a copy.
    EXPECT_EQ(std::get<std::shared_ptr<AnimalEntity>>(DBUpdateEvent::e->Item), generals.at(0));
    EXPECT_EQ(generals.at(0)->Level, 30);

    // Unlike an update, a delete is announced even if no such general is held; the list keeps its
    // one entry.
    EXPECT_EQ(Apply(Kind::Animal, Operation::Delete, second), "delete");
    EXPECT_EQ(DBDeleteEvent::e->Id, Value(second));
    EXPECT_THAT(generals, SizeIs(1));

    // A list replaces what was there, so only the second general is left.
    EXPECT_EQ(Apply(Kind::Animal, Operation::List, List{ParameterTable{{0, second}}}), "list");
    EXPECT_THAT(DBListEvent::e->ItemList, SizeIs(1));
    Apply(Kind::Animal, Operation::Delete, second);
    EXPECT_THAT(generals, IsEmpty());

    EXPECT_EQ(Apply(Kind::TaskBar, Operation::Delete, first), "");
}

TEST_F(LocalTables, AnActivityAddedAgainMovesToTheEnd) {
    Apply(Kind::Activity, Operation::List, List{ParameterTable{{0, first}, {4, "old"}}, ParameterTable{{0, second}}});
    // Activities differ from generals here: the old entry goes and the new one is put last, so the
    // size stays at 2.
    EXPECT_EQ(Apply(Kind::Activity, Operation::Add, ParameterTable{{0, first}, {4, "new"}}), "add");
    ASSERT_THAT(DBManager::ActivityTable->ItemList, SizeIs(2));
    EXPECT_EQ(DBManager::ActivityTable->ItemList[1]->Tag1, "new");
}

TEST_F(LocalTables, ItemsAreOnlyChecked) {
    struct Toasts : SessionUi {
        void ShowToast(const std::string& text) override { shown += text; }
        std::string shown;
    };
    const auto toasts = std::make_shared<Toasts>();
    // The manager reports through the current session, while the test keeps its own pointer to
    // read the text.
    SessionUi::Current = toasts;
    Tables tables;
    tables.Add(PropObject{.Id = 1});

    EXPECT_EQ(Apply(Kind::Prop, Operation::Add, ParameterTable{{0, first}, {1, 1}}), "");
    // The type is looked up in full width: cut to 16 bits, 65537 would be 1, which exists.
    EXPECT_EQ(Apply(Kind::Prop, Operation::Add, ParameterTable{{0, first}, {1, 65537}}), "");
    EXPECT_EQ(toasts->shown, "错误的道具类型65537");
    EXPECT_EQ(Apply(Kind::Prop, Operation::Update, ParameterTable{{0, first}}), "");
    EXPECT_EQ(log.TakeErrors("not found prop"), 1);
}

TEST_F(LocalTables, AFailedUpdateListsItsFieldsAndGoesOnToTheCaller) {
    EXPECT_EQ(Apply(Kind::Character, Operation::Update, ParameterTable{{5, 7}}), "update");
    EXPECT_EQ(DBManager::Player().Level, 7);

    // The level is expected as a 32-bit number, as in the update above; a single byte is refused,
    // not widened. The fields are logged, no update is sent, and the exception still reaches the
    // caller.
    EXPECT_THROW(Apply(Kind::Character, Operation::Update, ParameterTable{{5, uint8_t{8}}}), WireError);
    EXPECT_EQ(log.TakeErrors("TableOperationCode.Update 出错"), 1);
    EXPECT_EQ(log.TakeErrors("key=5,v="), 1);
    EXPECT_EQ(heard, "");
}

TEST_F(LocalTables, ArgumentsOfTheWrongShapeAreErrors) {
    // A table stands here in place of the list; the cases below lack an id or carry a wrong type
    // in a field.
    EXPECT_THROW(Apply(Kind::Animal, Operation::List, ParameterTable{}), WireError);
    EXPECT_THROW(Apply(Kind::Animal, Operation::Add, ParameterTable{{3, 1}}), WireError);
    EXPECT_THROW(Apply(Kind::Activity, Operation::Add, ParameterTable{{4, "no id"}}), WireError);
    EXPECT_THROW(Apply(Kind::Prop, Operation::Add, ParameterTable{{0, first}, {1, "herb"}}), WireError);
    EXPECT_THROW(Apply(Kind::Prop, Operation::Delete, 1), WireError);
    // Not a matter of shape: adding is no operation for the character, hence the different
    // exception.
    EXPECT_THROW(Apply(Kind::Character, Operation::Add, ParameterTable{}), std::logic_error);
}

}  // namespace
}  // namespace vesk::test
