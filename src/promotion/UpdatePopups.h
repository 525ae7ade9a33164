#pragma once
// The three notices of new versions and new stages. The title's version
// answer opens the optional update notice (once closed it waits a day) or
// the forced-update popup; the map's entry queue opens the new-stages
// notice once per device.
#include "economy/popups/PopupBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/toolkit/TextMesh.h"

// The older popup layout: Switch on while open, Main slid in.
class Popup_UpdateNotice_android : public engine::Component {
 public:
  static constexpr const char* ObjectName = "Popup_UpdateNotice_android";
  engine::ObjectRef Main;
  engine::ObjectRef Switch;

  void ShowPopup();
  // Its OK button: only closes the notice.
  void Click_Update();
  void ClosePopup();
  // Keeps the close time plus a day under "UpdatePopUpTimer".
  void CloseTweenComplete();
  bool IsOpen() const;

  WX_MESSAGES(Popup_UpdateNotice_android, {"ShowPopup", &Popup_UpdateNotice_android::ShowPopup},
              {"ClosePopup", &Popup_UpdateNotice_android::ClosePopup})
};

class PopupRestrictedUpdate : public PopupBase {
 public:
  static constexpr const char* ObjectName = "PopupRestrictedUpdate";
  // This version may no longer be played: the store page opens, to update.
  void Click_Update();
};

class PopupNewStageUpdate : public PopupBase {
 public:
  static constexpr const char* ObjectName = "PopupNewStageUpdate";
  engine::ComponentRef<engine::TextMesh> TextStageNum;

  static bool CheckConditionAfterLoading();
  using PopupBase::ShowPopup;
  // Shows nothing, and calls nothing back, once it has been closed once.
  void ShowPopup(WX_CallBackDelegate callback) override;
  void ClosePopup() override;
};

namespace UpdatePopups {
// The title's two version popups, wired into its Loader.
void BuildTitle(engine::GameObject* root);
// The map's new-stages notice.
PopupNewStageUpdate* BuildMap(engine::GameObject* root, PopupMapLock& lock);
}  // namespace UpdatePopups
