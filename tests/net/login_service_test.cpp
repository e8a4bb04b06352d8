/*
 * Covers the web side of the login: how a request body and the scrambled text are encoded, and
 * what failed, malformed or refused answers do to the warnings, the saved account and the server
 * list.
 */
#include "client/session/session.h"
#include "core/store/accounts.h"
#include "net/web/game_config_url.h"
#include "net/web/json.h"
#include "net/web/scrambler.h"
#include "tests/support/game/game.h"

namespace {

using testing::Contains;

TEST(RequestBody, KeepsTheServicesEncodingButLetsNoTextAddAMember) {
  const auto body = [](std::string_view typed) {
    return JsonRequestData().setIntValue(3, "type").setTypedValue(typed, "name").getJsonData();
  };
  EXPECT_EQ(body("a b#\\é&+="), R"({"type":3,"name":"a%20b%23%2F%C3%A9&+="})");
  // A typed quote becomes %5C", which decodes to an escaped quote, so sid stays inside the name. A
  // typed % becomes %25 and cannot pass for an encoding of its own.
  EXPECT_EQ(body("\",\"sid\":9,%22\n"), R"({"type":3,"name":"%5C",%5C"sid%5C":9,%2522%5Cu000A"})");
  // setStringValue takes text that is already encoded: its % stays as it is.
  EXPECT_EQ(JsonRequestData().setStringValue("a%3D", "sign").getJsonData(), R"({"sign":"a%3D"})");
}

TEST(Scrambler, SwapsTheHalvesOfBase64) {
  // Base64 of abc is YWJj; its halves YW and Jj change places.
  EXPECT_EQ(DataEDCode::encode("abc"), "JjYW");
  for (const std::string& plain :
       {std::string(), std::string("a"), std::string("ab"), std::string("\0\xff secret", 9)}) {
    EXPECT_EQ(DataEDCode::decode(DataEDCode::encode(plain)), plain);
  }
  // Decoding needs no padding and stops at the first character outside the alphabet: YWJj gives
  // abc, ZA gives d.
  EXPECT_EQ(Base64ED::decode("YWJjZA!rubbish"), "abcd");
}

using LoginService = SignedIn;

TEST_F(LoginService, AFailingListIsTriedFourTimesAndThenOffersARetry) {
  // Exactly as many failures as tries, so the request made by confirming the box gets a normal
  // answer.
  for (int i = 0; i < 4; ++i) server.answerNext("web.servers", R"({"!status": 503})");
  Connection::connectToMasterServer(false);
  settle();
  EXPECT_EQ(server.received("web.servers").size(), 4);
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "connect_master_fail"));
  EXPECT_FALSE(isWaiting());

  confirm();
  settle();
  EXPECT_THAT(firedEvents(), Contains("login_master:1"));
}

TEST_F(LoginService, RubbishIsAFailureThatChangesNothing) {
  Connection::saveAccountInfo("marrow", "secret");
  model().session.roleLoginId = "77";
  // No JSON at all, JSON without the expected members, and nesting 500 deep that never closes.
  for (const std::string& body : {std::string("<html>"), std::string("{}"), std::string(500, '[')}) {
    SCOPED_TRACE(body);
    for (const auto& [name, command] :
         {std::pair("web.roles", UrlCommand::RoleList), {"web.create", UrlCommand::CreateRole}}) {
      clearPrompts();
      server.answerNext(name, fmt::format(R"({{"!body": "{}"}})", body));
      GameConfigUrl::getInstance().sendUrlCMD(command);
      settle();
      EXPECT_EQ(shownWarning(), word("warningWord.plist", "connect_master_fail"));
    }
    // One event per body: it comes from web.create, as a failed role list fires none. Reading
    // empties the list for the next body.
    EXPECT_THAT(firedEvents(), testing::ElementsAre("create_role_fail"));
  }
  EXPECT_EQ(DataBase::readAccout().account, "marrow");
  EXPECT_EQ(client().session.roleLoginId, "77");
}

TEST_F(LoginService, OnlyAWrongPasswordCostsTheSavedAccount) {
  Connection::saveAccountInfo("marrow", "secret");
  // Code 20 has to stay last, since it erases the account that the other rows expect to find. Code
  // 1 shows no warning.
  const std::pair<int, std::string_view> refusals[] = {{1, ""},
                                                       {21, "account_invalid"},
                                                       {33, "login_account_unable_use"},
                                                       {99, "connect_master_fail"},
                                                       {20, "account_pwd_wrong"}};
  for (const auto& [code, wordKey] : refusals) {
    SCOPED_TRACE(code);
    clearPrompts();
    server.answerNext("web.roles", {{"ret", code}});
    Connection::connectToMasterServer(true);
    settle();
    EXPECT_EQ(shownWarning(), wordKey.empty() ? "" : word("warningWord.plist", wordKey));
    EXPECT_EQ(DataBase::readAccout().account, code == 20 ? "" : "marrow");
  }
  confirm();
  EXPECT_EQ(client().session.netStatus, NetStatus::LoggedOut);
}

TEST_F(LoginService, ThePartnersChannelSkipsTheFirstServersHoweverManyItIsTold) {
  javaSide().device.channel = 1156;
  // Of two servers, skipping 1 leaves 1. A skip of -5 counts as none and leaves 2, and 99 stops at
  // the end of the list and leaves 0.
  for (const auto& [begin, left] : {std::pair(1, 1u), {-5, 2u}, {99, 0u}}) {
    server.answerNext("web.servers",
                      fmt::format(R"({{"serverlist": [{{"id": "1"}}, {{"id": "2"}}], "morvexbegin": {}}})", begin));
    Connection::connectToMasterServer(false);
    settle();
    EXPECT_EQ(client().session.servers.size(), left);
  }
}

}  // namespace
