#pragma once
// The stage's booster side: the button bar (hammer, wand, swap, friend
// help), their effects on the board layer and the buy popup, built into the
// "GamePlay" scene. The stage controller owns it and answers for the
// boosters towards the board and the slides through it.
#include <memory>

#include "app/prefs/UserData.h"
#include "board/WX_BoardNeighbours.h"
#include "clearing/boosts/WX_BoosterRules.h"
#include "economy/shops/JewelShop.h"
#include "platform/core/GameObject.h"
#include "stage/slides/SlideHooks.h"

class WX_BT_Itm_Booster;
class WX_BT_Itm_hammer;
class WX_BT_Itm_wand;
class WX_BT_Itm_swap;
class WX_BT_Itm_question;
class Popup_BuyBooster;
class WX_Jubbet_Mover;
class WX_Jubbet_Destroyer;
class WX_MagicJubbetManager;
class WX_MagicBallLauncher;
class WX_JubbetDragManager;
class WX_GameClearManager;
class WX_GameMoveManager;
class Slide_NoMoreMoves;
class Slide_BombExplode;

class WX_StageBoosters : public WX_BoardBoosters {
 public:
  struct Managers {
    WX_Jubbet_Mover* mover = nullptr;
    WX_Jubbet_Destroyer* destroyer = nullptr;
    WX_MagicJubbetManager* magic = nullptr;
    WX_MagicBallLauncher* balls = nullptr;
    WX_JubbetDragManager* drag = nullptr;
    WX_GameClearManager* clear = nullptr;
    WX_GameMoveManager* moves = nullptr;
    Slide_NoMoreMoves* noMoreMoves = nullptr;
    Slide_BombExplode* bombExplode = nullptr;
    WX_BoardLessons* lessons = nullptr;
    JewelShop* jewelShop = nullptr;  // the scene's jewel shop, for a buy that falls short
  };
  // Low and a little small, so the ice creams' exit marks under the
  // board's last row stay in sight above it.
  static constexpr float BarY = -430;
  static constexpr float BarScale = 0.92f;
  static constexpr float PopupZ = -55;  // over the slides, under the settings

  // root: the scene root (buttons and popup); boardLayer: where the effects
  // over a cell are placed.
  static std::shared_ptr<WX_StageBoosters> Build(engine::GameObject* root, engine::GameObject* boardLayer,
                                                 const Managers& m);

  WX_BT_Itm_hammer* hammer = nullptr;
  WX_BT_Itm_wand* wand = nullptr;
  WX_BT_Itm_swap* swap = nullptr;
  WX_BT_Itm_question* question = nullptr;
  Popup_BuyBooster* buyPopup = nullptr;
  JewelShop* jewelShop = nullptr;

  WX_BT_Itm_Booster* Button(WX_Booster b) const;
  // A booster waits for its tap: the board hands the next press to it.
  bool IsBoosterActive(WX_Booster b) const;
  bool AnyTargeting() const;
  void TouchJubbet(WX_Booster b, int x, int y);

  // The board's side.
  bool IsBoosterActive(Booster booster) const override { return IsBoosterActive(Kind(booster)); }
  // The wand's tap is under way: no line may start.
  bool WandAllowItemTouch() const override;
  void BoosterTouchJubbet(Booster booster, int x, int y) override { TouchJubbet(Kind(booster), x, y); }
  // The keep-playing slides' hammer and wand.
  bool UseBoosterFromSlide(eIngameItem item, SlideBoosterFrom from);
  // The end of every turn: friend help may be offered.
  void ShowItemPer() override;

  // Stage start, in the buttons' order; the buy popup closes.
  void Managed_Start();
  void BroadcastMessage_ChangeOrientation();

 private:
  static WX_Booster Kind(Booster b) {
    return b == Booster::Hammer ? WX_Booster::Hammer : b == Booster::Wand ? WX_Booster::Wand : WX_Booster::Swap;
  }
};
