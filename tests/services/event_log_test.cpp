// The game's own event log: its records and counters in the preference
// store, the read-back, the gzip helpers and the upload to the log server.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

#include "app/progress/SyncManager.h"
#include "platform/base/Settings.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/crypto/Crypto.h"
#include "platform/net/FileServer.h"
#include "platform/net/HttpClient.h"
#include "platform/net/LocalServer.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/TempDataDir.h"
#include "platform/toolkit/Screen.h"
#include "services/BrindleAnalytics.h"
#include "services/WX_ServicesForApp.h"

namespace {

using engine::PlayerPrefs;
using Log = BrindleAnalytics;

// gtest builds a new fixture object for each TEST_F, so each test gets its own data folder and
// engine. Members are destroyed in reverse order: eng goes before dir, so keep them declared this
// way round. The log pointer owns nothing; the component belongs to its GameObject, and Launch
// puts a new one in its place, so a copy of the pointer must not be held across a launch.
class EventLogTest : public ::testing::Test {
 protected:
  // Records are kept in social play only.
  EventLogTest() {
    // These statics outlive the fixture, so they are reset here and again in the destructor;
    // otherwise the play mode set by one test would reach the next.
    WX_ServicesForApp::Reset();
    SyncManager::CurrentGameState = SyncManager::DefCurrentGameState::Facebook;
    Launch();
  }
  ~EventLogTest() override {
    SyncManager::Reset();
    WX_ServicesForApp::Reset();
  }
  // A launch: the component made and started, as the persistent root does.
  void Launch() {
    // Null on the first call, from the constructor; later calls remove the previous launch's
    // component first, so that two logs do not run side by side.
    if (log) engine::GameObject::Destroy(log->gameObject());
    eng.Step();
    log = engine::GameObject::Create("BrindleAnalytics")->AddComponent<Log>();
    log->SetInitDatas(std::nullopt, "1.8.2");
    eng.Step();
  }
  // Copies the records in index order, oldest first. The result of GetLogData is dereferenced
  // unchecked, so this relies on a record being there for each index below GetLogLength.
  std::vector<Log::DataLog> Stored() const {
    std::vector<Log::DataLog> out;
    for (int i = 0; i < Log::GetLogLength(); ++i) out.push_back(*log->GetLogData(i));
    return out;
  }

  TempDataDir dir;
  engine::test::HeadlessEngine eng;
  Log* log = nullptr;
};

TEST_F(EventLogTest, RecordsCarryTheLaunchTheEventNumberAndTheirOwnFields) {
  engine::Screen::SetSize(1080, 1920);
  log->InsertLog_UX_Button_Click(Log::EventScene_WorldMap, "", Log::EventButton_Home);
  // network_id counts the requests made so far: this response comes before the first one and
  // carries 0, the request after it carries 1.
  log->InsertLog_Network_Response(Log::Protocol_GameEnd, "12");  // before any request
  log->InsertLog_Network_Request(Log::Protocol_GameEnd, "345");
  log->InsertLog_UX_Slide_Show(Log::EventScene_GamePlay, Log::EventSlide_Goals);
  const auto r = Stored();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0]["event_type"], "Button_Click");
  EXPECT_EQ(r[0]["event_scene"], "Scene_WorldMap");
  EXPECT_EQ(r[0]["event_popup"], std::nullopt);
  EXPECT_EQ(r[0]["event_button"], "Button_Home");
  EXPECT_EQ(r[0]["user_id"], std::nullopt);
  EXPECT_EQ(r[0]["login_type"], "Facebook");
  EXPECT_EQ(r[0]["resolution"], "1080*1920");
  EXPECT_EQ(r[0]["game_name"], "Wobblix Mobile");
  EXPECT_EQ(r[0]["game_version"], "1.8.2");
  EXPECT_EQ(r[1]["network_id"], "0");
  EXPECT_EQ(r[1]["network_type"], "Response");
  EXPECT_EQ(r[1]["protocol_res_size"], "12");
  EXPECT_EQ(r[2]["network_id"], "1");
  EXPECT_EQ(r[2]["protocol_req_size"], "345");
  EXPECT_EQ(r[2]["protocol_res_time"], std::nullopt);
  EXPECT_EQ(r[3]["event_type"], "Slide_Show");
  // The name of a slide is kept in the popup field, so readers tell a slide from a popup by
  // event_type or by the prefix of the name.
  EXPECT_EQ(r[3]["event_popup"], "Slide_Goals");
  for (std::size_t i = 0; i < r.size(); ++i) {
    EXPECT_EQ(r[i]["event_id"], std::to_string(i + 1));
    EXPECT_EQ(r[i]["game_id"], "1");
    EXPECT_EQ(r[i]["device_id"], r[0]["device_id"]);
    // A record is either a screen event or a network one: exactly one of event_type and
    // network_type has a value.
    EXPECT_EQ(r[i]["event_type"].has_value(), r[i]["network_type"] == std::nullopt);
  }
  EXPECT_EQ(r[0]["device_id"]->size(), 32u);

  // Later launches: the launch number grows, the event number starts again.
  for (int n = 2; n <= 5; ++n) Launch();
  log->InsertLog_UX_LoadScene_Start(Log::EventScene_Loader);
  // The four records of the first launch are still stored, so the new one is the last of five.
  const auto last = Stored().back();
  // The fixture's own launch was number 1 and the loop added four, which gives 5.
  EXPECT_EQ(last["game_id"], "5");
  EXPECT_EQ(last["event_id"], "1");
  EXPECT_EQ(last["event_type"], "Load_Scene_Start");
}

