// The picture tests' checks on a frame: what they must call a fault and what
// they must let pass, on small frames of panels and texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/PictureCheck.h"

namespace {

using engine::DrawCommand;
using engine::Vec2;

DrawCommand Panel(const std::string& sprite, Vec2 centre, Vec2 size, float z) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Sprite;
  c.sprite = sprite;
  c.center = centre;
  c.size = size;
  c.z = z;
  return c;
}

// Texts measure 10 units a character and 20 high.
DrawCommand Text(const std::string& text, Vec2 centre, float z) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Text;
  c.text = text;
  c.center = centre;
  c.z = z;
  return c;
}

DrawCommand Outlined(DrawCommand c) {
  c.outline = engine::Color::Black();
  return c;
}

std::vector<std::string> Faults(const std::vector<DrawCommand>& frame) {
  return engine::test::PictureCheck::Check(
      frame, [](const std::string& s) { return s != "ui/Missing"; },
      [](const DrawCommand& c) { return Vec2{10.0f * static_cast<float>(c.text.size()), 20}; });
}

TEST(PictureCheck, FaultsAPlayerWouldSee) {
  const DrawCommand backdrop = Panel("ui/Backdrop", {0, 0}, {640, 960}, 10);
  const DrawCommand panel = Panel("ui/Panel", {0, 0}, {200, 100}, 5);
  struct Case {
    const char* what;
    std::vector<DrawCommand> frame;
    const char* fault;  // part of the one fault expected, "" for none
  } cases[] = {
      {"a text inside its panel", {backdrop, panel, Text("twelve chars", {0, 0}, 4)}, ""},
      {"a text wider than its panel", {backdrop, panel, Text("twenty-four characters!!", {0, 0}, 4)},
       "runs out of its panel \"ui/Panel\""},
      {"a text past the panel's edge", {backdrop, panel, Text("ten chars!", {80, 0}, 4)}, "runs out of its panel"},
      // Drawn behind the panel, it is not on it; over the backdrop alone it has no panel.
      {"a text under the panel", {backdrop, Text("twenty-four characters!!", {0, 0}, 6), panel}, ""},
      {"a text on the backdrop", {backdrop, Text("twenty-four characters!!", {0, 300}, 4)}, ""},
      {"a text cut by the screen's edge", {backdrop, Text("ten chars!", {300, 0}, 4)}, "runs off the screen"},
      {"a text wholly off the screen", {backdrop, Text("ten chars!", {900, 0}, 4)}, ""},
      {"a missing sprite", {backdrop, Panel("ui/Missing", {0, 0}, {50, 50}, 3)}, "missing-sprite box for \"ui/Missing\""},
      // An outlined caption may sit across its panel's edge, never overflow it.
      {"an outlined caption across the edge", {backdrop, panel, Outlined(Text("ten chars!", {80, 0}, 4))}, ""},
      {"an outlined text wider than its panel", {backdrop, panel, Outlined(Text("twenty-four characters!!", {0, 0}, 4))},
       "runs out of its panel"},
      {"nothing drawn", {}, "nothing on the screen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto faults = Faults(c.frame);
    if (std::string(c.fault).empty()) {
      EXPECT_TRUE(faults.empty()) << faults.front();
    } else {
      ASSERT_EQ(faults.size(), 1u);
      EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    }
  }
}

}  // namespace
