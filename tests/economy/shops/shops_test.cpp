// The shops as the map builds them: packs bought for jewels through the
// exchange request and its local answer, the shortfall path to the jewel
// shop, jewel packs through the purchase stand-in, and what a new launch
// finds afterwards.
#include <gtest/gtest.h>


#include "app/progress/GamePlayDatasLink.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_DateTime.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/WX_AppNeighbours.h"
#include "app/WX_Utils.h"
#include "economy/shops/WX_ShopsForApp.h"
#include "economy/EconomyScene.h"
#include "economy/lives/HeartManager.h"
#include "economy/lives/LivesShop.h"
#include "economy/rewards/LoginRewardManager.h"
#include "economy/popups/PopupLoginFacebook.h"
#include "economy/popups/SettingsPopups.h"
#include "economy/popups/PopupMapLock.h"
#include "economy/RecordingLock.h"
#include "economy/shops/WalletShops.h"
#include "platform/core/Engine.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/PictureCheck.h"
#include "app/FakeAppNeighbours.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/core/messages/Messages.h"
#include "platform/sound/Sound.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/TempDataDir.h"
#include "platform/toolkit/Sprite.h"
#include "protocol/ProtocolGame.h"
#include "protocol/ProtocolHost.h"
#include "platform/services/StoreStandIn.h"
#include "services/IapManager.h"
#include "services/WX_ServicesForApp.h"

namespace {

// Prices and ids are texts here, as in the server tree that the fixture fills with these records.
WX_LIFEPRICE Life(const char* lid, const char* price) {
  WX_LIFEPRICE r;
  r.lid = lid;
  r.price = price;
  return r;
}
WX_COINPRICE Coins(const char* lid, const char* coin, const char* price) {
  WX_COINPRICE r;
  r.lid = lid;
  r.coin = coin;
  r.price = price;
  return r;
}

// Builds the economy scene over a small price tree, with a guest player and a fixed clock. Tests
// call the popups' own handlers, then read the balances from the stores. Statics are cleared at
// both ends, so no test sees another's purchases.
class ShopsTest : public ::testing::Test {
 protected:
  ShopsTest() {
    ResetAll();
    SyncManager::CurrentGameState = SyncManager::DefCurrentGameState::Guest;
    WOBBLIX tree;
    tree.LIFEPRICEINFO.emplace();
    // The third field of each shop test comes from here: life packs cost 6, 10 and 20 jewels, and
    // the tests pick balances at or just below those prices.
    tree.LIFEPRICEINFO->LIFEPRICEs = std::vector<WX_LIFEPRICE>{Life("1", "6"), Life("2", "10"), Life("3", "20")};
    tree.COINPRICEINFO.emplace();
    tree.COINPRICEINFO->COINPRICEs =
        std::vector<WX_COINPRICE>{Coins("1", "1000", "10"), Coins("2", "3000", "25")};  // no pack 3
    GamePlayDatasLink::SetTree(std::move(tree));
    // Answers from the protocol host are addressed by object name. The sender looks the object up
    // at the moment of delivery, so the receiver has to exist in the scene under that name by
    // then.
    ProtocolHost::SetSender([](const std::string& o, const std::string& m, const std::any& a) {
      return engine::SendMessage(engine::GameObject::Find(o), m, a);
    });
    eng.Start();
    // The clock starts at 1 January 1970, which the daily video test relies on when it moves to 1
    // February 1970.
    WX_DateTime::SetNowForTest(WX_DateTime{WX_DateTime::kUnixEpochTicks});
    // The store starts before any scene is built, as at the game's start.
    IapManager::Init();
    // Build takes the store by reference from a dereferenced Instance(), so Init must come first.
    // It also receives the lock, whose held list lets tests see which popups are blocking the map.
    set = EconomyScene::Build(engine::GameObject::Create("WorldMap"), lock, *IapManager::Instance(),
                              {.hearts = true, .mapSettings = true});
    set.hearts->gameObject()->SetActive(true);
    eng.Step(2);
  }
  ~ShopsTest() override { ResetAll(); }
  // Shared by the constructor and the destructor. A new static manager used by these tests belongs
  // in this list, or its state carries over into the next test.
  static void ResetAll() {
    UserDataManager::Reset();
    GamePlayDatasLink::Reset();
    ProtocolHost::Reset();
    ProtocolEnv::Reset();
    SyncManager::Reset();
    HeartManager::Reset();
    WX_DateTime::Reset();
    WX_ServicesForApp::Reset();
  }
  // A new launch: only what was saved is there.
  void Relaunch() {
    // The order matters: the saved files are reopened first, then the in-memory user data is
    // dropped, and only then is it loaded again. The scene in set is not rebuilt, so tests check
    // the stores after this and not the labels.
    dir.Reopen();
    UserDataManager::Reset();
    UserDataManager::RuntimeInit();
  }

