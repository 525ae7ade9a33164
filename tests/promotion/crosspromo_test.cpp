// The promotions of the maker's other games: the weighted pick, and the
// whole game against a promotion server of our own on this machine: what a
// launch asks for and in which order, what a failing or hostile server
// leads to, and what a later launch shows from the cache with the server
// gone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "app/StaticSet.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "platform/base/Paths.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/MessageBroker.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/core/PictureCheck.h"
#include "platform/core/TestPictures.h"
#include "platform/net/FileServer.h"
#include "platform/services/AddressOpener.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/TempDataDir.h"
#include "promotion/BannerPromotion.h"
#include "promotion/MoreGameUI.h"
#include "promotion/PromotionScene.h"
#include "promotion/PromotionServer.h"
#include "services/crosspromo/BrindleplayCrossPromo.h"
#include "services/crosspromo/CacheManager.h"
#include "services/crosspromo/CrossPromo.h"
#include "services/crosspromo/RandomSelector.h"
#include "social/SocialFixture.h"
#include "platform/core/draw/Camera.h"
#include "platform/core/LogCapture.h"
#include "platform/core/input/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/toolkit/Clickable.h"
#include "worldmap/MapGame.h"
#include "worldmap/map/WX_ChapterMover.h"
#include "worldmap/map/WX_Popup_RankAndStage.h"
#include "worldmap/map/WX_Stage_X.h"

namespace {

namespace fs = std::filesystem;
using Brinndleplay::CrossPromo::Util::CacheManager;
using Brinndleplay::CrossPromo::Util::DynamicRandomSelector;
using Brinndleplay::CrossPromo::Util::RandomMath;
using Brindleplay::CrossPromo::BrindleplayCrossPromo;
using engine::test::FileServer;
using promotion_test::Game;
using promotion_test::Promotion;
using promotion_test::TinyPng;
using promotion_test::WriteSettings;
using Strings = std::vector<std::string>;

TEST(WeightedPick, TheCumulativeListAndBothSearchesAgree) {
  DynamicRandomSelector<std::string> three(7, 32);
  three.Add("x", 1);
  three.Add("y", 1);
  three.Add("z", 2);
  three.Add("never", 0);
  three.Build(7);
  EXPECT_EQ(three.CumulativeDistribution(), (std::vector<float>{0.25f, 0.5f, 1.0f}));
  EXPECT_EQ(three.SelectRandomItem(0.5f), "y");
  EXPECT_EQ(three.SelectRandomItem(0.0f), "x");
  EXPECT_EQ(three.SelectRandomItem(0.5000001f), "z");
  EXPECT_EQ(three.SelectRandomItem(1.0f), "z");
  const std::vector<float> cdl = three.CumulativeDistribution();
  for (float v : {0.0f, 0.25f, 0.26f, 0.5f, 0.75f, 1.0f})
    EXPECT_EQ(RandomMath::SelectIndexLinearSearch(cdl, v), RandomMath::SelectIndexBinarySearch(cdl, v)) << v;

  // 25 entries are searched in order, 26 by halves; both find the same.
  for (int n : {25, 26}) {
    SCOPED_TRACE(n);
    DynamicRandomSelector<int> many(3, 32);
    for (int i = 0; i < n; ++i) many.Add(i, float(1 + i % 3));
    many.Build(3);
    EXPECT_EQ(many.SearchesByHalves(), n >= 26);
    const auto& c = many.CumulativeDistribution();
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(many.SelectRandomItem(c[std::size_t(i)]), i);
      EXPECT_EQ(RandomMath::SelectIndexLinearSearch(c, c[std::size_t(i)] - 1e-4f),
                RandomMath::SelectIndexBinarySearch(c, c[std::size_t(i)] - 1e-4f));
    }
  }
  // Ten weights of 0.1 sum just off 1: the last entry is made exactly 1.
  DynamicRandomSelector<int> tenths(1, 32);
  for (int i = 0; i < 10; ++i) tenths.Add(i, 0.1f);
  tenths.Build(1);
  EXPECT_EQ(tenths.CumulativeDistribution().back(), 1.0f);
  EXPECT_EQ(tenths.SelectRandomItem(0.99999994f), 9);
  DynamicRandomSelector<int> none(1, 32);
  EXPECT_THROW(none.Build(1), std::runtime_error);
  EXPECT_THROW(tenths.SelectRandomItemCount(11), std::runtime_error);
  auto two = tenths.SelectRandomItemCount(10);
  std::sort(two.begin(), two.end());
  EXPECT_EQ(two, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// Frames go on, a few milliseconds of real time apart, until pred holds:
// the server answers in real time, not in game time.
bool Until(MapGame& game, const std::function<bool()>& pred, double seconds = 20) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (pred()) return true;
    game.eng().Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(4));
  }
  return pred();
}

