// The social flows through the whole game: the message center's rows and
// what accepting them gives, asking friends and their answers, the pickers'
// batches and search, and a guest pressing every social button.
#include <gtest/gtest.h>

#include <fstream>

#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/prefs/UserDataManager.h"
#include "app/ui/WX_NoticeBanner.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/records/WOBBLIX.h"
#include "economy/lives/HeartManager.h"
#include "economy/lives/LivesShop.h"
#include "clearing/boosts/WX_BoostsBuyManager.h"
#include "economy/popups/PopupLoginFacebook.h"
#include "platform/core/time/Clock.h"
#include "platform/core/input/Input.h"
#include "platform/core/LogCapture.h"
#include "platform/stores/TempDataDir.h"
#include "protocol/LocalServer.h"
#include "social/FacebookManager.h"
#include "social/MessageSlot.h"
#include "social/SocialFixture.h"
#include "platform/core/SceneManager.h"
#include "social/SocialMap.h"
#include "social/WX_FriendNameCheck_Item.h"
#include "social/WX_FriendPicker.h"
#include "social/WX_Popup_MessageCenter.h"
#include "worldmap/gates/KeyboxManager.h"
#include "worldmap/gates/WX_GatePopups.h"
#include "worldmap/map/WX_Popup_RankAndStage.h"