  // Members are destroyed in reverse order: the scene set goes first, then the lock it was given,
  // then the engine, and the data folder last.
  TempDataDir dir;
  engine::test::HeadlessEngine eng;
  RecordingLock lock;
  EconomySet set;
};

// Pack 3 costs 20 jewels and gives 20 lives, so 30 jewels become 10 and 1 life becomes 21.
TEST_F(ShopsTest, ALifePackAddsItsLivesTakesTheJewelsAndOutlivesARestart) {
  UserDataManager::Instance().SetJewel(30);
  WX_PreferenceManager::SetHeartCount(1);
  set.livesShop->ShowPopUp();
  EXPECT_EQ(lock.held, std::vector<std::string>{"Popup_BuyLives"});
  // Lets the slide-in finish before the click, since a popup ignores some input until then.
  eng.RunSeconds(0.3f);
  set.livesShop->ClickItem_3();
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 21);
  EXPECT_EQ(UserDataManager::Instance().Jewel(), 10);
  EXPECT_EQ(UserDataManager::Instance().Coin(), 1000);  // a life pack pays no coins
  // The bought pack flies to the heart.
  EXPECT_NE(set.livesShop->LifeShop003->FindChild("LifeShop003_Fly"), nullptr);
  // The flying copy is temporary: it exists right after the purchase and must have removed itself
  // once this time has run.
  eng.RunSeconds(1.2f);
  EXPECT_EQ(set.livesShop->LifeShop003->FindChild("LifeShop003_Fly"), nullptr);

  Relaunch();
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 21);
  EXPECT_EQ(UserDataManager::Instance().Jewel(), 10);
}

