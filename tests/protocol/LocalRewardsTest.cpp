// The local social mode's rewards: the daily card's draws follow the game
// data's weights, what each draw costs and gives, what is refused, and the
// calendar's due day laid over the game data from what was handed out.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "app/prefs/DailyBonusLedger.h"
#include "app/prefs/WX_DateTime.h"
#include "app/records/ExchangeAnswerRecords.h"
#include "app/records/RecordDocument.h"
#include "app/records/RecordValue.h"
#include "platform/base/Random.h"
#include "platform/stores/TempDataDir.h"
#include "protocol/FakeGame.h"
#include "protocol/LocalRewards.h"
#include "protocol/ProtocolAnswer.h"

namespace {

constexpr const char* kPlayer = "100001";
constexpr const char* kLucky = "Popup_LuckyJubbet_A";

// The shipped game data.
WOBBLIX Shipped() {
  std::ifstream in(std::string(WOBBLIX_SOURCE_DIR) + "/assets/GameInfo.xml");
  std::stringstream s;
  s << in.rdbuf();
  auto tree = ParseGameInfo(s.str());
  EXPECT_TRUE(tree);
  return tree ? *tree : WOBBLIX{};
}

// Pearson's statistic of observed counts against weights.
double ChiSquared(const std::vector<int>& observed, const std::vector<int>& weights) {
  double total = 0, sumW = 0, chi = 0;
  for (int o : observed) total += o;
  for (int w : weights) sumW += w;
  for (std::size_t i = 0; i < observed.size(); ++i) {
    const double e = total * weights[i] / sumW;
    chi += (observed[i] - e) * (observed[i] - e) / e;
  }
  return chi;
}

// Critical values at a significance of 0.001.
double Critical(std::size_t categories) { return categories == 8 ? 24.32 : categories == 5 ? 18.47 : 0; }

class LocalRewardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WX_DateTime::SetNowForTest(WX_DateTime::FromParts(2026, 1, 5, 12));
    game = FakeGame::Install();
    game->mode = PlayMode::Facebook;
    const WOBBLIX shipped = Shipped();
    game->tree->DAILYCARDINFO = shipped.DAILYCARDINFO;
    game->tree->EVENTDAILYBONUS = shipped.EVENTDAILYBONUS;
    game->tree->GAMEOPTION = shipped.GAMEOPTION;
    engine::Random::Seed(7);
  }
  void TearDown() override {
    ProtocolEnv::Reset();
    WX_DateTime::Reset();
    LocalRewards::Reset();
  }
  std::optional<QUENLOR_Daily_Card> Card(const std::string& requester, const std::string& spinType) {
    auto text = LocalRewards::DailyCard(*game, {{"spin_type", spinType}}, requester, kPlayer);
    return text ? ReadAnswer<QUENLOR_Daily_Card>(*text) : std::nullopt;
  }

  TempDataDir dir;
  std::shared_ptr<FakeGame> game;
};

}  // namespace

TEST_F(LocalRewardsTest, DrawsFollowTheDataWeightsAndAWrongTableFailsTheTest) {
  const auto& wheel = *game->tree->DAILYCARDINFO->DAILYBONUSREWARDs;
  const auto& cards = *game->tree->DAILYCARDINFO->DAILYCARDs;
  std::vector<int> wheelWeights, cardWeights;
  std::map<int, std::size_t> slotOfRid, slotOfValue;
  for (std::size_t i = 0; i < wheel.size(); ++i) {
    wheelWeights.push_back(LocalRewards::Weight(wheel[i].weight));
    slotOfRid[ParseLenient(wheel[i].rid)] = i;
  }
  for (std::size_t i = 0; i < cards.size(); ++i) {
    cardWeights.push_back(LocalRewards::Weight(cards[i].weight));
    slotOfValue[ParseLenient(cards[i].coin)] = i;
  }
  ASSERT_EQ(wheelWeights.size(), 8u);
  ASSERT_EQ(cardWeights.size(), 5u);

  // Every draw through the server's answer, as the popups get them.
  constexpr int kDraws = 6000;
  std::vector<int> wins(8, 0), prizes(5, 0);
  game->jewel = 1'000'000;
  for (int i = 0; i < kDraws; ++i) {
    auto spin = Card(LocalRewards::WheelRequester, "0");
    ASSERT_TRUE(spin && spin->DAILYBONUSINFO);
    ++wins[slotOfRid.at(ParseLenient(spin->DAILYBONUSINFO->reward_index))];
    auto draw = Card(kLucky, "0");
    ASSERT_TRUE(draw);
    const RecordText* values[] = {&draw->card_1, &draw->card_2, &draw->card_3, &draw->card_4, &draw->card_5};
    ++prizes[slotOfValue.at(ParseLenient(*values[ParseLenient(draw->target_card) - 1]))];
  }
  EXPECT_LT(ChiSquared(wins, wheelWeights), Critical(8));
  EXPECT_LT(ChiSquared(prizes, cardWeights), Critical(5));
  // The same draws against a wrong table: the weights reversed, or all alike.
  std::vector<int> reversedWheel(wheelWeights.rbegin(), wheelWeights.rend());
  std::vector<int> reversedCards(cardWeights.rbegin(), cardWeights.rend());
  EXPECT_GT(ChiSquared(wins, reversedWheel), Critical(8));
  EXPECT_GT(ChiSquared(prizes, reversedCards), Critical(5));
  EXPECT_GT(ChiSquared(wins, std::vector<int>(8, 1)), Critical(8));
  EXPECT_GT(ChiSquared(prizes, std::vector<int>(5, 1)), Critical(5));
}

