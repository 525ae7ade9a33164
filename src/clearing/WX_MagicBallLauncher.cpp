/*
 * Adds extra balls to the magic manager's waiting list, then has that manager land the whole list
 * while this class flies the pictures. Both entries share Land; the parade flag chooses the start
 * point, the flight time and whether arrival scores. The piece is already magic when its ball
 * takes off, so the flight is only for show, except that a parade ball scores when it arrives.
 */
#include "clearing/WX_MagicBallLauncher.h"

#include <vector>

#include "clearing/WX_ClearingNeighbours.h"
#include "clearing/effects/WX_GamePlay_EffectManager.h"
#include "clearing/WX_MagicJubbetManager.h"
#include "clearing/WX_ScoreChain.h"
#include "platform/core/Pool.h"
#include "platform/core/time/Tween.h"

void WX_MagicBallLauncher::AddBalls(int count, float z) {
  if (!mMagicJubbetManager) return;
  // A ball goes into the list even when the pool gives no picture, since it can still turn a piece
  // magic.
  for (int i = 0; i < count; ++i) {
    WX_Data_Jubbet ball;
    ball.PosX = kStartX;
    ball.PosY = kStartY;
    ball.JubbetGameObject = engine::Pool::Spawn("Effect_LevelBall_Border", mMagicJubbetManager->MagicJubbetCanvas);
    if (ball.JubbetGameObject) {
      const engine::Vec3 p = WX_GamePlay_EffectManager::GetPos(kStartX, kStartY);
      ball.JubbetGameObject->SetLocalPosition({p.x, p.y, z});
      ball.JubbetGameObject->SetLocalScale(engine::Vec3::One());
    }
    mMagicJubbetManager->magicJubbetPosList.push_back(ball);
  }
}

void WX_MagicBallLauncher::ChangeMagicJubbetForPassive(int count) {
  // A count of zero or less adds nothing, but balls already waiting are still landed.
  if (count > 0) AddBalls(count, -12);
  ExcuteMagicJubbet_Passive();
}

void WX_MagicBallLauncher::ChangeMagicJubbetForParade(int count) {
  if (count > 0) AddBalls(count, 0);
  ExcuteMagicJubbet_LastJubbet();
}

void WX_MagicBallLauncher::ExcuteMagicJubbet_Passive() { Land(false); }
void WX_MagicBallLauncher::ExcuteMagicJubbet_LastJubbet() { Land(true); }

void WX_MagicBallLauncher::Land(bool parade) {
  if (!mMagicJubbetManager) return;
  mMagicJubbetManager->LandWaitingBalls(false, [this, parade](WX_Data_Jubbet& ball, const WX_Data_Jubbet& target) {
    // The position and the picture pointer are copied because the callbacks run after the landing
    // call has replaced the list that holds the ball.
    const int x = target.PosX, y = target.PosY;
    engine::GameObject* obj = ball.JubbetGameObject;
    if (!obj) {
      // No ball picture: the parade still scores its piece.
      if (parade) StartRoutine(TweenComplete_ForParade_Coroutine(nullptr, x, y));
      return;
    }
    if (parade) {
      // The parade ball must be moved before the tween starts, as the flight begins wherever the
      // picture stands. Without a moves label it starts from its own place, with the same shift of
      // 30 down and 10 in z.
      const engine::Vec3 at = Label_Moves_Transform ? Label_Moves_Transform->position() : obj->position();
      obj->SetPosition({at.x, at.y - 30, at.z - 10});
    }
    const engine::Vec3 p = WX_GamePlay_EffectManager::GetPos(x, y);
    engine::TweenOptions opts;
    if (parade)
      opts.onComplete = [this, obj, x, y](const std::any&) {
        if (isActiveAndEnabled()) StartRoutine(TweenComplete_ForParade_Coroutine(obj, x, y));
      };
    else
      opts.onComplete = [this, obj](const std::any&) {
        if (isActiveAndEnabled()) StartRoutine(TweenComplete_Passive_Coroutine(obj));
      };
    engine::Tween::MoveLocalTo(obj, {p.x, p.y, -12}, parade ? kParadeFlight : kPassiveFlight, engine::Ease::QuadIn,
                               std::move(opts));
  });
}

engine::Routine WX_MagicBallLauncher::TweenComplete_Passive_Coroutine(engine::GameObject* ball) {
  engine::ObjectRef ref(ball);
  co_await engine::WaitSeconds{0.1f};
  if (ref && engine::Pool::IsSpawned(ref.get())) engine::Pool::Despawn(ref.get());
}

// Accepts a null ball, in which case only the scoring matters. The points are added before the
// wait, so they do not depend on what happens to the picture during it.
engine::Routine WX_MagicBallLauncher::TweenComplete_ForParade_Coroutine(engine::GameObject* ball, int x, int y) {
  engine::ObjectRef ref(ball);
  if (mScore) {
    const int points = mScore->AddScore1000_Jubbet();
    paradePoints += points;
    if (mEffectManager) mEffectManager->Play_Effect_GetParadeScore(x, y, points);
  }
  co_await engine::WaitSeconds{0.1f};
  if (ref && engine::Pool::IsSpawned(ref.get())) engine::Pool::Despawn(ref.get());
}