// Each balance is one jewel below the price, the closest case that must still be refused. The
// three buyers are different popups, yet all must lead to the same jewel shop.
TEST_F(ShopsTest, TooFewJewelsOpensTheJewelShopAndChangesNothing) {
  struct Case {
    const char* what;
    int jewels;
    std::function<void()> buy;
  } cases[] = {
      {"life pack 3 at 20 with 19", 19, [&] { set.livesShop->BuyItem_3(); }},
      {"need-more-lives pack 1 at 6 with 5", 5, [&] { set.needLives->Click_HeartBuy(); }},
      {"coin pack 2 at 25 with 24", 24, [&] { set.coinShop->BuyItem(2); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Balances are set anew for every case, so a wrong deduction in one cannot hide or cause a
    // failure in the next.
    UserDataManager::Instance().SetJewel(c.jewels);
    WX_PreferenceManager::SetHeartCount(2);
    c.buy();
    EXPECT_TRUE(set.jewelShop->IsShown());
    EXPECT_EQ(UserDataManager::Instance().Jewel(), c.jewels);
    EXPECT_EQ(UserDataManager::Instance().Coin(), 1000);
    EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 2);
    // ClosePopUp is ignored during the slide-in. Without this wait the jewel shop would stay open,
    // and the next case would pass its IsShown check without having opened it.
    eng.RunSeconds(0.3f);
    set.jewelShop->ClosePopUp();
  }
}

// Pack 1 costs 10 jewels and pays 1000 coins, so the starting 1000 becomes 2000 and the jewels
// drop to 0.
TEST_F(ShopsTest, CoinPacksPayTheirCoinsExactlyAtThePriceAndAMissingPackDoesNothing) {
  UserDataManager::Instance().SetJewel(10);
  set.coinShop->BuyItem(1);  // exactly the price is enough
  EXPECT_EQ(UserDataManager::Instance().Coin(), 2000);
  EXPECT_EQ(UserDataManager::Instance().Jewel(), 0);
  // The open label must follow the purchase without a reopen, and it groups thousands with a
  // comma.
  EXPECT_EQ(set.coinShop->mUI_Coin->Label_CoinCount->text(), "2,000");
  // The tree has no pack 3. With 0 jewels left, a missing pack mistaken for a costly one would
  // open the jewel shop, so that is checked too.
  set.coinShop->BuyItem(3);
  EXPECT_EQ(UserDataManager::Instance().Coin(), 2000);
  EXPECT_FALSE(set.jewelShop->IsShown());
  Relaunch();
  EXPECT_EQ(UserDataManager::Instance().Coin(), 2000);
}

// A click only raises the store's question; the credit waits for the confirmation. From 3 jewels,
// pack 2 adds 50 and gives 53.
TEST_F(ShopsTest, AJewelPackIsCreditedAndSavedOnlyOnceTheStoreConfirmsIt) {
  UserDataManager::Instance().SetJewel(3);
  set.jewelShop->ClickItem(2);
  ASSERT_TRUE(engine::StoreStandIn::Asking());
  EXPECT_EQ(engine::StoreStandIn::AskingText(), "Test store: buy 50 jewels for 1.99?");
  // Still the old balance while the question is open, so nothing is credited in advance.
  EXPECT_EQ(UserDataManager::Instance().Jewel(), 3);
  engine::StoreStandIn::PressBuy();
  EXPECT_EQ(UserDataManager::Instance().Jewel(), 53);
  // The pack buttons show the store's prices.
  auto* label = set.jewelShop->Main.get()->FindChild("JewelShop003")->FindChild("BT_Buy")->FindChild("BT_Buy_Label");
  EXPECT_EQ(label->GetComponent<engine::TextMesh>()->text(), "4.99");
  // Item 5 raises no question. The two steps give a delayed request time to appear before that is
  // checked.
  set.jewelShop->ClickItem(5);
  eng.Step(2);
  EXPECT_FALSE(engine::StoreStandIn::Asking());
  EXPECT_EQ(UserDataManager::Instance().Jewel(), 53);
  Relaunch();
  EXPECT_EQ(UserDataManager::Instance().Jewel(), 53);
}

TEST_F(ShopsTest, OpenAndCloseAreIgnoredDuringTheSlideIn) {
  set.livesShop->ShowPopUp();
  // Called in the same frame as the opening, so the slide-in is still running and the popup must
  // stay shown.
  set.livesShop->ClosePopUp();
  EXPECT_TRUE(set.livesShop->IsShown());
  eng.RunSeconds(0.3f);
  set.livesShop->ClosePopUp();
  EXPECT_FALSE(set.livesShop->IsShown());
  // Closing has to give back the map lock taken on opening; an entry left here would mean the map
  // stays blocked.
  EXPECT_TRUE(lock.held.empty());
}

// Six jewels are exactly the price of life pack 1, which gives 5 lives. Unlike a shortfall, a
// completed purchase closes the popup by itself, and both the flag and the visible state must
// agree.
TEST_F(ShopsTest, BuyingFromTheNeedMoreLivesPopupClosesIt) {
  UserDataManager::Instance().SetJewel(6);
  WX_PreferenceManager::SetHeartCount(0);
  set.needLives->ShowPopup();
  eng.RunSeconds(0.3f);
  set.needLives->Click_HeartBuy();
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 5);
  EXPECT_FALSE(set.needLives->isShowPopUp);
  EXPECT_FALSE(set.needLives->IsShown());
}

TEST_F(ShopsTest, TheDailyVideoCountResetsOnANewDateNotOnTheSameDayOfAnotherMonth) {
  engine::PlayerPrefs::SetInt("HeartAds_Count", 2);
  // The day is stored as a whole day number, ticks divided by ticks per day, not as a day of the
  // month. On that same day the stored count of 2 is kept.
  engine::PlayerPrefs::SetInt("HeartAds_DayCheck",
                              static_cast<int>(WX_DateTime::UtcNow().Ticks / WX_DateTime::kTicksPerDay));
  EXPECT_EQ(set.livesShop->CheckDailyCountForAds(), 2);
  // One month later, same day of the month.
  WX_DateTime::SetNowForTest(*WX_DateTime::FromParts(1970, 2, 1));
  EXPECT_EQ(set.livesShop->CheckDailyCountForAds(), 5);
}

