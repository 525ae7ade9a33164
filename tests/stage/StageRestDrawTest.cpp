// A stage in play and at rest (the hint's wobble, the pieces' blinks): in
// software only where things move is drawn again, and each such frame must
// be the one a whole redraw makes.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/draw/Renderer.h"
#include "platform/render/RenderBackend.h"
#include "stage/StageScene.h"

namespace stage_test {
namespace {

// Draws every frame twice, in part and whole, and compares.
class TwinRenderer : public engine::Renderer {
 public:
  TwinRenderer() {
    engine::RenderConfig whole;
    whole.partialRedraws = false;
    partial_ = engine::RenderBackend::Create({});
    whole_ = engine::RenderBackend::Create(whole);
  }
  bool Ready() const { return partial_ && whole_; }

  void Render(engine::DrawList& list, engine::Color clear) override {
    engine::DrawList copy = list;
    partial_->Render(list, clear);
    whole_->Render(copy, clear);
    ++frames;
    if (partial_->Pixels() != whole_->Pixels()) ++wrong;
    drawn += partial_->LastDrawnPixels();
  }
  bool SaveScreenshot(const std::filesystem::path& png) override { return partial_->SaveScreenshot(png); }
  void PollEvents(std::vector<engine::InputEvent>&) override {}
  void WaitEvents(double) override {}
  engine::Vec2 SpriteSize(const std::string& sprite) override { return partial_->SpriteSize(sprite); }
  engine::Vec2 MeasureText(const std::string& text, const std::string& font, int size, float wrap) override {
    return partial_->MeasureText(text, font, size, wrap);
  }

  int frames = 0, wrong = 0;
  long long drawn = 0;

 private:
  std::unique_ptr<engine::RenderBackend> partial_, whole_;
};

TEST(StageRestDraw, PlayAndRestAreDrawnAgainOnlyWhereThingsMoveToTheSamePixels) {
  StageScene s;
  auto twin = std::make_unique<TwinRenderer>();
  ASSERT_TRUE(twin->Ready());
  TwinRenderer* r = twin.get();
  engine::Engine::SetRenderer(std::move(twin));
  StagePlan plan;
  plan.rows = StripedBoard("01 01 01 02 03 04 05");
  s.SetStages({plan});
  ASSERT_TRUE(s.Enter(1));
  ASSERT_TRUE(s.Line({{0, 0}, {1, 0}, {2, 0}}));
  ASSERT_TRUE(s.RunUntilSettled());
  EXPECT_EQ(r->wrong, 0) << "of " << r->frames << " frames in play";
  int before = r->frames;
  s.eng.RunSeconds(7);  // the hint comes after a few seconds of rest
  EXPECT_EQ(r->wrong, 0) << "of " << r->frames << " frames";
  EXPECT_GT(r->frames - before, 10) << "frames drawn at rest";
  EXPECT_LT(r->drawn, r->frames * 640LL * 960 / 2) << "most frames are drawn again only in part";
}

}  // namespace
}  // namespace stage_test
