#include <gtest/gtest.h>

#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/Letterbox.h"
#include "platform/render/LruCache.h"
#include "platform/render/SpriteStore.h"

using engine::Letterbox;
using engine::Vec2;

TEST(Letterbox, WindowPointsMapToDesignSpace) {
  struct Case {
    int w, h;
    Vec2 window;
    bool clamp;
    bool inside;
    Vec2 design;
  };
  const float s = 800.0f / 960.0f;      // 1280x800: bars left and right
  const float barX = (1280 - 640 * s) / 2;
  const Case cases[] = {
      {640, 960, {0, 0}, false, true, {-320, 480}},
      {640, 960, {320, 480}, false, true, {0, 0}},
      {640, 960, {640, 960}, false, true, {320, -480}},
      {1280, 800, {640, 400}, false, true, {0, 0}},
      {1280, 800, {barX, 0}, false, true, {-320, 480}},
      {1280, 800, {1280 - barX, 800}, false, true, {320, -480}},
      {1280, 800, {barX + 100 * s, 400 - 50 * s}, false, true, {-220, 50}},
      {1280, 800, {100, 400}, false, false, {}},         // in the left bar
      {1280, 800, {100, 400}, true, true, {-320, 0}},     // clamped to the edge
      {1280, 800, {1270, 10}, true, true, {320, 480 - 10 / s}},
      {640, 2000, {320, 20}, false, false, {}},           // bars above and below
      {640, 2000, {320, 1000}, false, true, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.window.x) + "," +
                 std::to_string(c.window.y));
    Letterbox box = Letterbox::Fit(c.w, c.h);
    auto d = box.ToDesign(c.window, c.clamp);
    ASSERT_EQ(d.has_value(), c.inside);
    if (!d) continue;
    EXPECT_NEAR(d->x, c.design.x, 0.01);
    EXPECT_NEAR(d->y, c.design.y, 0.01);
    Vec2 back = box.ToOutput(*d);  // inverse, for points inside
    if (!c.clamp) {
      EXPECT_NEAR(back.x, c.window.x, 0.01);
      EXPECT_NEAR(back.y, c.window.y, 0.01);
    }
  }
}

TEST(Letterbox, DegenerateWindowDoesNotDivideByZero) {
  Letterbox box = Letterbox::Fit(0, 0);
  auto d = box.ToDesign({10, 10}, true);
  ASSERT_TRUE(d.has_value());
  EXPECT_TRUE(std::isfinite(d->x) && std::isfinite(d->y));
}

TEST(SpriteStore, RasterStepCoversTheDrawnSizeWithinNinePercent) {
  EXPECT_FLOAT_EQ(engine::SpriteStore::RasterStep(1.0f), 1.0f);
  EXPECT_FLOAT_EQ(engine::SpriteStore::RasterStep(2.0f), 2.0f);
  for (float s : {0.01f, 0.3f, 0.8333f, 1.001f, 1.05f, 1.5f, 3.7f, 11.0f}) {
    float r = engine::SpriteStore::RasterStep(s);
    EXPECT_GE(r, s * 0.9999f) << s;
    EXPECT_LE(r, s * 1.0906f) << s;
  }
  // A scale tween from 1 to 2 needs only a handful of rasters.
  float last = 0;
  int distinct = 0;
  for (float s = 1.0f; s <= 2.0f; s += 0.01f) {
    float r = engine::SpriteStore::RasterStep(s);
    if (r != last) ++distinct, last = r;
  }
  EXPECT_LE(distinct, 9);
  EXPECT_GT(engine::SpriteStore::RasterStep(0.0f), 0.0f);
}

TEST(LruCache, KeepsTheRecentlyUsedWithinCapacity) {
  engine::LruCache<std::string, int> cache(3);
  cache.Put("a", 1);
  cache.Put("b", 2);
  cache.Put("c", 3);
  ASSERT_NE(cache.Find("a"), nullptr);  // a is now the most recent
  cache.Put("d", 4);                    // evicts b, the least recent
  EXPECT_EQ(cache.Size(), 3u);
  EXPECT_EQ(cache.Find("b"), nullptr);
  EXPECT_EQ(*cache.Find("a"), 1);
  EXPECT_EQ(*cache.Find("d"), 4);
  cache.Put("a", 10);  // replacing keeps one entry
  EXPECT_EQ(cache.Size(), 3u);
  EXPECT_EQ(*cache.Find("a"), 10);
  for (int i = 0; i < 1000; ++i) cache.Put("k" + std::to_string(i), i);
  EXPECT_EQ(cache.Size(), 3u);
}

