#include "shared/protocol/message_contract.h"

#include "shared/model/avatars.h"
#include "shared/model/value_types.h"

namespace vesk {
namespace {

// A record that is also a custom value travels as that value, not as a table of its (uncoded) members.
struct Carrier {
    VESK_RECORD(Carrier);
    VESK_FIELD(1, CreatureAttribute, Attribute);
    VESK_FIELD(2, std::vector<MmoClientItem>, Avatars);
};

TEST(MessageContract, CarriesCustomValueRecordsAsValues) {
    const Carrier sent{.Attribute = {.Hp = 7, .HpMax = 9}, .Avatars = {{.Name = "甲"}, {.Name = "乙"}}};
    const ParameterTable table = MessageContract::Write(sent);
    EXPECT_EQ(table.Get<CreatureAttribute>(1), sent.Attribute);
    ASSERT_EQ(table.ListOf<MmoClientItem>(2).size(), 2u);

    const auto lenient = MessageContract::Read<Carrier>(table);
    EXPECT_EQ(lenient.Attribute, sent.Attribute);
    ASSERT_EQ(lenient.Avatars.size(), 2u);
    EXPECT_EQ(lenient.Avatars[1].Name, "乙");
    EXPECT_EQ(MessageContract::ReadExact<Carrier>(table).Avatars, sent.Avatars);

    // A table in place of the value is of another type: the default stays.
    const auto wrong = MessageContract::Read<Carrier>(ParameterTable{{1, ParameterTable{{1, 7}}}});
    EXPECT_EQ(wrong.Attribute, CreatureAttribute{});
}

}  // namespace
}  // namespace vesk
