/*
 * Drives the sandbox's web side over real HTTP: sign-in, registration, third-party accounts,
 * downloads, and the controls for faults and records. The fixture owns a fresh sandbox and an HTTP
 * client for each test, and its helpers build on one another: a request goes out through Fetch,
 * comes back as JSON through Get or Post, and is reduced to credentials or to an error text.
 * Addresses of downloads are taken from the settings file the sandbox writes. The token from a
 * sign-in has to be passed on by the test, since the fixture keeps none.
 */
#include "foundation/files/files.h"
#include "foundation/http/http.h"
#include "foundation/text/format.h"
#include "sandbox/core/secrets.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

class SandboxWeb : public testing::Test {
protected:
    // Null attributes, the default, leave the request as it is; others turn it into a POST whose
    // JSON body is wrapped as data.attributes. An empty token sends no Authorization header at
    // all, which differs from sending a wrong one.
    HttpResponse Fetch(const std::string& route, const std::string& token = {}, const Json& attributes = {}) {
        HttpRequest request{.url = sandbox.WebAddress() + route};
        if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
        if (!attributes.is_null()) {
            request.method = HttpMethod::Post;
            request.headers.emplace_back("Content-Type", "application/json");
            request.body = Json{{"data", {{"attributes", attributes}}}}.dump();
        }
        return http->Fetch(request);
    }
    // Parsing throws when the body is not JSON, so checks of a bare status or of plain text use
    // Fetch instead.
    Json Get(const std::string& route, const std::string& token = {}) { return Json::parse(Fetch(route, token).body); }
    Json Post(const std::string& route, const Json& attributes, const std::string& token = {}) {
        return Json::parse(Fetch(route, token, attributes).body);
    }
    Json Login(const std::string& name, const std::string& password) {
        return Post("/loginV2", {{"username", name}, {"password", password}});
    }
    // The id travels as a string and is turned into a number here. On a refused sign-in there is
    // no "data" to read, at() throws, and the test fails at that point.
    static Sandbox::Credentials Read(const Json& answer) {
        const Json& data = answer.at("data");
        return {std::stoi(data.at("id").get<std::string>()), data.at("attributes").at("access_token")};
    }
    // A 422 carries a list of messages under "detail", of which the first is returned; other
    // errors are told by their code, such as "login_failed".
    static std::string Error(const Json& answer) {
        const Json& error = answer.at("errors").at(0);
        return error.at("status") == 422 ? error.at("detail").at(0) : error.at("code");
    }
    // Finds the line "key = value" and returns the value up to the line's end. The 4 counts the
    // leading newline and the three characters of " = ": for ApiServer the value starts 9 + 4 = 13
    // characters after the match. The key must be present and must not stand on the first line,
    // because the search wants a newline before it.
    std::string Setting(const std::string& key) {
        const std::string text = ReadFile(sandbox.SettingsFile()).value();
        const size_t start = text.find("\n" + key + " = ") + key.size() + 4;
        return text.substr(start, text.find('\n', start) - start);
    }

    // Declared before the client, so it is destroyed after it.
    Sandbox sandbox;
    std::unique_ptr<HttpClient> http = MakeHttpClient();
};