namespace {

using social_test::Find;

void SetMessages(const std::vector<std::pair<std::string, std::string>>& typeAndSender) {
  WOBBLIX* tree = GamePlayDatasLink::Tree();
  auto& list = tree->MESSAGEINFO.emplace().MESSAGEs.emplace();
  for (const auto& [type, sender] : typeAndSender) {
    WX_MESSAGE m;
    m.type = type;
    m.senduid = sender;
    m.fb_name = "note of " + type;
    m.fb_fname = "coin";
    list.push_back(m);
  }
}

int CountOf(const std::string& type) {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  int n = 0;
  if (tree->MESSAGEINFO && tree->MESSAGEINFO->MESSAGEs)
    for (const auto& m : *tree->MESSAGEINFO->MESSAGEs) n += m.type == type;
  return n;
}

WX_Popup_MessageCenter* OpenCenter(MapGame& game) {
  auto* center = Find<WX_Popup_MessageCenter>(WX_Popup_MessageCenter::ObjectName);
  game.Tap(engine::GameObject::Find("BT_messageCenter"));
  game.eng().RunSeconds(0.4f);
  return center;
}

std::string RowText(engine::GameObject* row) {
  if (auto* slot = row->GetComponent<MessageSlot>()) return slot->Label_Name->text();
  if (auto* bonus = row->GetComponent<MessageSlot_Bonus>()) return "bonus:" + bonus->Label_Comments->text();
  return row->name();
}

TEST(MessageCenter, RowsComeInTheirFixedOrderWithTheirTextsAndButtons) {
  TempDataDir dir;
  auto game = social_test::SettledMap(dir.Path(), social_test::RepoProfile());
  ASSERT_TRUE(game);
  // Shuffled, with repeats: one row per kind all the same.
  std::vector<std::pair<std::string, std::string>> msgs = {
      {"booster_respond", "200001"}, {"DailyBonus_2", "-1"}, {"response", "200002"}, {"Rate", "-1"},
      {"key_request", "200003"},     {"request", "200004"},  {"booster_request", "200005"},
      {"normal", "200001"},          {"normal", "200002"},   {"Rate", "-1"}, {"DailyBonus_1", "-1"}};
  for (int i = 0; i < 12; ++i) msgs.push_back({"coin", std::to_string(300000 + i)});
  SetMessages(msgs);
  auto* center = OpenCenter(*game);
  ASSERT_TRUE(center->IsOn());
  const auto rows = center->RowObjects();
  struct Want {
    std::string text;
    const char* button;
  };
  const std::vector<Want> want = {
      {"MessageSlot_rating", nullptr},
      {"2 friends gave\nyou a life.", "Btn_AcceptSend"},
      {"12 friends gave\nyou coins.", "Btn_Accept"},
      {"1 friends have\nrequested you a life.", "Btn_Send"},
      {"1 friends have\nrequested a key.", "Btn_Send"},
      {"1 friends have\nrequested a booster.", "Btn_Send"},
      {"1 friends gave\nyou a life.", "Btn_Accept"},
      {"1 friends gave\nyou bonus moves.", "Btn_AcceptSend"},
      {"bonus:note of DailyBonus_2", nullptr},
      {"bonus:note of DailyBonus_1", nullptr},
      {"Send them some\nextra lives", "Btn_Send"},
  };
  ASSERT_EQ(rows.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(RowText(rows[i]), want[i].text) << i;
    if (auto* slot = rows[i]->GetComponent<MessageSlot>()) {
      ASSERT_NE(slot->ShownButton(), nullptr) << i;
      EXPECT_EQ(slot->ShownButton()->name(), want[i].button) << i;
    }
  }
  // The coin row's twelve senders: two pictures 80 apart and "+10" where a
  // third would go (the row's room is shown whole below); every row below
  // the rating row moved down.
  auto* coinRow = rows[2]->GetComponent<MessageSlot>();
  EXPECT_EQ(coinRow->Label_More->text(), "+10");
  EXPECT_FLOAT_EQ(coinRow->Label_More->gameObject()->localPosition().x, 160);
  EXPECT_LT(rows[1]->localPosition().y, rows[0]->localPosition().y - WX_Popup_MessageCenter::RatingShift);

  // The rating row's button drops both "Rate" messages.
  auto* rate = rows[0]->FindChild("Btn_Rate");
  game->Tap(rate);
  EXPECT_EQ(CountOf("Rate"), 0);
  EXPECT_EQ(center->RowObjects().size(), want.size() - 1);
}

TEST(MessageCenter, AcceptedLivesStopAtTheMaximumKeepingTheRestAndCoinsAddToTheBalance) {
  TempDataDir dir;
  auto game = social_test::SettledMap(dir.Path(), social_test::RepoProfile());
  ASSERT_TRUE(game);
  WX_PreferenceManager::SetHeartCount(4);
  UserDataManager::Instance().SetCoin(1000);
  SetMessages({{"response", "200001"}, {"response", "200002"}, {"response", "200003"}, {"coin", "200001"},
               {"coin", "200002"}});
  auto* center = OpenCenter(*game);
  auto rows = center->RowObjects();
  ASSERT_EQ(rows.size(), 3u);  // coins, answered lives, send to all
  game->Tap(rows[1]->GetComponent<MessageSlot>()->ShownButton());
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 5);
  // The two that found no room wait for it; a tap while full takes none.
  EXPECT_EQ(CountOf("response"), 2);
  ASSERT_EQ(center->RowObjects().size(), 3u);
  game->Tap(center->RowObjects()[1]->GetComponent<MessageSlot>()->ShownButton());
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 5);
  EXPECT_EQ(CountOf("response"), 2);
  WX_PreferenceManager::SetHeartCount(2);
  game->Tap(center->RowObjects()[1]->GetComponent<MessageSlot>()->ShownButton());
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 4);
  EXPECT_EQ(CountOf("response"), 0);
  EXPECT_EQ(CountOf("coin"), 2);

  game->Tap(center->RowObjects()[0]->GetComponent<MessageSlot>()->ShownButton());
  ASSERT_TRUE(game->eng().StepUntil([] { return CountOf("coin") == 0; }, 30));
  game->eng().RunSeconds(0.5f);
  EXPECT_EQ(UserDataManager::Instance().Coin(), 1000 + 2 * LocalServer::GiftCoins);
  EXPECT_TRUE(social_test::NothingWaits());
  // Only the send-to-all row is left; the popup stays for it.
  EXPECT_EQ(center->RowObjects().size(), 1u);
  game.reset();

  // Saved: a new launch has the coins and no gifts left to take.
  MapGame again(dir.Path(), 1, social_test::RepoProfile());
  ASSERT_TRUE(again.StepUntilMapSettled());
  EXPECT_EQ(UserDataManager::Instance().Coin(), 1000 + 2 * LocalServer::GiftCoins);
  EXPECT_EQ(CountOf("coin"), 0);
}

