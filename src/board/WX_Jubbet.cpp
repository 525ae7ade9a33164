/*
 * Turns calls from the board code into what one piece shows: objects switched on or off, animator
 * states, clips, routines and tweens. The stripe methods keep the magic type in the grid's cell
 * record, while position, colour and type are copies held by the view. The hint runs push and pop
 * in sequence, and the landing bounce starts its second pair of tweens when the first ends. PosX
 * and PosY must be set before a bounce, since its rest position comes from them.
 */
#include "board/WX_Jubbet.h"

#include "app/WX_Utils.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/base/Random.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/ClipPlayer.h"
#include "platform/toolkit/Sprite.h"

namespace {
void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
void Show(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
void HideClip(engine::ClipPlayer* c) {
  if (c) c->Hide();
}
engine::ClipPlayer* ShowClip(engine::ClipPlayer* c) {
  if (!c) return nullptr;
  c->Show();
  c->Play();
  return c;
}
}  // namespace

// The lambda captures nothing, so it depends on no particular view, and each Awake can install it
// again without harm.
void WX_Jubbet::InstallTypeFollower() {
  WX_Data_Jubbet::FollowViewType = [](WX_Jubbet& view, WX_DefType::JUBBET_TYPE type) { view.SetJubbetType(type); };
}

void WX_Jubbet::Awake() { InstallTypeFollower(); }

void WX_Jubbet::Play(const char* state) {
  if (mAnimator) mAnimator->Play(state);
}

// Play does not switch the animator on, so states that may follow JubbetDisableAnimator come
// through here.
void WX_Jubbet::PlayOn(const char* state) {
  JubbetEnableAnimator();
  Play(state);
}

void WX_Jubbet::PlayIdleLayers() {
  Play("Idle_Layer3");
  Play("Idle_Layer2");
  Play("Idle");
}

void WX_Jubbet::SetEnableEye(bool isEnable) { Show(Img_Eye, isEnable); }
void WX_Jubbet::ShowHat() { Show(Img_Hat, true); }
void WX_Jubbet::HideHat() { Show(Img_Hat, false); }
void WX_Jubbet::HideIce() { Show(Img_Ice, false); }

void WX_Jubbet::ShowIceCrack() {
  Show(Img_Ice, false);
  ShowClip(Img_Ice_Break);
}

void WX_Jubbet::HideIceCrack() { HideClip(Img_Ice_Break); }
void WX_Jubbet::HideGhost() { Show(Ghost, false); }
void WX_Jubbet::HidePieceImage() { Show(Img_Jubbet, false); }

// Position -1, -1 fails the grid's bounds test, so later stripe calls that use the stored position
// change no cell. The stored type stays as it was.
void WX_Jubbet::ClearViewCell() {
  PosX = PosY = -1;
  JubbetColor = JUBBET_COLOR::NONE;
}

// The local x and y return to 0 on showing as well as on hiding, so a spider that was moved starts
// again at its origin; z is kept.
void WX_Jubbet::SetEnableSpider(bool isEnable) {
  if (!Spider) return;
  Spider->SetActive(isEnable);
  Spider->SetLocalPosition({0, 0, Spider->localPosition().z});
  if (!isEnable) DisableAllSpiderAnimation();
}

void WX_Jubbet::SetEnableWeb(bool isEnable) {
  Show(Web, isEnable);
  if (!isEnable) DisableAllWebAnimation();
}

void WX_Jubbet::SetEnableInk(bool isEnable) {
  Show(Img_Ink, isEnable);
  if (!isEnable) DisableAllInkAnimationObject();
}

void WX_Jubbet::JubbetDisableAnimator() {
  if (mAnimator) mAnimator->SetEnabled(false);
}
void WX_Jubbet::JubbetEnableAnimator() {
  if (mAnimator) mAnimator->SetEnabled(true);
}

void WX_Jubbet::ResetCannon() {
  Show(Cannon, false);
  for (auto* c : {cannon_1turn_idle, cannon_1turn_start, cannon_shot, cannon_idle, cannon_shot_ef}) HideClip(c);
}

void WX_Jubbet::DisableAllSpiderAnimation() {
  for (auto* c : {spider_idle, spider_shot, spider_move, spider_stun, spider_dead}) HideClip(c);
}
void WX_Jubbet::DisableAllWebAnimation() {
  for (auto* c : {web_generation, web_shot, web_normal, web_break}) HideClip(c);
}
void WX_Jubbet::DisableAllInkAnimationObject() {
  for (auto* o : InkAnimationObject) Show(o, false);
}

void WX_Jubbet::Ink_Shoot() {
  Play("Idle");
  Play("Idle_Layer2");
  Play("Ink_Shoot");
}
void WX_Jubbet::Ink_Shoot_Side() {
  Play("Ink_Left");
  Play("Ink_Right");
}

void WX_Jubbet::PlayAnim_JubbetPush() {
  PlayOn("Jubbet_Push");
  SetEnableEye(true);
  Show(Img_BackEffect, true);
}

// Clears the looks of the last use by hiding the obstacle parts. It leaves the cell record,
// position, colour, type and the main sprite's visibility alone, so whoever dresses the piece must
// set those.
void WX_Jubbet::ResetData() {
  PlayOn("ToIdle");
  SetEnableEye(false);
  Show(Img_Bacteria_2, false);
  for (auto* o : {Img_Horizontal, Img_Vertical}) Show(o, false);
  Show(Img_Cheese, false);
  Show(Img_TimeBomb, false);
  for (auto* o : {Img_BacteriaFactory, Pumpkin, Img_BackEffect, Ninja, NinjaGO}) Show(o, false);
  Show(Img_Hat, false);
  for (auto* o : {Ghost, TimeJubbet, SnowIce, ButterFly, ButterFly_Idle, ButterFly_Move, SnowBomb}) Show(o, false);
  ResetCannon();
  if (Img_Jubbet) Img_Jubbet->gameObject()->SetLocalRotationZ(0);
  HideIce();
  SetEnableSpider(false);
  SetEnableWeb(false);
  SetEnableInk(false);
}

// magicType is the state the piece has now, not the one wanted: NORMAL gains one stripe at random,
// and a striped piece becomes CROSS by adding the stripe it lacks. CROSS stays unchanged. The
// record changed is the one at x, y but the stripes are this view's, so the two must belong
// together.
void WX_Jubbet::SetMagicJubbet(int x, int y, JUBBET_MAGIC magicType) {
  if (!WX_GamePlayDatas::IsValidJubbetTilePos(x, y)) return;
  WX_Data_Jubbet& cell = WX_GamePlayDatas::JubbetTile[x][y];
  switch (magicType) {
    case JUBBET_MAGIC::NORMAL:
      if (engine::Random::Range(0, 2) == 0) {
        cell.JubbetMagicType = JUBBET_MAGIC::HORIZONTAL;
        Show(Img_Horizontal, true);
      } else {
        cell.JubbetMagicType = JUBBET_MAGIC::VERTICAL;
        Show(Img_Vertical, true);
      }
      break;
    case JUBBET_MAGIC::HORIZONTAL:
      cell.JubbetMagicType = JUBBET_MAGIC::CROSS;
      Show(Img_Vertical, true);
      break;
    case JUBBET_MAGIC::VERTICAL:
      cell.JubbetMagicType = JUBBET_MAGIC::CROSS;
      Show(Img_Horizontal, true);
      break;
    default:
      break;
  }
}

// Here magicType is the stripe wanted. Other values, CROSS included, change nothing, and a stripe
// already showing is not hidden.
void WX_Jubbet::SetMagicJubbet_Spec(int x, int y, JUBBET_MAGIC magicType) {
  if (!WX_GamePlayDatas::IsValidJubbetTilePos(x, y)) return;
  WX_Data_Jubbet& cell = WX_GamePlayDatas::JubbetTile[x][y];
  if (magicType == JUBBET_MAGIC::HORIZONTAL) {
    cell.JubbetMagicType = magicType;
    Show(Img_Horizontal, true);
  } else if (magicType == JUBBET_MAGIC::VERTICAL) {
    cell.JubbetMagicType = magicType;
    Show(Img_Vertical, true);
  }
}

// Sets both stripes from the cell, so it also removes stale ones; CROSS shows both.
void WX_Jubbet::CheckMagicJubbet_ForView() {
  if (!WX_GamePlayDatas::IsValidJubbetTilePos(PosX, PosY)) return;
  JUBBET_MAGIC m = WX_GamePlayDatas::JubbetTile[PosX][PosY].JubbetMagicType;
  Show(Img_Horizontal, m == JUBBET_MAGIC::HORIZONTAL || m == JUBBET_MAGIC::CROSS);
  Show(Img_Vertical, m == JUBBET_MAGIC::VERTICAL || m == JUBBET_MAGIC::CROSS);
}

void WX_Jubbet::SetNoMagicJubbet() {
  if (WX_GamePlayDatas::IsValidJubbetTilePos(PosX, PosY))
    WX_GamePlayDatas::JubbetTile[PosX][PosY].JubbetMagicType = JUBBET_MAGIC::NORMAL;
  Show(Img_Horizontal, false);
  Show(Img_Vertical, false);
}

// Hides the web clips first so that looks do not pile up. Shot is the one state that shows two
// clips, and it returns the shot clip, not the normal one.
engine::ClipPlayer* WX_Jubbet::SetWebState(WebState state) {
  Show(Web, true);
  DisableAllWebAnimation();
  CurWebState = state;
  switch (state) {
    case WebState::Generateion: return ShowClip(web_generation);
    case WebState::Shot:
      ShowClip(web_normal);
      return ShowClip(web_shot);
    case WebState::Normal: return ShowClip(web_normal);
    case WebState::Break: return ShowClip(web_break);
    default: return nullptr;
  }
}

engine::ClipPlayer* WX_Jubbet::SetSpiderState(SpiderState spiderState) {
  Show(Spider, true);
  DisableAllSpiderAnimation();
  CurSpiderState = spiderState;
  switch (spiderState) {
    case SpiderState::Idle: return ShowClip(spider_idle);
    case SpiderState::Shot: return ShowClip(spider_shot);
    case SpiderState::Move: return ShowClip(spider_move);
    case SpiderState::Stun:
    case SpiderState::WaitTrun: return ShowClip(spider_stun);
    default: return nullptr;
  }
}

bool WX_Jubbet::IsPopRunning() const { return engine::Routines::IsRunning(popRoutine_); }
bool WX_Jubbet::IsHintRunning() const { return engine::Routines::IsRunning(hintRoutine_); }

// Restarts a pop in progress rather than running two; an inactive object starts none and is left
// with an empty handle.
void WX_Jubbet::PlayAnim_JubbetPop() {
  if (popRoutine_) StopRoutine(popRoutine_);
  popRoutine_ = {};
  if (gameObject() && gameObject()->activeInHierarchy()) popRoutine_ = StartRoutine(PopRoutine());
}

engine::Routine WX_Jubbet::PopRoutine() {
  if (!CheckJubbet::IsAnimatableJubbet(mJubbetType)) co_return;
  PlayOn("Jubbet_Pop");
  SetEnableEye(false);
  Show(Img_BackEffect, false);
  co_await engine::WaitFrame{};
}

void WX_Jubbet::ShowHint() {
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  if (hintRoutine_) StopRoutine(hintRoutine_);
  hintRoutine_ = StartRoutine(HintRoutine());
}

// The pop runs in a routine of its own, so StopHint no longer cancels it once it has begun.
// Stopping within the half second leaves the pushed look until another call changes it.
engine::Routine WX_Jubbet::HintRoutine() {
  PlayAnim_JubbetPush();
  co_await engine::WaitSeconds{0.5f};
  PlayAnim_JubbetPop();
}

void WX_Jubbet::StopHint() {
  if (hintRoutine_) StopRoutine(hintRoutine_);
  hintRoutine_ = {};
}

void WX_Jubbet::ShowIce() {
  if (Img_Ice_Start) ShowClip(Img_Ice_Start);
  if (gameObject() && gameObject()->activeInHierarchy()) StartRoutine(IceRoutine());
}

engine::Routine WX_Jubbet::IceRoutine() {
  co_await engine::WaitSeconds{0.77f};
  HideClip(Img_Ice_Start);
  Show(Img_Ice, true);
}

void WX_Jubbet::StopBounce() {
  engine::Tween::Stop(JubbetDownTweener_A);
  engine::Tween::Stop(JubbetDownTweener_B);
  JubbetDownTweener_A = JubbetDownTweener_B = {};
}

// In 0.05 seconds the piece squashes to 0.7 of its height and sinks 10 units, so a rest position
// at y 200 dips to 190. An earlier bounce is stopped first, as two sets of tweens would compete
// for scale and position.
void WX_Jubbet::PlayAnim_JubbetDown() {
  StopBounce();
  engine::Vec3 p = WX_Utils::GetPos(PosX, PosY);
  JubbetDownTweener_A = engine::Tween::ScaleTo(gameObject(), {1, 0.7f, 1}, 0.05f);
  engine::TweenOptions done;
  // The captured token is tested before the view is used, so a completion that arrives after the
  // view is gone does nothing.
  done.onComplete = [life = lifeToken(), this](const std::any&) {
    if (life->alive) PlayAnim_JubbetDown_Complete_A();
  };
  JubbetDownTweener_B = engine::Tween::MoveLocalTo(gameObject(), {p.x, p.y - 10, p.z}, 0.05f, engine::Ease::Linear,
                                                   std::move(done));
}

// The rest position is computed again, so a cell position changed during the dip is where the
// piece settles.
void WX_Jubbet::PlayAnim_JubbetDown_Complete_A() {
  StopBounce();
  engine::Vec3 p = WX_Utils::GetPos(PosX, PosY);
  JubbetDownTweener_A = engine::Tween::ScaleTo(gameObject(), {1, 1, 1}, 0.3f, engine::Ease::BounceOut);
  JubbetDownTweener_B = engine::Tween::MoveLocalTo(gameObject(), p, 0.3f, engine::Ease::BounceOut);
}

// Stopping the tweens alone could leave the piece squashed or too low, so scale and position are
// set to their rest values.
void WX_Jubbet::StopAnim_JubbetDown() {
  StopBounce();
  gameObject()->SetLocalScale({1, 1, 1});
  gameObject()->SetLocalPosition(WX_Utils::GetPos(PosX, PosY));
}

void WX_Jubbet::SetDimAlpha(float alpha) {
  if (Img_Jubbet) Img_Jubbet->SetAlpha(alpha);
  // The bacteria sprite takes the eye's tint as well as the alpha; with no eye wired it is tinted
  // white.
  const engine::Color eye = engine::WithAlpha(Img_Eye ? Img_Eye->color() : engine::Color::White(), alpha);
  if (Img_Eye) Img_Eye->SetColor(eye);
  if (Img_Bacteria_2) Img_Bacteria_2->SetColor(eye);
}
