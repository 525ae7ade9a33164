/*
 * Runs the protocol requests against a FakeGame and a RecordingHost: a test shapes the fake's
 * balances, levels and tree, calls a static Request or Response, then reads who was answered, what
 * the loading cover did and what changed in the fake. A guest's game start, exchange or item use
 * is answered inside the Request call, while the online tests hand server text straight to
 * Response. The request classes keep static fields such as Type, Result and IsCall between the two
 * calls, so a test that skips Request sets the needed ones itself. Settings, ProtocolEnv and
 * WebClient are shared by the whole process and are reset after each test.
 */
#include <gtest/gtest.h>

#include "platform/base/Settings.h"
#include "platform/core/LogCapture.h"
#include "protocol/ExchangeRequests.h"
#include "protocol/FakeGame.h"
#include "protocol/InfoRequests.h"
#include "protocol/PlayRequests.h"
#include "protocol/ProtocolBase.h"
#include "protocol/PurchaseRequests.h"
#include "protocol/RecordingHost.h"
#include "protocol/SocialRequests.h"

namespace {

class RequestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The timeout of one second lets the timeout test reach it with a few dozen simulated frames.
    engine::Settings::SetForTest({{"protocol", {{"runtime_platform", "android"}, {"request_timeout_seconds", 1.0}}}});
    game = FakeGame::Install();
  }
  void TearDown() override {
    ProtocolEnv::Reset();
    WebClient::Reset();
    engine::Settings::Reset();
  }
  // Keeps the names in the order of the fields, because the tests compare that order as well as
  // the names.
  std::vector<std::string> Names(const engine::HttpFields& f) {
    std::vector<std::string> out;
    for (const auto& [n, v] : f) out.push_back(n);
    return out;
  }
  // Switches the runtime platform in the middle of a test and keeps the timeout of SetUp.
  void Runtime(const char* r) {
    engine::Settings::SetForTest({{"protocol", {{"runtime_platform", r}, {"request_timeout_seconds", 1.0}}}});
  }

  // Loops replace the game by a new FakeGame for each case, but this host stays, so they call
  // Clear to drop the messages of the case before.
  RecordingHost host;
  std::shared_ptr<FakeGame> game;
};

using NameList = std::vector<std::string>;

}  // namespace

