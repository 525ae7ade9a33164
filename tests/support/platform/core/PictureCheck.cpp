/*
 * Checks drawn frames for layout faults. Shot runs a step while Keeper, a wrapper round the real
 * renderer, copies the draw commands; Check then looks through them for missing sprites and for
 * texts that leave their panel or the screen. Error lines logged meanwhile are gathered by a sink
 * on the default logger. The engine must still be using this renderer when Shot is called.
 */
#include "platform/core/PictureCheck.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "platform/core/draw/BackendRenderer.h"
#include "platform/core/Engine.h"

namespace engine::test {

namespace {

// The design screen a player sees.
constexpr float kHalfW = 320, kHalfH = 480;
// Outlines, shadows and rounding: a text may reach this far past its panel.
constexpr float kSlack = 3;
// A sprite this large is the screen's backdrop (or a dimming cover), not a
// panel a text belongs to.
constexpr float kBackdropW = 600, kBackdropH = 900;

struct Box {
  float x0, y0, x1, y1;
  float W() const { return x1 - x0; }
  float H() const { return y1 - y0; }
  // Also true of the inside-out box that Cut gives for boxes that do not meet: 0..10 cut with
  // 20..30 gives 20..10.
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  bool Contains(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  bool Holds(const Box& b, float slack) const {
    return b.x0 >= x0 - slack && b.x1 <= x1 + slack && b.y0 >= y0 - slack && b.y1 <= y1 + slack;
  }
  Box Cut(const Box& b) const { return {std::max(x0, b.x0), std::max(y0, b.y0), std::min(x1, b.x1), std::min(y1, b.y1)}; }
};

Box Around(Vec2 c, Vec2 size) { return {c.x - size.x / 2, c.y - size.y / 2, c.x + size.x / 2, c.y + size.y / 2}; }

constexpr Box kScreen{-kHalfW, -kHalfH, kHalfW, kHalfH};

// Whole turns such as 360 or -360 count as upright. Other angles are left out of the fit checks,
// because Box has sides parallel to the screen.
bool Turned(const DrawCommand& c) { return std::fmod(c.rotation, 360.0f) != 0; }

std::optional<Box> SpriteBox(const DrawCommand& c) {
  // Sprites drawn at their image's own size carry no size here; they are
  // icons, never a text's panel.
  if (c.size.x == 0 || c.size.y == 0 || Turned(c)) return std::nullopt;
  // A mirrored sprite has a negative scale; without abs its box would be inside out and count as
  // empty.
  Box b = Around(c.center, {std::abs(c.size.x * c.scale.x), std::abs(c.size.y * c.scale.y)});
  if (c.clip) b = b.Cut(Around(c.clip->center, c.clip->size));
  return b;
}

// The command's x is the edge the text is aligned to, or its middle: at x 100 and width 40 the
// text covers 100..140 when left-aligned, 80..120 centred and 60..100 right-aligned. Vertically it
// is centred in each case.
Box TextBox(const DrawCommand& c, Vec2 size) {
  float left = c.center.x - size.x / 2;
  if (c.align == TextAlign::Left) left = c.center.x;
  if (c.align == TextAlign::Right) left = c.center.x - size.x;
  return {left, c.center.y - size.y / 2, left + size.x, c.center.y + size.y / 2};
}

std::string Where(const Box& b) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.0f..%.0f, %.0f..%.0f)", b.x0, b.x1, b.y0, b.y1);
  return buf;
}

// Line breaks become spaces and the text is cut at 40 bytes, so a fault stays on one short line.
std::string Quoted(const std::string& text) {
  std::string t = text.substr(0, 40);
  std::replace(t.begin(), t.end(), '\n', ' ');
  return "\"" + t + (text.size() > 40 ? "...\"" : "\"");
}

// Error lines, and the renderer's lines about sprites it could not draw.
class FaultLines : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<std::string> lines;

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // The payload is only a view into the logger's buffer, so the text is copied to outlast this
    // call.
    const std::string text(msg.payload.data(), msg.payload.size());
    if (msg.level >= spdlog::level::err || (msg.level == spdlog::level::warn && text.starts_with("sprite ")))
      lines.push_back(text);
  }
  void flush_() override {}
};

}  // namespace

