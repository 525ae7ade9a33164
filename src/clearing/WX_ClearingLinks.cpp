/*
 * Holds the storage for the clearing engine's hooks, which are static and so shared by the whole
 * program. They start empty, other parts assign them, and Reset empties them again. The helpers at
 * the end test a hook before calling it, because calling an empty std::function throws.
 */
#include "clearing/WX_ClearingLinks.h"

std::function<void(std::string_view)> WX_ClearingLinks::PlaySound;
std::function<int()> WX_ClearingLinks::CurrentTutorialState;
std::function<void()> WX_ClearingLinks::FirstOrNextShowTutorial;
std::function<void()> WX_ClearingLinks::Add1_CurrentBreakTargetCount;
std::function<void(int, int)> WX_ClearingLinks::SetJubbetTypeAndColor;
WX_ClearingLinks::View WX_ClearingLinks::HideIce;
WX_ClearingLinks::View WX_ClearingLinks::ShowIceCrack;
WX_ClearingLinks::View WX_ClearingLinks::HideIceCrack;
WX_ClearingLinks::View WX_ClearingLinks::HideHat;
WX_ClearingLinks::View WX_ClearingLinks::PlayAnim_JubbetPop;
WX_ClearingLinks::View WX_ClearingLinks::HideGhost;
WX_ClearingLinks::View WX_ClearingLinks::HideWeb;
WX_ClearingLinks::View WX_ClearingLinks::HidePieceImage;
WX_ClearingLinks::View WX_ClearingLinks::ClearViewCell;
std::function<void(WX_Jubbet&, WX_DefType::JUBBET_MAGIC)> WX_ClearingLinks::ShowMagicStripes;

// Drops whatever the hooks captured, so none can call into an object that is gone. A hook added to
// the struct needs a line here too.
void WX_ClearingLinks::Reset() {
  PlaySound = nullptr;
  CurrentTutorialState = nullptr;
  FirstOrNextShowTutorial = nullptr;
  Add1_CurrentBreakTargetCount = nullptr;
  SetJubbetTypeAndColor = nullptr;
  HideIce = ShowIceCrack = HideIceCrack = HideHat = PlayAnim_JubbetPop = nullptr;
  HideGhost = HideWeb = HidePieceImage = ClearViewCell = nullptr;
  ShowMagicStripes = nullptr;
}

// With no tutorial hook set, the answer is false for every state.
bool WX_ClearingTutorial::Is(int state) {
  return WX_ClearingLinks::CurrentTutorialState && WX_ClearingLinks::CurrentTutorialState() == state;
}

void WX_ClearingSounds::Play(std::string_view id) {
  if (WX_ClearingLinks::PlaySound) WX_ClearingLinks::PlaySound(id);
}