TEST_F(RequestsTest, CommonFieldsFollowTheDeviceRules) {
  // Holds the two device rules and the device field that is really sent. An absent value means
  // that the rule gives nothing.
  struct Case {
    const char* runtime;
    PlatformType type;
    std::optional<std::string> own, version, base;
  };
  // On android the names follow the platform type, and on ios they are "ios" even for Amazon. The
  // two development runtimes have no own name, take the version name from the type, and send a
  // fixed device: "ios" for mac_dev and "aws" for windows_dev, even where the type is Android.
  const Case cases[] = {
      {"android", PlatformType::Amazon, "aws", "aws", "aws"},
      {"android", PlatformType::Android, "android", "android", "android"},
      {"android", PlatformType::iOS, std::nullopt, std::nullopt, std::nullopt},
      {"ios", PlatformType::Amazon, "ios", "ios", "ios"},
      {"mac_dev", PlatformType::Amazon, std::nullopt, "aws", "ios"},
      {"windows_dev", PlatformType::Android, std::nullopt, "android", "aws"},
      {"other", PlatformType::Amazon, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    Runtime(c.runtime);
    game->platform = c.type;
    EXPECT_EQ(ProtocolBase::DeviceOwnRule(), c.own) << c.runtime;
    EXPECT_EQ(ProtocolBase::DeviceVersionRule(), c.version) << c.runtime;
    auto base = ProtocolBase::SetProtocolBaseInfo();
    engine::HttpFields expected;
    // With no device name the field is left out, not sent empty. The access token is the opposite
    // case: it is sent even when empty.
    if (c.base) expected.emplace_back("device", *c.base);
    expected.emplace_back("version", "182");
    expected.emplace_back("access_token", "");
    EXPECT_EQ(base, expected) << c.runtime;
  }
}

TEST_F(RequestsTest, EndpointFormsKeepFieldOrder) {
  // A negative reason shows that numbers are written with their sign.
  game->log.result_reason = -1;
  game->log.total_move_m = 25;
  auto end = WX_Protocol_GameEnd::Fields("10", "success", "12345", "100");
  // The device field is one of these 23, which is why the unknown runtime at the end of this test
  // gives 22.
  EXPECT_EQ(end.size(), 23u);
  EXPECT_EQ(Names(engine::HttpFields(end.begin(), end.begin() + 8)),
            (NameList{"device", "version", "access_token", "gid", "result", "score", "session_key", "special_ball_1"}));
  EXPECT_EQ(end[16], (std::pair<std::string, std::string>{"result_reason", "-1"}));
  EXPECT_EQ(end.back(), (std::pair<std::string, std::string>{"total_move_m", "25"}));

  EXPECT_EQ(Names(WX_Protocol_GameStart::Fields("3", "1", "0", "0", "4")),
            (NameList{"device", "version", "access_token", "gid", "special_ball_1", "special_ball_2", "special_ball_3",
                   "special_ball_4"}));
  EXPECT_EQ(Names(WX_Protocol_Use_Item::Fields("5", "t")),
            (NameList{"device", "version", "access_token", "target_id", "ticket"}));
  // An exchange puts the version last, unlike the play requests, where it comes second. The local
  // name "magic_wand" is sent as "item".
  EXPECT_EQ(Protocol_Exchange_Jewel::Fields("magic_wand", "6", std::nullopt),
            (engine::HttpFields{{"device", "aws"}, {"access_token", ""}, {"target_item", "item"},
                                {"target_id", "6"}, {"version", "182"}}));
  // The count field appears just when a count is given, and it goes in before the version.
  EXPECT_EQ(Names(Protocol_Exchange_Jewel::Fields("boxkey", "4", "2")),
            (NameList{"device", "access_token", "target_item", "target_id", "target_count", "version"}));
  EXPECT_EQ(Names(Protocol_Open_Tbox::Fields("4")), (NameList{"device", "access_token", "tid", "version"}));
  EXPECT_EQ(Protocol_Version::Fields(), (engine::HttpFields{{"device", "aws"}, {"version", "182"}}));

  Runtime("other");
  EXPECT_EQ(WX_Protocol_GameEnd::Fields("10", "fail", "1", "100").size(), 22u);
}

TEST_F(RequestsTest, ExchangeServerNamesAndRoutes) {
  // Several local types share one server name but keep their own receivers: "coin" and
  // "halloweencoin" are both sent as "coin", yet different popups get the answer. An unknown type
  // is sent under its own name and has no receiver.
  const std::tuple<const char*, const char*, std::optional<std::string>> cases[] = {
      {"+5moves", "item", "GameMoveManager"},
      {"+5movesNoMoreMoves", "item", "Slide_NoMoreMoves"},
      {"+5times", "item", "Slide_BombExplode"},
      {"magic_hammer", "item", "Popup_BuyBooster"},
      {"coin", "coin", "Popup_BuyCoins"},
      {"life", "life", "Popup_BuyLives"},
      {"halloweencoin", "coin", "Popup_Halloween_coinShop"},
      {"halloweenlife", "life", "Popup_Halloween_lifeShop"},
      {"boxkey", "boxkey", "Popup_UnlockNextStage"},
      {"other", "other", std::nullopt},
  };
  for (const auto& [type, server, receiver] : cases) {
    EXPECT_EQ(Protocol_Exchange_Jewel::ServerItemName(type), server) << type;
    EXPECT_EQ(Protocol_Exchange_Jewel::Receiver(type), receiver) << type;
  }
}

TEST_F(RequestsTest, GuestGameStartSavesThenAnswersBeforeReturning) {
  // The request is for stage 7, yet the guest's answer carries 100 as both session key and gid, so
  // a receiver can't learn the stage from it.
  WX_Protocol_GameStart::Request("GameStartManager", "7", "1", "0", "0", "0");
  EXPECT_EQ(game->saves, 1);
  ASSERT_EQ(host.Answers().size(), 1u);
  EXPECT_EQ(host.Answers()[0].object, "GameStartManager");
  EXPECT_EQ(host.Answers()[0].method, "WX_Protocol_GameStart_Response");
  const auto* a = host.Arg<WOBBLIX_GameStart>(0);
  ASSERT_TRUE(a);
  WOBBLIX_GameStart expected;
  expected.result = "success";
  expected.session_key = "100";
  expected.gid = "100";
  EXPECT_EQ(*a, expected);  // every other field absent

  host.Clear();
  // The sender's name isn't always the receiver's: the "GamePlay_" prefix is gone from the object
  // that is answered.
  WX_Protocol_GameStart::Request("GamePlay_PopUp_LevelFailed", "7", "0", "0", "0", "0");
  EXPECT_EQ(host.Answers()[0].object, "PopUp_LevelFailed");
  host.Clear();
  WX_Protocol_GameStart::Request("Unknown", "7", "0", "0", "0", "0");
  // An unknown sender has no receiver, so not even a cover call goes out.
  EXPECT_TRUE(host.Sent().empty());
}

TEST_F(RequestsTest, GuestGameEndRules) {
  // Here stage is the stage just played and level is the player's level before the answer. They
  // are equal on a first clear, and a lower stage is a replay.
  struct Case {
    const char* what;
    int stage, level, stars;
    std::set<std::string> unlocked;
    const char *coin, *gameLevel, *reward;
    std::optional<std::string> zone;
    bool flagSet;  // boost-unlock flag of gameLevel afterwards
  };
  // Coins 1000, zone "1"; unlock levels 4, 6, 9; rewards 50/100/150.
  const Case cases[] = {
      {"chapter end", 10, 10, 3, {}, "2000", "11", "150", "2", false},
      {"boost unlocks", 5, 5, 2, {}, "2000", "6", "100", "1", true},
      {"boost paid before", 5, 5, 2, {"6"}, "1000", "6", "100", "1", true},
      {"replayed", 3, 7, 1, {}, "1000", "7", "50", "1", false},
      {"replayed chapter end", 10, 15, 0, {}, "1000", "15", "0", "1", false},
      {"unlock before a chapter end", 8, 8, 3, {}, "2000", "9", "150", "1", true},
      {"unlock level of a later item", 11, 11, 1, {}, "1000", "12", "50", "1", false},
  };
  for (const auto& c : cases) {
    // Each case needs a new game, because a clear changes flags and ranking that the next case
    // would otherwise start from.
    game = FakeGame::Install();
    game->stage = c.stage;
    game->level = c.level;
    game->stars = c.stars;
    game->boostUnlocked = c.unlocked;
    host.Clear();
    WX_Protocol_GameEnd::Request(std::to_string(c.stage), "success", "100", "100");
    const auto* a = host.Arg<WOBBLIX_GameEnd>(0);
    ASSERT_TRUE(a) << c.what;
    EXPECT_EQ(host.Answers()[0].object, "GameClearManager");
    EXPECT_EQ(host.Answers()[0].method, "WX_Protocol_GameEnd_Response");
    EXPECT_EQ(a->result, "success");
    EXPECT_EQ(a->coin, c.coin) << c.what;
    EXPECT_EQ(a->game_level, c.gameLevel) << c.what;
    EXPECT_EQ(a->star_point, std::to_string(c.stars)) << c.what;
    EXPECT_EQ(a->reward_coin, c.reward) << c.what;
    EXPECT_EQ(a->level_zone, c.zone) << c.what;
    EXPECT_FALSE(a->jewel || a->mid || a->uid) << "only the fields the receiver reads";
    // The flag is looked up under the level in the answer, so a replay that stays at level 7 must
    // leave it unset.
    EXPECT_EQ(game->boostUnlocked.count(c.gameLevel) > 0, c.flagSet) << c.what;
  }
}

TEST_F(RequestsTest, GuestGameEndRankingKeepsBestStarsAndFailSendsNothing) {
  // Stage and level are both 4, so this is a first clear, and it has to create the guest's ranking
  // row.
  game->stage = game->level = 4;
  game->moves = 6;
  game->bring = 2;
  game->stars = 3;
  WX_Protocol_GameEnd::Request("4", "success", "1", "100");
  ASSERT_TRUE(game->FirstRank(4));
  EXPECT_EQ(game->FirstRank(4)->uid, "guest-7");
  EXPECT_EQ(game->FirstRank(4)->star_point, "3");
  EXPECT_EQ(game->tree->GAMEINFO->GAMEs->at(3).RANKINFO->RANKs->size(), 1u);
  // The second play is a worse replay: one star must not replace the three in the ranking.
  game->stars = 1;
  game->level = 5;
  WX_Protocol_GameEnd::Request("4", "success", "1", "100");
  EXPECT_EQ(game->FirstRank(4)->star_point, "3");
  // The host wasn't cleared, so this play's answer is the second one, at index 1.
  EXPECT_EQ(host.Arg<WOBBLIX_GameEnd>(1)->star_point, "1") << "the answer carries this play's stars";

  // A ranking that has friends in it: their rows stay theirs.
  auto& ranks = *game->tree->GAMEINFO->GAMEs->at(3).RANKINFO->RANKs;
  // The guest's row is turned into a friend's, which leaves the guest with none. The next clear
  // has to add a row, not overwrite the first.
  ranks.front().uid = "friend-1";
  ranks.front().star_point = "2";
  game->stars = 2;
  // The reference points at the list inside the tree, so the row added by this call shows up
  // through it.
  WX_Protocol_GameEnd::Request("4", "success", "1", "100");
  ASSERT_EQ(ranks.size(), 2u);
  EXPECT_EQ(ranks[0].uid, "friend-1");
  EXPECT_EQ(ranks[0].star_point, "2");
  EXPECT_EQ(ranks[1].uid, "guest-7");
  EXPECT_EQ(ranks[1].star_point, "2");

  host.Clear();
  game->moves = 2;
  game->quota = 9;
  // A failed play sends no answer and no cover call, but it still fills in the log; the quota of
  // 9, for one, ends up in left_choco.
  WX_Protocol_GameEnd::Request("4", "fail", "1", "100");
  EXPECT_TRUE(host.Sent().empty());
  EXPECT_EQ(game->log.carddeck, 2);
  EXPECT_EQ(game->log.left_choco, 9);
  EXPECT_EQ(game->log.left_ice_bar, 2);
}

TEST_F(RequestsTest, GuestGameEndOutsideStageListGoesBackToTheMap) {
  // Stage 31 has no entry to score or to reward, so the request must drop the cover and leave for
  // the map without touching any unlock flag. Otherwise the player would be stuck waiting for an
  // answer.
  game->stage = game->level = 31;  // 30 stages
  WX_Protocol_GameEnd::Request("31", "success", "1", "100");
  EXPECT_EQ(host.CoverCalls(), (std::vector<std::string>{"HideLoading_Force", "MoveToScene"}));
  EXPECT_TRUE(host.Answers().empty());
  EXPECT_TRUE(game->boostUnlocked.empty());
  // A missing tree has to take the same way out as a missing stage.
  game->tree.reset();  // no game data at all
  host.Clear();
  game->stage = game->level = 1;
  WX_Protocol_GameEnd::Request("1", "success", "1", "100");
  EXPECT_EQ(host.CoverCalls(), (std::vector<std::string>{"HideLoading_Force", "MoveToScene"}));
}

TEST_F(RequestsTest, GuestExchangeAnswers) {
  struct Case {
    const char* type;
    // The two types choose the pack for "coin" and "life" exchanges; the other rows leave them at
    // 0.
    int coinType, heartType;
    std::optional<std::string> count;
    std::optional<std::string> coin, jewel;
  };
  // Balances: 1000 coins, 30 jewels.
  const Case cases[] = {
      {"coin", 2, 0, std::nullopt, "1500", "20"},
      {"coin", 9, 0, std::nullopt, std::nullopt, std::nullopt},
      {"life", 0, 2, std::nullopt, "1000", "24"},  // a life pack pays no coins
      {"life", 0, 1, std::nullopt, "1000", "27"},
      {"+5moves", 0, 0, std::nullopt, std::nullopt, "21"},
      {"+5movesNoMoreMoves", 0, 0, std::nullopt, std::nullopt, "21"},
      {"+5times", 0, 0, std::nullopt, std::nullopt, "23"},
      {"boxkey", 0, 0, "2", std::nullopt, "28"},
  };
  for (const auto& c : cases) {
    game = FakeGame::Install();
    game->jewel = 30;
    // These are static and outlive a request, so both are set for each case, or a pack chosen
    // earlier would still count.
    Protocol_Exchange_Jewel::coinType = c.coinType;
    Protocol_Exchange_Jewel::addHeartType = c.heartType;
    host.Clear();
    Protocol_Exchange_Jewel::Request(c.type, "1", c.count);
    const auto* a = host.Arg<QUENLOR_Exchange_Jewel>(0);
    ASSERT_TRUE(a) << c.type;
    EXPECT_EQ(host.Answers()[0].object, Protocol_Exchange_Jewel::Receiver(c.type));
    EXPECT_EQ(host.Answers()[0].method, "Response_Protocol_Exchange_Jewel");
    EXPECT_EQ(a->coin, c.coin) << c.type;
    EXPECT_EQ(a->jewel, c.jewel) << c.type;
    EXPECT_FALSE(a->ITEMINFO) << c.type;
    EXPECT_EQ(game->jewel, 30) << "the receiver applies the balances";
    EXPECT_EQ(host.CoverCalls(), (std::vector<std::string>{"HideLoading"})) << c.type;
  }
}

TEST_F(RequestsTest, GuestBoosterExchangeNeedsTheJewelsAndAReceiver) {
  game->jewel = 10;
  // The starting values of -1 can't come from the game, so they would show that the receiver never
  // ran.
  int countSeen = -1, jewelsSeen = -1, savesSeen = -1;
  // The receiver runs inside the Request call, so it sees the game exactly as it is when the
  // answer is delivered.
  host.OnReceive("Popup_BuyBooster", [&](const SentMessage&) {
    countSeen = game->items["6"];
    jewelsSeen = game->jewel;
    savesSeen = game->saves;
  });
  // The wand costs 5 jewels and adds three uses: 10 jewels become 5, and the count goes from 3 to
  // 6.
  Protocol_Exchange_Jewel::Request("magic_wand", "6");
  // Uses and jewels booked and saved before the popup hears of it.
  EXPECT_EQ(countSeen, 6);
  EXPECT_EQ(jewelsSeen, 5);
  EXPECT_EQ(savesSeen, 1);
  const auto* a = host.Arg<QUENLOR_Exchange_Jewel>(0);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->jewel, "5");
  EXPECT_EQ(a->coin, std::nullopt);
  EXPECT_EQ(a->ITEMINFO, game->tree->ITEMINFO);

  // One jewel too few stops the exchange before anything is booked, so the count stays at the 6 of
  // the first purchase.
  game->jewel = 4;  // the wand costs 5
  host.Clear();
  Protocol_Exchange_Jewel::Request("magic_wand", "6");
  EXPECT_TRUE(host.Answers().empty());
  EXPECT_EQ(game->items["6"], 6);
  EXPECT_EQ(host.CoverCalls(), (std::vector<std::string>{"HideLoading_Force"}));

  game->jewel = 50;
  // With nobody there to take the answer the purchase must not stand: the 50 jewels and the three
  // hammers remain, and the cover is forced down.
  host.SetPresent({});  // the popup is not in this scene
  host.Clear();
  Protocol_Exchange_Jewel::Request("magic_hammer", "5");
  EXPECT_EQ(game->items["5"], 3);
  EXPECT_EQ(game->jewel, 50);
  EXPECT_EQ(host.CoverCalls(), (std::vector<std::string>{"HideLoading_Force"}));
}