TEST(SocialFlows, FriendsAskedForLivesSendThemAMinuteLaterAndTheBadgeShowsThem) {
  TempDataDir dir;
  auto game = social_test::SettledMap(dir.Path(), social_test::RepoProfile());
  ASSERT_TRUE(game);
  SetMessages({});
  // Out of lives, as a player who asks is: there is room for all five.
  WX_PreferenceManager::SetHeartCount(0);
  auto* shop = Find<PopUp_Heart>(PopUp_Heart::ObjectName);
  ASSERT_NE(shop, nullptr);
  shop->ClickAskFriends();
  game->eng().RunSeconds(0.5f);
  auto* picker = Find<WX_Popup_AskLives>(WX_Popup_AskLives::ObjectName);
  ASSERT_TRUE(picker->IsOpen());
  ASSERT_EQ(picker->Rows(WX_FriendPicker::FListType::AllFriends).size(), 3u);  // five names, two a row
  game->Tap(engine::GameObject::Find("Popup_AskLives")->FindChild("btn_play"));
  ASSERT_TRUE(game->eng().StepUntil([&] { return !picker->IsOpen(); }, 30));
  game->eng().RunSeconds(1);
  EXPECT_TRUE(social_test::NothingWaits());
  EXPECT_EQ(LocalServer::PendingAnswers(), 5);

  game->eng().RunSeconds(LocalServer::AnswerDelaySeconds - 5);
  EXPECT_EQ(CountOf("normal"), 0);
  game->eng().RunSeconds(10);
  EXPECT_EQ(CountOf("normal"), 5);
  auto* badge = engine::GameObject::Find("BT_messageCenter")->FindChild("Label_Count");
  EXPECT_EQ(badge->GetComponent<engine::TextMesh>()->text(), "5");

  // Accepting them sends lives back: the friends thank with coins later.
  auto* center = OpenCenter(*game);
  game->Tap(center->RowObjects()[0]->GetComponent<MessageSlot>()->ShownButton());
  ASSERT_TRUE(game->eng().StepUntil([] { return CountOf("normal") == 0; }, 30));
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 5);
  EXPECT_EQ(badge->GetComponent<engine::TextMesh>()->text(), "0");
  game->eng().RunSeconds(LocalServer::AnswerDelaySeconds + 1);
  EXPECT_EQ(CountOf("coin"), 5);
}

// The message center's row of one kind of message, or null.
engine::GameObject* RowOf(WX_Popup_MessageCenter* center, const std::string& text) {
  for (auto* row : center->RowObjects())
    if (RowText(row) == text) return row;
  return nullptr;
}

// Takes every coin gift waiting, through the message center.
void AcceptCoins(MapGame& game) {
  if (CountOf("coin") == 0) return;
  auto* center = OpenCenter(game);
  auto* row = RowOf(center, std::to_string(CountOf("coin")) + " friends gave\nyou coins.");
  ASSERT_NE(row, nullptr);
  game.Tap(row->GetComponent<MessageSlot>()->ShownButton());
  ASSERT_TRUE(game.eng().StepUntil([] { return CountOf("coin") == 0; }, 30));
  if (center->IsOn()) center->ClosePopup();
  game.eng().RunSeconds(0.5f);
}

// However many friends sent coins, their pictures stay left of the row's
// button: those with no room are counted in a "+N".
TEST(MessageCenter, ManySendersFitTheRowWithACountOfTheRest) {
  TempDataDir dir;
  auto game = social_test::SettledMap(dir.Path(), social_test::RepoProfile());
  ASSERT_TRUE(game);
  struct Case {
    int senders, pictures;
    std::string more;
  };
  for (const Case& c : {Case{1, 1, ""}, Case{3, 3, ""}, Case{4, 2, "+2"}, Case{12, 2, "+10"}}) {
    SCOPED_TRACE(c.senders);
    std::vector<std::pair<std::string, std::string>> gifts;
    for (int i = 0; i < c.senders; ++i) gifts.push_back({"coin", std::to_string(200001 + i % 5)});
    SetMessages(gifts);
    auto* center = OpenCenter(*game);
    auto* row = RowOf(center, std::to_string(c.senders) + " friends gave\nyou coins.");
    ASSERT_NE(row, nullptr);
    auto* slot = row->GetComponent<MessageSlot>();
    const float buttonLeft = slot->ShownButton()->position().x - 80;
    int pictures = 0;
    for (auto* pic : slot->FriendImageList->children()) {
      if (pic->name() != "FriendImageFrame") continue;
      ++pictures;
      EXPECT_LT(pic->position().x + 22, buttonLeft);
    }
    EXPECT_EQ(pictures, c.pictures);
    auto* more = slot->Label_More.get();
    EXPECT_EQ(more->gameObject()->activeSelf(), !c.more.empty());
    if (!c.more.empty()) {
      EXPECT_EQ(more->text(), c.more);
      EXPECT_LT(more->gameObject()->position().x + 30, buttonLeft);
    }
    game->Tap(center->Main->FindChild("BT_Close"));
    game->eng().RunSeconds(0.5f);
  }
}

