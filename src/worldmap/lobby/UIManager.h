#pragma once
// The list lobby's panels: the stage panel, the coin and jewel shops and the
// two result panels, each opened as a lobby popup. Sits on the object
// "UIManager", by which the rest of the game finds the lobby.
#include "platform/core/GameObject.h"
#include "platform/core/time/Routine.h"

class RankAndStage;

class UIManager : public engine::Component {
 public:
  static constexpr const char* ObjectName = "UIManager";

  engine::ComponentRef<RankAndStage> _rankAndStage;
  engine::ObjectRef _buyCoins, _buyJewels, _successLevel, _failedLevel;

  // The lobby's manager while its object is on; null when there is none.
  static UIManager* FindInstance();

  void SelectLevel(int stageNum);
  void PopupBuyCoins();
  void PopupBuyJewels();
  void PopupSuccessLevel();
  void PopupFailedLevel();
  void CloseAllPopup();

  void OnEnable() override;
  void OnDisable() override { CloseAllPopup(); }

 private:
  engine::Routine HideCoverNextFrame();
};