// The lowered count is saved before delivery is tried. Putting it back in memory alone would lose
// the item at the next start, so the restored count has to be saved too.
TEST_F(RequestsTest, AnItemUseNobodyTakesLeavesTheStockAsItWas) {
  host.SetPresent({});  // the button is not in this scene
  WX_Protocol_Use_Item::Request("5", "ticket", "WX_BT_Itm_hammer", "WX_Protocol_Use_Item_Response");
  EXPECT_EQ(game->items["5"], 3);
  EXPECT_EQ(game->saves, 2);  // the lowered count was saved, then the restored one
}

TEST_F(RequestsTest, GuestItemUseByReceiverName) {
  // The receiver's name decides whether an item is taken. The three item buttons lower the count
  // from 3 to 2, while "Other" is answered and saved in the same way but leaves it at 3.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"WX_BT_Itm_hammer", "5", 2}, {"WX_BT_Itm_wand", "6", 2}, {"WX_BT_Itm_swap", "7", 2}, {"Other", "5", 3}};
  for (const auto& [name, iid, left] : cases) {
    game = FakeGame::Install();
    host.Clear();
    WX_Protocol_Use_Item::Request(iid, "ticket", name, "WX_Protocol_Use_Item_Response");
    EXPECT_EQ(game->items[iid], left) << name;
    EXPECT_EQ(game->saves, 1) << name;
    ASSERT_EQ(host.Answers().size(), 1u) << name;
    EXPECT_EQ(host.Answers()[0].object, name);
    const auto* answer = host.Arg<WOBBLIX_UseItem>(0);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->ITEMINFO, game->tree->ITEMINFO);
    EXPECT_FALSE(answer->coin || answer->game_level);
    EXPECT_EQ(host.CoverCalls(), (std::vector<std::string>{"HideLoading_Force"}));
  }
  // A count of zero stays at zero and never turns negative.
  game->items["7"] = 0;
  WX_Protocol_Use_Item::Request("7", "ticket", "WX_BT_Itm_swap", "M");
  EXPECT_EQ(game->items["7"], 0);
}