// Each launch sets the game clock, counts the friends' coin gift of the day,
// then asks all friends for lives and accepts them, which sends lives back:
// the friends thank with coins once a day. A day set back, then the same day
// again, brings neither twice; only a later day does.
TEST(SocialFlows, FriendsGiftsAndThanksComeOnceADayWhateverTheClockDoes) {
  TempDataDir dir;
  {
    auto first = social_test::SettledMap(dir.Path(), social_test::RepoProfile());
    ASSERT_TRUE(first);
    ASSERT_NO_FATAL_FAILURE(AcceptCoins(*first));
  }
  const auto start = engine::Clock::HeadlessStart();
  const struct {
    int days;
    int thanks;
  } cases[] = {{0, 5}, {-1, 0}, {0, 0}, {1, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.days);
    MapGame game(dir.Path(), 1, social_test::RepoProfile(), false, "Loader", start + std::chrono::hours(24 * c.days));
    ASSERT_TRUE(game.StepUntilMapSettled());
    game.FinishQueue();
    // Day 0's gift came with the first launch, before the table.
    EXPECT_EQ(CountOf("coin"), c.days > 0 ? 1 : 0);
    ASSERT_NO_FATAL_FAILURE(AcceptCoins(game));
    SetMessages({});
    WX_PreferenceManager::SetHeartCount(0);
    Find<PopUp_Heart>(PopUp_Heart::ObjectName)->ClickAskFriends();
    game.eng().RunSeconds(0.5f);
    game.Tap(engine::GameObject::Find("Popup_AskLives")->FindChild("btn_play"));
    game.eng().RunSeconds(LocalServer::AnswerDelaySeconds + 1);
    ASSERT_EQ(CountOf("normal"), 5);
    auto* center = OpenCenter(game);
    game.Tap(center->RowObjects()[0]->GetComponent<MessageSlot>()->ShownButton());
    ASSERT_TRUE(game.eng().StepUntil([] { return CountOf("normal") == 0; }, 30));
    if (center->IsOn()) center->ClosePopup();
    game.eng().RunSeconds(LocalServer::AnswerDelaySeconds + 1);
    EXPECT_EQ(CountOf("coin"), c.thanks);
    ASSERT_NO_FATAL_FAILURE(AcceptCoins(game));
  }
}

// Keys sent for friends' asks bring their thank-you like lives do, and the
// bonus moves friends gave are the player's, kept over a restart.
TEST(SocialFlows, KeysSentBringThanksAndBonusMovesFromFriendsAreCredited) {
  TempDataDir dir;
  auto game = social_test::SettledMap(dir.Path(), social_test::RepoProfile());
  ASSERT_TRUE(game);
  SetMessages({{"key_request", "200001"}, {"booster_respond", "200002"}, {"booster_respond", "200003"}});
  const int moves = UserDataManager::Instance().BonusMoves(0);
  auto* center = OpenCenter(*game);
  auto* keys = RowOf(center, "1 friends have\nrequested a key.");
  ASSERT_NE(keys, nullptr);
  game->Tap(keys->GetComponent<MessageSlot>()->ShownButton());
  ASSERT_TRUE(game->eng().StepUntil([] { return CountOf("key_request") == 0; }, 30));
  auto* boosts = RowOf(center, "2 friends gave\nyou bonus moves.");
  ASSERT_NE(boosts, nullptr);
  game->Tap(boosts->GetComponent<MessageSlot>()->ShownButton());
  ASSERT_TRUE(game->eng().StepUntil([] { return CountOf("booster_respond") == 0; }, 30));
  EXPECT_EQ(UserDataManager::Instance().BonusMoves(0), moves + 2);
  game->eng().RunSeconds(LocalServer::AnswerDelaySeconds + 1);
  EXPECT_TRUE(social_test::NothingWaits());
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  int thanks = 0;
  for (const auto& m : *tree->MESSAGEINFO->MESSAGEs) thanks += m.type == "coin" && m.senduid == "200001";
  EXPECT_EQ(thanks, 1) << "the friend who got a key thanks";
  game.reset();
  MapGame again(dir.Path(), 1, social_test::RepoProfile());
  ASSERT_TRUE(again.StepUntilMapSettled());
  EXPECT_EQ(UserDataManager::Instance().BonusMoves(0), moves + 2);
}

