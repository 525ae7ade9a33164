// Pooled board effects, the floating score label and the goal-piece flight.
#include <gtest/gtest.h>

#include "board/WX_BoardTemplates.h"
#include "clearing/ClearingStage.h"
#include "clearing/effects/WX_ClearingTemplates.h"
#include "clearing/effects/WX_EffectLabel_Score.h"
#include "clearing/effects/WX_ThrowAnimManager.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/input/Input.h"
#include "platform/core/Pool.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/TextMesh.h"

using clearing_test::ClearingStage;
using JC = WX_DefType::JUBBET_COLOR;

TEST(BoardEffects, ScoreLabelRisesFadesAndGoesBackToThePool) {
  ClearingStage s;
  s.effects->Play_Effect_GetJubbetScore(2, 3, 250);
  auto& labels = s.effects->JubbetEffectTextCanvas->children();
  ASSERT_EQ(labels.size(), 1u);
  engine::GameObject* label = labels[0];
  EXPECT_EQ(label->GetComponent<engine::TextMesh>()->text(), "250");
  const engine::Vec3 start = WX_GamePlay_EffectManager::GetPos(2, 3);
  EXPECT_TRUE(engine::Near(label->localPosition(), start));
  s.engine.RunSeconds(0.85f);
  EXPECT_TRUE(engine::Near(label->localPosition(), start + engine::Vec3{0, 60, 0}));
  EXPECT_FLOAT_EQ(label->GetComponent<engine::TextMesh>()->alpha(), 0);
  EXPECT_TRUE(engine::Pool::IsSpawned(label));
  s.engine.RunSeconds(0.2f);
  EXPECT_FALSE(engine::Pool::IsSpawned(label));
}

TEST(BoardEffects, ExplosionPlaysItsColourOrNothingAndIsAlwaysReturned) {
  struct Case {
    JC colour;
    const char* state;
  };
  // The empty state in the last row means that no clip may play. A burst object is still spawned
  // for it and must still be returned by 1.05 s.
  const Case cases[] = {{JC::RED, "Red"}, {JC::RAINBOW, "Rainbow"}, {JC::NONE, ""}};
  for (const Case& c : cases) {
    ClearingStage s;
    s.effects->Play_Effect_JubbetExplosion(1, 1, c.colour);
    // Relies on the new burst being the last child of the canvas.
    engine::GameObject* burst = s.effects->JubbetEffectCanvas->children().back();
    auto* animator = burst->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->IsPlaying(), *c.state != '\0') << c.state;
    if (*c.state) {
      EXPECT_EQ(animator->CurrentState(), c.state);
    }
    s.engine.RunSeconds(1.05f);
    EXPECT_FALSE(engine::Pool::IsSpawned(burst)) << c.state;
  }
}

TEST(BoardEffects, BrokenCandyFliesToTheGoalAndReturnsAfterItsRest) {
  ClearingStage s;
  s.Set(3, 3, "T");
  s.Set(2, 3, "R");
  // The destroyed line holds just cell (2, 3), and the break count must still reach 1 with "T" in
  // the cell beside it.
  s.destroyer->Destroy_Jubbets(s.Line({{2, 3}}));
  EXPECT_EQ(s.candiesBroken, 1);
  engine::GameObject* copy = nullptr;
  // Explosion bursts share this canvas, so the flying copy is picked out by its name.
  for (engine::GameObject* o : s.effects->JubbetEffectCanvas->children())
    if (o->name() == WX_ThrowAnimManager::kFlyingName) copy = o;
  ASSERT_NE(copy, nullptr);
  // Read before the flight moves on, so the z check below compares with the starting depth: x and
  // y travel to (200, 800) and z must stay.
  const float depth = copy->position().z;
  s.engine.RunSeconds(0.75f);
  EXPECT_NEAR(copy->position().x, 200, 0.5f);
  EXPECT_NEAR(copy->position().y, 800, 0.5f);
  EXPECT_NEAR(copy->position().z, depth, 0.01f);
  EXPECT_TRUE(engine::Pool::IsSpawned(copy));
  s.engine.RunSeconds(0.25f);
  EXPECT_FALSE(engine::Pool::IsSpawned(copy));
}

TEST(BoardEffects, AFlyingPieceCopyTakesNoTouchAndGoesBackToThePoolAsABoardPiece) {
  ClearingStage s;
  // Runs before the spawn below, which asks for the "Jubbet" template by name.
  WX_BoardTemplates::Register();
  engine::GameObject* piece = engine::Pool::Spawn("Jubbet", s.stage);
  ASSERT_NE(piece, nullptr);
  s.thrower->ThrowJubbet_Target(2, 3, {200, 800, 0});
  engine::GameObject* copy = nullptr;
  for (engine::GameObject* o : s.effects->JubbetEffectCanvas->children())
    if (o->name() == WX_ThrowAnimManager::kFlyingName) copy = o;
  ASSERT_NE(copy, nullptr);
  s.engine.RunSeconds(0.1f);
  const engine::Vec3 at = copy->position();
  // Puts the board piece at the copy's current x and y, so that both lie under the picked point
  // and the result shows which one takes the touch.
  piece->SetPosition({at.x, at.y, 0});
  engine::BoxCollider* hit = engine::Input::Pick({at.x, at.y});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->gameObject(), piece) << "the copy flies in front of the board piece";

  s.engine.RunSeconds(1.0f);
  // Name and collider are checked after the return, 1.1 s in, because the next spawn may use this
  // object as an ordinary board piece.
  ASSERT_FALSE(engine::Pool::IsSpawned(copy));
  EXPECT_EQ(copy->name(), "Jubbet");
  EXPECT_TRUE(copy->GetComponent<engine::BoxCollider>()->enabled());
}