// Bounded in bytes too: big entries push out old ones whatever their number,
// replacing an entry counts its new size, and a lone entry over the budget stays.
TEST(LruCache, KeepsWithinItsByteBudget) {
  struct Len {
    std::size_t operator()(const std::string& s) const { return s.size(); }
  };
  engine::LruCache<int, std::string, std::hash<int>, Len> cache(100, 10);
  cache.Put(1, "aaaa");
  cache.Put(2, "bbbb");
  EXPECT_EQ(cache.TotalCost(), 8u);
  cache.Put(3, "cccc");  // 12 > 10: the oldest goes
  EXPECT_EQ(cache.Find(1), nullptr);
  EXPECT_EQ(cache.TotalCost(), 8u);
  cache.Put(3, "c");
  EXPECT_EQ(cache.TotalCost(), 5u);
  cache.Put(4, std::string(40, 'd'));
  EXPECT_EQ(cache.Size(), 1u);
  EXPECT_NE(cache.Find(4), nullptr);
  EXPECT_EQ(cache.TotalCost(), 40u);
}

// A renderer looks a whole frame up before drawing it: what it was handed since
// Protect() must outlive capacity until the next Protect().
TEST(LruCache, KeepsWhatWasUsedSinceProtectUntilTheNext) {
  engine::LruCache<int, int> cache(2);
  cache.Put(1, 1);
  cache.Protect();
  int* first = cache.Find(1);
  cache.Put(2, 2);
  cache.Put(3, 3);  // over capacity, but all three were used since Protect
  EXPECT_EQ(cache.Size(), 3u);
  EXPECT_EQ(cache.Find(1), first);
  cache.Protect();
  cache.Put(4, 4);  // the older ones may go now, least recent first
  EXPECT_EQ(cache.Size(), 2u);
  EXPECT_NE(cache.Find(4), nullptr);
  EXPECT_NE(cache.Find(1), nullptr);
}

// A frame's leftovers go at the next one: what was not used since Protect(),
// with its cost; an entry put before any Protect() counts as used.
TEST(LruCache, DropUnusedForgetsWhatWasNotUsedSinceProtect) {
  struct Len {
    std::size_t operator()(const std::string& s) const { return s.size(); }
  };
  engine::LruCache<int, std::string, std::hash<int>, Len> cache(10);
  cache.Put(1, "a");
  cache.DropUnused();
  EXPECT_EQ(cache.Size(), 1u);
  cache.Protect();
  cache.Put(2, "bb");
  cache.Put(3, "ccc");
  cache.Protect();
  ASSERT_NE(cache.Find(2), nullptr);
  cache.Put(4, "dddd");
  cache.DropUnused();
  EXPECT_EQ(cache.Find(1), nullptr);
  EXPECT_EQ(cache.Find(3), nullptr);
  EXPECT_EQ(cache.Size(), 2u);
  EXPECT_EQ(cache.TotalCost(), 6u);
  cache.Protect();
  cache.DropUnused();  // a frame that used nothing
  EXPECT_EQ(cache.Size(), 0u);
  EXPECT_EQ(cache.TotalCost(), 0u);
}

// The list reuses its commands from frame to frame: a reused one must come
// back as a fresh command, and the sort must keep equal depths in order.
TEST(DrawList, ReusedCommandsAreFreshAndTheSortIsStable) {
  engine::DrawList list;
  for (int frame = 0; frame < 3; ++frame) {
    list.Clear();
    for (int i = 0; i < 40 - frame * 10; ++i) {
      engine::DrawCommand& c = list.Emplace();
      EXPECT_EQ(c, engine::DrawCommand{}) << "frame " << frame << ", command " << i;
      c.kind = engine::DrawCommand::Kind::Text;
      c.z = float((i * 7) % 5);
      c.text = "label number " + std::to_string(i);  // longer than a small string
      c.sprite = "collection/sprite_" + std::to_string(frame);
      c.clip = engine::Rect{{1, 2}, {3, 4}};
      c.outline = engine::Color{1, 2, 3, 4};
      c.color.a = 7;
      c.fontSize = 99;
      // The rest too, so a field the reuse forgets to reset shows above.
      c.center = {1, 2};
      c.size = {3, 4};
      c.scale = {5, 6};
      c.rotation = 8;
      c.flipX = c.flipY = true;
      c.borderL = c.borderT = c.borderR = c.borderB = 9;
      c.font = "DejaVuSans.ttf";
      c.align = engine::TextAlign::Right;
      c.wrapWidth = 10;
      c.shadow = engine::Color{5, 6, 7, 8};
      c.lineEnd = {11, 12};
      c.lineWidth = 13;
    }
    list.Sort();
    const auto& cmds = list.Commands();
    ASSERT_EQ(cmds.size(), std::size_t(40 - frame * 10));
    for (std::size_t i = 1; i < cmds.size(); ++i) {
      ASSERT_GE(cmds[i - 1].z, cmds[i].z);
      if (cmds[i - 1].z == cmds[i].z) {
        int a = std::stoi(cmds[i - 1].text.substr(13)), b = std::stoi(cmds[i].text.substr(13));
        EXPECT_LT(a, b) << "equal depths keep the order they were added in";
      }
    }
  }
}
