/*
 * Checks the web client by feeding it frames by hand, so its time-outs follow the number of Update
 * calls and not the clock. RecordingHost collects the cover messages, while the hooks write popup,
 * save, quit and analytics events into one list, which also fixes their order. One test talks to a
 * local server and therefore sleeps between frames. The client and the server settings are
 * singletons, so the fixture resets them before and after each test. The remaining tests cover
 * gzip decoding, the choice of server and the masking of log text.
 */
#include <gtest/gtest.h>

#include "protocol/RecordingHost.h"

#include <chrono>
#include <memory>
#include <thread>

#include "platform/net/LocalServer.h"
#include "protocol/FakeGame.h"
#include "platform/base/Settings.h"
#include "platform/crypto/Crypto.h"
#include "protocol/PlayRequests.h"
#include "protocol/ProtocolLog.h"
#include "protocol/ServerSettings.h"
#include "protocol/WX_ProtocolForApp.h"
#include "protocol/WebClient.h"

namespace {

class WebClientTest : public ::testing::Test {
 protected:
  // Settings go in first, so the client works under the 2 s time-out, and the hooks go in after
  // the reset, on the instance the test will use.
  void SetUp() override {
    engine::Settings::SetForTest({{"protocol", {{"request_timeout_seconds", 2.0}}}});
    WebClient::Reset();
    ServerSettings::Reset();
    WebClient::Instance().SetHooks(hooks);
  }
  void TearDown() override {
    WebClient::Reset();
    ServerSettings::Reset();
    engine::Settings::Reset();
  }
  // Each call counts as 1/60 s for the client however fast the loop runs: Frames(60) is one
  // second.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) WebClient::Instance().Update(1.0 / 60.0);
  }

  RecordingHost host;
  std::vector<std::string> calls;
  bool online = true;
  // The hooks are matched by position: popup, online check, save, quit, analytics. They capture
  // this, so they must not be called once the fixture is gone.
  WebClient::Hooks hooks{
      [this](bool show) { calls.push_back(show ? "popup on" : "popup off"); },
      [this] { return online; },
      [this] { calls.push_back("save"); },
      [this] { calls.push_back("quit"); },
      [this](const std::string& name, const std::string& size) { calls.push_back(name + " " + size); },
  };
};

}  // namespace

TEST_F(WebClientTest, PostShowsSoftCoverKeepsFieldOrderAndAnswersNothing) {
  int answers = 0;
  // The game start's form, posted as the server expects its fields.
  WebClient::Instance().Request("0m_xml_game_start.php", WX_Protocol_GameStart::Fields("3", "1", "0", "0", "4"),
                                [&](auto&&) { ++answers; });
  std::vector<std::string> names, values;
  for (const auto& [name, value] : WebClient::Instance().LastForm()) {
    names.push_back(name);
    values.push_back(value);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"device", "version", "access_token", "gid", "special_ball_1",
                                             "special_ball_2", "special_ball_3", "special_ball_4"}));
  // The first three fields are common to the form; the five arguments follow them, "3" as gid and
  // "1", "0", "0", "4" as the four balls.
  EXPECT_EQ(std::vector<std::string>(values.begin() + 3, values.end()),
            (std::vector<std::string>{"3", "1", "0", "0", "4"}));
  // The trailing false asks for no cover, which is why two requests give a single ShowLoading
  // below.
  WebClient::Instance().Request("0m_xml_daily_card.php", {{"version", "182"}}, [&](auto&&) { ++answers; },
                                std::nullopt, std::nullopt, false);
  EXPECT_EQ(host.CoverCalls(), (std::vector<std::string>{"ShowLoading"}));
  EXPECT_EQ(std::any_cast<bool>(host.Sent()[0].arg), false);  // soft, not hard
  // The last form is replaced by each request, not added to: none of the game start's eight fields
  // is left.
  EXPECT_EQ(WebClient::Instance().LastForm(), (engine::HttpFields{{"version", "182"}}));
  Frames(60);  // a second: still waiting, cover still on
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(WebClient::Instance().PendingCount(), 2u);
  EXPECT_EQ(host.CoverCalls().size(), 1u);
}

