#include <gmock/gmock.h>

#include <fstream>

#include "platform/Engine.h"
#include "platform/services/Crypto.h"
#include "platform/services/Files.h"
#include "platform/services/Json.h"
#include "platform/services/Links.h"
#include "platform/services/WallClock.h"
#include "support/FakeServer.h"
#include "support/Fetch.h"

using testing::HasSubstr;

TEST(Crypto, ReproducesTheVectors) {
    const Json vectors = Json::parse(std::ifstream("platform/cipher.json"));
    ASSERT_FALSE(vectors.empty());
    for (const Json& vector : vectors) {
        const std::string plain = vector["plain"], cipher = vector["cipher"], passphrase = vector["passphrase"];
        const std::string all = Crypto::FromBase64(cipher), salt = all.substr(0, 32), iv = all.substr(32, 32);
        const std::string key = Crypto::Pbkdf2(passphrase, salt, 1000, 32);
        EXPECT_EQ(Crypto::DecryptRijndael256(all.substr(64), key, iv), plain);
        EXPECT_EQ(Crypto::ToBase64(salt + iv + Crypto::EncryptRijndael256(plain, key, iv)), cipher);
    }
}

TEST(Crypto, RefusesMalformedInput) {
    for (const char* text : {"QQ", "QQ=", "Q===", "====", "QQ==QQ==", "QQ=Q", "QU!D", "QUJD----"})
        EXPECT_THROW(Crypto::FromBase64(text), std::runtime_error) << text;
    EXPECT_EQ(Crypto::FromBase64(" QU\r\nI=\n"), "AB");

    const std::string key(32, 'k'), iv(32, 'i');
    const auto firstBlock = [&](std::string end) {
        return Crypto::EncryptRijndael256(std::string(32 - end.size(), 'p') + end, key, iv).substr(0, 32);
    };
    for (const std::string& body :
         {std::string(), std::string(33, 'b'), firstBlock({'\0'}), firstBlock({33}), firstBlock({2, 3, 3})})
        EXPECT_THROW(Crypto::DecryptRijndael256(body, key, iv), std::runtime_error);
}

TEST(Json, SurvivesHostileText) {
    EXPECT_FALSE(ParseJson(std::string(100'000, '[') + std::string(100'000, ']')));
    EXPECT_TRUE(ParseJson("\"\\\"" + std::string(100, '[') + "\""));
    EXPECT_EQ(DumpJson({{"b", "\xFF"}, {"a", 1}}), "{\"b\":\"\uFFFD\",\"a\":1}");
}

TEST(WallClock, ParsesDatesIntoUniversalTime) {
    constexpr double Moment = 1710003900;
    for (const char* text : {"2024-03-09T17:05:00Z", " 2024-03-09 17:05:00\n", "2024-03-09T20:35:00.000+03:30",
                             "2024-03-09T12:05-0500", "3/9/2024 17:05:00", "Sat, 09 Mar 2024 17:05:00 GMT"})
        EXPECT_EQ(WallClock::Parse(text), Moment) << text;
    EXPECT_EQ(WallClock::ToText(Moment + 0.25), "2024-03-09T17:05:00.250Z");
    EXPECT_NEAR(WallClock::Parse("2024-03-09T17:05:00.250Z").value(), Moment + 0.25, 1e-4);
    for (const char* text :
         {"", "none", "2024-02-30", "2024-13-01", "2024-03-09T25:00:00", "2024-03-09 17:05:00 or so"})
        EXPECT_FALSE(WallClock::Parse(text)) << text;
}

TEST(Links, OpenOnlyOnTheWeb) {
    std::vector<std::string> opened;
    Links::Replace([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"file:///etc/passwd", "--help", "http://", "http://a b", "", "HTTPS://a.example/?x=$(y)"})
        Links::Open(url);
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://a.example/?x=$(y)"));

    // A page of the game's own server opens where the game sends its requests.
    opened.clear();
    Http::MapHost("www.game.example", "127.0.0.1:5050");
    for (const char* url :
         {"http://WWW.game.example/privacy", "http://www.game.example:80?a", "http://www.game.example",
          "https://www.game.example/x", "http://u@www.game.example/", "http://www.game.example.org/"})
        Links::Open(url);
    EXPECT_THAT(opened, testing::ElementsAre("http://127.0.0.1:5050/privacy", "http://127.0.0.1:5050?a",
                                             "http://127.0.0.1:5050", "https://www.game.example/x",
                                             "http://u@www.game.example/", "http://www.game.example.org/"));
    Http::MapHost("www.game.example", "");
    Links::Replace([](const std::string&) {});
}

TEST(Http, ReachesAMappedHostUnderItsOwnNameAndNoOtherHost) {
    FakeServer server(
        [](auto& request) { return FakeServer::Answer(request.Body, request.Method == "PUT" ? 200 : 404); });
    Http::MapHost("Game.example", server.Address());

    const std::string body("a\0b", 3);
    const HttpResponse put = Fetch({"http://game.example:80/x?p=1", 10, body, {"Content-Type: application/json"}});
    EXPECT_TRUE(put.Ok());
    EXPECT_EQ(put.Body, body);
    EXPECT_EQ(server.Requests().at(0).Target, "/x?p=1");
    EXPECT_THAT(server.Requests().at(0).Headers, HasSubstr("Host: game.example\r\n"));
    EXPECT_THAT(server.Requests().at(0).Headers, HasSubstr("Content-Type: application/json\r\n"));

    const HttpResponse missing = Fetch({"http://" + server.Address() + "/x"});
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(missing.Status, 404);

    for (const char* url : {"http://other.example/", "http://127.0.0.1.example/", "http://127.0.0.1@other.example/"})
        EXPECT_THAT(Fetch({url}).Error, HasSubstr("not on this machine")) << url;
    EXPECT_FALSE(Fetch({"file://localhost/etc/passwd"}).Ok());
}

TEST(Http, ABrokenAnswerIsAFailureWithoutAStatus) {
    const std::optional<std::string> answers[] = {std::nullopt, "", "\x01rubbish\r\n\r\n",
                                                  "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf"};
    for (const auto& answer : answers) {
        FakeServer server([&](auto&) { return answer; });
        const HttpResponse response = Fetch({"http://" + server.Address(), 0.2f});
        EXPECT_FALSE(response.Ok());
        EXPECT_EQ(response.Status, 0);
    }
}

TEST(Http, NothingWaitsForACancelledOrAbandonedRequest) {
    FakeServer silent([](auto&) { return std::nullopt; });
    const HttpRequest endless{"http://" + silent.Address(), 1e6f};
    const auto never = [](const HttpResponse&) { ADD_FAILURE(); };

    Http::Send(endless, never)->Cancel();
    Mailbox::WaitForExpected();
    Mailbox::Deliver();

    Http::Send(endless, never);
    Engine::Stop();
    Mailbox::WaitForExpected();
    Engine::Start(Files::DataFolder());
    Mailbox::Deliver();
}