// The lives picker, opened as a player does: the lives shop's ask button.
WX_Popup_AskLives* OpenLivesPicker(MapGame& game) {
  WX_PreferenceManager::SetHeartCount(0);
  game.Tap(engine::GameObject::Find("BT_HeartTab"));
  game.eng().RunSeconds(0.5f);
  game.Tap(engine::GameObject::Find("Popup_BuyLives")->FindChild("BT_AskFriends"));
  game.eng().RunSeconds(0.5f);
  auto* picker = Find<WX_Popup_AskLives>(WX_Popup_AskLives::ObjectName);
  return picker && picker->IsOpen() ? picker : nullptr;
}

// The names (or ids) a picker's tab shows, in order.
std::vector<std::string> Shown(const WX_FriendPicker& picker, WX_FriendPicker::FListType tab, bool ids = false) {
  std::vector<std::string> out;
  for (auto* row : picker.Rows(tab)) {
    auto* b = row->GetComponent<WX_FriendNameCheck_Item_B>();
    if (b->ShownA()) out.push_back(ids ? b->uid_A : b->name_A);
    if (b->ShownB()) out.push_back(ids ? b->uid_B : b->name_B);
  }
  return out;
}

// The player stands among the friends for the board only: the pickers'
// tab of friends who play, and its search, never list them.
TEST(FriendPickers, ThePlayerIsNoRowOfTheirOwnPickers) {
  TempDataDir dir;
  auto game = social_test::SettledMap(dir.Path(), social_test::RepoProfile());
  ASSERT_TRUE(game);
  auto* picker = OpenLivesPicker(*game);
  ASSERT_TRUE(picker);
  game->Tap(picker->Main->FindChild("BT_WobblixFriends"));
  game->eng().RunSeconds(0.5f);
  auto uids = [&] { return Shown(*picker, WX_FriendPicker::FListType::WobblixFriends, true); };
  const auto playing = uids();
  EXPECT_EQ(playing.size(), 5u) << "the five friends who play";
  EXPECT_EQ(std::count(playing.begin(), playing.end(), "100001"), 0);
  game->Tap(picker->Main->FindChild("BT_Search"));
  ASSERT_NE(picker->keyboard.get(), nullptr);
  picker->keyboard->Type("Robin");
  picker->keyboard->Finish();
  game->eng().RunSeconds(0.5f);
  EXPECT_TRUE(uids().empty());
}

// A picker over N friends, with only the first page placed: every id goes
// out with check-all in force, in batches of at most 50.
TEST(FriendPickers, IdsGoOutInBatchesOfAtMostFifty) {
  struct Case {
    int friends;
    std::vector<int> batches;
  };
  for (const Case& c : {Case{0, {}}, Case{50, {50}}, Case{51, {50, 1}}, Case{120, {50, 50, 20}}}) {
    TempDataDir dir;
    auto game = social_test::SettledMap(dir.Path(), social_test::WriteProfile(dir.Path(), c.friends));
    ASSERT_TRUE(game) << c.friends;
    engine::test::LogCapture log;
    auto* picker = Find<WX_Popup_AskLives>(WX_Popup_AskLives::ObjectName);
    picker->ShowPopup();
    game->eng().RunSeconds(1);
    EXPECT_EQ(picker->tabs[0].ViewFriendCount, std::min(c.friends, 26)) << c.friends;
    picker->ClickSendButton();
    game->eng().RunSeconds(1);
    std::vector<int> sent;
    for (const auto& line : log.Lines())
      if (auto at = line.find("RequestHeartAppRequest_Popup_AskLives "); at != std::string::npos)
        sent.push_back(std::stoi(line.substr(at + 38)));
    EXPECT_EQ(sent, c.batches) << c.friends;
    EXPECT_EQ(LocalServer::PendingAnswers(), c.friends);
    // The last answer closes the picker; with nobody to ask it stays open, the cover down.
    EXPECT_EQ(picker->IsOpen(), c.friends == 0) << c.friends;
    EXPECT_TRUE(social_test::NothingWaits()) << c.friends;
  }
}