Brindleplay::CrossPromo::CrossPromo* Panel() {
  auto* go = engine::GameObject::Find(PromotionScene::VideoPanel);
  return go ? go->GetComponent<Brindleplay::CrossPromo::CrossPromo>() : nullptr;
}

bool Active(const char* name) {
  auto* go = engine::GameObject::Find(name);
  return go && go->activeInHierarchy();
}

// Every promotion's files, "folder/name".
Strings CacheFiles() {
  Strings out;
  std::error_code ec;
  const fs::path root = fs::path(CacheManager::Path()).parent_path().parent_path();
  for (const auto& e : fs::recursive_directory_iterator(root, ec))
    if (e.is_regular_file()) out.push_back(fs::relative(e.path(), root).generic_string());
  std::sort(out.begin(), out.end());
  return out;
}

// The video promotion's files alone, films and kept lists.
Strings VideoCache() {
  Strings out;
  for (const auto& f : CacheFiles())
    if (f.starts_with("BrindleplayAds")) out.push_back(f.substr(f.find('/') + 1));
  return out;
}

const Strings kAllCached{"BannerPromotion/Banner_icon",      "BannerPromotion/Banner_image",
                         "BannerPromotion/Banner_list.xml",  "BrindleplayAds/buzz.gif",
                         "BrindleplayAds/fizz.gif",          "BrindleplayAdsLists/info.json",
                         "BrindleplayAdsLists/wobblix_a.json", "MoreGame/MoreGame - aos.json",
                         "MoreGame/MoreGame_img_7.jpg"};

class PromotionGame : public ::testing::Test {
 protected:
  void SetUp() override { MakeReturningPlayer(dir.Path()); }
  TempDataDir dir;
};