TEST_F(SandboxWeb, APasswordLeadsToTheServersAndTheCharacter) {
    EXPECT_EQ(Setting("ApiServer"), sandbox.WebAddress());
    // A wrong password and an unknown name must give the same code, so the answer does not tell
    // which names exist.
    EXPECT_EQ(Error(Login("demo", "wrong")), "login_failed");
    EXPECT_EQ(Error(Login("nobody", "demo123")), "login_failed");
    EXPECT_EQ(Error(Login("", "")), "请输入账号和密码");
    EXPECT_EQ(Error(Login("", "demo123")), "请输入账号");
    EXPECT_EQ(Error(Login("demo", "")), "请输入密码");
    for (const char* route : {"/userwechat", "/playersV2", "/api/user"}) EXPECT_EQ(Fetch(route, "guess").status, 401);

    const auto demo = Read(Login("demo", "demo123"));
    EXPECT_EQ(Get("/userwechat", demo.token)["data"]["attributes"]["username"], "demo");
    const Json character = Get("/playersV2", demo.token)["data"][0]["attributes"];
    EXPECT_TRUE(DateTime::Parse(character["updated_at"].get<std::string>()));

    // The list is fetched without a token. Each entry is then dialled on its own port, and the
    // server that answers must report the id it was listed under.
    const Json servers = Get("/serversV3/0/1");
    std::set<int> types;
    for (const Json& entry : servers["data"]) {
        const Json& server = entry["attributes"];
        types.insert(server["server_type"].get<int>());
        BareClient client(Format("127.0.0.1:{0}", server["server_port"].get<int>()));
        const ParameterTable answer = client.Ask(OperationCode::Auth, BareClient::AuthArguments(demo)).Parameters;
        EXPECT_EQ(answer.Read<int32_t>(6), server["id"]);
        // Signing in works on every listed server, but the character appears only on the one that
        // its web record names; the others answer with no rows.
        EXPECT_EQ(answer.Rows(1).size(), server["id"] == character["server_id"] ? 1 : 0);
    }
    // The set sorts and merges the types, so this holds for any order and number of servers as
    // long as both kinds occur.
    EXPECT_THAT(types, ElementsAre(1, 101));

    // Comes last, since the account can no longer sign in afterwards: the right password now gives
    // "ban_user".
    sandbox.Ban("demo");
    EXPECT_EQ(Error(Login("demo", "demo123")), "ban_user");
}

TEST_F(SandboxWeb, RegistrationThenAPasswordOfOnesOwn) {
    const auto verify = [&](const char* mobile, const char* code) {
        return Post(
            "/sms/verify",
            {{"mobile", mobile}, {"code", code}, {"register", "1"}, {"type", "login"}, {"register_reason", "APP"}});
    };
    EXPECT_TRUE(Fetch("/sms/send?from=taptap", {}, {{"mobile", "13800000000"}, {"type", "login"}}).Ok());
    // The code is right here and the number is too short, so the refusal comes from the number
    // alone.
    EXPECT_EQ(Error(verify("138", Sandbox::kSmsCode)), "请输入11位手机号码");
    EXPECT_EQ(Error(verify("13800000000", "000000")), "验证码不正确");
    const auto first = Read(verify("13800000000", Sandbox::kSmsCode));
    // Verifying a known number again signs in to the same account and does not create a second
    // one.
    EXPECT_EQ(Read(verify("13800000000", Sandbox::kSmsCode)).user_id, first.user_id);
    // The account was given the name 侠士 followed by its id. Being asked for a password shows that
    // the request got as far as the password check.
    EXPECT_EQ(Error(Login(Format("侠士{0}", first.user_id), "")), "请输入密码");

    // The new password is fixed to "secret1", so a different last argument stands for a mistyped
    // repetition.
    const auto update = [&](const std::string& token, const char* name, const char* present, const char* repeated) {
        return Post("/account/update",
                    {{"username", name}, {"password", present}, {"password1", "secret1"}, {"password2", repeated}},
                    token);
    };
    // The present password is left empty because an account made by SMS has none yet. Both refused
    // updates must leave the token valid, as the third one still uses it.
    EXPECT_EQ(Error(update(first.token, "子龙", "", "secret2")), "两次输入的新密码不一致");
    EXPECT_EQ(Error(update(first.token, "demo", "", "secret1")), "这个用户名已有人使用");
    const auto updated = Read(update(first.token, "子龙", "", "secret1"));
    EXPECT_EQ(Fetch("/userwechat", first.token).status, 401) << "a new password ends the old sign-ins";
    // From now on there is a password, so the present one is checked, and the token must be the
    // one the update returned.
    EXPECT_EQ(Error(update(updated.token, "子龙", "wrong", "secret1")), "原密码不正确");
    EXPECT_EQ(Read(Login("子龙", "secret1")).user_id, first.user_id);
}