// Passes each call on to the real renderer, so drawing and measuring are unchanged, and copies the
// commands only while `capture` is set. If a step draws several frames, the last one remains.
class PictureCheck::Keeper : public Renderer {
 public:
  explicit Keeper(std::unique_ptr<BackendRenderer> inner) : inner_(std::move(inner)) {}
  void Render(DrawList& list, Color clear) override {
    if (capture) {
      frame = list.Commands();
      // Larger z comes first, and equal z keeps the order of drawing. Check relies on this:
      // whatever lies under a command stands before it in the list.
      std::stable_sort(frame.begin(), frame.end(), [](const DrawCommand& a, const DrawCommand& b) { return a.z > b.z; });
      captured = true;
    }
    inner_->Render(list, clear);
  }
  bool SaveScreenshot(const std::filesystem::path& png) override { return inner_->SaveScreenshot(png); }
  void PollEvents(std::vector<InputEvent>& out) override { inner_->PollEvents(out); }
  void WaitEvents(double seconds) override { inner_->WaitEvents(seconds); }
  Vec2 SpriteSize(const std::string& sprite) override { return inner_->SpriteSize(sprite); }
  Vec2 MeasureText(const std::string& text, const std::string& font, int size, float wrapWidth) override {
    return inner_->MeasureText(text, font, size, wrapWidth);
  }

  bool capture = false, captured = false;
  std::vector<DrawCommand> frame;

 private:
  std::unique_ptr<BackendRenderer> inner_;
};

PictureCheck::PictureCheck(const char* folderVariable) {
  // With no variable name, or one that is unset or empty, the checks run but no pictures are
  // written.
  if (const char* dir = folderVariable ? std::getenv(folderVariable) : nullptr; dir && *dir) {
    folder_ = std::filesystem::path(dir);
    // The error code form does not throw. A folder that could not be made shows up later as a
    // picture that was not written.
    std::error_code ec;
    std::filesystem::create_directories(*folder_, ec);
  }
  auto inner = BackendRenderer::Create({});
  // Without a backend `ready_` stays false, and each Shot then reports a failure instead of
  // passing unseen.
  if (!inner) return;
  auto keeper = std::make_unique<Keeper>(std::move(inner));
  keeper_ = keeper.get();
  Engine::SetRenderer(std::move(keeper));
  log_ = std::make_shared<FaultLines>();
  // The destructor takes the sink out of whichever logger is the default by then, so the default
  // logger should be the same at both times.
  spdlog::default_logger()->sinks().push_back(log_);
  ready_ = true;
}

PictureCheck::~PictureCheck() {
  if (!log_) return;
  auto& sinks = spdlog::default_logger()->sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), log_), sinks.end());
}

std::vector<std::string> PictureCheck::Shot(const std::string& name, const std::function<void()>& step) {
  std::vector<std::string> faults;
  // Another SetRenderer or an engine reset would leave `keeper_` out of use, so the address is
  // compared before the pointer is followed.
  if (!ready_ || &Engine::GetRenderer() != keeper_) {
    ADD_FAILURE() << name << ": the picture renderer is not the engine's";
    return {"no renderer"};
  }
  keeper_->capture = true;
  keeper_->captured = false;
  // Marked before the step so that a frame is drawn even if the step changes nothing. The step
  // itself has to run the frame.
  Engine::MarkDirty();
  step();
  keeper_->capture = false;
  if (!keeper_->captured) faults.push_back("no frame was drawn");
  Keeper* k = keeper_;
  auto exists = [k](const std::string& sprite) {
    const Vec2 s = k->SpriteSize(sprite);
    return s.x > 0 && s.y > 0;
  };
  auto measure = [k](const DrawCommand& c) {
    const Vec2 s = k->MeasureText(c.text, c.font, c.fontSize, c.wrapWidth);
    // The measured size is unscaled, so the command's scale is applied here.
    return Vec2{s.x * std::abs(c.scale.x), s.y * std::abs(c.scale.y)};
  };
  for (auto& f : Check(keeper_->frame, exists, measure)) faults.push_back(std::move(f));
  auto& lines = static_cast<FaultLines*>(log_.get())->lines;
  // Includes lines logged since the previous Shot, not only during this step. They are cleared
  // afterwards so that each is reported once.
  for (const auto& l : lines) faults.push_back("log: " + l);
  lines.clear();
  if (folder_ && !Engine::SaveScreenshot(*folder_ / (name + ".png"))) faults.push_back("the picture was not written");
  // ADD_FAILURE does not end the test, so the remaining faults and later shots are still reported.
  for (const auto& f : faults) ADD_FAILURE() << name << ": " << f;
  return faults;
}

