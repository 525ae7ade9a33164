/*
 * Checks the base layer: settings merged from two JSON files, the depth limit on JSON text, text
 * resources and the seeded random numbers. The settings tests write files into temporary folders,
 * point the process-wide Paths at them, and call Reload, since changed files take effect only
 * through it. They end with Reset so that the merged values do not reach the next test. The random
 * tests set the shared generator's seed before they compare draws, because its sequence depends on
 * all the draws made before.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include <unistd.h>

#include "platform/base/JsonDepth.h"
#include "platform/base/Paths.h"
#include "platform/base/Random.h"
#include "platform/base/Settings.h"
#include "platform/core/LogCapture.h"

namespace fs = std::filesystem;

namespace {
// A folder of its own for each instance, removed with it. The process id keeps parallel runs apart
// and the counter keeps apart two folders in one test; clearing the path first drops what an
// earlier process with the same id may have left.
struct TempDir {
  fs::path path;
  TempDir() {
    static int counter = 0;
    path = fs::temp_directory_path() / ("wx_base_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
};
void Write(const fs::path& p, const std::string& s) {
  fs::create_directories(p.parent_path());
  // The stream is a temporary, so it is closed at the end of this statement and the text is on
  // disk before anything reads it.
  std::ofstream(p) << s;
}
}  // namespace

TEST(Settings, PlayerCopyOverridesKeyByKey) {
  TempDir assets, data;
  Write(assets.path / "settings.json", R"({"server":{"base":"a","port":1},"k":"v"})");
  // Gives server.base alone. The port must still come from the shipped file, so objects are merged
  // level by level and not replaced whole.
  Write(data.path / "settings.json", R"({"server":{"base":"b"}})");
  engine::Paths::SetAssetsDir(assets.path);
  engine::Paths::SetDataDir(data.path);
  engine::Settings::Reload();
  EXPECT_EQ(engine::Settings::GetString("server.base"), "b");
  EXPECT_EQ(engine::Settings::GetInt("server.port"), 1);
  EXPECT_EQ(engine::Settings::GetString("k"), "v");
  EXPECT_EQ(engine::Settings::GetString("missing.path", "fb"), "fb");
  EXPECT_EQ(engine::Settings::GetInt("k", 7), 7);  // wrong type gives the fallback

  // An unreadable player file counts as none: the earlier "b" is gone after the reload and the
  // shipped "a" is back.
  Write(data.path / "settings.json", "{not json");
  engine::Settings::Reload();
  EXPECT_EQ(engine::Settings::GetString("server.base"), "a");
  engine::Settings::Reset();
}

TEST(Settings, APlayersFileNestedTooDeepIsRefusedWithOneLineAndTheShippedOnesStand) {
  TempDir assets, data;
  Write(assets.path / "settings.json", R"({"server":{"base":"a"}})");
  engine::Paths::SetAssetsDir(assets.path);
  engine::Paths::SetDataDir(data.path);
  // The brackets balance, so both texts are well-formed JSON and depth is the one reason to refuse
  // them: once under a key that would override, once at the top level.
  const std::string deep(50000, '['), shut(50000, ']');
  for (const std::string& text : {R"({"server":{"base":)" + deep + shut + "}}", deep + shut}) {
    Write(data.path / "settings.json", text);
    // A new capture for each text, so that the one expected line is counted per reload.
    engine::test::LogCapture log;
    engine::Settings::Reload();
    EXPECT_EQ(engine::Settings::GetString("server.base"), "a");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("settings.json is nested deeper than"), std::string::npos) << log.Lines()[0];
  }
  engine::Settings::Reset();
}

TEST(JsonDepth, CountsArraysAndObjectsButNotBracketsInStrings) {
  struct Case {
    std::string text;
    int max;
    bool within;
  } cases[] = {
      {"{}", 1, true},
      {"[[]]", 1, false},
      {R"({"a":[{"b":1}]})", 3, true},
      {R"({"a":[{"b":1}]})", 2, false},
      {R"({"a":"[[[[[["})", 1, true},
      {R"({"a":"\\"}, [[[]]])", 2, false},  // an escaped backslash ends no string
      {R"({"a":"\"[[[[["})", 1, true},       // an escaped quote ends no string
      {"]]]][[", 2, true},                     // not JSON: stray closers give no credit
      {"]]]][[[", 2, false},
      {"", 0, true},
  };
  // The escape cases fail in opposite directions: reading on past the string's end would hide
  // three real levels, and ending it too early would count brackets that are mere text.
  for (const auto& c : cases) EXPECT_EQ(engine::JsonDepthWithin(c.text, c.max), c.within) << c.text;
  // Too deep and malformed input give the same result, a discarded value, so callers need one
  // check for both.
  EXPECT_TRUE(engine::ParseJsonBounded(std::string(200, '[') + std::string(200, ']')).is_discarded());
  EXPECT_TRUE(engine::ParseJsonBounded("{nope").is_discarded());
  EXPECT_EQ(engine::ParseJsonBounded(R"({"a":[1]})")["a"][0], 1);
}

TEST(Resources, LoadTextAndRefuseEscapes) {
  TempDir assets;
  Write(assets.path / "GameInfo.xml", "<QUENLOR/>");
  // The file really exists beside the assets folder, so the refusal below cannot be a mere missing
  // file. It lies outside what TempDir removes and is deleted by hand at the end.
  Write(assets.path.parent_path() / "outside.txt", "secret");
  engine::Paths::SetAssetsDir(assets.path);
  EXPECT_EQ(engine::Resources::LoadText("GameInfo").value_or(""), "<QUENLOR/>");
  EXPECT_FALSE(engine::Resources::LoadText("Nope").has_value());
  EXPECT_FALSE(engine::Resources::LoadText("../outside.txt").has_value());
  fs::remove(assets.path.parent_path() / "outside.txt");
}

TEST(Random, SeedRepeatsAndRangeIsUpperExclusive) {
  engine::Random::Seed(42);
  int a[5];
  for (int& v : a) v = engine::Random::Range(0, 1000);
  engine::Random::Seed(42);
  for (int v : a) EXPECT_EQ(engine::Random::Range(0, 1000), v);
  for (int i = 0; i < 200; ++i) {
    int v = engine::Random::Range(1, 3);
    EXPECT_TRUE(v == 1 || v == 2);
  }
  // An empty range gives its lower bound.
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
}

// The draws of a seed are pinned: the mapping is ours, so these numbers are
// the same with any standard library (the std distributions are not).
TEST(Random, ASeedGivesTheSameDrawsOnEveryStandardLibrary) {
  engine::Random::Seed(42);
  std::vector<int> got;
  for (int i = 0; i < 6; ++i) got.push_back(engine::Random::Range(0, 1000));
  EXPECT_EQ(got, (std::vector<int>{406, 824, 450, 662, 381, 428}));
  engine::Random::Seed(7);
  EXPECT_FLOAT_EQ(engine::Random::Value(), 0.754385293f);
  engine::Random::Seed(7);
  // The width here is 2^32 - 1, more than an int can hold.
  EXPECT_EQ(engine::Random::Range(INT32_MIN, INT32_MAX), 746995417) << "the widest range does not overflow";
  int seen[7] = {};
  // Draws run from -3 to 3, and adding 3 makes them indexes 0 to 6. 700 draws give about 100 each,
  // so 60 leaves room for chance.
  for (int i = 0; i < 700; ++i) ++seen[engine::Random::Range(-3, 4) + 3];
  for (int n : seen) EXPECT_GT(n, 60) << "every value of a small range comes up about as often";
  for (int i = 0; i < 1000; ++i) {
    float v = engine::Random::Value();
    EXPECT_TRUE(v >= 0 && v < 1);
  }
  // So is a shuffle's order (std::shuffle's is not).
  std::mt19937_64 gen(7);
  std::vector<int> order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  // Shuffle draws from the generator passed in, so the order depends on this seed and not on the
  // draws above.
  engine::Random::Shuffle(gen, order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<int>{0, 7, 4, 9, 3, 1, 2, 8, 6, 5}));
}