TEST_F(PromotionGame, ALaunchFetchesTheListThenTheGroupThenTheFilmsAndARestartShowsThemWithTheServerGone) {
  {
    Promotion promo;
    WriteSettings(dir.Path(), promo.Settings());
    // Logged in: the banner is a social player's.
    MapGame game(dir.Path(), 1, social_test::RepoProfile());
    ASSERT_TRUE(game.StepUntilMapSettled());
    // Every file, not a count of them: the films, the banner and the more-games
    // picture come in any order, and a loaded machine takes its time.
    ASSERT_TRUE(Until(game, [] { return CacheFiles() == kAllCached; }, 30))
        << ::testing::PrintToString(CacheFiles()) << ::testing::PrintToString(promo.server.Targets());
    EXPECT_EQ(promo.Promo(), (Strings{"info.json", "wobblix_a.json", "fizz.gif", "buzz.gif"}));
    EXPECT_EQ(BrindleplayCrossPromo::Group(), "a");
    EXPECT_TRUE(BrindleplayCrossPromo::Possible());
    // The panel was built before the films came: it shows at its next switch-on.
    EXPECT_FALSE(Panel()->Visible());
    EXPECT_TRUE(Active(PromotionScene::MoreGamesButton));
    ASSERT_TRUE(Until(game, [] { return Active(NewCrosspromotionManager::SmallIconName); }))
        << ::testing::PrintToString(promo.server.Targets());
    game.FinishQueue();  // a social player's entry popups first
    game.Tap(engine::GameObject::Find(NewCrosspromotionManager::SmallIconName));
    ASSERT_TRUE(Until(game, [&] { return promo.server.Paths().back() == "/mobile_xpromo/log.php"; }));
    const Strings bodies = promo.server.Bodies(), paths = promo.server.Paths();
    const auto list = std::find(paths.begin(), paths.end(), "/mobile_xpromo/list.php") - paths.begin();
    EXPECT_EQ(bodies[std::size_t(list)], "from=WBX&display=popup&platform=aws&data=xml");
    EXPECT_TRUE(bodies.back().starts_with("origin=WBX&id=9&target=PUZ&platform=aws&action=impression&action_source=&device_key="))
        << bodies.back();
    promo.server.Stop();
  }
  EXPECT_EQ(CacheFiles(), kAllCached);
  // Nobody answers now; the cache has it all.
  MapGame game(dir.Path(), 1, social_test::RepoProfile());
  engine::test::PictureCheck pics("WOBBLIX_PROMO_SHOTS");
  ASSERT_TRUE(pics.Ready());
  auto shot = [&](const std::string& name) { pics.Shot(name, [&] { game.eng().Step(); }); };
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  // The film's poster and the kept pictures are decoded off the frame.
  ASSERT_TRUE(Until(game, [] { return Panel()->Visible() && Active(NewCrosspromotionManager::SmallIconName); }));
  shot("map_promotions");
  ASSERT_TRUE(Panel()->_selectPromo);
  EXPECT_TRUE(Panel()->_selectPromo->name == "Game fizz" || Panel()->_selectPromo->name == "Game buzz");
  ASSERT_TRUE(Active(PromotionScene::MoreGamesButton));
  game.Tap(engine::GameObject::Find(PromotionScene::MoreGamesButton));
  game.eng().Step(2);
  auto* popupObj = engine::GameObject::Find(PromotionScene::MoreGamesPopup);
  ASSERT_TRUE(Active(PromotionScene::MoreGamesPopup));
  // The animator slides the panel in from the right (past its place and
  // back), then the popup is ready.
  auto* slide = popupObj->FindChild("Content");
  EXPECT_GT(std::abs(slide->localPosition().x), 10);
  game.eng().RunSeconds(StaticSet::PopUpOpenTime + 0.1f);
  EXPECT_NEAR(slide->localPosition().x, 0, 0.5);
  EXPECT_EQ(popupObj->parent()->children().back(), popupObj);  // drawn over the map
  auto* popup = popupObj->GetComponent<BR::MoreGame::UIScript::PopupMoreGame>();
  EXPECT_EQ(popup->Tiles(), 1);
  shot("more_games");
  engine::AddressOpener::Reset();
  game.Tap(engine::GameObject::Find("Tile_0"));
  game.Tap(engine::GameObject::Find(PromotionScene::VideoPanel)->FindChild("Canvas"));
  ASSERT_EQ(engine::AddressOpener::Opened().size(), 1u);  // the popup covers the panel
  EXPECT_EQ(engine::AddressOpener::Opened()[0], "https://play.google.com/store/apps/details?id=com.maker.seven");
  game.Tap(popupObj->FindChild(PromotionScene::DeveloperButton));
  ASSERT_EQ(engine::AddressOpener::Opened().size(), 2u);
  EXPECT_EQ(engine::AddressOpener::Opened()[1], "https://play.google.com/store/apps/developer?id=Brindleplay");
  // The close slides the panel out; the popup goes off only when it is out.
  game.Tap(popupObj->FindChild("BT_Close"));
  game.eng().Step(2);
  EXPECT_TRUE(Active(PromotionScene::MoreGamesPopup));
  EXPECT_GT(slide->localPosition().x, 50);
  game.eng().RunSeconds(StaticSet::PopUpOpenTime + 0.1f);
  EXPECT_FALSE(Active(PromotionScene::MoreGamesPopup));
  game.Tap(engine::GameObject::Find(PromotionScene::VideoPanel)->FindChild("Canvas"));
  ASSERT_EQ(engine::AddressOpener::Opened().size(), 3u);
  EXPECT_TRUE(engine::AddressOpener::Opened()[2].starts_with("https://play.google.com/store/apps/details?id=com.maker."));

  // The banner from the cache: its icon, its popup and the store page.
  ASSERT_TRUE(Active(NewCrosspromotionManager::SmallIconName));
  game.Tap(engine::GameObject::Find(NewCrosspromotionManager::SmallIconName));
  game.eng().RunSeconds(0.5f);
  auto* banner = engine::GameObject::Find(PopupCrossPromotion::ObjectName)->GetComponent<PopupCrossPromotion>();
  ASSERT_TRUE(banner->IsOn());
  EXPECT_TRUE(banner->SpritePromotion->FindChild("PromotionImage"));
  shot("banner_popup");
  game.Tap(banner->gameObject()->FindChild("BT_Play"));
  EXPECT_FALSE(banner->IsOn());
  EXPECT_EQ(engine::AddressOpener::Opened().back(), "https://play.google.com/store/apps/details?id=com.maker.puz");

  // The need-more-lives popup closed with no lives left shows the banner;
  // with lives it does not.
  auto* need = engine::GameObject::Find("Popup_NeedMoreLives");
  ASSERT_TRUE(need);
  for (const int lives : {2, 0}) {
    SCOPED_TRACE(lives);
    WX_PreferenceManager::SetHeartCount(lives);
    engine::SendMessage(need, "ShowPopup");
    game.eng().RunSeconds(0.4f);
    game.Tap(need->FindChild("Switch")->FindChild("Main")->FindChild("BT_Close"));
    game.eng().RunSeconds(0.4f);
    EXPECT_EQ(banner->IsOn(), lives == 0);
  }
}

