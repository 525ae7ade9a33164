/*
 * Runs tweens for a counted number of 1/60 s frames and checks where the target stands midway and
 * at the end. Values on the way are mostly compared with a tolerance, but end values exactly,
 * because a finished tween must sit on its target and not near it. Completion callbacks write into
 * locals of the test, which shows both when they ran and that stopped tweens never call them.
 * Easing and path functions are also checked directly, without an engine.
 */
#include <gtest/gtest.h>

#include <any>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/core/time/Time.h"
#include "platform/core/time/Tween.h"
#include "platform/toolkit/Sprite.h"

using namespace engine;

namespace {

TEST(Tween, CompletionGetsItsParametersWhenTheTargetIsReached) {
  test::HeadlessEngine eng;
  eng.Start();
  GameObject* piece = GameObject::Create("Piece");
  // Starts with values that differ from the parameters sent, so a callback that never ran cannot
  // pass.
  std::tuple<int, int, bool> got{-1, -1, false};
  int doneFrame = 0;
  TweenOptions opts;
  opts.params = std::make_tuple(3, 4, true);
  opts.onComplete = [&](const std::any& p) {
    // any_cast needs the exact stored type and throws otherwise, so this tuple must match what
    // make_tuple(3, 4, true) yields.
    got = std::any_cast<std::tuple<int, int, bool>>(p);
    doneFrame = Time::frameCount();
  };
  int start = Time::frameCount();
  Tween::MoveLocalTo(piece, {264, 352, -0.034f}, 0.1f, Ease::Linear, opts);
  EXPECT_TRUE(Tween::IsTweening(piece));
  // 0.1 s is six frames: after five nothing has completed, and the sixth completes it.
  eng.Step(5);
  EXPECT_EQ(doneFrame, 0);
  eng.Step();
  EXPECT_EQ(doneFrame, start + 6);
  EXPECT_EQ(got, std::make_tuple(3, 4, true));
  EXPECT_EQ(piece->localPosition(), (Vec3{264, 352, -0.034f}));
  EXPECT_FALSE(Tween::IsTweening(piece));
}

TEST(Tween, EasesStartAtZeroEndAtOneAndKeepTheirShape) {
  // Written out by hand, so a new ease is covered only once it is added here.
  const Ease all[] = {Ease::Linear, Ease::QuadIn, Ease::QuadOut, Ease::QuadInOut, Ease::CubicIn,
                      Ease::CubicOut, Ease::CubicInOut, Ease::BackIn, Ease::BackOut, Ease::BackInOut,
                      Ease::BounceIn, Ease::BounceOut, Ease::ElasticIn, Ease::ElasticOut, Ease::SineIn,
                      Ease::SineOut, Ease::SineInOut, Ease::ExpoIn, Ease::ExpoOut};
  for (Ease e : all) {
    // Compared exactly, without a tolerance, so each curve has to return 0 and 1 themselves at its
    // ends.
    EXPECT_EQ(Evaluate(e, 0), 0.0f) << static_cast<int>(e);
    EXPECT_EQ(Evaluate(e, 1), 1.0f) << static_cast<int>(e);
  }
  EXPECT_NEAR(Evaluate(Ease::QuadIn, 0.5f), 0.25f, 1e-6);
  EXPECT_NEAR(Evaluate(Ease::QuadOut, 0.5f), 0.75f, 1e-6);
  // The Back eases leave the range 0 to 1 on purpose: below the start at first, or past the target
  // before settling.
  EXPECT_LT(Evaluate(Ease::BackIn, 0.2f), 0.0f);
  EXPECT_GT(Evaluate(Ease::BackOut, 0.8f), 1.0f);
  EXPECT_NEAR(Evaluate(Ease::SineInOut, 0.5f), 0.5f, 1e-5);
}

TEST(Tween, ScaledTweensPauseAtTimeScaleZeroAndWaitTheirDelay) {
  test::HeadlessEngine eng;
  eng.Start();
  GameObject* a = GameObject::Create("Scaled");
  GameObject* b = GameObject::Create("Unscaled");
  GameObject* c = GameObject::Create("Delayed");
  Tween::MoveTo(a, {60, 0, 0}, 1.0f);
  TweenOptions unscaled;
  unscaled.ignoreTimeScale = true;
  Tween::MoveTo(b, {60, 0, 0}, 1.0f, Ease::Linear, unscaled);
  TweenOptions delayed;
  delayed.delay = 0.5f;
  Tween::ScaleTo(c, {3, 3, 3}, 0.5f, Ease::Linear, delayed);
  Time::SetTimeScale(0);
  // Half a second of frames with game time stopped: a stays at 0, while b, which ignores the
  // scale, covers half of its 60 units.
  eng.Step(30);
  EXPECT_EQ(a->position().x, 0);
  EXPECT_NEAR(b->position().x, 30, 0.01);
  Time::SetTimeScale(1);
  eng.Step(30);
  EXPECT_NEAR(a->position().x, 30, 0.01);
  // The delay runs on scaled time as well. The paused frames did not count, so its 0.5 s is only
  // now used up and the scaling fills the next 30 frames.
  EXPECT_NEAR(c->localScale().x, 1, 1e-4) << "still in its delay";
  eng.Step(30);
  EXPECT_EQ(a->position().x, 60);
  EXPECT_EQ(c->localScale(), (Vec3{3, 3, 3}));
}

TEST(Tween, StoppedOrOrphanedTweensNeverComplete) {
  test::HeadlessEngine eng;
  eng.Start();
  int completions = 0;
  TweenOptions opts;
  opts.onComplete = [&](const std::any&) { ++completions; };
  GameObject* gone = GameObject::Create("Gone");
  GameObject* stopped = GameObject::Create("Stopped");
  Tween::MoveTo(gone, {10, 0, 0}, 0.2f, Ease::Linear, opts);
  Tween::RotateTo(stopped, 90, 0.2f, Ease::Linear, opts);
  // Two of the twelve frames that 0.2 s takes, so both tweens are cut off midway.
  eng.Step(2);
  GameObject::Destroy(gone);
  Tween::StopAll(stopped);
  // Read after StopAll, so the later check shows that the angle stays where it was stopped and
  // does not go on to 90.
  float angle = stopped->localRotationZ();
  eng.Step(30);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(stopped->localRotationZ(), angle);
  EXPECT_EQ(Tween::RunningCount(), 0);
}

TEST(Tween, ColourAndAlphaWorkOnTheSprite) {
  test::HeadlessEngine eng;
  eng.Start();
  GameObject* o = GameObject::Create("S");
  auto* s = o->AddComponent<Sprite>("fx/star");
  Tween::ColorTo(o, {255, 0, 0, 255}, 0.1f);
  eng.Step(6);
  EXPECT_EQ(s->color(), (Color{255, 0, 0, 255}));
  Tween::AlphaTo(o, 0, 0.1f);
  eng.Step(6);
  // The red from the first tween is still there, since AlphaTo changes nothing but the alpha.
  EXPECT_EQ(s->color(), (Color{255, 0, 0, 0}));
}

TEST(Tween, PathPassesThroughItsPointsFromTheCurrentPosition) {
  // Three points make two equal spans, so 0.5 falls exactly on the middle one.
  std::vector<Vec3> pts{{0, 0, 0}, {100, 100, 0}, {200, 0, 0}};
  EXPECT_TRUE(Near(CatmullRom(pts, 0), pts[0]));
  EXPECT_TRUE(Near(CatmullRom(pts, 0.5f), pts[1]));
  EXPECT_TRUE(Near(CatmullRom(pts, 1), pts[2]));
  // A straight line from the first point to the second would be at y = 50 here.
  EXPECT_GT(CatmullRom(pts, 0.25f).y, 50) << "a curve, not a straight chord";

  test::HeadlessEngine eng;
  eng.Start();
  GameObject* o = GameObject::Create("Thrown");
  o->SetPosition({0, 0, 0});
  // Only two points are given because the object's own position serves as the first. The 30 frames
  // of 0.5 s put it at the middle point after 15.
  Tween::PathTo(o, {{100, 100, 0}, {200, 0, 0}}, 0.5f);
  eng.Step(15);
  EXPECT_TRUE(Near(o->position(), {100, 100, 0}, 0.5f));
  eng.Step(15);
  EXPECT_EQ(o->position(), (Vec3{200, 0, 0}));
}

TEST(Tween, ValueTweenReportsEveryStepAndEndsOnTarget) {
  test::HeadlessEngine eng;
  eng.Start();
  std::vector<float> values;
  Tween::ValueTo(10, 20, 0.05f, Ease::Linear, [&](float v) { values.push_back(v); });
  // 0.05 s is three frames, so the two extra ones show that reports stop once the target is
  // reached.
  eng.Step(5);
  ASSERT_EQ(values.size(), 3u);
  EXPECT_LT(values[0], values[1]);
  EXPECT_EQ(values.back(), 20.0f);
}

}  // namespace