// The requester named its own method for a finished ticket, but a guest gets none, so
// "NetworkFail" is called in its place and the cover comes down.
TEST_F(RequestsTest, GuestTicketFailsToTheRequester) {
  WX_Protocol_Ticket::Request("WX_BT_Itm_hammer", "TicketResponseComplete");
  EXPECT_EQ(host.CoverCalls(), (std::vector<std::string>{"HideLoading_Force"}));
  ASSERT_EQ(host.Answers().size(), 1u);
  EXPECT_EQ(host.Answers()[0].method, "NetworkFail");
}

TEST_F(RequestsTest, GuestKeyBoxAnswerRepeatsTheBalances) {
  // These values differ from the fake's defaults, so the answer must have read them from the game
  // at the time of the request.
  game->level = 21;
  game->coin = 1500;
  game->jewel = 12;
  game->tree->level_zone = "3";
  Protocol_Open_Tbox::Request("");
  const auto* a = host.Arg<QUENLOR_Open_Tbox>(0);
  ASSERT_TRUE(a);
  EXPECT_EQ(host.Answers()[0].object, "KeyboxManager");
  EXPECT_EQ(a->game_level, "21");
  EXPECT_EQ(a->coin, "1500");
  EXPECT_EQ(a->jewel, "12");
  EXPECT_EQ(a->level_zone, "3");
}