TEST_F(PromotionGame, PicturesThatClaimAHugeSizeAreRefusedOnceAndNotAskedForAgain) {
  Promotion promo;
  const std::string bomb = engine::test::JpegBomb(16000, 16000);
  for (const char* path : {"/more/img/7.jpg", "/banner/icon.png", "/promo/fizz.gif", "/promo/buzz.gif"})
    promo.server.Set(path, {200, bomb});
  WriteSettings(dir.Path(), promo.Settings());
  {
    MapGame game(dir.Path(), 1, social_test::RepoProfile());
    ASSERT_TRUE(game.StepUntilMapSettled());
    auto* more = BR::MoreGame::MoreGameMng::Instance();
    ASSERT_TRUE(Until(game, [&] { return more->Refused(7); }));
    ASSERT_TRUE(Active(PromotionScene::MoreGamesButton));
    EXPECT_FALSE(more->CollectionInfo().Value()->front()->Sprite().Value()) << "the tile keeps its blank";
    // The banner's icon came refused: no banner, and a later start of the
    // map asks the list again but not that picture.
    auto asked = [&](const std::string& p) {
      const Strings paths = promo.server.Paths();
      return std::count(paths.begin(), paths.end(), p);
    };
    ASSERT_TRUE(Until(game, [&] { return asked("/banner/icon.png") == 1 && NewCrosspromotionManager::Instance()->Outstanding() == 0; }));
    EXPECT_FALSE(NewCrosspromotionManager::Instance()->isCrossPromotionSuceess);
    NewCrosspromotionManager::Instance()->Managed_Start();
    ASSERT_TRUE(Until(game, [&] { return asked("/mobile_xpromo/list.php") == 2 && NewCrosspromotionManager::Instance()->Outstanding() == 0; }));
    game.eng().Step(5);
    EXPECT_EQ(asked("/banner/icon.png"), 1);
    EXPECT_EQ(asked("/more/img/7.jpg"), 1);
    EXPECT_EQ(asked("/banner/big.png"), 0);
    ASSERT_TRUE(Until(game, [] { return VideoCache().size() == 4; })) << ::testing::PrintToString(VideoCache());
    promo.server.Stop();
  }
  // The films are kept, as films are; as posters they are refused, and the
  // panel shows its own card.
  MapGame game(dir.Path(), 1, social_test::RepoProfile());
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  ASSERT_TRUE(Until(game, [] { return Panel()->Visible(); }));
  EXPECT_FALSE(Panel()->_videoPlayer->poster());
  EXPECT_FALSE(Panel()->_rawImage->gameObject()->activeSelf());
  EXPECT_FALSE(BR::MoreGame::MoreGameMng::Instance()->CollectionInfo().Value()->front()->Sprite().Value());
}