TEST_F(EventLogTest, AGuestKeepsNoRecordAndItsMapVisitReadsNothing) {
  log->InsertLog_UX_Button_Click(Log::EventScene_WorldMap, "", Log::EventButton_Home);
  ASSERT_EQ(Log::GetLogLength(), 1);
  for (auto mode : {SyncManager::DefCurrentGameState::Guest, SyncManager::DefCurrentGameState::None}) {
    SyncManager::CurrentGameState = mode;
    log->InsertLog_UX_Button_Click(Log::EventScene_WorldMap, "", Log::EventButton_Share);
    log->InsertLog_Network_Request(Log::Protocol_GameEnd, "10");
    EXPECT_EQ(Log::GetLogLength(), 1) << "nothing kept";
    // One record is stored at this point, so the empty answer comes from the play mode and not
    // from an empty store.
    EXPECT_EQ(log->SendLogs(), "") << "nothing read";
    EXPECT_FALSE(log->IsUploading());
  }
  // The event numbers still run, and what a social session left is there
  // for the next one.
  SyncManager::CurrentGameState = SyncManager::DefCurrentGameState::Facebook;
  log->InsertLog_UX_Button_Click(Log::EventScene_WorldMap, "", Log::EventButton_Home);
  const auto r = Stored();
  ASSERT_EQ(r.size(), 2u);
  // The first click took number 1; two modes with two dropped events each used up 2 to 5, so this
  // click gets 6.
  EXPECT_EQ(r[1]["event_id"], "6");
}

TEST_F(EventLogTest, TheReadBackIsOneArrayAndDeletingClearsEveryRecord) {
  EXPECT_EQ(log->SendLogs(), "") << "no count key: nothing read";
  log->InsertLog_UX_PopUp_Show(Log::EventScene_WorldMap, Log::EventPopUp_BuyLives);
  log->InsertLog_UX_PopUp_Close(Log::EventScene_WorldMap, Log::EventPopUp_BuyLives);
  log->InsertLog_UX_Button_Click(Log::EventScene_WorldMap, Log::EventPopUp_BuyLives, Log::EventButton_AskFriends);
  const auto json = nlohmann::json::parse(log->SendLogs());
  ASSERT_TRUE(json.is_array());
  ASSERT_EQ(json.size(), 3u);
  // A field without a value is written out as null instead of being left out, as event_button of
  // the second record shows. The document is const, so looking up a missing key would not quietly
  // create it.
  EXPECT_EQ(json[0].size(), 23u);
  EXPECT_EQ(json[1]["event_type"], "PopUp_Close");
  EXPECT_TRUE(json[1]["event_button"].is_null());
  EXPECT_EQ(json[2]["event_popup"], "PopUp_BuyLives");
  EXPECT_FALSE(log->IsUploading()) << "no upload address in the settings";

  log->DeleteLogDatas();
  EXPECT_EQ(Log::GetLogLength(), 0);
  // A count of zero alone would leave the old records in the preference store, so the key of each
  // index is checked as well.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(PlayerPrefs::HasKey(Log::LogDataKey + std::to_string(i)));
  EXPECT_EQ(log->SendLogs(), "");
}

TEST(EventLogGzip, RoundTripsWholeOutputsOfAnySize) {
  std::string big(1 << 20, '\0');
  // The cast keeps the low byte of i * 7919 / 8: i = 1 gives 989, stored as 0xDD, and i = 2 gives
  // 1979, stored as 0xBB. The result is a repeatable pattern that includes zero bytes and bytes
  // above 0x7F.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>((i * 7919u) >> 3);
  // The sizes are 0, 1 and 1048576 bytes. The last is there to show that output longer than a
  // small working buffer comes back whole.
  for (const std::string& bytes : {std::string(), std::string(1, '\xff'), big}) {
    const std::string packed = Log::GZipCompressStr(bytes);
    // Even an empty input packs to something, as a gzip stream has a header and a trailer.
    ASSERT_FALSE(packed.empty());
    const auto back = Log::GZipDeCompressStr(packed);
    ASSERT_TRUE(back.has_value()) << bytes.size();
    EXPECT_EQ(*back, bytes) << bytes.size();
  }
  // Bad input gives no value, which keeps it apart from a valid stream that unpacks to an empty
  // string.
  EXPECT_FALSE(Log::GZipDeCompressStr("not gzip").has_value());
}