TEST_F(RequestsTest, SocialSendAnswersRouteByTheirType) {
  // The columns are the stored type, the object and method to be answered, and whether the cover
  // comes down. The "OneMore" type is the one that leaves it up.
  const std::tuple<const char*, const char*, const char*, bool> items[] = {
      {"Popup_AskLives", "Popup_AskLives", "FacebookSendComplete", true},
      {"Popup_AskLives_OneMore", "Popup_AskLives", "FacebookSendComplete_OneMore", false},
      {"WX_Popup_MessageCenter_ReqLife_Send", "WX_Popup_MessageCenter", "FacebookSendComplete_ReqLife_Send", true},
      {"Normal_FriendSlot3", "FriendSlot3", "CompleteFacebook", true},
  };
  for (const auto& [type, object, method, hides] : items) {
    host.Clear();
    // Response finds its receiver through this static field, which Request would normally have
    // set.
    Protocol_Action_Item_Send::Type = type;
    Protocol_Action_Item_Send::Response("<QUENLOR/>");
    ASSERT_EQ(host.Answers().size(), 1u) << type;
    EXPECT_EQ(host.Answers()[0].object, object);
    EXPECT_EQ(host.Answers()[0].method, method);
    EXPECT_EQ(!host.CoverCalls().empty(), hides) << type;
  }
  // Response also shortened the stored type: "Normal_FriendSlot3" from the last row is now the
  // bare object name.
  EXPECT_EQ(Protocol_Action_Item_Send::Type, "FriendSlot3");

  host.Clear();
  Protocol_Action_Key_Request::Type = "More";
  Protocol_Action_Key_Request::Response("<QUENLOR/>");
  EXPECT_EQ(host.Answers()[0].method, "FacebookSendComplete_OneMore");
  EXPECT_TRUE(host.CoverCalls().empty());
  // Zone 1 gives the tid "0", so the two don't share a numbering.
  game->tree->level_zone = "1";
  EXPECT_EQ(Protocol_Action_Key_Request::Tid(), "0");
}

// A guest has no server: a send neither goes out nor reports success, and
// the cover comes down at once.
TEST_F(RequestsTest, GuestSocialSendsReportNoSuccess) {
  // All three send types are tried, and each has to take its own cover down, hence three identical
  // calls.
  Protocol_Action_Item_Send::Request("life", "{}", "Popup_AskLives");
  Protocol_Action_Key_Request::Request("key", "{}", "Normal");
  Protocol_Action_Key_Send::Request("key", "{}", "FacebookSendComplete_ReqKey_Send");
  EXPECT_TRUE(host.Answers().empty());
  EXPECT_EQ(host.CoverCalls(), (std::vector<std::string>{"HideLoading_Force", "HideLoading_Force", "HideLoading_Force"}));
  EXPECT_EQ(WebClient::Instance().PendingCount(), 0u);  // nothing posted
}

TEST_F(RequestsTest, KeySendPairsListedSendersWithTheirBoxes) {
  auto& messages = game->tree->MESSAGEINFO.emplace().MESSAGEs.emplace();
  // Sender 11 appears twice with different boxes, so a lookup that keeps one box per sender would
  // lose an entry.
  for (auto [from, box] : {std::pair{"11", "3"}, {"22", "4"}, {"33", "5"}, {"11", "6"}}) {
    messages.emplace_back().senduid = from;
    messages.back().target_box = box;
  }
  // The pairs follow the message list, not the order in "to": 11 comes first although 22 is named
  // first, both of its boxes are listed, and 33 is left out.
  EXPECT_EQ(Protocol_Action_Key_Send::RebuildRecvURL(R"({"to":["22","11"]})"), "11=3&22=4&11=6");
  EXPECT_EQ(Protocol_Action_Key_Send::RebuildRecvURL(R"({"to":["99"]})"), "");
  // Text without a "to" list, or text that isn't JSON, comes back unchanged. That differs from a
  // list that matches nobody, which gives an empty text.
  EXPECT_EQ(Protocol_Action_Key_Send::RebuildRecvURL(R"({"other":1})"), R"({"other":1})");
  EXPECT_EQ(Protocol_Action_Key_Send::RebuildRecvURL("not json"), "not json");
}