TEST_F(PromotionGame, AClickAfterTheListWentMissingKeepsTheGroupOfTheRun) {
  Promotion promo;
  WriteSettings(dir.Path(), promo.Settings());
  {
    MapGame game(dir.Path());
    ASSERT_TRUE(game.StepUntilMapSettled());
    ASSERT_TRUE(Until(game, [] { return VideoCache().size() == 4; })) << ::testing::PrintToString(VideoCache());
  }
  // The server no longer has the list; it says so after the map shows the kept film.
  promo.server.Set("/promo/info.json", {404, "gone", 1500});
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  ASSERT_TRUE(Until(game, [] { return Panel()->Visible(); }));
  ASSERT_TRUE(Until(game, [] { return !BrindleplayCrossPromo::GetSelfPromo; }));
  std::vector<std::string> groups;
  auto sub = engine::MessageBroker::Receive<Brindleplay::CrossPromo::BrindleplayCrossPromoEvent::Click>(
      [&](const Brindleplay::CrossPromo::BrindleplayCrossPromoEvent::Click& c) { groups.push_back(c.e.group); });
  game.Tap(engine::GameObject::Find(PromotionScene::VideoPanel)->FindChild("Canvas"));
  EXPECT_EQ(groups, (Strings{"a"}));
}

// Whether what the input picks at a point is obj or a part of it.
bool PicksOwn(engine::Vec2 world, engine::GameObject* obj) {
  auto* hit = engine::Input::Pick(world);
  for (auto* go = hit ? hit->gameObject() : nullptr; go; go = go->parent())
    if (go == obj) return true;
  return false;
}

bool Under(engine::GameObject* go, engine::GameObject* ancestor) {
  for (; go; go = go->parent())
    if (go == ancestor) return true;
  return false;
}