// The social mode posts the form to the server and answers in a later frame;
// the game thread only polls. A guest's requests never reach the server.
TEST_F(WebClientTest, TheSocialModePostsToTheServerAndAGuestSendsNothing) {
  auto game = std::make_shared<FakeGame>();
  // The test keeps its own pointer to the game so that it can switch the mode to guest further
  // down.
  game->mode = PlayMode::Facebook;
  ProtocolEnv::Set(game);
  engine::test::LocalServer server({{"", "<QUENLOR result=\"1\"/>", 100}});
  std::vector<std::optional<std::string>> got;
  WebClient::Instance().Request(server.Url("/m_xml_version.php"), {{"version", "182"}, {"device", "aws"}},
                                [&](const std::optional<std::string>& a) { got.push_back(a); });
  // The sleep gives the transfer real time, yet each round costs the client 1/60 s. Its 2 s are
  // used up after about 120 rounds, or some 0.6 s of sleeping, so a slower answer would arrive as
  // a time-out and fail the text check.
  for (int i = 0; i < 300 && got.empty(); ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], std::optional<std::string>("<QUENLOR result=\"1\"/>"));
  EXPECT_EQ(WebClient::Instance().PendingCount(), 0u);
  EXPECT_EQ(host.CoverCalls(), (std::vector<std::string>{"ShowLoading", "HideLoading"}));
  const auto& requests = server.Finish();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(engine::test::BodyOf(requests[0]), "version=182&device=aws");
  EXPECT_NE(requests[0].find("User-Agent: Wobblix\r\n"), std::string::npos);

  game->mode = PlayMode::Guest;
  // A second server, so that its list of requests holds nothing from the social part.
  engine::test::LocalServer untouched({{"", "never"}}, 2500);
  WebClient::Instance().Request(untouched.Url("/m_xml_version.php"), {{"version", "182"}}, [&](auto&&) {});
  Frames(150);  // past the 2 s time-out
  EXPECT_TRUE(untouched.Finish().empty());
  // TearDown does not touch ProtocolEnv, so the game set above is taken out here.
  ProtocolEnv::Reset();
}

TEST_F(WebClientTest, TimeOutRunsFailurePathOnceAndHidesCover) {
  std::vector<std::optional<std::string>> got;
  WebClient::Instance().Request("0m_xml_daily_card.php", {}, [&](const auto& text) { got.push_back(text); });
  WebClient::Instance().Request("0m_xml_game_end.php", {}, [&](const auto& text) { got.push_back(text); },
                                std::nullopt, std::nullopt, false);
  // 120 frames of 1/60 s make up the 2 s; the two extra ones cover rounding in the sum.
  Frames(2 * 60 + 2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], std::nullopt);
  // Only the request that put the cover up takes it down.
  EXPECT_EQ(host.CoverCalls(), (std::vector<std::string>{"ShowLoading", "HideLoading_Force"}));
  // More than six further seconds: a callback run twice, or a request sent again by itself, would
  // show up in the counts.
  Frames(400);
  EXPECT_EQ(got.size(), 2u);
  EXPECT_EQ(WebClient::Instance().PendingCount(), 0u);
}

TEST_F(WebClientTest, FailureKeepsRetryCopyAndReconnectFollowsTheNetwork) {
  auto& web = WebClient::Instance();
  WebClient::Data_Network request;
  request.ApiURL = "0m_ticket.php";
  request.PostData = {{"device", "aws"}};
  // Set to true so the check below can tell that the kept copy has its flag cleared.
  request.IsLoadingView = true;
  web.ErrorHandling(request);
  ASSERT_TRUE(web.dataNetworkForReConnect());
  EXPECT_FALSE(web.dataNetworkForReConnect()->IsLoadingView);
  EXPECT_TRUE(web.IsReconnectShown());
  EXPECT_EQ(host.CoverCalls(), (std::vector<std::string>{"HideLoading_Force"}));

  // Drops the HideLoading_Force from the failure, so the last list starts at the click.
  host.Clear();
  web.Click_Reconnect();  // retries the kept request, slot keeps it
  EXPECT_FALSE(web.IsReconnectShown());
  EXPECT_EQ(web.PendingCount(), 1u);
  EXPECT_TRUE(web.dataNetworkForReConnect());
  // Click_Reconnect puts the cover up itself, as it also does with no request kept. The copy's
  // cleared flag goes with that: the cover is shown once, not twice.
  EXPECT_EQ(host.CoverCalls(), (std::vector<std::string>{"ShowLoading"}));
}

// Online, the cover goes up and down again and the popup stays hidden. Offline, the popup opens
// and the cover is left on. With the popup hook null, the state can still be read from
// IsReconnectShown.
TEST(WebClientReconnect, WithoutKeptRequestDependsOnBeingOnline) {
  for (bool online : {true, false}) {
    RecordingHost host;
    // Each round needs a client with no kept request, or the click would retry that one.
    WebClient::Reset();
    WebClient::Instance().SetHooks({nullptr, [online] { return online; }, nullptr, nullptr, nullptr});
    WebClient::Instance().Click_Reconnect();
    EXPECT_EQ(WebClient::Instance().IsReconnectShown(), !online);
    const auto expected = online ? std::vector<std::string>{"ShowLoading", "HideLoading"}
                                 : std::vector<std::string>{"ShowLoading"};
    EXPECT_EQ(host.CoverCalls(), expected);
    WebClient::Reset();
  }
}

TEST_F(WebClientTest, QuitFromReconnectPopupSavesFirst) {
  WebClient::Instance().Click_ClosePopUp();
  // Both hooks write to the same list, so this checks the order and not just that both ran.
  EXPECT_EQ(calls, (std::vector<std::string>{"save", "quit"}));
}