TEST(FriendPickers, TheSearchFindsPartsOfNamesWhateverTheirCase) {
  TempDataDir dir;
  const auto profile = dir.Path() / "names.json";
  std::ofstream(profile) << R"({"id": "9", "friends": [{"id": "1", "name": "Anna"}, {"id": "2", "name": "Bob"},
                               {"id": "3", "name": "JOANNE"}, {"id": "4", "name": "Hannah"}]})";
  auto game = social_test::SettledMap(dir.Path(), profile);
  ASSERT_TRUE(game);
  auto* picker = Find<WX_Popup_AskKeys>(WX_Popup_AskKeys::ObjectName);
  picker->ShowPopup();
  game->eng().RunSeconds(0.5f);
  auto names = [&] { return Shown(*picker, WX_FriendPicker::FListType::AllFriends); };
  auto search = [&](const std::string& text) {
    picker->Click_SearchText();
    ASSERT_NE(picker->keyboard.get(), nullptr);
    picker->keyboard->Type(text);
    picker->keyboard->Finish();
    game->eng().RunSeconds(0.5f);
  };
  using V = std::vector<std::string>;
  search("ann");
  EXPECT_EQ(names(), (V{"Anna", "JOANNE", "Hannah"}));
  EXPECT_EQ(picker->Rows(WX_FriendPicker::FListType::AllFriends).size(), 2u);
  search("");
  EXPECT_EQ(names(), (V{"Anna", "Bob", "JOANNE", "Hannah"}));
  EXPECT_EQ(picker->Input_FriendName->text(), WX_FriendPicker::SearchPlaceholder);
  search("BO");
  EXPECT_EQ(names(), (V{"Bob"}));
  search(WX_FriendPicker::SearchPlaceholder);
  EXPECT_EQ(names().size(), 4u);
  // Sending asks the ticked friends that the search left.
  search("o");  // Bob and JOANNE
  engine::test::LogCapture log;
  picker->ClickSendButton();
  game->eng().RunSeconds(0.5f);
  EXPECT_TRUE(log.Contains("AppRequest_Popup_AskKeys 2"));
}

// The search box takes what the keyboard types, accented letters too, and
// finds names whatever their case in any of the names' scripts.
TEST(FriendPickers, TheSearchTakesAccentedLettersAndFoldsTheirCase) {
  TempDataDir dir;
  const auto profile = dir.Path() / "names.json";
  std::ofstream(profile) << R"({"id": "9", "friends": [{"id": "1", "name": "José Álvarez"}, {"id": "2", "name": "Jose Ruiz"},
                               {"id": "3", "name": "Zoë Brontë"}, {"id": "4", "name": "Łucja Wąsik"},
                               {"id": "5", "name": "Дмитрий"}]})";
  auto game = social_test::SettledMap(dir.Path(), profile);
  ASSERT_TRUE(game);
  auto* picker = OpenLivesPicker(*game);
  ASSERT_TRUE(picker);
  auto names = [&] { return Shown(*picker, WX_FriendPicker::FListType::AllFriends); };
  using V = std::vector<std::string>;
  const std::pair<std::string, V> cases[] = {
      {"JOSÉ", {"José Álvarez"}}, {"ë", {"Zoë Brontë"}}, {"łUC", {"Łucja Wąsik"}}, {"дми", {"Дмитрий"}}, {"jose", {"Jose Ruiz"}}};
  for (const auto& [typed, want] : cases) {
    SCOPED_TRACE(typed);
    game->Tap(picker->Main->FindChild("BT_Search"));
    // A stray letter and its backspace: the whole character goes.
    engine::Input::Feed({engine::InputEvent::Type::Text, {}, "é"});
    game->eng().Step();
    game->eng().Key("Backspace");
    game->eng().Step();
    engine::Input::Feed({engine::InputEvent::Type::Text, {}, typed});
    game->eng().Step();
    game->eng().Key("Return");
    game->eng().RunSeconds(0.5f);
    EXPECT_EQ(picker->Input_FriendName->text(), typed);
    EXPECT_EQ(names(), want);
  }
}

