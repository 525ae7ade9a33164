#pragma once
// The view of one board piece: its sprites, the sub-objects of every obstacle
// and creature look, its animator states, the pop, hint and ice routines, the
// landing bounce and the magic stripes. It mirrors its cell's position, type
// and colour; the setter, the line input and the turn decide what it shows.
#include <vector>

#include "board/WX_DefType.h"
#include "board/WX_JubbetBlockPart.h"
#include "platform/core/Component.h"
#include "platform/core/time/Tween.h"

namespace engine {
class Animator;
class ClipPlayer;
class GameObject;
class Sprite;
class TextMesh;
}  // namespace engine

class WX_Jubbet : public engine::Component {
 public:
  using JUBBET_TYPE = WX_DefType::JUBBET_TYPE;
  using JUBBET_COLOR = WX_DefType::JUBBET_COLOR;
  using JUBBET_MAGIC = WX_DefType::JUBBET_MAGIC;
  // The looks of a spider and of a web; their managers use the same states.
  enum class SpiderState { None = 0, Idle = 1, Dead = 2, Shot = 3, Move = 4, Stun = 5, WaitTrun = 6 };
  enum class WebState { None = 0, Generateion = 1, Shot = 2, Normal = 3, Break = 4 };

  // Wired by the piece template.
  engine::Sprite* Img_Jubbet = nullptr;
  engine::Animator* mAnimator = nullptr;
  engine::Sprite* Img_Eye = nullptr;
  engine::GameObject* Img_Horizontal = nullptr;
  engine::GameObject* Img_Vertical = nullptr;
  engine::Sprite* Img_Ice = nullptr;
  engine::Sprite* Img_Hat = nullptr;
  engine::Sprite* Img_TimeBomb = nullptr;
  engine::Sprite* Img_Bacteria_2 = nullptr;
  engine::Sprite* Img_Cheese = nullptr;
  engine::Sprite* Img_Ink = nullptr;
  engine::GameObject* Img_BackEffect = nullptr;
  engine::GameObject* Img_BacteriaFactory = nullptr;
  engine::GameObject* Pumpkin = nullptr;
  engine::GameObject* Ninja = nullptr;
  engine::GameObject* NinjaGO = nullptr;
  engine::GameObject* TimeJubbet = nullptr;
  engine::TextMesh* TimeJubbet_Count = nullptr;
  engine::GameObject* TimeJubbet_bomb_alert = nullptr;
  engine::GameObject* SnowIce = nullptr;
  engine::GameObject* ButterFly = nullptr;
  engine::GameObject* ButterFly_Idle = nullptr;
  engine::GameObject* ButterFly_Move = nullptr;
  engine::ClipPlayer* Img_Ice_Start = nullptr;
  engine::ClipPlayer* Img_Ice_Break = nullptr;
  engine::GameObject* SnowBomb = nullptr;
  engine::GameObject* Ob_Snowman_magic = nullptr;
  engine::GameObject* Ob_Snowman_idle_3 = nullptr;
  engine::GameObject* Ob_Snowman_idle_2 = nullptr;
  engine::GameObject* Ob_Snowman_idle_1 = nullptr;
  engine::GameObject* Ob_Snowman_hammer = nullptr;
  engine::GameObject* Ob_Defeat = nullptr;
  int SnowBombCount = 0;
  bool isChangeSnowBomb = false;
  engine::GameObject* Cannon = nullptr;
  engine::ClipPlayer* cannon_1turn_idle = nullptr;
  engine::ClipPlayer* cannon_1turn_start = nullptr;
  engine::ClipPlayer* cannon_2turn_idle = nullptr;
  engine::ClipPlayer* cannon_idle = nullptr;
  engine::ClipPlayer* cannon_shot = nullptr;
  engine::ClipPlayer* cannon_shot_ef = nullptr;
  engine::GameObject* Spider = nullptr;
  engine::ClipPlayer* spider_idle = nullptr;
  engine::ClipPlayer* spider_shot = nullptr;
  engine::ClipPlayer* spider_move = nullptr;
  engine::ClipPlayer* spider_stun = nullptr;
  engine::ClipPlayer* spider_dead = nullptr;
  SpiderState CurSpiderState = SpiderState::Idle;
  engine::GameObject* Web = nullptr;
  engine::ClipPlayer* web_generation = nullptr;
  engine::ClipPlayer* web_shot = nullptr;
  engine::ClipPlayer* web_normal = nullptr;
  engine::ClipPlayer* web_break = nullptr;
  WebState CurWebState = WebState::Normal;
  engine::GameObject* Ghost = nullptr;
  engine::GameObject* Ghost_Normal = nullptr;
  engine::GameObject* Ghost_Stun = nullptr;
  engine::GameObject* Ghost_Move = nullptr;
  std::vector<engine::GameObject*> InkAnimationObject;

  int PosX = 0;
  int PosY = 0;
  JUBBET_COLOR JubbetColor = JUBBET_COLOR::RANDOM;

  engine::TweenHandle JubbetDownTweener_A;
  engine::TweenHandle JubbetDownTweener_B;

  JUBBET_TYPE JubbetType() const { return mJubbetType; }
  void SetJubbetType(JUBBET_TYPE jubbetType) { mJubbetType = jubbetType; }
  JUBBET_TYPE GetJubbetType() const { return mJubbetType; }

