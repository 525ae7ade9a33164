#pragma once
// What the clearing engine needs of the piece view, the sound, the goals and
// the stage tutorial, as hooks that those parts of the game set. An unset
// hook does nothing, so the board rules run headless without a view.
#include <functional>
#include <string_view>

#include "board/WX_DefType.h"

class WX_Jubbet;
class WX_Data_Jubbet;

struct WX_ClearingLinks {
  using View = std::function<void(WX_Jubbet&)>;

  // Sound by audio id.
  static std::function<void(std::string_view audioId)> PlaySound;

  // The stage tutorial's current step and its advance.
  static std::function<int()> CurrentTutorialState;
  static std::function<void()> FirstOrNextShowTutorial;

  // One more broken candy on the goal.
  static std::function<void()> Add1_CurrentBreakTargetCount;

  // Redraws a cell from its type, colour and level.
  static std::function<void(int x, int y)> SetJubbetTypeAndColor;

  // Piece view calls.
  static View HideIce;
  static View ShowIceCrack;  // crack overlay on, ice off, its clip started
  static View HideIceCrack;
  static View HideHat;
  static View PlayAnim_JubbetPop;
  static View HideGhost;
  static View HideWeb;
  static View HidePieceImage;
  // The view forgets its cell: position -1, -1 and colour NONE.
  static View ClearViewCell;
  // The view's stripes for the cell's magic kind.
  static std::function<void(WX_Jubbet&, WX_DefType::JUBBET_MAGIC)> ShowMagicStripes;

  static void Reset();
};

// Tutorial steps the clearing engine looks for.
struct WX_ClearingTutorial {
  static constexpr int Tutorial002_11 = 14;
  static bool Is(int state);
};

// Audio ids the clearing engine plays.
struct WX_ClearingSounds {
  static constexpr std::string_view JubbetDestroy = "EFFECT_INGAME_0004";
  static constexpr std::string_view CreateMagicJubbet = "EFFECT_INGAME_0008";
  static constexpr std::string_view DestroyMagicJubbet = "EFFECT_INGAME_0010";
  static constexpr std::string_view DestroyCandy = "EFFECT_INGAME_0014";
  static constexpr std::string_view DestroyIceCream = "EFFECT_INGAME_0015";
  static constexpr std::string_view IceBreak = "wx_ice_break";

  static void Play(std::string_view id);
};