TEST_F(WebClientTest, NetworkLogNamesEndpoints) {
  // The first two differ only in "_nf", so a lookup that stopped at the shorter name would mix
  // them up. An endpoint without a name gives nullopt.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"https://a/m_xml_buy_jewel_nf.php", "Protocol_BuyJewelNF"},
      {"https://a/m_xml_buy_jewel.php", "Protocol_BuyJewel"},
      {"https://a/m_xml_game_end.php", "Protocol_GameEnd"},
      {"https://a/m_invite.php", "Protocol_Invite"},
      {"https://a/m_xml_version.php", "Protocol_Version"},
      {"https://a/xml_receipt_new_year_reward.php", std::nullopt},
  };
  for (const auto& [url, name] : cases) EXPECT_EQ(WebClient::NetworkProtocolName(url), name) << url;

  WebClient::Data_Network r;
  r.ApiURL = "https://a/m_xml_open_tbox.php";
  WebClient::Instance().BrindleAnalytics(r, "tid=4&version=182");
  r.ApiURL = "https://a/unknown.php";
  WebClient::Instance().BrindleAnalytics(r, "x=1");
  // The size is the length of the text: "tid=4&version=182" has 17 characters. The unknown
  // endpoint adds no entry.
  EXPECT_EQ(calls, (std::vector<std::string>{"Protocol_OpenTbox 17"}));
}

TEST(WebClientDecode, GzipAnswersFallBackToTheReceivedText) {
  EXPECT_EQ(WebClient::DecompressData("<QUENLOR/>", false), "<QUENLOR/>");
  // Flagged as gzip but plain text: decompression fails and the input comes back unchanged.
  EXPECT_EQ(WebClient::DecompressData("<QUENLOR/>", true), "<QUENLOR/>");
  EXPECT_EQ(WebClient::DecompressData(engine::crypto::GzipCompress("<QUENLOR a=\"1\"/>").value(), true),
            "<QUENLOR a=\"1\"/>");
}

TEST(ServerSettingsTest, DefaultsWithoutListAndSelectionFromSettings) {
  engine::Settings::SetForTest({{"protocol", nlohmann::json::object()}});
  ServerSettings::Reset();
  EXPECT_EQ(ServerSettings::Instance().ServerURL(), "0");
  EXPECT_EQ(ServerSettings::Instance().SelectedServerName(), "Test");
  // "0" is what the address reads as when there is no list, and it does not count as valid.
  EXPECT_FALSE(ServerSettings::Instance().IsValidServerURL());
  EXPECT_EQ(WX_ProtocolForApp().ServerURL(), "0");  // what the game's address is read from

  engine::Settings::SetForTest(
      {{"protocol",
        {{"server", {{"selected_index", 1}, {"urls", {"http://127.0.0.1/a/", "http://127.0.0.1/b/"}},
                     {"labels", {"Test", "Live"}}}}}}});
  // The reset makes the next Instance() start from the settings just changed.
  ServerSettings::Reset();
  // The index counts from 0 and applies to both lists, so 1 picks the "b" address and the label
  // "Live".
  EXPECT_EQ(ServerSettings::Instance().ServerURL(), "http://127.0.0.1/b/");
  EXPECT_EQ(ServerSettings::Instance().SelectedServerName(), "Live");
  EXPECT_TRUE(ServerSettings::Instance().IsValidServerURL());
  EXPECT_EQ(WX_ProtocolForApp().ServerURL(), "http://127.0.0.1/b/");
  ServerSettings::Instance().SetServerIndex(7);  // out of range reads as no server
  EXPECT_FALSE(ServerSettings::Instance().IsValidServerURL());
  ServerSettings::Reset();
  engine::Settings::Reset();
}

TEST(ProtocolLogTest, MasksSecretsAndKeepsTheRest) {
  EXPECT_EQ(ProtocolLog::Endpoint("https://host/dir/m_xml_game_end.php"), "m_xml_game_end.php");
  EXPECT_EQ(ProtocolLog::FieldValue("access_token", "abc"), "***");
  EXPECT_EQ(ProtocolLog::FieldValue("ticket", "t1"), "***");
  EXPECT_EQ(ProtocolLog::FieldValue("gid", "12"), "12");
  // Attributes and tag text are both masked. A masked attribute comes out in double quotes even if
  // it came in single ones, as uid='77' does, and coin passes through as it was.
  EXPECT_EQ(ProtocolLog::MaskAnswer(R"(<QUENLOR session_key="k9" uid='77' coin="5"><ticket>x</ticket></QUENLOR>)"),
            R"(<QUENLOR session_key="***" uid="***" coin="5"><ticket>***</ticket></QUENLOR>)");
  // A friend's message names both players by id.
  EXPECT_EQ(ProtocolLog::MaskAnswer(R"(<MESSAGE type="normal" senduid="5" recvuid="6"/>)"),
            R"(<MESSAGE type="normal" senduid="***" recvuid="***"/>)");
}