TEST_F(PromotionGame, EveryMapButtonAndNodeAnswersItsOwnTapWithEveryPromotionShowing) {
  Promotion promo;
  WriteSettings(dir.Path(), promo.Settings());
  {
    MapGame game(dir.Path(), 1, social_test::RepoProfile());
    ASSERT_TRUE(game.StepUntilMapSettled());
    ASSERT_TRUE(Until(game, [] { return CacheFiles() == kAllCached; }, 30)) << ::testing::PrintToString(CacheFiles());
  }
  // Stages along two chapters: the map rests on another chapter each time.
  for (const int level : {3, 14}) {
    SCOPED_TRACE(level);
    {
      MapGame game(dir.Path(), 1, social_test::RepoProfile());
      game.eng().Step(3);
      UserDataManager::Instance().SetGameLevel(level);
      UserDataManager::Instance().Save();
    }
    MapGame game(dir.Path(), 1, social_test::RepoProfile());
    ASSERT_TRUE(game.StepUntilMapSettled());
    game.FinishQueue();
    ASSERT_TRUE(Until(game, [] {
      return Panel()->Visible() && Active(NewCrosspromotionManager::SmallIconName) && Active(PromotionScene::MoreGamesButton);
    }));
    game.eng().Step(2);
    auto* root = engine::SceneManager::SceneRoot("WorldMap");
    auto* strip = MapGame::Mover() ? MapGame::Mover()->gameObject() : nullptr;
    ASSERT_TRUE(root && strip);
    // Every button over the map: its centre is its own.
    int buttons = 0;
    for (auto* c : engine::GameObject::FindObjectsOfType<engine::Clickable>()) {
      auto* go = c->gameObject();
      if (!go->activeInHierarchy() || !Under(go, root) || Under(go, strip) || go->GetComponent<WX_Stage_X>()) continue;
      const engine::Vec2 at{go->position().x, go->position().y};
      if (std::abs(at.x) > 320 || std::abs(at.y) > 480) continue;  // off the screen
      ++buttons;
      EXPECT_TRUE(PicksOwn(at, go)) << go->name() << " is covered by "
                                    << (engine::Input::Pick(at) ? engine::Input::Pick(at)->gameObject()->name() : "nothing");
    }
    EXPECT_GT(buttons, 10);
    // Every stage node in the open map, at its centre and near each edge.
    int nodes = 0;
    for (auto* n : engine::GameObject::FindObjectsOfType<WX_Stage_X>()) {
      auto* go = n->gameObject();
      const engine::Vec2 p{go->position().x, go->position().y};
      if (!go->activeInHierarchy() || p.y < -370 || p.y > 300) continue;
      ++nodes;
      for (const engine::Vec2 d : {engine::Vec2{0, 0}, {-32, 0}, {32, 0}, {0, -32}, {0, 32}})
        EXPECT_TRUE(PicksOwn({p.x + d.x, p.y + d.y}, go))
            << go->name() << " at " << d.x << "," << d.y << " is covered by "
            << (engine::Input::Pick({p.x + d.x, p.y + d.y}) ? engine::Input::Pick({p.x + d.x, p.y + d.y})->gameObject()->name()
                                                             : "nothing");
    }
    EXPECT_GE(nodes, 8);
    // And through the input: stage 1's left edge opens stage 1, the
    // promotions open their own.
    if (level == 3) {
      auto* one = MapGame::Node(1)->gameObject();
      game.eng().Tap(engine::Camera::Main()->WorldToDesign(one->position() + engine::Vec3{-32, 0, 0}));
      game.eng().RunSeconds(0.5f);
      ASSERT_TRUE(MapGame::Popup()->IsOpen());
      EXPECT_EQ(MapGame::Popup()->CurrentStageNum, 1);
    }
  }
}

TEST_F(PromotionGame, AMoreGamesListLongerThanThePanelIsCutAtFiftyClippedAndScrolled) {
  Promotion promo;
  nlohmann::json list = nlohmann::json::array();
  for (int id = 100; id < 100 + 12000; ++id) list.push_back({{"id", id}, {"linkaos", "https://x.test/" + std::to_string(id)}});
  promo.server.Set("/more/MoreGame%20-%20aos.json", {200, list.dump()});
  WriteSettings(dir.Path(), promo.Settings());
  engine::test::LogCapture log;
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  ASSERT_TRUE(Until(game, [] { return Active(PromotionScene::MoreGamesButton); }));
  EXPECT_TRUE(log.Contains("the first 50 are shown"));
  game.Tap(engine::GameObject::Find(PromotionScene::MoreGamesButton));
  game.eng().RunSeconds(StaticSet::PopUpOpenTime + 0.2f);
  auto* popup = engine::GameObject::Find(PromotionScene::MoreGamesPopup)->GetComponent<BR::MoreGame::UIScript::PopupMoreGame>();
  ASSERT_EQ(popup->Tiles(), 50);
  // Picture requests for the fifty only.
  ASSERT_TRUE(Until(game, [&] { return BR::MoreGame::MoreGameMng::Instance()->Outstanding() == 0; }));
  const Strings paths = promo.server.Paths();
  EXPECT_EQ(std::count_if(paths.begin(), paths.end(), [](const std::string& p) { return p.starts_with("/more/img/"); }), 50);

  // The first row answers; a row below the panel is clipped away until the
  // list is dragged up to it.
  auto* first = engine::GameObject::Find("Tile_0");
  auto* far = engine::GameObject::Find("Tile_8");
  auto at = [](engine::GameObject* go) { return engine::Vec2{go->position().x, go->position().y}; };
  EXPECT_TRUE(PicksOwn(at(first), first));
  EXPECT_LT(far->position().y, -480) << "below the screen";
  EXPECT_FALSE(PicksOwn(at(far), far));
  const engine::Vec2 from = engine::Camera::Main()->WorldToDesign(engine::GameObject::Find("List")->position());
  game.eng().PointerDown(from);
  // Up by about four rows, held still before the release: no flick.
  for (int i = 1; i <= 20; ++i) {
    game.eng().PointerMove({from.x, from.y + 25.0f * float(i)});
    game.eng().Step();
  }
  game.eng().Step(10);
  game.eng().PointerUp({from.x, from.y + 500});
  game.eng().RunSeconds(1);
  ASSERT_GT(far->position().y, -200) << "scrolled into the panel";
  {
    engine::test::PictureCheck pics("WOBBLIX_PROMO_SHOTS");
    ASSERT_TRUE(pics.Ready());
    pics.Shot("more_games_scrolled", [&] { game.eng().Step(); });
  }
  EXPECT_TRUE(PicksOwn(at(far), far));
  EXPECT_FALSE(PicksOwn(at(first), first)) << "scrolled out of it";
  // A tap on a tile still opens its game.
  engine::AddressOpener::Reset();
  game.Tap(far);
  ASSERT_EQ(engine::AddressOpener::Opened().size(), 1u);
  EXPECT_EQ(engine::AddressOpener::Opened()[0], "https://x.test/108");
}

