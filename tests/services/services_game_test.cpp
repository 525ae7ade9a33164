// The services in the whole game, as a player meets them: the interstitial
// on returns from stages, the free reward and the free life by video, the
// rating request, and what the event log and the analytics recorders keep
// of a short session.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/progress/GamePlayDatasLink.h"
#include "app/ui/Indicator.h"
#include "app/prefs/UserDataManager.h"
#include "app/records/WOBBLIX.h"
#include "app/ui/WX_NoticeBanner.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/base/Paths.h"
#include "platform/core/draw/BackendRenderer.h"
#include "platform/core/time/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/input/Input.h"
#include "platform/crypto/Crypto.h"
#include "platform/net/HttpClient.h"
#include "platform/net/LocalServer.h"
#include "platform/services/AdStandIn.h"
#include "platform/services/StoreStandIn.h"
#include "platform/services/Toast.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/StoreFiles.h"
#include "platform/stores/TempDataDir.h"
#include "protocol/PurchaseRequests.h"
#include "services/AdFreeCoinJewelManager.h"
#include "services/BrindleAnalytics.h"
#include "services/IapManager.h"
#include "services/RatingManager.h"
#include "social/SocialFixture.h"
#include "stage/WX_GameStartManager.h"
#include "worldmap/MapGame.h"
#include "worldmap/map/WX_MapButtons.h"
#include "worldmap/map/WX_WorldMap.h"

