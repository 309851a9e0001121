/*
 * Checks how FromJson turns a body into records and how ToJson writes records back: which fields
 * are filled, what is refused with JsonError, and what the written text looks like. Each test
 * works on literal bodies and shares no state with the others.
 */
#include "shared/protocol/web_records.h"

#include "shared/protocol/json.h"
#include "shared/protocol/service_records.h"

namespace vesk {
namespace {

TEST(WebRecords, ReadAListOfResources) {
    const auto list = FromJson<ListJsonData<ServerObject>>(R"({"meta": {"page": 1}, "data": [
        {"type": "servers", "id": 3, "attributes": {"name": "洛阳", "status": -1, "recommend": true, "order": 255,
            "server_ip": "10.0.0.1", "server_port": 15055, "server_type": 101, "open_at": "2024-05-01 10:00:00",
            "closed_at": null, "fight_url": null, "url": "ignored", "newer": [1]}},
        null, {"attributes": {}}]})");
    // The array has three entries, but the null one yields no record, so index 1 is the entry
    // whose attributes are empty.
    ASSERT_EQ(list.data.size(), 2u);
    EXPECT_EQ(list.data[0].id, 3);
    EXPECT_EQ(list.data[0].attributes, (ServerObject{.name = "洛阳",
                                                     .status = -1,
                                                     .recommend = true,
                                                     .server_ip = "10.0.0.1",
                                                     .server_port = 15055,
                                                     .open_at = DateTime(2024, 5, 1, 10),
                                                     .server_type = ServerType{101},
                                                     .order = 255}));
    // The address is put together from server_ip and server_port; the "url" key in the body has no
    // say. With neither field given, an empty host and port 0 leave ":0".
    EXPECT_EQ(list.data[0].attributes.url(), "10.0.0.1:15055");
    EXPECT_EQ(list.data[1].attributes.url(), ":0");
}

TEST(WebRecords, ReadASignInAndErrors) {
    const auto login = FromJson<DiscuzLoginResponse>(R"({"data": {"id": "42", "attributes": {"access_token": "t"}}})");
    EXPECT_EQ(login.data.id, "42");
    EXPECT_EQ(login.data.attributes.access_token, "t");
    EXPECT_EQ(FromJson<Error422Response>(R"({"errors": [{"status": 422, "code": "c", "detail": ["a", "b"]}]})").errors,
              (std::vector<Error422>{{422, "c", {"a", "b"}}}));
}

TEST(WebRecords, RefuseWrongTypesAndRangesWithoutQuotingTheBody) {
    // 2147483648 is one past the largest signed 32-bit id, and 256 is one past the order of 255
    // that is read above. The bodies that hold the word "secret" show whether an error message
    // repeats its input.
    for (const char* body :
         {"", "secret", "[]", "null", R"({"name": "secret)", R"({"id": "secret"})", R"({"id": 1.5})", R"({"name": 1})",
          R"({"id": 2147483648})", R"({"id": 18446744073709551615})", R"({"id": 1e999})", R"({"order": 256})",
          R"({"type": -1})", R"({"is_open": 1})", R"({"open_at": "secret"})", R"({"open_at": 0})"}) {
        EXPECT_THAT([&] { FromJson<ServerObject>(body); },
                    testing::ThrowsMessage<JsonError>(testing::Not(testing::HasSubstr("secret"))))
            << body;
    }
    EXPECT_THROW(FromJson<ListJsonData<ServerObject>>(R"({"data": {}})"), JsonError);
    EXPECT_THROW(FromJson<SingleJsonData<DiscuzUser>>(R"({"data": []})"), JsonError);
}

TEST(WebRecords, RefuseDeepNestingEvenWhereUnread) {
    const std::string nested = std::string(50'000, '[') + std::string(50'000, ']');
    EXPECT_THROW(FromJson<UserPost>(R"({"content": "a", "other": )" + nested + "}"), JsonError);
    // An unknown key with shallow nesting is still passed over, so it is the depth that is refused
    // and not the key.
    EXPECT_EQ(FromJson<UserPost>(R"({"content": "a", "other": [[{"b": []}]]})").content, "a");
}

TEST(WebRecords, AreWrittenByName) {
    // Keys come out in alphabetical order whatever the order of the fields. The lone byte 0xFF is
    // not valid UTF-8 and is written as the replacement character instead of failing the whole
    // text.
    EXPECT_EQ(ToJson(SingleJsonData<GameMail>{{"mail", 1, {2, "信", "\xFF", {3, 4}}}}),
              R"({"data":{"attributes":{"content":"�","id":2,"player_id_list":[3,4],"prop_list":"","title":"信"},)"
              R"("id":1,"type":"mail"}})");
    const auto server =
        nlohmann::json::parse(ToJson(ServerObject{.open_at = {2024, 5, 1}, .server_type = ServerType{101}}));
    EXPECT_EQ(server["server_type"], 101);
    EXPECT_EQ(server["open_at"], "2024-05-01T00:00:00");
    EXPECT_FALSE(server.contains("url"));
}

}  // namespace
}  // namespace vesk
