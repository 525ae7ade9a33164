/*
 * Checks the app's small static helpers: cell positions, number and date texts, file and network
 * helpers, coin and jewel spending, and the counts and settings read through StaticSet.
 * Table-driven tests pair inputs with exact results. Much of what is checked sits in process-wide
 * state (test clock, joined app, user data, option tree, settings), so the tests that change it
 * reset it, or later tests would inherit it. The fake app stands in for the network, the shops and
 * the selected server, and records what the helpers ask of it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/FakeAppNeighbours.h"
#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/prefs/UserDataManager.h"
#include "app/WX_Utils.h"
#include "platform/base/Settings.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/TempDataDir.h"

// Cells are 88 units apart, and depth falls by 0.01 per column and 0.001 per row, so (6, 8) gives
// -(0.06 + 0.008) = -0.068. The depth is compared approximately because those fractions are not
// exact in a float.
TEST(WX_Utils, CellPositions) {
  struct Case {
    int x, y;
    float px, py, pz;
  } cases[] = {{0, 0, 0, 0, 0}, {1, 0, 88, 0, -0.01f}, {0, 1, 0, 88, -0.001f}, {6, 8, 528, 704, -0.068f}};
  for (const auto& c : cases) {
    auto p = WX_Utils::GetPos(c.x, c.y);
    EXPECT_EQ(p.x, c.px);
    EXPECT_EQ(p.y, c.py);
    EXPECT_FLOAT_EQ(p.z, c.pz);
  }
  // Every cell of the board has a depth of its own.
  std::vector<float> depths;
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 9; ++y) depths.push_back(WX_Utils::GetPos(x, y).z);
  // Sorting puts equal depths side by side, so one adjacent search finds a clash. Nine rows use at
  // most 0.008, less than one column's step of 0.01, which keeps columns from overlapping.
  std::sort(depths.begin(), depths.end());
  EXPECT_EQ(std::adjacent_find(depths.begin(), depths.end()), depths.end());
}

// AddZero_00 puts a "0" before a number below ten, negatives included, hence "0-1500". Text that
// is no int, such as "abc" or 2147483648 (one past the int maximum), comes back unchanged from it
// but empty from AddComma.
TEST(WX_Utils, NumberTexts) {
  struct Case {
    const char* in;
    const char* zero;
    const char* comma;
  } cases[] = {
      {"7", "07", "7"},       {"0", "00", "0"},          {"9", "09", "9"},
      {"10", "10", "10"},     {"999", "999", "999"},     {"1200000", "1200000", "1,200,000"},
      {"-1500", "0-1500", "-1,500"}, {"abc", "abc", ""}, {"", "", ""},
      {"2147483648", "2147483648", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(WX_Utils::AddZero_00(c.in), c.zero);
    EXPECT_EQ(WX_Utils::AddComma(c.in), c.comma);
  }
  // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
  // negating that literal would give a wider type.
  EXPECT_EQ(StringExt::NumToString(-2147483647 - 1), "-2,147,483,648");
  EXPECT_EQ(StringExt::NumToString(100000), "100,000");
}

// The remaining time is the end minus the fixed noon, whether or not the window has opened: the
// second case is off yet has 12 hours left. It goes negative after the end, and is zero if either
// date cannot be read.
TEST(GameUtility, EventWindows) {
  WX_DateTime::SetNowForTest(*WX_DateTime::FromParts(2024, 10, 31, 12, 0, 0));
  struct Case {
    const char* start;
    const char* end;
    bool on;
    long long remainSeconds;
  } cases[] = {
      {"2024-10-01 00:00:00", "2024-11-01 00:00:00", true, 12 * 3600},
      {"2024-10-31 12:00:00", "2024-11-01", false, 12 * 3600},  // start is strict
      {"2024-10-01", "2024-10-31 12:00:00", false, 0},          // so is the end
      {"2024-10-01", "2024-10-31 11:00:00", false, -3600},
      {"", "2024-11-01", false, 0},
      {"2024-10-01", "soon", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " .. " + c.end);
    EXPECT_EQ(GameUtility::IsEventTime(c.start, c.end), c.on);
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(GameUtility::GetRemainTime(c.start, c.end)).count(),
              c.remainSeconds);
  }
  WX_DateTime::Reset();

  // The one-text form is a switch: on only for a positive number that fits 64 bits, so one past
  // the maximum counts as off.
  for (auto [text, on] : {std::pair{"0", false}, {"1", true}, {"-4", false}, {"9223372036854775807", true},
                          {"9223372036854775808", false}, {"x", false}, {"", false}})
    EXPECT_EQ(GameUtility::IsEventTime(std::string(text)), on) << text;
}

TEST(GameUtility, SmallHelpers) {
  std::vector<std::unique_ptr<int>> stars;
  // The helper looks for null or disengaged elements, not for a missing list, so a vector of size
  // zero gives false.
  EXPECT_FALSE(GameUtility::IsAnyArrayEmpty(stars));
  stars.push_back(std::make_unique<int>(1));
  EXPECT_FALSE(GameUtility::IsAnyArrayEmpty(stars));
  stars.push_back(nullptr);
  EXPECT_TRUE(GameUtility::IsAnyArrayEmpty(stars));
  EXPECT_TRUE(GameUtility::IsAnyArrayEmpty(std::vector<std::optional<int>>{1, std::nullopt}));

  using R = GameUtility::NetworkReachability;
  WX_AppJoin::Reset();
  EXPECT_FALSE(GameUtility::IsInternetReachable());  // no network joined
  app_test::FakeAppNeighbours app;
  app.Join();
  for (auto [r, reachable] : {std::pair{R::ViaLocalAreaNetwork, true}, {R::ViaCarrierDataNetwork, true},
                              {R::NotReachable, false}}) {
    app.reachability = r;
    EXPECT_EQ(GameUtility::IsInternetReachable(), reachable) << static_cast<int>(r);
  }
  WX_AppJoin::Reset();

  TempDataDir dir;
  const auto file = dir.Path() / "note.txt";
  EXPECT_FALSE(GameUtility::ReadAllText(file));
  ASSERT_TRUE(GameUtility::WriteAllText(file, "first, longer text"));
  // The second text is shorter than the first, so leftovers would show if writing did not replace
  // the whole file.
  ASSERT_TRUE(GameUtility::WriteAllText(file, "second"));
  EXPECT_EQ(GameUtility::ReadAllText(file), "second");
  EXPECT_FALSE(GameUtility::WriteAllText(dir.Path() / "no" / "such" / "dir.txt", "x"));
}

namespace {
// Resets on both sides keep a balance or a joined app from leaking between tests. TearDown runs
// before the fixture's members are destroyed, so the app is unjoined while the fake still exists.
class Spending : public ::testing::Test {
 protected:
  void SetUp() override {
    UserDataManager::Reset();
    WX_AppJoin::Reset();
  }
  void TearDown() override {
    UserDataManager::Reset();
    WX_AppJoin::Reset();
  }
  app_test::FakeAppNeighbours app;
  TempDataDir dir;
};
}  // namespace

TEST_F(Spending, UsesOnlyWhatThereIsAndOpensTheShopWhenAsked) {
  // References, not copies, so each later check reads the fake's current counter.
  const int& coinShop = app.coinShops;
  const int& jewelShop = app.jewelShops;
  auto& m = UserDataManager::Instance();
  m.SetCoin(99);
  EXPECT_FALSE(CommonUtil::UseCoin(100, true));  // nothing joined: nothing to open
  app.Join();
  EXPECT_FALSE(CommonUtil::UseCoin(100, false));
  EXPECT_EQ(coinShop, 0);
  EXPECT_FALSE(CommonUtil::UseCoin(100, true));
  EXPECT_EQ(coinShop, 1);
  EXPECT_EQ(m.Coin(), 99);
  m.SetCoin(100);
  // A price equal to the balance is payable: 100 of 100 leaves 0, and the shop counter stays at 1.
  EXPECT_TRUE(CommonUtil::UseCoin(100, true));
  EXPECT_EQ(m.Coin(), 0);
  EXPECT_EQ(coinShop, 1);

  m.SetJewel(3);
  EXPECT_FALSE(CommonUtil::UseJewel(4, true));
  EXPECT_EQ(jewelShop, 1);
  EXPECT_TRUE(CommonUtil::UseJewel(3, true));
  EXPECT_EQ(m.Jewel(), 0);
  EXPECT_TRUE(CommonUtil::EnoughJewel(0, true));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("userdata"));  // spending does not save
}

// The option is cut to whole stages of ten levels, and key boxes and stars are three per level:
// "855" gives 85 stages, 850 levels and 2550 of each. Below ten, unreadable or absent all give
// zero.
TEST(StaticSetCounts, FromTheMaxLevelOption) {
  struct Case {
    std::optional<std::string> option;
    int stage, level, keyBox, stars;
  } cases[] = {
      {"850", 85, 850, 2550, 2550},
      {"855", 85, 850, 2550, 2550},
      {"9", 0, 0, 0, 0},
      {"lots", 0, 0, 0, 0},
      {std::nullopt, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option.value_or("(none)"));
    // Without this the non-zero counts of the case before would be kept and the new tree ignored.
    StaticSet::Reset();
    WOBBLIX tree;
    tree.GAMEOPTION.emplace();
    tree.GAMEOPTION->OPTIONs.emplace();
    if (c.option) tree.GAMEOPTION->OPTIONs->push_back(WX_OPTION{"MOBILE_MAX_LEVEL", c.option});
    GamePlayDatasLink::SetTree(tree);
    EXPECT_EQ(StaticSet::MaxStage(), c.stage);
    EXPECT_EQ(StaticSet::MaxLevel(), c.level);
    EXPECT_EQ(StaticSet::MaxKeyBox(), c.keyBox);
    EXPECT_EQ(StaticSet::MaxStarCount(), c.stars);
  }
  // A zero count is computed again; a non-zero one stays for the run.
  (*GamePlayDatasLink::Tree()->GAMEOPTION->OPTIONs).push_back(WX_OPTION{"MOBILE_MAX_LEVEL", "100"});
  EXPECT_EQ(StaticSet::MaxStage(), 10);
  (*GamePlayDatasLink::Tree()->GAMEOPTION->OPTIONs)[0].value = "500";
  EXPECT_EQ(StaticSet::MaxStage(), 10);
  // The level count was still zero, so it is worked out now, and it follows the kept stage count
  // (10 x 10) rather than the option's new 500.
  EXPECT_EQ(StaticSet::MaxLevel(), 100);
  GamePlayDatasLink::Reset();
  StaticSet::Reset();
}

TEST(StaticSetSettings, TheServerAddressComesFromTheJoinedServerAndIdsFromTheSettings) {
  StaticSet::Reset();
  app_test::FakeAppNeighbours app;
  app.Join();
  EXPECT_EQ(StaticSet::SERVER_URL(), "");  // nothing selected: asked again next time
  app.serverURL = "http://b/";
  EXPECT_EQ(StaticSet::SERVER_URL(), "http://b/");
  app.serverURL = "http://c/";
  EXPECT_EQ(StaticSet::SERVER_URL(), "http://b/");  // the first value stays
  WX_AppJoin::Reset();
  // Unlike the server address, these values are not held after the first read: each change of
  // settings below shows at once.
  engine::Settings::SetForTest({{"app", {{"server_api_url", "page"}, {"products", {{"JEWEL_50", "p50"}}}}}});
  EXPECT_EQ(StaticSet::SERVER_API_URL(), "page");
  EXPECT_EQ(StaticSet::JEWEL_50(), "p50");
  // An empty settings object is not the same as a reset: a missing product id reads as empty text
  // here, while Reset brings the default values back.
  engine::Settings::SetForTest(nlohmann::json::object());
  EXPECT_EQ(StaticSet::JEWEL_50(), "");
  engine::Settings::Reset();
  EXPECT_EQ(StaticSet::SERVER_API_URL(), "https://apps.facebook.com/wobblix/");
  EXPECT_EQ(StaticSet::JEWEL_1450_iOS(), "Jewel1450");
  EXPECT_EQ(StaticSet::HashKey().size(), 392u);
  StaticSet::Reset();
}