// Needs no renderer: existence and text size come from the two functions, so a hand-made list can
// be checked. The frame must be ordered from back to front.
std::vector<std::string> PictureCheck::Check(const std::vector<DrawCommand>& frame,
                                             const std::function<bool(const std::string&)>& spriteExists,
                                             const std::function<Vec2(const DrawCommand&)>& textSize) {
  std::vector<std::string> faults;
  const bool drawn = std::any_of(frame.begin(), frame.end(), [](const DrawCommand& c) {
    // A sprite drawn at its image's own size carries size 0 and would give an empty box. Counting
    // it as at least 1 by 1 lets it prove that something is on the screen.
    const Vec2 size{std::max(std::abs(c.size.x), 1.0f), std::max(std::abs(c.size.y), 1.0f)};
    return c.kind != DrawCommand::Kind::Text && c.color.a > 0 && !kScreen.Cut(Around(c.center, size)).Empty();
  });
  if (!drawn) faults.push_back("nothing on the screen");
  for (std::size_t i = 0; i < frame.size(); ++i) {
    const DrawCommand& c = frame[i];
    if (c.color.a == 0) continue;
    if (c.kind == DrawCommand::Kind::Sprite || c.kind == DrawCommand::Kind::Sliced) {
      if (c.sprite.empty() || !spriteExists(c.sprite))
        faults.push_back("the missing-sprite box for \"" + c.sprite + "\" at " + Where(Around(c.center, c.size)));
      continue;
    }
    if (c.kind != DrawCommand::Kind::Text || c.text.empty() || Turned(c)) continue;
    Box text = TextBox(c, textSize(c));
    if (c.clip) text = text.Cut(Around(c.clip->center, c.clip->size));
    if (text.Empty() || kScreen.Cut(text).Empty()) continue;  // not on screen at all
    // Its panel: the nearest thing drawn under its middle that is not a mere
    // decoration smaller than the text both ways.
    const float mx = (text.x0 + text.x1) / 2, my = (text.y0 + text.y1) / 2;
    const DrawCommand* panel = nullptr;
    std::optional<Box> panelBox;
    // Walks back from the command just below the text, so the topmost fitting panel wins. The test
    // comes before the decrement, which lets the unsigned index reach 0 and stop.
    for (std::size_t j = i; j-- > 0;) {
      const DrawCommand& under = frame[j];
      if ((under.kind != DrawCommand::Kind::Sprite && under.kind != DrawCommand::Kind::Sliced) || under.color.a < 128)
        continue;
      const auto box = SpriteBox(under);
      if (!box || box->Empty() || (box->W() >= kBackdropW && box->H() >= kBackdropH)) continue;
      // For a 200x30 text, a 20x20 dot is passed over, but a 300x20 bar is taken as the panel and
      // then reported, since 30 exceeds 20 plus the slack of 3.
      if (!box->Contains(mx, my) || (box->W() < text.W() && box->H() < text.H())) continue;
      panel = &under;
      panelBox = box;
      break;
    }
    // Larger than its panel it cannot fit; an outlined caption may sit
    // across its panel's edge on purpose (it reads on any ground).
    const bool tooBig = panel && (text.W() > panelBox->W() + kSlack || text.H() > panelBox->H() + kSlack);
    // On a panel spanning 0..100, a text at 13..103 is within the slack, while one at 14..104 is a
    // fault unless it has an outline or a shadow.
    const bool across = panel && !panelBox->Holds(text, kSlack) && !c.outline && !c.shadow;
    if (tooBig || across)
      faults.push_back("text " + Quoted(c.text) + " at " + Where(text) + " runs out of its panel \"" + panel->sprite +
                       "\" at " + Where(*panelBox));
    // A panel may scroll partly out of view with its texts; a text of its
    // own may not.
    else if (!panel && !kScreen.Holds(text, kSlack))
      faults.push_back("text " + Quoted(c.text) + " runs off the screen at " + Where(text));
  }
  return faults;
}

}  // namespace engine::test