TEST_F(LocalRewardsTest, WeightsAndTheDrawOfAnEmptyTable) {
  EXPECT_EQ(LocalRewards::Weight(std::nullopt), 1);
  EXPECT_EQ(LocalRewards::Weight(std::string("7")), 7);
  for (const char* bad : {"-3", "x", "", "1.5"}) EXPECT_EQ(LocalRewards::Weight(std::string(bad)), 0) << bad;
  std::mt19937_64 gen(1);
  EXPECT_EQ(LocalRewards::Draw({}, gen), -1);
  EXPECT_EQ(LocalRewards::Draw({0, 0}, gen), -1);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(LocalRewards::Draw({0, 3, 0}, gen), 1);
}

TEST_F(LocalRewardsTest, WhatEachDrawCostsAndGivesAndWhatIsRefused) {
  const int price = 5;  // the shipped "DAILYSPIN_PRICE"
  game->coin = 1000;
  game->jewel = 12;

  // The day's free spin: the prize's coins or jewels come with the answer.
  auto spin = Card(LocalRewards::WheelRequester, "1");
  ASSERT_TRUE(spin);
  EXPECT_EQ(spin->dailyspin, "0");
  const int rid = ParseLenient(spin->DAILYBONUSINFO->reward_index);
  const WX_DAILYBONUSREWARD& won = (*game->tree->DAILYCARDINFO->DAILYBONUSREWARDs)[static_cast<std::size_t>(rid - 1)];
  const int amount = ParseLenient(won.r_amount);
  EXPECT_EQ(spin->coin, std::to_string(1000 + (won.r_type == "coin" ? amount : 0)));
  EXPECT_EQ(spin->jewel, std::to_string(12 + (won.r_type == "jewel" ? amount : 0)));
  EXPECT_EQ(spin->DAILYBONUSINFO->DAILYBONUSREWARDs, game->tree->DAILYCARDINFO->DAILYBONUSREWARDs);
  // Once a day: a second free spin is refused until the next game day.
  EXPECT_FALSE(Card(LocalRewards::WheelRequester, "1"));
  EXPECT_TRUE(Card(LocalRewards::WheelRequester, "0")) << "a paid one is not";
  WX_DateTime::SetNowForTest(WX_DateTime::FromParts(2026, 1, 6, 0, 0, 1));
  EXPECT_TRUE(Card(LocalRewards::WheelRequester, "1"));

  // A paid draw takes the price and gives the target card's coins.
  game->coin = 1000;
  auto draw = Card(kLucky, "0");
  ASSERT_TRUE(draw);
  EXPECT_EQ(draw->jewel, std::to_string(12 - price));
  const RecordText* values[] = {&draw->card_1, &draw->card_2, &draw->card_3, &draw->card_4, &draw->card_5};
  const int target = ParseLenient(draw->target_card);
  ASSERT_GE(target, 1);
  ASSERT_LE(target, 5);
  EXPECT_EQ(draw->coin, std::to_string(1000 + ParseLenient(*values[target - 1])));
  // Too few jewels: refused, nothing drawn.
  game->jewel = price - 1;
  EXPECT_FALSE(Card(kLucky, "0"));
  // The free draw: once a game day, and free.
  auto free = Card(kLucky, "1");
  ASSERT_TRUE(free);
  EXPECT_EQ(free->jewel, std::to_string(price - 1));
  EXPECT_FALSE(Card(kLucky, "1"));
  // No cards in the data: nothing to draw from.
  game->tree->DAILYCARDINFO.reset();
  EXPECT_FALSE(Card(kLucky, "0"));
  EXPECT_FALSE(Card(LocalRewards::WheelRequester, "0"));
}