TEST(SocialFlows, AGuestPressingEverySocialButtonIsToldAndNothingWaits) {
  TempDataDir dir;
  auto game = social_test::SettledMap(dir.Path());
  ASSERT_TRUE(game);
  // The title's version check, which a guest never sends, has given up.
  game->eng().RunSeconds(11);
  auto* prompt = Find<PopupLoginFacebook>("PopupLoginFacebook");
  auto* banner = Find<WX_NoticeBanner>(WX_NoticeBanner::ObjectName);
  auto* fb = FacebookManager::Find();
  ASSERT_TRUE(prompt && banner && fb);
  // No message center for a guest.
  EXPECT_EQ(engine::GameObject::Find("BT_messageCenter"), nullptr);

  // The asks for friends offer the login, saying what it brings; its yes
  // says in the map's box, in a player's words, that there is no login
  // here, until its button.
  auto* failed = engine::SceneManager::SceneRoot("WorldMap")->FindChild("FacebookLogin_Fail_PopUp");
  ASSERT_TRUE(failed);
  auto closeFailed = [&](const char* what) {
    ASSERT_TRUE(failed->activeInHierarchy()) << what;
    game->Tap(failed->FindChild("BT_OK"));
    EXPECT_FALSE(failed->activeSelf()) << what;
  };
  auto loginOffered = [&](const char* what, const char* gain) {
    game->eng().RunSeconds(0.5f);
    ASSERT_TRUE(prompt->IsOn()) << what;
    EXPECT_NE(prompt->Label_Info->text().find(gain), std::string::npos) << what << ": " << prompt->Label_Info->text();
    prompt->ClickLoginButton();
    game->eng().RunSeconds(0.5f);
    EXPECT_EQ(failed->FindChild("Label_Info")->GetComponent<engine::TextMesh>()->text(),
              FacebookManager::NoLoginHereText)
        << what;
    EXPECT_TRUE(social_test::NothingWaits()) << what;
    closeFailed(what);
    prompt->ClickLaterButton();
  };
  Find<PopUp_Heart>(PopUp_Heart::ObjectName)->ClickAskFriends();
  loginOffered("lives shop", "for lives");
  // The login button leaves the prompt open, however often it is pressed.
  Find<Popup_NeedMoreLives>("Popup_NeedMoreLives")->Click_AskFriends();
  game->eng().RunSeconds(0.5f);
  prompt->ClickLoginButton();
  prompt->ClickLoginButton();
  EXPECT_TRUE(prompt->IsOn());
  closeFailed("pressed twice");
  prompt->ClickLaterButton();
  EXPECT_FALSE(prompt->IsOn());
  Find<WX_Popup_UnlockNextStage>("Popup_UnlockNextStage")->Click_AskFriends();
  loginOffered("gate ask", "for the keys");
  Find<WX_Popup_UnlockNextStage>("Popup_UnlockNextStage")->Click_InviteFriend();
  loginOffered("gate invite", "invite your friends");
  // The stage popup's bonus moves, none left: its ADD.
  game->TapNode(1);
  game->eng().RunSeconds(0.5f);
  game->Tap(engine::GameObject::Find(WX_BoostsBuyManager::ObjectName)->FindChild("Item04"));
  loginOffered("bonus moves", "for bonus moves");
  MapGame::Popup()->ReturnWorldMap();
  game->eng().RunSeconds(0.5f);

  // The pickers and the client's operations: told plainly, the cover down.
  const std::vector<std::pair<const char*, std::function<void()>>> actions = {
      {"keys picker", [] { Find<WX_Popup_AskKeys>("Popup_AskKeys")->ShowPopup(); }},
      {"moves picker", [] { Find<WX_Popup_AskBonusMoves>("Popup_AskBonusMoves")->ShowPopup(); }},
      {"send to all", [] { Find<WX_Popup_MessageCenter>(WX_Popup_MessageCenter::ObjectName)->Click_SendAll(); }},
      {"send a life", [fb] { fb->SendHeartAppRequest({"200001"}, "WorldMap_Friend_slot"); }},
      {"add friends", [fb] { fb->ShowAppRequest(); }},
      {"send asked keys", [fb] { fb->ShowAppRequest_SendKeyForRequest({"200001"}); }},
  };
  for (const auto& [what, act] : actions) {
    banner->OnClick();  // dismissed
    act();
    game->eng().RunSeconds(0.5f);
    EXPECT_EQ(banner->Shown(), FacebookManager::NotLoggedInText) << what;
    EXPECT_TRUE(social_test::NothingWaits()) << what;
    EXPECT_FALSE(Find<WX_Popup_AskKeys>("Popup_AskKeys")->IsOpen()) << what;
  }
  // The invite picker opens for a guest with the game's invite list, and
  // its send says plainly that it cannot go.
  auto* invite = Find<WX_Popup_InviteFriends>(WX_Popup_InviteFriends::ObjectName);
  invite->ShowPopup();
  game->eng().RunSeconds(0.5f);
  ASSERT_TRUE(invite->IsOpen());
  invite->ClickSendButton();
  game->eng().RunSeconds(0.5f);
  EXPECT_EQ(banner->Shown(), FacebookManager::NotLoggedInText);
  EXPECT_TRUE(social_test::NothingWaits());
  invite->ClosePopup();
  EXPECT_TRUE(social_test::NothingWaits());
}

}  // namespace