namespace {

using engine::AdStandIn;
using Kind = engine::AdStandIn::Kind;

// Reads the recorder's file, one JSON object per line, and returns the level events of one service
// as "name level" in file order. A level_start with params {"level":1} becomes "level_start 1".
// Since the order is kept, comparing two results also compares the sequence of events. A missing
// file gives an empty list; a line that is not JSON makes the parse throw, which fails the test.
std::vector<std::string> Recorded(const std::string& service) {
  std::vector<std::string> out;
  std::ifstream in(engine::AnalyticsRecorder::File());
  for (std::string line; std::getline(in, line);) {
    const auto j = nlohmann::json::parse(line);
    // The name is checked before params is read, because other events need not have a level.
    if (j["service"] != service || !j["event"].get<std::string>().starts_with("level_")) continue;
    out.push_back(j["event"].get<std::string>() + " " + j["params"]["level"].dump());
  }
  return out;
}

// A new player's first stage won, the map free to use.
void PastStageOne(MapGame& game) {
  // A failed ASSERT leaves only this helper, not the test that called it. Callers that cannot go
  // on without the map wrap the call in ASSERT_NO_FATAL_FAILURE.
  ASSERT_TRUE(game.StepUntilInStage());
  game.WinCurrentStage();
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
}

// The stage popup's Play for the next stage.
void PlayStage(MapGame& game, int stage) {
  // The map has to be settled and its entry queue worked off before a stage is started from it, so
  // this can be called straight after a stage was quit or won.
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  MapGame::Map()->mWX_GameStartManager->GameStart(stage);
  ASSERT_TRUE(game.StepUntilInStage()) << stage;
}

// A picture of the screen, to look at (services_shots/NAME.png).
void Shot(MapGame& game, const std::string& name) {
  const std::filesystem::path out = std::filesystem::current_path() / "services_shots";
  std::filesystem::create_directories(out);
  // Drawn for the picture only: the rest of the test runs without pixels.
  engine::Engine::SetRenderer(engine::BackendRenderer::Create({}));
  // Asks for a redraw, so that the single step below draws even when nothing on the screen has
  // changed.
  engine::Engine::MarkDirty();
  game.eng().Step();
  // EXPECT and not ASSERT: a picture that cannot be saved must not skip the line below, or the
  // rest of the test would go on drawing.
  EXPECT_TRUE(engine::Engine::SaveScreenshot(out / (name + ".png"))) << name;
  engine::Engine::SetRenderer(std::make_unique<engine::NullRenderer>());
}

// The ad panel's close, once its countdown has run.
void CloseAd(MapGame& game) {
  // At most 600 frames. Waiting for the countdown matters for a video: one closed early through
  // BT_AdSkip earns nothing.
  ASSERT_TRUE(game.eng().StepUntil([] { return AdStandIn::SecondsLeft() <= 0; }, 60 * 10));
  game.eng().Step(2);
  auto* close = engine::GameObject::Find("BT_AdClose");
  ASSERT_TRUE(close && close->activeInHierarchy());
  game.Tap(close);
  EXPECT_FALSE(AdStandIn::Showing());
}

TEST(ServicesInTheGame, AShortSessionIsLoggedAndItsLevelEventsRecorded) {
  TempDataDir dir;
  // Logged in: a guest keeps no event log.
  MapGame game(dir.Path(), 1, social_test::RepoProfile());
  ASSERT_TRUE(game.StepUntilInStage()) << "a new player starts in stage 1";
  game.WinCurrentStage();
  PlayStage(game, 2);
  game.QuitCurrentStage();
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  EXPECT_EQ(Recorded("facebook"),
            (std::vector<std::string>{"level_start 1", "level_success 1", "level_start 2"}))
      << "a quit stage sends no result";
  // Both services must get the same events in the same order; the list above already fixed what
  // they are.
  EXPECT_EQ(Recorded("firebase"), Recorded("facebook"));
  {
    // Compares one raw line, because Recorded parses the text and so would not notice a changed
    // key order or different spacing.
    std::ifstream in(engine::AnalyticsRecorder::File());
    std::string line;
    while (std::getline(in, line) && line.find("level_start") == std::string::npos) {
    }
    EXPECT_EQ(line, R"({"service":"facebook","event":"level_start","params":{"level":1}})");
  }

  // The map's read-back at the end of its queue: one record per event of the run.
  const auto log = nlohmann::json::parse(BrindleAnalytics::Instance->SendLogs());
  // Each record is flattened to its type followed by those of scene, popup and button that are
  // set, for example "Button_Click Scene_GamePlay PopUp_Setting Button_GameQuit". Network records
  // have no event_type and start with "?".
  std::vector<std::string> kinds;
  for (const auto& r : log) {
    std::string k = r["event_type"].is_string() ? r["event_type"].get<std::string>() : "?";
    for (const char* f : {"event_scene", "event_popup", "event_button"})
      if (r[f].is_string()) k += " " + r[f].get<std::string>();
    kinds.push_back(k);
  }
  auto has = [&](const std::string& k) { return std::find(kinds.begin(), kinds.end(), k) != kinds.end(); };
  std::string all;
  for (const auto& k : kinds) all += k + "\n";
  // Prints the whole list with any failure below, since a bare "false" from has() would not show
  // what was logged instead.
  SCOPED_TRACE(all);
  EXPECT_TRUE(has("Load_Scene_Start Scene_WorldMap"));
  EXPECT_TRUE(has("Slide_Show Scene_GamePlay Slide_Goals"));
  EXPECT_TRUE(has("Slide_Show Scene_GamePlay Slide_LevelComplete"));
  EXPECT_TRUE(has("PopUp_Close Scene_WorldMap PopUp_RankAndStage"));
  EXPECT_TRUE(has("Button_Click Scene_GamePlay PopUp_Setting Button_GameQuit"));
  // The whole session is one launch, so the numbers must run on without a gap: a lost or doubled
  // record would break the sequence. They are stored as text, hence the conversion.
  for (std::size_t i = 0; i < log.size(); ++i) {
    // Numbered on from the first kept one: the start-up's before the login are not kept.
    EXPECT_EQ(std::stoi(log[i]["event_id"].get<std::string>()), std::stoi(log[0]["event_id"].get<std::string>()) + int(i));
    EXPECT_EQ(log[i]["login_type"], "Facebook");
  }
}

TEST(ServicesInTheGame, EverySecondReturnPastLevelFourShowsAnInterstitial) {
  TempDataDir dir;
  MapGame game(dir.Path(), 1, {}, true);
  ASSERT_TRUE(game.StepUntilInStage());
  game.WinCurrentStage();
  ASSERT_TRUE(game.StepUntilMapSettled());
  // Sets the level directly instead of playing up to it. This comes after the first return, which
  // therefore still counted as level 1.
  UserDataManager::Instance().SetGameLevel(6);
  std::vector<bool> shown;
  for (int visit = 0; visit < 4; ++visit) {
    PlayStage(game, 2);
    game.QuitCurrentStage();
    // Waits for the scene alone and looks two frames later, so the result is what the player sees
    // on arriving at the map.
    game.eng().StepUntil([] { return WX_SceneManager::CurrentSceneName == "WorldMap"; }, 600);
    game.eng().Step(2);
    shown.push_back(AdStandIn::Showing() == Kind::Interstitial);
    if (visit == 0 && shown.back()) Shot(game, "interstitial");
    // An open ad would lie over the map and keep the next PlayStage from getting on.
    if (shown.back()) CloseAd(game);
    // The second to spare makes sure an ad could be shown at the next return. Without it a false
    // might just mean that none had loaded.
    game.eng().RunSeconds(11);  // the next one loads 10 s after a close
  }
  // The return from stage 1 (level 1) was counted but held back.
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
}

TEST(ServicesInTheGame, AWatchedVideoGivesTheFreeRewardAndAFreeLifeWhenOutOfLives) {
  TempDataDir dir;
  MapGame game(dir.Path());
  ASSERT_NO_FATAL_FAILURE(PastStageOne(game));
  auto& user = UserDataManager::Instance();

  // The map's free-reward button: jewels first, then a countdown.
  const int jewels = user.Jewel();
  auto* button = engine::GameObject::Find("BtnAdFreeCoinJewel");
  ASSERT_TRUE(button);
  game.Tap(button);
  ASSERT_EQ(AdStandIn::Showing(), Kind::Reward);
  EXPECT_EQ(engine::Toast::Current(), "") << "one click, one video";
  Shot(game, "video");
  CloseAd(game);
  game.eng().Step(2);
  EXPECT_EQ(user.Jewel(), jewels + AdFreeCoinJewelManager::RewardJewel);
  // Looks at the stored text itself: the balance in memory would be right even if the reward had
  // never been written.
  EXPECT_EQ(engine::PlayerPrefs::GetString(UserDataManager::Key).find("\"Jewel\":" + std::to_string(user.Jewel())) !=
                std::string::npos,
            true)
      << "saved";
  game.eng().RunSeconds(0.5f);
  EXPECT_TRUE(button->FindChild("Coin")->activeSelf());
  EXPECT_TRUE(button->FindChild("LabelBox")->activeSelf());
  // The wait is three minutes. A little over half a second has passed since the reward, so just
  // under 180 seconds are left and the label reads 02:59.
  EXPECT_EQ(button->FindChild("LabelBox")->FindChild("Time")->GetComponent<engine::TextMesh>()->text(), "02:59");
  game.Tap(button);
  EXPECT_FALSE(AdStandIn::Showing()) << "no second reward during the countdown";

  // Out of lives: the lives shop offers a life for a video; closed early it gives none.
  WX_PreferenceManager::SetHeartCount(0);
  game.Tap(engine::GameObject::Find("BT_HeartTab"));
  game.eng().RunSeconds(0.4f);
  auto* video = engine::GameObject::Find("BT_Ad");
  ASSERT_TRUE(video && video->activeInHierarchy());
  EXPECT_EQ(engine::GameObject::Find("Label_AdNum")->GetComponent<engine::TextMesh>()->text(), "5");
  Shot(game, "lives_shop_video");
  game.Tap(video);
  game.eng().RunSeconds(11);  // the next video has loaded since the last one closed
  // The first tap may have come before the next video was loaded. The second is made only when no
  // video is up, as it would otherwise land on the ad panel.
  if (!AdStandIn::Showing()) game.Tap(video);
  ASSERT_EQ(AdStandIn::Showing(), Kind::Reward);
  game.Tap(engine::GameObject::Find("BT_AdSkip"));
  game.eng().Step(2);
  // Skipping ends the video without a reward, so the player is still out of lives and the offer
  // stays open for the next try.
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 0);
  game.eng().RunSeconds(11);
  game.Tap(video);
  CloseAd(game);
  game.eng().Step(2);
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 1);
  EXPECT_FALSE(video->activeInHierarchy()) << "with a life the video is not offered";
  // Two videos were started here but only one was watched to the end, and the count went from 5 to
  // 4: the skipped one cost nothing. The default of 5 would show up if the key had not been
  // written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("HeartAds_Count", 5), 4);
}