TEST_F(RequestsTest, PostedRequestsTimeOutIntoTheirFailurePaths) {
  WX_Protocol_GameInfo::Request();
  // IsCall holds the second request back, so it neither posts nor shows a cover; the two
  // ShowLoading calls below belong to the first request and the version check.
  WX_Protocol_GameInfo::Request();  // ignored while the first is out
  EXPECT_EQ(WebClient::Instance().PendingCount(), 1u);
  EXPECT_TRUE(WX_Protocol_GameInfo::IsCall);
  Protocol_Version::Request("android", "182", "Loader", "Protocol_Version_Response", nullptr);
  EXPECT_EQ(host.CoverCalls(), (std::vector<std::string>{"ShowLoading", "ShowLoading"}));
  host.Clear();
  // Seventy frames of a sixtieth of a second make about 1.17 seconds, just past the timeout of one
  // second.
  for (int i = 0; i < 70; ++i) WebClient::Instance().Update(1.0 / 60.0);
  EXPECT_FALSE(WX_Protocol_GameInfo::IsCall);
  EXPECT_EQ(WebClient::Instance().PendingCount(), 0u);
  const auto sent = host.Answers();
  std::vector<std::string> calls;
  for (const auto& m : sent) calls.push_back(m.object + "." + m.method);
  // The version check has the game's own answer, posted nowhere; the
  // game data request found no server and ran its failure path.
  EXPECT_EQ(calls, (std::vector<std::string>{"Loader.Protocol_Version_Response"}));
  // Every cover the transport showed came down.
  int hides = 0;
  for (const auto& c : host.CoverCalls()) hides += c == "HideLoading_Force" || c == "HideLoading";
  // The cover may come down more often than it went up, so this is a lower limit.
  EXPECT_GE(hides, 2);
  // The timeout has to clear IsCall. If it stayed set, no later game data request would ever be
  // posted.
  WX_Protocol_GameInfo::Request();
  EXPECT_EQ(WebClient::Instance().PendingCount(), 1u);
}

TEST_F(RequestsTest, PurchaseAnswers) {
  game->jewel = 12;
  // The answer holds the new total, not the amount bought: from 12 jewels, pack 1 adds 30 to make
  // 42, pack 3 adds 110 and pack 4 adds 235. An unknown or empty pack still gets an answer, but
  // without a jewel value.
  const std::pair<const char*, std::optional<std::string>> packs[] = {
      {"1", "42"}, {"3", "122"}, {"4", "247"}, {"5", std::nullopt}, {"", std::nullopt}};
  for (const auto& [pack, jewel] : packs) {
    std::optional<QUENLOR_Buy_Jewel> got;
    ProtocolBuyJewel::Request(pack, [&](const QUENLOR_Buy_Jewel& a) { got = a; });
    // The callback is stored by Request and run by Response, which works out the answer from the
    // price list when it is given no text.
    ProtocolBuyJewel::Response(std::nullopt);
    ASSERT_TRUE(got) << pack;
    EXPECT_EQ(got->jewel, jewel) << pack;
  }
  // The answers only report totals, and the balance itself hasn't moved after all five packs.
  EXPECT_EQ(game->jewel, 12);
  // Pack 1 worked above, but with an empty price list it has no amount to add.
  game->tree->COINPRICEINFO->COINPRICEs->clear();
  std::optional<QUENLOR_Buy_Jewel> none;
  ProtocolBuyJewel::Request("1", [&](const QUENLOR_Buy_Jewel& a) { none = a; });
  ProtocolBuyJewel::Response(std::nullopt);
  EXPECT_EQ(none->jewel, std::nullopt);

  // A guest's bundle is answered by the game at once, and the grant is saved
  // at once; an answer that no request waits for grants nothing.
  int closed = 0;
  // The bundle adds 10000 coins to the starting 1000 and two of each item to the starting three.
  ProtocolBuySummerPack::Request([&] { ++closed; });
  EXPECT_EQ(ProtocolBuySummerPack::phpFileName(), "m_xml_buy_bundle_nf.php");
  EXPECT_EQ(game->coin, 11000);
  EXPECT_EQ(game->items["5"], 5);
  EXPECT_EQ(game->items["7"], 5);
  EXPECT_EQ(game->saves, 1);
  EXPECT_EQ(closed, 1);
  // This late answer names 5 coins, a value that must not reach the balance.
  ProtocolBuySummerPack::Response("<QUENLOR result=\"1\" coin=\"5\"/>");
  EXPECT_EQ(closed, 1) << "the callback ran once and is gone";
  EXPECT_EQ(game->coin, 11000);
  EXPECT_EQ(game->saves, 1);

  host.Clear();
  WX_Protocol_NewYearReward::Request("Popup_Event", "RewardDone");
  ASSERT_EQ(host.Answers().size(), 1u);
  EXPECT_EQ(host.Answers()[0].method, "RewardDone");
}

TEST_F(RequestsTest, GuestReportsOnlyHideTheCover) {
  // Both calls name a receiver and a method, yet nothing may be delivered to them.
  WX_Protocol_Activation::Request("1", "2", "Loader", "Done");
  WX_Protocol_ErrorReport::Request("e", "f", "t", "u", "Loader", "Done");
  EXPECT_TRUE(host.Answers().empty());
  EXPECT_EQ(host.CoverCalls(), (std::vector<std::string>{"HideLoading_Force", "HideLoading_Force"}));
}