namespace {

TEST(SocialFlows, FriendsAskedForTheGateKeysSendThemAndTheGateOpens) {
  TempDataDir dir;
  {
    // In front of gate 1 with the stars of no star key at all.
    MapGame first(dir.Path(), 1, social_test::RepoProfile());
    first.eng().Step(3);
    UserDataManager::Instance().SetGameLevel(11);
    for (int s = 1; s <= 10; ++s) WX_PreferenceManager::SetStarCount(s, 0);
    GamePlayDatasLink::Tree()->level_zone = "2";
    WX_PreferenceManager::SetCheckKeyBoxLock("-1");
    UserDataManager::Instance().Save();
  }
  MapGame game(dir.Path(), 1, social_test::RepoProfile());
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  auto* lock = WX_LockedManager::Instance();
  auto* unlock = lock->mWX_Popup_UnlockNextStage;
  if (!unlock->IsShown()) lock->Click_Lock();
  game.eng().RunSeconds(0.3f);
  ASSERT_TRUE(unlock->IsShown());
  EXPECT_FALSE(lock->isShowKey_1 || lock->isShowKey_2 || lock->isShowKey_3);
  ASSERT_TRUE(unlock->btn_AskFriends->activeInHierarchy());

  game.Tap(unlock->btn_AskFriends.get());
  game.eng().RunSeconds(1);
  auto* keys = Find<WX_Popup_AskKeys>(WX_Popup_AskKeys::ObjectName);
  ASSERT_TRUE(keys->IsOpen());
  game.Tap(keys->btn_play.get());
  ASSERT_TRUE(game.eng().StepUntil([&] { return !keys->IsOpen(); }, 30));
  EXPECT_EQ(LocalServer::PendingAnswers(), 5);
  unlock->ClosePopup();

  game.eng().RunSeconds(LocalServer::AnswerDelaySeconds + 1);
  const auto& gate = GamePlayDatasLink::Tree()->TBOXINFO->TBOXs->front();
  ASSERT_TRUE(gate.KEYSENDERs && gate.KEYSENDERs->SENDERs);
  EXPECT_EQ(gate.KEYSENDERs->SENDERs->size(), 3u);  // the gate takes three
  EXPECT_TRUE(lock->isShowKey_1 && lock->isShowKey_2 && lock->isShowKey_3);
  lock->Click_Lock();
  game.eng().RunSeconds(0.3f);
  ASSERT_TRUE(unlock->btn_Open->activeInHierarchy());
  game.Tap(unlock->btn_Open.get());
  game.FinishQueue();  // the new-chapter popup: its close opens the gate
  game.eng().RunSeconds(3);
  EXPECT_EQ(GamePlayDatasLink::Tree()->TBOXINFO->TBOXs->front().opened, "true");
  EXPECT_TRUE(social_test::NothingWaits());
}

}  // namespace