TEST(ServicesInTheGame, TheFreeRewardsWaitAndTurnOutlastARestartAndAClockSetBackWaitsOneDelayAtMost) {
  TempDataDir dir;
  // Declared outside the block because the game has to be gone before the first restart, while the
  // launch times below are worked out from this moment.
  engine::Clock::TimePoint next;
  {
    MapGame game(dir.Path());
    ASSERT_NO_FATAL_FAILURE(PastStageOne(game));
    game.Tap(engine::GameObject::Find("BtnAdFreeCoinJewel"));
    ASSERT_EQ(AdStandIn::Showing(), Kind::Reward);
    CloseAd(game);
    game.eng().Step(2);
    next = AdFreeCoinJewelManager::Instance()->NextTime().Value();
  }
  using std::chrono::seconds;
  // The cases share one data folder and run in order; the last one depends on what the one before
  // it saved. Launched an hour early, the stored wait would be a little over an hour and is cut to
  // the full delay of three minutes. Launched 60 seconds after that, two minutes are left; had the
  // cut not been saved, it would be made afresh and the wait would be three minutes again.
  const struct {
    const char* when;
    engine::Clock::TimePoint launch;
    int waitMinutes;  // 0: offered at once
  } cases[] = {
      {"a minute into the wait", next - seconds(120), 2},
      {"the wait over", next + seconds(1), 0},
      {"the clock set back an hour", next - seconds(3600), 3},
      {"and again: the shortened wait was kept", next - seconds(3600) + seconds(60), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    MapGame game(dir.Path(), 1, {}, false, "Loader", c.launch);
    ASSERT_TRUE(game.StepUntilMapSettled());
    // Taken from the engine's clock, which started at the launch time of the case, and not from
    // the system clock.
    const auto left = AdFreeCoinJewelManager::Instance()->NextTime().Value() - engine::Clock::Now();
    const bool offered = c.waitMinutes == 0;
    EXPECT_EQ(AdFreeCoinJewelManager::Instance()->Enabled(), offered);
    if (!offered) {
      // The launch itself takes a few game seconds.
      EXPECT_LE(left, seconds(c.waitMinutes * 60));
      // A two-minute wait must therefore show more than 105 and at most 120 seconds. The lower
      // bound tells it from a wait one minute shorter.
      EXPECT_GT(left, seconds(c.waitMinutes * 60 - 15));
    }
    auto* button = engine::GameObject::Find("BtnAdFreeCoinJewel");
    ASSERT_TRUE(button);
    game.eng().RunSeconds(0.5f);
    EXPECT_EQ(button->FindChild("LabelBox")->activeSelf(), !offered);
    // The jewels went before the restart: coins come next, whatever the wait.
    EXPECT_FALSE(AdFreeCoinJewelManager::Instance()->IsJewel().Value());
    EXPECT_TRUE(button->FindChild("Coin")->activeSelf());
    // In the case where the video is offered, the game ends while it is still showing. No reward
    // is given, so the stored time and the turn stay as they were for the cases after it.
    game.Tap(button);
    EXPECT_EQ(AdStandIn::Showing() == Kind::Reward, offered) << "a video only once the wait is over";
  }
}

TEST(ServicesInTheGame, AJewelPackIsBoughtThroughTheStoresConfirmationAndACancelBuysNothing) {
  TempDataDir dir;
  MapGame game(dir.Path());
  ASSERT_NO_FATAL_FAILURE(PastStageOne(game));
  auto& user = UserDataManager::Instance();
  const int jewels = user.Jewel();
  game.Tap(engine::GameObject::Find("BT_GemTab"));
  game.eng().RunSeconds(0.4f);
  auto* shop = engine::GameObject::Find("Popup_BuyJewels");
  // Goes down from the shop popup by child names, so a BT_Buy belonging to another pack or popup
  // cannot be hit by mistake.
  auto buy = [&] {
    game.Tap(shop->FindChild("Switch")->FindChild("Main")->FindChild("JewelShop003")->FindChild("BT_Buy"));
  };
  buy();
  ASSERT_TRUE(engine::StoreStandIn::Asking());
  EXPECT_EQ(engine::StoreStandIn::AskingText(), "Test store: buy 110 jewels for 4.99?");
  Shot(game, "store_confirmation");
  game.Tap(engine::GameObject::Find("BT_StoreCancel"));
  game.eng().Step(2);
  // Cancelling comes first, so a pack credited by mistake would also show in the sum after the
  // real purchase, which has to be 110 and not 220.
  EXPECT_EQ(user.Jewel(), jewels);
  buy();
  game.Tap(engine::GameObject::Find("BT_StoreBuy"));
  game.eng().Step(2);
  EXPECT_EQ(user.Jewel(), jewels + 110);
  EXPECT_FALSE(engine::StoreStandIn::Asking());
  EXPECT_TRUE(engine::Input::UIEnabled()) << "the busy indicator is down";
}

// The map's jewel shop, open.
void OpenJewelShop(MapGame& game) {
  // Expects the map to be free, with no popup or ad over it. The 0.4 seconds give the shop time to
  // open before anything in it is tapped.
  game.Tap(engine::GameObject::Find("BT_GemTab"));
  game.eng().RunSeconds(0.4f);
}
// The slot is the object name of a pack's row; JewelShop003 is the pack of 110 jewels. Find's
// result is not checked, so the shop must be open.
void TapPack(MapGame& game, const char* slot) { game.Tap(engine::GameObject::Find(slot)->FindChild("BT_Buy")); }

TEST(ServicesInTheGame, APackBoughtOnAFolderThatTakesNoWritesArrivesAtTheNextStart) {
  TempDataDir dir;
  int jewels = 0;
  {
    MapGame game(dir.Path());
    ASSERT_NO_FATAL_FAILURE(PastStageOne(game));
    // Puts the balance on disk while the folder still takes writes, so that the later launches
    // start from a known number.
    UserDataManager::Instance().Save();
    jewels = UserDataManager::Instance().Jewel();
  }
  // The lambda reports through its return value, with an empty text for success. ASSERT macros
  // return void and would not compile in a function that returns a string. The text is checked
  // once the helper has come back.
  const std::string failed = storefiles::WithFolderReadOnly(dir.Path(), [&]() -> std::string {
    MapGame game(dir.Path());
    if (!game.StepUntilMapSettled()) return "the map did not settle";
    // The player reads that nothing is saved, and taps it away.
    auto* banner = engine::GameObject::Find(WX_NoticeBanner::ObjectName);
    if (banner->GetComponent<WX_NoticeBanner>()->Shown().find("Progress cannot be saved") == std::string::npos)
      return "the player was not told that nothing is saved";
    game.Tap(banner);
    OpenJewelShop(game);
    TapPack(game, "JewelShop003");
    if (!engine::StoreStandIn::Asking()) return "the store did not ask";
    game.Tap(engine::GameObject::Find("BT_StoreBuy"));
    game.eng().Step(2);
    if (UserDataManager::Instance().Jewel() != jewels + 110) return "the pack is not in this run's balance";
    // The store may forget a transaction only after its credit is saved. As nothing can be saved
    // here, the transaction has to stay open, and that is what brings the pack back at the next
    // start.
    if (engine::StoreStandIn::UnfinishedTransactions().size() != 1) return "the store let go of the unsaved pack";
    return "";  // the program ends with nothing saved
  });
  ASSERT_EQ(failed, "");
  // The first launch gets the pack from the store and saves it. The second shows that the same
  // pack is not added again.
  for (const char* when : {"delivered again", "and only once"}) {
    MapGame game(dir.Path());
    ASSERT_TRUE(game.StepUntilMapSettled()) << when;
    EXPECT_EQ(UserDataManager::Instance().Jewel(), jewels + 110) << when;
    EXPECT_TRUE(engine::StoreStandIn::UnfinishedTransactions().empty()) << when;
    EXPECT_FALSE(std::filesystem::exists(engine::Paths::ServicesDir())) << "nothing kept beside the data folder";
  }
}

TEST(ServicesInTheGame, AtTheBalancesLimitTheShopRefusesAPackBeforeTheStoreAsks) {
  TempDataDir dir;
  MapGame game(dir.Path());
  ASSERT_NO_FATAL_FAILURE(PastStageOne(game));
  // Leaves room for ten jewels, too little for the pack tapped below. A pack is taken whole or
  // refused, never cut down to what fits.
  UserDataManager::Instance().SetJewel(UserData::kMaxBalance - 10);
  OpenJewelShop(game);
  TapPack(game, "JewelShop001");
  game.eng().Step(2);
  // The refusal has to come before the payment: once the store had taken the money, the jewels
  // would have nowhere to go.
  EXPECT_FALSE(engine::StoreStandIn::Asking());
  EXPECT_EQ(UserDataManager::Instance().Jewel(), UserData::kMaxBalance - 10);
  auto* banner = engine::GameObject::Find(WX_NoticeBanner::ObjectName)->GetComponent<WX_NoticeBanner>();
  EXPECT_EQ(banner->Shown(), IapManager::FullPurseText);
  EXPECT_TRUE(engine::Input::UIEnabled());
}

// The map's read-back at the end of its entry queue sends the event log in
// social play, to the address the player's settings name, and deletes what
// went; a guest's records stay on the device.
TEST(ServicesInTheGame, SocialPlaySendsTheEventLogFromTheMapAndGuestPlayKeepsNone) {
  // One server serves both plays, so the single request counted at the end also proves that the
  // guest play sent nothing.
  engine::test::LocalServer server(std::vector<engine::test::LocalServer::Answer>{{"", "ok"}});
  // The counts go out through references because the ASSERT macros in the body need a function
  // returning void.
  auto play = [&](const std::filesystem::path& profile, int& before, int& after) {
    TempDataDir dir;
    // Written before the game is built, so that the address is already there when the game starts.
    std::ofstream(dir.Path() / "settings.json")
        << nlohmann::json{{"services", {{"event_log", {{"upload_url", server.Url("/analytics/data.php")}}}}}}.dump();
    MapGame game(dir.Path(), 1, profile);
    ASSERT_TRUE(game.StepUntilInStage());
    game.WinCurrentStage();
    ASSERT_TRUE(game.StepUntilMapSettled());
    // Read before the queue is worked off, since its last step sends the log and the number could
    // drop from then on.
    before = BrindleAnalytics::GetLogLength();
    game.FinishQueue();
    // The exchange runs in real time, far slower than headless frames.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (BrindleAnalytics::Instance->IsUploading() && std::chrono::steady_clock::now() < until) {
      game.eng().Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    game.eng().Step(2);
    after = BrindleAnalytics::GetLogLength();
  };
  int before = 0, after = 0;
  ASSERT_NO_FATAL_FAILURE(play({}, before, after));
  EXPECT_EQ(before, 0) << "a guest keeps no record";
  EXPECT_EQ(after, 0);
  ASSERT_NO_FATAL_FAILURE(play(social_test::RepoProfile(), before, after));
  EXPECT_GT(before, 10);
  // Less than before, but not necessarily zero: events logged after the read-back were not part of
  // the upload and stay.
  EXPECT_LT(after, before) << "what went was deleted";
  const auto& requests = server.Finish();
  ASSERT_EQ(requests.size(), 1u) << "one upload, from the social play";
  EXPECT_NE(requests[0].find("POST /analytics/data.php"), std::string::npos);
  const std::string form = engine::test::BodyOf(requests[0]);
  EXPECT_TRUE(form.starts_with("json_encode=")) << "the plain form, not gzipped";
  // The body is URL-encoded as a whole, so the piece searched for has to be encoded in the same
  // way; the plain JSON would not be found.
  EXPECT_NE(form.find(engine::HttpClient::UrlEncode(R"("login_type":"Facebook")")), std::string::npos);
}

// What the store keeps of completed purchases the game has not finished.
void StoreKeeps(const std::filesystem::path& dir, const std::vector<std::pair<std::string, std::string>>& left) {
  // Writes the store's file as an array of transaction and product pairs, replacing what was
  // there. Call it between two games, so that the next one finds the list at its start.
  nlohmann::json j = nlohmann::json::array();
  for (const auto& [tx, product] : left) j.push_back({{"transaction", tx}, {"product", product}});
  std::ofstream(dir / engine::StoreStandIn::kFileName) << j.dump();
}

TEST(ServicesInTheGame, APurchaseTheGameEndedInComesOnceAtTheNextStart) {
  TempDataDir dir;
  int jewels = 0, coins = 0;
  {
    MapGame game(dir.Path());
    ASSERT_NO_FATAL_FAILURE(PastStageOne(game));
    UserDataManager::Instance().Save();
    jewels = UserDataManager::Instance().Jewel();
    coins = UserDataManager::Instance().Coin();
    // The program ends while the store's confirmation waits for an answer.
    game.Tap(engine::GameObject::Find("BT_GemTab"));
    game.eng().RunSeconds(0.4f);
    game.Tap(engine::GameObject::Find("JewelShop003")->FindChild("BT_Buy"));
    ASSERT_TRUE(engine::StoreStandIn::Asking());
  }
  // Starts the game once on the same folder, checks both balances and that the store has nothing
  // left open, then ends it again. The totals passed in are absolute, so a second credit at any
  // launch would show.
  auto launch = [&](int wantJewels, int wantCoins, const char* when) {
    MapGame game(dir.Path());
    ASSERT_TRUE(game.StepUntilMapSettled()) << when;
    EXPECT_EQ(UserDataManager::Instance().Jewel(), wantJewels) << when;
    EXPECT_EQ(UserDataManager::Instance().Coin(), wantCoins) << when;
    EXPECT_TRUE(engine::StoreStandIn::UnfinishedTransactions().empty()) << when;
  };
  // The confirmation was still open when the game ended, so no payment was made and no transaction
  // may turn up now.
  ASSERT_NO_FATAL_FAILURE(launch(jewels, coins, "never confirmed: nothing bought"));

  // Paid for, and the program ended before the game credited them.
  const std::vector<std::pair<std::string, std::string>> paid{{"TX-left-1", "jubbet_jewel_110"},
                                                              {"TX-left-2", "summer_event_pack"}};
  StoreKeeps(dir.Path(), paid);
  const int bundleCoins = ProtocolBuySummerPack::coinIncrease;
  // Neither product was asked for in this run; the game has to credit them from the product name
  // alone, jewels for one and coins for the other.
  ASSERT_NO_FATAL_FAILURE(launch(jewels + 110, coins + bundleCoins, "delivered again after the restart"));
  ASSERT_NO_FATAL_FAILURE(launch(jewels + 110, coins + bundleCoins, "saved, and finished with the store"));
  // Credited and saved, then the program ended before the store heard of it.
  StoreKeeps(dir.Path(), paid);
  ASSERT_NO_FATAL_FAILURE(launch(jewels + 110, coins + bundleCoins, "delivered again once credited"));
}

TEST(ServicesInTheGame, TheJewelShopRestoresAndAStoreThatNeverAnswersIsGivenUpAfterHalfAMinute) {
  TempDataDir dir;
  std::ofstream(dir.Path() / "settings.json") << R"({"services":{"store":{"answer":"never"}}})";
  MapGame game(dir.Path());
  ASSERT_NO_FATAL_FAILURE(PastStageOne(game));
  const int jewels = UserDataManager::Instance().Jewel();
  game.Tap(engine::GameObject::Find("BT_GemTab"));
  game.eng().RunSeconds(0.4f);
  auto* restore = engine::GameObject::Find(BtnRestore::ObjectName);
  ASSERT_TRUE(restore && restore->activeInHierarchy());
  game.Tap(restore);
  // The restore is answered although this store never answers a purchase.
  EXPECT_EQ(engine::Toast::Current(), "Restore complete");

  // True while any Indicator has a count above zero. All of them are searched, so it does not
  // matter which one the shop raised.
  auto busy = [] {
    const auto indicators = engine::GameObject::FindObjectsOfType<Indicator>();
    return std::any_of(indicators.begin(), indicators.end(), [](Indicator* i) { return i->count.Value() > 0; });
  };
  game.Tap(engine::GameObject::Find("JewelShop003")->FindChild("BT_Buy"));
  ASSERT_TRUE(busy()) << "the busy cover while the store is asked";
  // Still busy after 29 seconds and free after 31, which places the time-out at about 30 seconds
  // without depending on the exact frame.
  game.eng().RunSeconds(29);
  EXPECT_TRUE(busy());
  game.eng().RunSeconds(2);
  EXPECT_FALSE(busy()) << "given up, as a refusal is";
  EXPECT_EQ(UserDataManager::Instance().Jewel(), jewels);
  // A purchase given up must not be left marked as waiting, or the shop would refuse this one and
  // the cover would not come up.
  game.Tap(engine::GameObject::Find("JewelShop001")->FindChild("BT_Buy"));
  EXPECT_TRUE(busy()) << "the shop takes a purchase again";
}

TEST(RatingRequest, AsksOnceWhenTheLevelFirstPassesThirty) {
  TempDataDir dir;
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilInStage());
  game.WinCurrentStage();
  ASSERT_TRUE(game.StepUntilMapSettled());
  auto* rating = engine::GameObject::Find(RatingManager::ObjectName)->GetComponent<RatingManager>();
  // Counts the messages in the player's data; a missing MESSAGEINFO or a missing list counts as
  // none.
  auto messages = [] {
    const auto* tree = GamePlayDatasLink::Tree();
    return tree->MESSAGEINFO && tree->MESSAGEINFO->MESSAGEs ? tree->MESSAGEINFO->MESSAGEs->size() : 0u;
  };
  auto* count = dynamic_cast<WX_BT_Message_Count*>(rating->mWX_BT_Message_Count);
  ASSERT_TRUE(count && count->mLabel.get());
  auto* badge = count->mLabel.get();
  const std::size_t before = messages();
  // Level 30 is the last that does not ask: no message is added and the flag stays unset.
  UserDataManager::Instance().SetGameLevel(30);
  rating->Managed_Start();
  EXPECT_EQ(messages(), before);
  EXPECT_FALSE(RatingManager::GetIsViewRating());
  UserDataManager::Instance().SetGameLevel(31);
  // Called twice at level 31, as on two visits to the map: the first call adds the request, the
  // second must find it already made.
  rating->Managed_Start();
  rating->Managed_Start();
  ASSERT_EQ(messages(), before + 1);
  EXPECT_EQ(GamePlayDatasLink::Tree()->MESSAGEINFO->MESSAGEs->back().type, "Rate");
  // The badge shows the number of all messages, so it has to grow by one together with the list.
  EXPECT_EQ(badge->text(), std::to_string(before + 1));
  // The flag is in the preference store, which is what keeps the question from being asked again.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(RatingManager::IsViewRatingKey), 1);
}

}  // namespace