// The upload in social play: the form field "json_encode" to the settings'
// address; the records go only once that server took them.
class EventLogUploadTest : public EventLogTest {
 protected:
  // Changes one value in a copy of all the settings, so the others stay as they were, then
  // launches again so that the log starts with the address in place. Records already stored
  // survive this, but game_id goes up.
  void Point(const std::string& url) {
    nlohmann::json all = engine::Settings::All();
    all["services"]["event_log"]["upload_url"] = url;
    engine::Settings::SetForTest(std::move(all));
    Launch();
  }
  // Frames run far faster than the network: wait in real time.
  bool WaitUpload() {
    // Five seconds at most, so a stuck upload makes the caller's assertion fail instead of hanging
    // the run.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (log->IsUploading() && std::chrono::steady_clock::now() < until) {
      eng.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    eng.Step(2);
    return !log->IsUploading();
  }
};

TEST_F(EventLogUploadTest, ASuccessDeletesWhatWasSentAndKeepsWhatCameMeanwhile) {
  engine::test::LocalServer server(std::vector<engine::test::LocalServer::Answer>{{"", "ok"}});
  Point(server.Url("/analytics/data.php"));
  log->InsertLog_UX_Button_Click(Log::EventScene_WorldMap, "", Log::EventButton_Home);
  log->InsertLog_UX_Button_Click(Log::EventScene_WorldMap, "", Log::EventButton_Setting);
  // Kept to compare with the request body below: the upload has to carry exactly what this call
  // returned.
  const std::string sent = log->SendLogs();
  EXPECT_TRUE(log->IsUploading());
  log->SendLogs();  // a second read-back while one upload runs starts none
  log->InsertLog_UX_Button_Click(Log::EventScene_WorldMap, "", Log::EventButton_Share);
  ASSERT_TRUE(WaitUpload());
  const auto& requests = server.Finish();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests[0].find("POST /analytics/data.php"), std::string::npos);
  EXPECT_NE(requests[0].find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
  EXPECT_EQ(requests[0].find("Content-Encoding"), std::string::npos);
  // The third click was logged after the read-back, so it must not appear in the body.
  EXPECT_EQ(engine::test::BodyOf(requests[0]), "json_encode=" + engine::HttpClient::UrlEncode(sent));
  // Deleting has to stop at the records that were sent. Clearing the whole store on success would
  // lose the click made while the upload ran.
  const auto left = Stored();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]["event_button"], "Button_Share");
}

TEST_F(EventLogUploadTest, AFailedUploadOrAPlainAddressKeepsTheRecords) {
  int closedPort = 0;
  {
    // The server lives just long enough to be given a port. Once it is gone nothing should listen
    // there, so the upload fails on connecting.
    engine::test::LocalServer gone(std::vector<engine::test::LocalServer::Answer>{}, 1);
    closedPort = gone.Port();
  }
  Point("http://127.0.0.1:" + std::to_string(closedPort) + "/analytics/data.php");
  log->InsertLog_UX_Button_Click(Log::EventScene_WorldMap, "", Log::EventButton_Home);
  log->SendLogs();
  ASSERT_TRUE(WaitUpload());
  EXPECT_EQ(Log::GetLogLength(), 1);

  // The records carry the device id: never to a plain address elsewhere.
  Point("http://log.example.com/analytics/data.php");
  log->SendLogs();
  // Checked without stepping a frame: the upload must not have started at all, as opposed to
  // having started and failed.
  EXPECT_FALSE(log->IsUploading());
  EXPECT_EQ(Log::GetLogLength(), 1);
}

TEST_F(EventLogUploadTest, ARedirectIsNotFollowedAndTheRecordsStay) {
  engine::test::FileServer elsewhere;
  // The target would answer 200. Were the redirect followed, the upload would look like a success
  // and the records would be deleted.
  elsewhere.Set("/take", {200, "ok"});
  // By the HTTP standard 307 and 308 repeat the method and the body at the new address, so
  // following one would hand over the records themselves.
  for (int status : {301, 302, 307, 308}) {
    SCOPED_TRACE(status);
    engine::test::FileServer server;
    engine::test::FileServer::Route moved{status, ""};
    moved.headers = "Location: " + elsewhere.Url() + "/take\r\n";
    server.Set("/analytics/data.php", moved);
    Point(server.Url() + "/analytics/data.php");
    // The records pile up from one status to the next, since none of the uploads succeeds: before
    // is 0, 1, 2 and then 3.
    const int before = Log::GetLogLength();
    log->InsertLog_UX_Button_Click(Log::EventScene_WorldMap, "", Log::EventButton_Home);
    log->SendLogs();
    ASSERT_TRUE(WaitUpload());
    // One path in the list also means that the refused upload was not tried again within the wait.
    EXPECT_EQ(server.Paths(), (std::vector<std::string>{"/analytics/data.php"}));
    EXPECT_EQ(Log::GetLogLength(), before + 1);
  }
  EXPECT_TRUE(elsewhere.Paths().empty()) << "the log went nowhere else";
}

}  // namespace