TEST_F(LocalRewardsTest, TheCalendarsDueDayFollowsWhatWasHandedOut) {
  const std::string month = LocalRewards::MonthLabel();
  ASSERT_EQ(month, "JANUARY 2026");
  struct Case {
    const char* what;
    std::string ledgerMonth;
    int days;
    std::string last;
    int due;     // 0: none
    int opened;  // days shown as reached
  };
  const Case cases[] = {
      {"a first login", "", 0, "", 1, 1},
      {"the fourth day", month, 3, "2026-01-04", 4, 4},
      {"a day already taken", month, 3, "2026-01-05", 0, 3},
      {"a clock set back behind the last day taken", month, 4, "2026-01-06", 0, 4},
      {"days missed count as one", month, 3, "2025-12-30", 4, 4},
      {"last month's days", "DECEMBER 2025", 9, "2025-12-31", 1, 1},
      {"the month used up", month, 31, "2026-01-04", 0, 31},
  };
  for (const auto& c : cases) {
    DailyBonusLedger l;
    l.month = c.ledgerMonth;
    l.days = c.days;
    l.last = c.last;
    l.Store(DailyBonusLedger::SocialKey(kPlayer));
    WOBBLIX& tree = *game->tree;
    LocalRewards::LayOver(tree, kPlayer);
    EXPECT_EQ(tree.month, month) << c.what;
    int due = 0, opened = 0;
    for (const auto& h : *tree.EVENTDAILYBONUS->WX_HISTORYs) {
      if (h.get == "1") {
        EXPECT_EQ(due, 0) << c.what << ": one day at most";
        due = ParseLenient(h.day);
      }
      opened += h.opened == "1";
    }
    EXPECT_EQ(due, c.due) << c.what;
    EXPECT_EQ(opened, c.opened) << c.what;
  }
}

TEST_F(LocalRewardsTest, TheFreeSpinAndDrawComeBackWithEachLaterGameDay) {
  WOBBLIX& tree = *game->tree;
  LocalRewards::LayOver(tree, kPlayer);
  EXPECT_EQ(tree.dailyspin, "1");
  ASSERT_TRUE(Card(LocalRewards::WheelRequester, "1"));
  LocalRewards::LayOver(tree, kPlayer);
  EXPECT_EQ(tree.dailyspin, "0") << "a restart the same day";
  // The game runs on past midnight: one second before, nothing; at it, the spin.
  tree.dailyspin = "0";
  WX_DateTime::SetNowForTest(WX_DateTime::FromParts(2026, 1, 5, 23, 59, 59));
  LocalRewards::Update(tree, kPlayer);
  EXPECT_EQ(tree.dailyspin, "0");
  WX_DateTime::SetNowForTest(WX_DateTime::FromParts(2026, 1, 6));
  LocalRewards::Update(tree, kPlayer);
  EXPECT_EQ(tree.dailyspin, "1");
  // That day's spin and draw taken, the clock set back: neither comes again
  // on the earlier day, and both on the next later one.
  ASSERT_TRUE(Card(LocalRewards::WheelRequester, "1"));
  ASSERT_TRUE(Card(kLucky, "1"));
  WX_DateTime::SetNowForTest(WX_DateTime::FromParts(2026, 1, 5, 12));
  LocalRewards::LayOver(tree, kPlayer);
  EXPECT_EQ(tree.dailyspin, "0");
  EXPECT_FALSE(Card(LocalRewards::WheelRequester, "1"));
  EXPECT_FALSE(Card(kLucky, "1"));
  WX_DateTime::SetNowForTest(WX_DateTime::FromParts(2026, 1, 7));
  LocalRewards::Update(tree, kPlayer);
  EXPECT_EQ(tree.dailyspin, "1");
  EXPECT_TRUE(Card(kLucky, "1"));
}
