#pragma once
// Friend help: in the social play mode a friend is chosen to help at every
// stage start (from the magic level on), and when a turn ends with exactly
// six moves left the button is offered; pressing it drops one magic ball.
// No item is counted, no request is sent. Hidden in guest mode.
#include <optional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "social/WX_BufferManager.h"

class WX_Jubbet_Mover;
class WX_GameMoveManager;
class WX_MagicBallLauncher;
class WX_GameClearManager;
class WX_JubbetDragManager;

class WX_BT_Itm_question : public engine::Component {
 public:
  static constexpr const char* Name = "WX_BT_Itm_question";

  engine::ObjectRef BT_Itm_question;  // the inner button that is offered
  WX_Jubbet_Mover* mWX_Jubbet_Mover = nullptr;
  WX_GameMoveManager* mWX_GameMoveManager = nullptr;
  WX_MagicBallLauncher* mWX_MagicJubbetManager = nullptr;
  WX_GameClearManager* mWX_GameClearManager = nullptr;
  WX_JubbetDragManager* mWX_JubbetDragManager = nullptr;
  bool alreadyUse = false;
  bool isActive = false;  // a supporter was chosen for this stage
  engine::ComponentRef<WX_BufferManager> mWX_BufferManager;
  static constexpr float PictureScale = 1.2f;

  static inline bool isUse = false;
  static inline std::string supportUid;
  static void Reset() {
    isUse = false;
    supportUid.clear();
  }

  // The button in its slot of the booster bar.
  static WX_BT_Itm_question* Build(engine::GameObject* bar, float x, WX_Jubbet_Mover* mover,
                                   WX_GameMoveManager* moves, WX_MagicBallLauncher* balls,
                                   WX_GameClearManager* clear, WX_JubbetDragManager* drag);

  void Managed_Start();
  void CheckView();
  void ExcuteSupport(const std::string& uid);
  // The supporter's face on the button: a friend's picture from the cache,
  // the stand-by helpers' faces of our own.
  void SetMyFace(const std::string& uid);
  void SetImg(std::optional<WX_Texture> texture);
  void Awake() override;
  void ShowItemPer();
  void Click_Item();
  void BroadcastMessage_ChangeOrientation() { gameObject()->SetLocalPosition({-23.26971f, 0, 0}); }

  WX_MESSAGES(WX_BT_Itm_question, {"Managed_Start", &WX_BT_Itm_question::Managed_Start},
              {"ShowItemPer", &WX_BT_Itm_question::ShowItemPer}, {"Click_Item", &WX_BT_Itm_question::Click_Item})
};