TEST(BannerList, TheFirstBannerIsReadAndEveryBannerKept) {
  TempDataDir dir;
  engine::test::HeadlessEngine eng;  // deletes the objects the test makes when it ends
  auto* m = engine::GameObject::Create("NewCrosspromotionManager")->AddComponent<NewCrosspromotionManager>();
  const std::string two =
      "<QUENLOR><BANNER><id>1</id><destination_app>A</destination_app><store_url>s</store_url><icon_url>i</icon_url>"
      "<image_url>m</image_url><extra>x</extra></BANNER><deep><BANNER><id>2</id></BANNER></deep></QUENLOR>";
  m->xmlParsingForCrossPromotion(two);
  ASSERT_EQ(m->crossPromotionObj.size(), 2u);
  EXPECT_EQ(m->crossPromotionObj[1].at("id"), "2");
  EXPECT_EQ(m->BannerID, "1");
  EXPECT_EQ(m->TargetLargeIconUrl, "m");
  // Two children of one name, or a first banner without a read key: refused.
  EXPECT_THROW(m->xmlParsingForCrossPromotion("<a><BANNER><id>1</id><id>2</id></BANNER></a>"), std::exception);
  EXPECT_THROW(m->xmlParsingForCrossPromotion("<a><BANNER><id>3</id><destination_app>B</destination_app></BANNER></a>"),
               std::exception);
  EXPECT_EQ(m->BannerID, "3");  // the fields before the missing key are taken
  EXPECT_EQ(m->TargetProjectCode, "B");
  EXPECT_EQ(m->TargetAppUrl, "s");
  m->isCrossPromotionSuceess = true;
  m->xmlParsingForCrossPromotion("<a/>");
  EXPECT_FALSE(m->isCrossPromotionSuceess);
  EXPECT_TRUE(m->crossPromotionObj.empty());
  // No banner: the icon goes and nothing shows.
  auto* icon = engine::GameObject::Create(NewCrosspromotionManager::SmallIconName);
  m->Click_Show();
  EXPECT_FALSE(icon->activeSelf());
  engine::GameObject::Destroy(icon);
  engine::GameObject::Destroy(m->gameObject());
}

TEST_F(PromotionGame, WithNoServerInTheSettingsNothingIsAskedAndNothingShows) {
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  EXPECT_FALSE(BrindleplayCrossPromo::PromoAsset);
  EXPECT_FALSE(BrindleplayCrossPromo::Possible());
  EXPECT_FALSE(Panel()->Visible());
  EXPECT_FALSE(Active(PromotionScene::MoreGamesButton));
  EXPECT_EQ(BR::MoreGame::MoreGameMng::Instance()->Outstanding(), 0);
  EXPECT_TRUE(CacheFiles().empty());
}