  void Awake() override;
  void OnEnable() override { PlayIdleLayers(); }
  void OnDisable() override { PlayIdleLayers(); }

  // Parts.
  void SetEnableEye(bool isEnable);
  void ShowHat();
  void HideHat();
  void HideIce();
  // The crack overlay on and its clip started, the ice off; and the crack off.
  void ShowIceCrack();
  void HideIceCrack();
  void HideGhost();
  void HidePieceImage();
  // The view forgets its cell: position -1, -1 and colour NONE.
  void ClearViewCell();
  void SetEnableSpider(bool isEnable);
  void SetEnableWeb(bool isEnable);
  void SetEnableInk(bool isEnable);
  void JubbetDisableAnimator();
  void JubbetEnableAnimator();
  void ResetCannon();
  void DisableAllSpiderAnimation();
  void DisableAllWebAnimation();
  void DisableAllInkAnimationObject();

  // Animator states.
  void StopAnim() { Play("Idle"); }
  void PlayAnim_Bacteria() { Play("Bacteria"); }
  void ChangeBacteria() { PlayOn("Bacteria_Open"); }
  void PlayAnim_BacteriaFactory() { Play("Anim_BacteriaFactory_1"); }
  void PlayAnim_BacteriaFactory_Shake() { Play("BacteriaFactory_Shake"); }
  void PlayAnim_Rotator() { Play("Rotator"); }
  void PlayAnim_Rotator_Scale() { Play("Rotator_Scale"); }
  void PlayAnim_SnowBomb_Defeat() { Play("SnowBomb_Defeat"); }
  void PlayAnim_InkRotation() { Play("Ink_Rotation"); }
  void PlayAnim_InkLeft() { Play("Ink_Left"); }
  void PlayAnim_InkRight() { Play("Ink_Right"); }
  void Ink_Shoot();
  void Ink_Shoot_Side();
  void Anim_NinjaIdle() { Play("Ninja_Idle"); }
  void Anim_NinjaShoot() { Play("Ninja_Shoot"); }
  void PlayAnim_Mold() { Play("Mold"); }
  void PlayAnim_TimeBomb_1() { PlayOn("TimeBomb_1"); }
  void PlayAnim_TimeBomb_2() { Play("TimeBomb_2"); }
  void PlayAnim_TimeBomb_3() { Play("TimeBomb_3"); }
  void PlayAnim_Cheese_1() { Play("Cheese_1"); }
  void PlayAnim_Cheese_2() { Play("Cheese_2"); }
  void PlayAnim_Change() { PlayOn("MagicHat"); }
  void PlayAnim_PumkinAction() { Play("Pumpkin_Action"); }
  void PlayAnim_PumkinStart() { Play("Pumpkin_Start"); }
  void PlayAnim_JubbetPush();

  void ResetData();

  // Magic stripes.
  void SetMagicJubbet(JUBBET_MAGIC magicType) { SetMagicJubbet(PosX, PosY, magicType); }
  void SetMagicJubbet(int x, int y, JUBBET_MAGIC magicType);
  void SetMagicJubbet_Spec(int x, int y, JUBBET_MAGIC magicType);
  void CheckMagicJubbet_ForView();
  void SetNoMagicJubbet();

  engine::ClipPlayer* SetWebState(WebState state);
  engine::ClipPlayer* SetSpiderState(SpiderState spiderState);

  // Routines.
  void PlayAnim_JubbetPop();
  void ShowHint();
  void StopHint();
  void ShowIce();
  void ChageNormalToSnow() { ShowIce(); }
  void ChageSnowToNormal() {}

  // Landing bounce.
  void PlayAnim_JubbetDown();
  void PlayAnim_JubbetDown_Complete_A();
  void StopAnim_JubbetDown();

  // The three sprites that dim together.
  void SetDimAlpha(float alpha);

  bool IsPopRunning() const;
  bool IsHintRunning() const;

  // Cell data follows into live views (installed once).
  static void InstallTypeFollower();

  // The block game's view operations, carried here: they act through the
  // block part a joining scene sets, and do nothing but log without one.
  WX_JubbetBlockPart* mBlockPart = nullptr;
  // Keeps the position only; colour and type are not kept.
  void SetPosAndType(int posX, int posY, int blockColor, int blockType);
  void SetBlockImgPos() {}
  void SetBlockTypeImgPos() {}
  void ClickBlock();
  void CheckMoving();
  void AllTweenComplete();
  void CheckGameClear();
  void CheckIsDestroyBlock();
  void TweenComplete(int posX, int posY);
  bool CheckMaterial();
  bool DownMovePlay();
  void LeftMovePlay();
  void CheckMoveCount();
  void CheckBlankForPollutionJail();

 private:
  void Play(const char* state);
  void PlayOn(const char* state);
  void PlayIdleLayers();
  engine::Routine PopRoutine();
  engine::Routine HintRoutine();
  engine::Routine IceRoutine();
  void StopBounce();

  JUBBET_TYPE mJubbetType = JUBBET_TYPE::EMPTY_1;
  engine::RoutineHandle popRoutine_;
  engine::RoutineHandle hintRoutine_;
};