TEST_F(ShopsTest, SettingsSwitchesAreStoredAndSurviveARestart) {
  auto* p = set.mapSettings;
  p->ShowPopup();
  p->ClosePopup();  // ignored during the slide-in
  EXPECT_TRUE(p->IsShown());
  EXPECT_EQ(lock.held, std::vector<std::string>{"Popup_Setting"});
  // The three settings start switched on, so one press on each turns it off. The presses work even
  // though the close just before was ignored.
  p->Click_MusicButton();
  p->Click_EffectSoundButton();
  p->Click_Noti_FullLife();
  EXPECT_FALSE(p->btn_SoundOn->activeSelf());
  EXPECT_TRUE(p->btn_SoundOff->activeSelf());
  // The switch acts on the sound categories at once, and not only on the stored setting.
  EXPECT_EQ(engine::Sound::CategoryVolume("BGMs"), 0);
  EXPECT_EQ(engine::Sound::CategoryVolume("Effects"), 0);
  Relaunch();
  EXPECT_FALSE(WX_PreferenceManager::GetIsMusicSound());
  EXPECT_FALSE(WX_PreferenceManager::GetIsEffectSound());
  EXPECT_FALSE(WX_PreferenceManager::GetNotification_Life());
  // This switch was not pressed, so it shows that the others did not change it along the way.
  EXPECT_TRUE(WX_PreferenceManager::GetNotification_OpenStage());
  // Any stored value but 1 reads as off; the next press stores 1.
  engine::PlayerPrefs::SetInt("Notification_OpenStage", 2);
  p->Click_Noti_OpenStage();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Notification_OpenStage", 0), 1);
}

// The silence lasts one day from the closing with the box ticked, and the queue of popups must go
// on in every case, whether the invitation is shown or skipped.
TEST_F(ShopsTest, TheGuestInvitationSilencedWithItsBoxStaysAwayForADay) {
  auto* reward = set.loginReward;
  int continued = 0;
  reward->CheckPopUp([&] { ++continued; });  // nothing stored: due
  ASSERT_TRUE(reward->mPopup_FreeJewelEvent->IsShown());
  // The box has to be ticked before closing, because the silent period is read back from the time
  // stored by then.
  reward->mPopup_FreeJewelEvent->Click_Check();
  reward->mPopup_FreeJewelEvent->ClosePopup();
  EXPECT_EQ(continued, 1);
  const auto closed = WX_DateTime::FromTickText(LoginRewardManager::GetGuestEventRewardTime());
  ASSERT_TRUE(closed);
  // The limit is exclusive: one second under a day and exactly a day both stay silent, and one
  // second over a day shows the invitation again.
  struct Case {
    std::int64_t after;
    bool shown;
  } cases[] = {{WX_DateTime::kTicksPerDay - WX_DateTime::kTicksPerSecond, false},
               {WX_DateTime::kTicksPerDay, false},
               {WX_DateTime::kTicksPerDay + WX_DateTime::kTicksPerSecond, true}};
  // The two silent cases continue the queue at once and the third continues it on closing, so the
  // counter goes from 1 to 4.
  for (const auto& c : cases) {
    WX_DateTime::SetNowForTest(WX_DateTime{closed->Ticks + c.after});
    reward->CheckPopUp([&] { ++continued; });
    EXPECT_EQ(reward->mPopup_FreeJewelEvent->IsShown(), c.shown) << c.after;
    if (c.shown) reward->mPopup_FreeJewelEvent->ClosePopup();
  }
  EXPECT_EQ(continued, 4);

  // Logged in, with the event flag absent: the queue goes on at once.
  SyncManager::CurrentGameState = SyncManager::DefCurrentGameState::Facebook;
  reward->CheckPopUp([&] { ++continued; });
  EXPECT_EQ(continued, 5);
  EXPECT_EQ(GamePlayDatasLink::Tree()->mobile_event, std::optional<std::string>(""));
}