TEST_F(RequestsTest, OnlineAnswersReachReceiversAsRecords) {
  game->mode = PlayMode::Facebook;
  // Request isn't called here, so the receiver's name has to be put in place by hand.
  WX_Protocol_GameStart::Type = "GameStartManager";
  WX_Protocol_GameStart::Response(R"(<QUENLOR result="success" session_key="k1" gid="7" checked="1" wx_checked="0"/>)");
  const auto* start = host.Arg<WOBBLIX_GameStart>(0);
  ASSERT_TRUE(start);
  EXPECT_EQ(start->session_key, "k1");
  // The field wx_checked is filled from the attribute "checked", which is "1"; the attribute of
  // its own name, "0", is ignored.
  EXPECT_EQ(start->wx_checked, "1");

  host.Clear();
  WX_Protocol_GameEnd::Result = "success";
  // The attribute "extra" has no field in the record and must not make the answer fail.
  WX_Protocol_GameEnd::Response(R"(<QUENLOR game_level="8" coin="500" level_zone="1" reward_coin="40" extra="x"/>)");
  const auto* end = host.Arg<WOBBLIX_GameEnd>(0);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->game_level, "8");
  EXPECT_EQ(end->reward_coin, "40");

  host.Clear();
  Protocol_Exchange_Jewel::Type = "magic_wand";
  Protocol_Exchange_Jewel::Response(R"(<QUENLOR jewel="4"><ITEMINFO><ITEM iid="6" price="5"/></ITEMINFO></QUENLOR>)");
  const auto* exchange = host.Arg<QUENLOR_Exchange_Jewel>(0);
  ASSERT_TRUE(exchange);
  EXPECT_EQ(exchange->jewel, "4");
  ASSERT_TRUE(exchange->ITEMINFO && exchange->ITEMINFO->ITEMs);
  EXPECT_EQ(exchange->ITEMINFO->ITEMs->at(0).iid, "6");
  EXPECT_EQ(game->items["6"], 3) << "online, the server counts the booster";

  // Text that is not an answer takes the failure path: no receiver, cover off.
  const char* bad[] = {"not xml", "<OTHER coin=\"1\"/>", ""};
  // The three texts are no XML at all, XML with the wrong root element, and nothing.
  for (const char* text : bad) {
    host.Clear();
    WX_Protocol_Use_Item::SendGameObjectName = "WX_BT_Itm_hammer";
    WX_Protocol_Use_Item::Response(std::string(text));
    ASSERT_EQ(host.Answers().size(), 1u) << text;
    EXPECT_EQ(host.Answers()[0].method, "NetworkFail") << text;
    EXPECT_EQ(host.CoverCalls(), (std::vector<std::string>{"HideLoading_Force"})) << text;
  }
}

TEST_F(RequestsTest, OnlineGameDataReplacesTreeRestoresStarsAndRoutesByScene) {
  game->mode = PlayMode::Facebook;
  // The player is u9, with three stars in stage 1, no ranking in stage 2 and two stars in stage 3.
  // Of the three boxes one is open, one is closed with no wait and one is closed with 120 to wait,
  // so a single waiting time should be logged.
  const std::string answer = R"(<QUENLOR uid="u9" event_thanksgiving="3600"><GAMEINFO>
      <GAME gid="1"><RANKINFO><RANK uid="u2" star_point="1"/><RANK uid="u9" star_point="3"/></RANKINFO></GAME>
      <GAME gid="2"/>
      <GAME gid="3"><RANKINFO><RANK uid="u9" star_point="2"/></RANKINFO></GAME></GAMEINFO>
      <TBOXINFO><TBOX tid="1" opened="true" free_key_waiting_time="50"/><TBOX tid="2" opened="false" free_key_waiting_time="0"/>
      <TBOX tid="3" opened="false" free_key_waiting_time="120"/></TBOXINFO></QUENLOR>)";
  struct Case {
    const char* scene;
    std::vector<std::string> sent;
  };
  // The scene on screen decides who hears of the new data. In "GamePlay" the map is told to
  // reload, and no response method is called.
  const Case cases[] = {
      {"Loader", {"BT_Play.WX_Protocol_GameInfo_Response"}},
      {"WorldMap", {"SyncManager.WX_Protocol_GameInfo_Response"}},
      {"GamePlay", {"WX_SceneManager.ReloadWorldMap"}},
  };
  for (const auto& c : cases) {
    game = FakeGame::Install();
    game->mode = PlayMode::Facebook;
    game->scene = c.scene;
    game->level = 14;
    host.Clear();
    // The capture lives for one round of the loop, so a line logged for an earlier scene can't
    // satisfy a later check.
    engine::test::LogCapture log;
    // Stands for a request that is still out, so that the check below can see Response clear it.
    WX_Protocol_GameInfo::IsCall = true;
    WX_Protocol_GameInfo::Response(answer);
    std::vector<std::string> sent;
    for (const auto& m : host.Sent()) sent.push_back(m.object + "." + m.method);
    EXPECT_EQ(sent, c.sent) << c.scene;
    EXPECT_FALSE(WX_Protocol_GameInfo::IsCall);
    ASSERT_TRUE(game->tree);
    EXPECT_EQ(game->tree->uid, "u9");
    // The stars come from the player's own rows: stage 1 gives 3, not the 1 of u2, and stage 2
    // gets no entry.
    EXPECT_EQ(game->starPrefs, (std::map<int, int>{{1, 3}, {3, 2}}));
    EXPECT_EQ(game->eventTimes, (std::vector<std::optional<std::string>>{"3600"}));
    // Only a reload from inside a stage notes the last clear, and it takes the player's level, 14.
    EXPECT_EQ(game->lastClear, c.scene == std::string("GamePlay") ? std::optional<int>(14) : std::nullopt);
    EXPECT_TRUE(log.Contains("gameInfo: 120"));
    EXPECT_FALSE(log.Contains("gameInfo: 50"));
    EXPECT_FALSE(log.Contains("gameInfo: 0"));
  }

  // Stars already stored for stage 1 are the player's own: nothing copied.
  game = FakeGame::Install();
  game->mode = PlayMode::Facebook;
  // One stored star for stage 1 stops the copying for all stages: it isn't raised to 3, and stage
  // 3 isn't filled in either.
  game->starPrefs[1] = 1;
  WX_Protocol_GameInfo::Response(answer);
  EXPECT_EQ(game->starPrefs, (std::map<int, int>{{1, 1}}));
}