TEST_F(SandboxWeb, OtherWaysInKeepTheirAccount) {
    const std::string platform = "?code=abc&key=k&client_id=c";
    std::set<int32_t> accounts;
    for (const std::string& route : {std::string("/fast/create?deviceId=abc&channel=TAPTAP&version=1.0.0&os=1"),
                                     std::string("/oauth/wechat/user?code=abc"), "/oauth/taptap/user" + platform}) {
        // Six visits over three routes must end in three ids: the second visit finds the account
        // that the first one made.
        for (int visit = 0; visit < 2; ++visit) accounts.insert(Read(Get(route)).user_id);
    }
    EXPECT_EQ(accounts.size(), 3);

    const auto demo = sandbox.SignIn();
    // The loop above already tied this TapTap identity to an account of its own. Without force the
    // binding is refused; with force the identity moves, and the next sign-in through it lands in
    // the demo account.
    EXPECT_NE(Fetch("/oauth/taptap/user/bind" + platform + "&force=False", demo.token).body, "绑定成功");
    EXPECT_EQ(Fetch("/oauth/taptap/user/bind" + platform + "&force=True", demo.token).body, "绑定成功");
    EXPECT_EQ(Read(Get("/oauth/taptap/user" + platform)).user_id, demo.user_id);

    // This endpoint takes a form, while Fetch would send JSON, so the request is written out. Its
    // answer has the token at the top level, not under data.attributes.
    const HttpResponse granted =
        http->Fetch({sandbox.WebAddress() + "/oauth/token",
                     HttpMethod::Post,
                     {{"Content-Type", "application/x-www-form-urlencoded"}},
                     "grant_type=password&username=demo&password=demo123&client_id=6&client_secret=s"});
    EXPECT_EQ(Get("/api/user", Json::parse(granted.body).at("access_token"))["id"], demo.user_id);
}

TEST_F(SandboxWeb, ServesDownloadsAndNothingBesideThem) {
    // Downloads are named after the SHA-256 of their content, so whichever file the directory
    // lists first can be checked against its own name. The directory must hold at least one.
    const std::string digest =
        std::filesystem::directory_iterator(BuildDirectory() / "assets/remote")->path().filename();
    EXPECT_EQ(sandbox::Sha256(http->Fetch({Setting("DownloadAddress") + "/" + digest}).body), digest);
    // %2F is an encoded slash: once decoded, the path would climb out of the download folder.
    EXPECT_EQ(Fetch("/assets/..%2Fcatalogue.json").status, 404);

    const HttpResponse package = http->Fetch({Setting("安卓正式版")});
    EXPECT_EQ(sandbox::Sha256(package.body), Setting("AndroidPackageSha256"));
    // HEAD brings no body, yet must announce the length that GET delivers.
    EXPECT_EQ(http->Fetch({Setting("安卓正式版"), HttpMethod::Head}).content_length, package.body.size());

    const std::string ticket = Fetch("/wechat/qr/ticket?user_id=1001").body;
    // A PNG begins with the byte 0x89 and the letters PNG. The escape ends by itself before P,
    // which is no hex digit.
    EXPECT_TRUE(Fetch("/cgi-bin/showqrcode?ticket=" + ticket).body.starts_with("\x89PNG"));
}

TEST_F(SandboxWeb, CanBeWatchedAndMadeToFail) {
    // The override works on a prefix: "/announcement" also takes in /announcementV3.
    sandbox.OverrideWeb("/announcement", 503);
    EXPECT_EQ(Fetch("/announcementV3").status, 503);
    sandbox.RestoreWeb("/announcement");
    EXPECT_EQ(Get("/announcementV7")["title"], "新服开启公告");

    // The request lacks user_id and is refused, but still recorded, with %26 decoded to "&" in its
    // fields.
    EXPECT_EQ(Fetch("/toutiao/firstlogin?device_id=a%26b").status, 400);
    EXPECT_EQ(Fetch("/nowhere").status, 404);
    EXPECT_EQ(sandbox.WebRequests("/toutiao").at(0).fields.at("device_id"), "a&b");
    EXPECT_THAT(sandbox.TakeRejected(), ElementsAre(HasSubstr("user_id is missing")));
    // Unanswered means that no route exists. Neither the refused request nor the forced 503 may
    // show up here.
    EXPECT_THAT(sandbox.Unanswered(), ElementsAre("/nowhere"));
}

}  // namespace
}  // namespace vesk::test