// Every shop and popup of the economy as a player sees it, free of missing
// sprites, error lines and texts out of their panels; WOBBLIX_SHOP_SHOTS
// names a folder to keep the pictures.
TEST_F(ShopsTest, EachShopRendersToAPicture) {
  // The game's analytics and social login, which the fixture does not join;
  // kept past the fixture's own end, which lets go of them.
  static app_test::FakeAppNeighbours app;
  // Joined before the first popup opens, because the popups may call on analytics and social login
  // while they are shown.
  app.Join();
  engine::test::PictureCheck pics("WOBBLIX_SHOP_SHOTS");
  ASSERT_TRUE(pics.Ready());
  auto* bg = engine::GameObject::Create("Backdrop");
  bg->SetLocalPosition({0, 0, 10});
  bg->AddComponent<engine::Sprite>("board/Stage_Background", engine::Vec2{640, 960});
  UserDataManager::Instance().SetJewel(1234);
  // Opens a popup, waits out its slide-in, takes the picture and closes it. The 0.4 seconds serve
  // twice: the picture shows the popup at rest, and the close is not ignored, which would leave
  // the popup in the next picture.
  auto shot = [&](const std::string& name, auto open, auto close) {
    open();
    eng.RunSeconds(0.4f);
    pics.Shot(name, [&] { eng.Step(); });
    close();
    eng.Step();
  };
  shot("lives_shop", [&] { set.livesShop->ShowPopUp(); }, [&] { set.livesShop->ClosePopUp(); });
  shot("need_lives", [&] { set.needLives->ShowPopup(); }, [&] { set.needLives->ClosePopup(); });
  shot("coin_shop", [&] { set.coinShop->ShowPopUp(); }, [&] { set.coinShop->ClosePopUp(); });
  shot("jewel_shop", [&] { set.jewelShop->ShowPopUp(); }, [&] { set.jewelShop->ClosePopUp(); });
  shot("need_coins", [&] { set.needCoins->ShowPopup(); }, [&] { set.needCoins->ClosePopup(); });
  shot("need_jewels", [&] { set.needJewels->ShowPopup_(); }, [&] { set.needJewels->ClosePopup(); });
  shot("login_prompt", [&] { set.loginPrompt->ShowPopup([] {}, "Log in to ask your friends for the keys to the next chapter!"); },
       [&] { set.loginPrompt->ClosePopup(); });
  shot("free_jewels", [&] { set.loginReward->mPopup_FreeJewelEvent->ShowPopup(); },
       [&] { set.loginReward->mPopup_FreeJewelEvent->ClosePopup(); });
  shot("map_settings", [&] { set.mapSettings->ShowPopup(); }, [&] { set.mapSettings->ClosePopup(); });
  // A switch held down shows its pressed look.
  auto heldSwitch = [&] {
    for (auto* box : set.mapSettings->gameObject()->GetComponentsInChildren<engine::BoxCollider>())
      if (const std::string& n = box->gameObject()->name(); n.ends_with("_On") || n.ends_with("_Off")) return box;
    return static_cast<engine::BoxCollider*>(nullptr);
  };
  shot("map_settings_switch_held",
       [&] {
         set.mapSettings->ShowPopup();
         // The slide-in has to end before the position is read, or the press would land where the
         // switch was and not where it comes to rest.
         eng.RunSeconds(0.4f);
         engine::BoxCollider* toggle = heldSwitch();
         // A failed ASSERT leaves only this lambda, so shot still goes on to take the picture and
         // close the popup.
         ASSERT_NE(toggle, nullptr);
         const engine::Vec3 at = toggle->gameObject()->position();
         // The pointer stays down after this lambda returns, through the wait and the picture in
         // shot, and is released only in the closing lambda.
         eng.PointerDown({at.x, at.y});
       },
       [&] {
         // Let go before closing, so the pointer is not still down when the title settings are
         // pictured.
         eng.PointerUp({0, -400});
         set.mapSettings->ClosePopup();
       });
  // The title's settings are a separate build under their own root, not part of the map's set.
  auto* title = EconomyScene::BuildTitleSettings(engine::GameObject::Create("Loader"));
  eng.Step();
  shot("title_settings", [&] { title->ShowPopup(); }, [&] { title->ClosePopup(); });
  shot("title_settings_open", [&] { title->ShowPopup(); title->Click_NotificationButton(); }, [&] { title->ClosePopup(); });
}

}  // namespace

namespace {
// CommonUtil reaches the shops through the joined object, not through set, so this covers the path
// that spending code elsewhere takes. Both balances are below the amounts asked, 10 for 20 coins
// and 1 for 5 jewels, so each call returns false and opens its own shop.
TEST_F(ShopsTest, ASpendThatFallsShortOpensTheShopOfTheSceneShowing) {
  WX_ShopsForApp shops;
  WX_AppJoin::Set(shops);
  UserDataManager::Instance().SetCoin(10);
  UserDataManager::Instance().SetJewel(1);
  EXPECT_FALSE(CommonUtil::UseCoin(20, true));
  EXPECT_TRUE(set.coinShop->IsShown());
  EXPECT_FALSE(CommonUtil::UseJewel(5, true));
  EXPECT_TRUE(set.jewelShop->IsShown());
  // ResetAll does not undo this join, so it is undone here, before the local shops object goes out
  // of scope. The checks above are EXPECTs, which do not return early and so always let control
  // reach this line.
  WX_AppJoin::Reset();
}
}  // namespace