TEST_F(PromotionGame, ANotFoundIsNotTriedAgainATimeOutIsAndAFilmCutShortIsNotKept) {
  struct Case {
    const char* name;
    FileServer::Route group;
    FileServer::Route film;
    int minGroupAsks, maxGroupAsks;
    Strings cached;
  };
  const Case cases[] = {
      {"404", {404, "gone"}, {200, TinyPng()}, 1, 1, {"info.json"}},
      {"time-out", {200, "[]", 3000}, {200, TinyPng()}, 2, 20, {"info.json"}},
      {"cut film", {200, R"([{"id":"fizz","per":1}])"}, {200, TinyPng(), 0, 10}, 1, 1, {"info.json", "wobblix_a.json"}},
      {"oversized film", {200, R"([{"id":"fizz","per":1}])"}, {200, std::string(5000, 'x')}, 1, 1,
       {"info.json", "wobblix_a.json"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    fs::remove_all(CacheManager::Path(), ec);
    Promotion promo({Game("wobblix", "self.gif", 100, 0), Game("fizz", "fizz.gif")});
    promo.server.Set("/promo/wobblix_a.json", c.group);
    promo.server.Set("/promo/fizz.gif", c.film);
    auto settings = promo.Settings(0.3);
    settings["services"]["crosspromo"]["max_media_bytes"] = 1000;
    WriteSettings(dir.Path(), settings);
    MapGame game(dir.Path());
    // Frames go on while the server takes its time.
    ASSERT_TRUE(game.StepUntilMapSettled());
    Until(game, [] { return false; }, 0.9);
    const Strings asked = promo.Promo();
    const auto asks = std::count(asked.begin(), asked.end(), "wobblix_a.json");
    EXPECT_GE(asks, c.minGroupAsks);
    EXPECT_LE(asks, c.maxGroupAsks);
    EXPECT_EQ(VideoCache(), c.cached);
    EXPECT_FALSE(BrindleplayCrossPromo::Possible());
    promo.server.Stop();
  }
}

TEST_F(PromotionGame, HostileFileNamesAreRefusedAndNothingIsWrittenOutsideTheCache) {
  const Strings hostile = {"../escaped.gif", "/tmp/absolute.gif", "sub/dir.gif", "back\\slash.gif", "", "..",
                           "a..b.gif", "fizz.gif.part"};
  nlohmann::json games = {Game("wobblix", "self.gif", 100, 0)};
  std::string weights = "[";
  for (std::size_t i = 0; i < hostile.size(); ++i) {
    games.push_back(Game("g" + std::to_string(i), hostile[i]));
    weights += (i ? "," : "") + std::string(R"({"id":"g)") + std::to_string(i) + R"(","per":1})";
  }
  weights += "]";
  Promotion promo(games);
  promo.server.Set("/promo/wobblix_a.json", {200, weights});
  WriteSettings(dir.Path(), promo.Settings());
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  Until(game, [] { return false; }, 1.0);
  EXPECT_EQ(promo.Promo(), (Strings{"info.json", "wobblix_a.json"}));
  EXPECT_EQ(VideoCache(), (Strings{"info.json", "wobblix_a.json"}));
  EXPECT_FALSE(fs::exists(fs::path(CacheManager::Path()).parent_path().parent_path() / "escaped.gif"));
  EXPECT_FALSE(fs::exists(fs::path(CacheManager::Path()).parent_path() / "escaped.gif"));
  EXPECT_FALSE(BrindleplayCrossPromo::Possible());
  for (const std::string& name : hostile) EXPECT_FALSE(CacheManager::IsSafeName(name)) << name;
  for (const char* name : {"fizz.gif", "a.b-c_d.mp4", "x"}) EXPECT_TRUE(CacheManager::IsSafeName(name)) << name;
}

}  // namespace