TEST_F(RequestsTest, OnlineGameDataFailures) {
  struct Case {
    const char* what;
    std::string text;
    bool logout;
  };
  // An empty uid is refused even though game data comes with it. Of the four failures, just the
  // status "reload" logs the player out.
  const Case cases[] = {
      {"empty uid", R"(<QUENLOR uid=""><GAMEINFO><GAME gid="1"/></GAMEINFO></QUENLOR>)", false},
      {"reload", R"(<QUENLOR status="reload"/>)", true},
      {"other status", R"(<QUENLOR status="busy"/>)", false},
      {"not xml", "oops", false},
  };
  for (const auto& c : cases) {
    game = FakeGame::Install();
    game->mode = PlayMode::Facebook;
    // A copy taken beforehand shows that a refused answer leaves the whole tree as it was, with no
    // part replaced.
    const WOBBLIX before = *game->tree;
    host.Clear();
    WX_Protocol_GameInfo::IsCall = true;
    WX_Protocol_GameInfo::Response(c.text);
    EXPECT_EQ(*game->tree, before) << c.what;
    EXPECT_FALSE(WX_Protocol_GameInfo::IsCall) << c.what;
    EXPECT_EQ(host.CoverCalls(), (std::vector<std::string>{"HideLoading_Force"})) << c.what;
    const bool loggedOut = !host.Answers().empty() && host.Answers()[0].method == "CallFBLogout";
    EXPECT_EQ(loggedOut, c.logout) << c.what;
  }
}

TEST_F(RequestsTest, DailyCardCopiesFreeSpinBeforeTheReceiverAndIdlesTheWheelOnFailure) {
  game->mode = PlayMode::Facebook;
  game->tree->dailyspin = "1";
  // This starting text is neither a flag value nor absent, so a receiver that never ran can't pass
  // for one that saw either.
  std::optional<std::string> seen = "unset";
  host.OnReceive("Popup_MagicSpin", [&](const SentMessage&) { seen = game->tree->dailyspin; });
  // Request stores the receiver and method that the Response calls below rely on.
  Protocol_Daily_Card::Request("1", "", "Popup_MagicSpin", "PlaySpin_NetworkComplete");
  // Drops what the request itself sent, so that the cover calls checked below come from the
  // response.
  host.Clear();
  Protocol_Daily_Card::Response(R"(<QUENLOR dailyspin="0" coin="1200" jewel="9"/>)");
  EXPECT_EQ(seen, "0");
  const auto* card = host.Arg<QUENLOR_Daily_Card>(0);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->coin, "1200");
  EXPECT_EQ(host.CoverCalls(), (std::vector<std::string>{"HideLoading"}));

  // An answer without the flag makes it absent.
  Protocol_Daily_Card::Response(R"(<QUENLOR coin="1"/>)");
  // The old "0" must not stay behind when the answer says nothing about the free spin.
  EXPECT_EQ(game->tree->dailyspin, std::nullopt);
  EXPECT_EQ(game->spinIdles, 0);

  host.Clear();
  Protocol_Daily_Card::Response("<broken");
  // The wheel goes idle once on failure; without that it would keep waiting for a result that
  // can't come.
  EXPECT_EQ(game->spinIdles, 1);
  // The requester hears that nothing came, to give back what it took.
  ASSERT_EQ(host.Answers().size(), 1u);
  EXPECT_EQ(host.Answers()[0].object + "." + host.Answers()[0].method, "Popup_MagicSpin.NetworkFail");
  EXPECT_EQ(host.CoverCalls(), (std::vector<std::string>{"HideLoading_Force"}));

  // A guest's draw has nothing to answer it: it fails at once, posting nothing.
  game->mode = PlayMode::Guest;
  host.Clear();
  // The online request above was answered by hand, so it may still be waiting in WebClient.
  // Comparing with the count before the call avoids assuming zero.
  const auto pending = WebClient::Instance().PendingCount();
  Protocol_Daily_Card::Request("1", "", "Popup_LuckyJubbet_A", "Protocol_Daily_Card_Complete");
  EXPECT_EQ(WebClient::Instance().PendingCount(), pending);
  ASSERT_EQ(host.Answers().size(), 1u);
  EXPECT_EQ(host.Answers()[0].method, "NetworkFail");
}

TEST_F(RequestsTest, FreeKeyCheckLogsOnlyWaitingClosedBoxes) {
  engine::test::LogCapture log;
  Protocol_Check_Free_Key::Request("KeyboxManager", "Protocol_Check_Free_Key_Response");
  host.Clear();
  // The first box alone is closed with a time above zero. The others are open, have a time of 0,
  // or have no time at all.
  Protocol_Check_Free_Key::Response(R"(<QUENLOR><TBOXINFO><TBOX opened="false" free_key_waiting_time="300"/>
      <TBOX opened="true" free_key_waiting_time="400"/><TBOX opened="false" free_key_waiting_time="0"/>
      <TBOX opened="false"/></TBOXINFO></QUENLOR>)");
  // Counting the lines shows that no second box was logged, which a search for "300" alone
  // wouldn't reveal.
  int lines = 0;
  for (const auto& l : log.Lines()) lines += l.find("Protocol_Check_Free_Key Response: ") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(log.Contains("Protocol_Check_Free_Key Response: 300"));
  EXPECT_TRUE(host.Answers().empty()) << "nothing is delivered";
  EXPECT_EQ(host.CoverCalls(), (std::vector<std::string>{"HideLoading"}));
}
