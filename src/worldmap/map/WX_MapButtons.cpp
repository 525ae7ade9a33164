/*
 * Handles the map's social buttons, each a small component that reads shared game state or
 * switches a popup. The message badge takes its count from the progress tree and sets the button's
 * look, clickability and animation together. WX_LoginResults registers with FacebookManager in
 * Start and withdraws in OnDestroy.
 */
#include "worldmap/map/WX_MapButtons.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/progress/SyncManager.h"
#include "app/records/WOBBLIX.h"
#include "economy/popups/PopupBase.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/base/Log.h"

namespace {
bool Guest() { return SyncManager::CurrentGameState == SyncManager::DefCurrentGameState::Guest; }
}  // namespace

void WorldMap_BT_SpecialShop::ClickButton() {
  if (auto* p = mPopUp_BoostShop.get()) p->ShowPopUp();
  else spdlog::error("map: the special-shop button has no shop");
}

void BT_message::SetActiveImg(bool isActive) {
  if (auto* s = mSprite.get()) s->SetSprite(isActive ? "worldmap/btn_blue" : "worldmap/btn_grey");
  if (auto* c = mBoxCollider.get()) c->SetClickable(isActive);
}

std::string WX_BT_Message_Count::Text(std::size_t count) {
  // The badge has room for two digits.
  return count > 99 ? "99+" : std::to_string(count);
}

void WX_BT_Message_Count::SetTextLabel() {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  std::size_t count = 0;
  // Any missing link in the tree counts as no messages, so the button goes grey and stops taking
  // clicks.
  if (tree && tree->MESSAGEINFO && tree->MESSAGEINFO->MESSAGEs) count = tree->MESSAGEINFO->MESSAGEs->size();
  if (auto* l = mLabel.get()) l->SetText(Text(count));
  auto* anim = Bt_Messgae_Animator.get();
  if (count == 0) {
    if (auto* b = mBT_message.get()) b->SetActiveImg(false);
    if (anim) {
      anim->Play("Idle");
      // Idle is played before the animator is switched off, and in the other branch the animator
      // is switched on before PangPang is played.
      anim->SetEnabled(false);
    }
  } else {
    if (auto* b = mBT_message.get()) b->SetActiveImg(true);
    if (anim) {
      anim->SetEnabled(true);
      anim->Play("PangPang");
    }
  }
}

void BT_messageCenter::Awake() {
  if (Guest() || StaticSet::ForIOSTest) gameObject()->SetActive(false);
}

void BT_SpecialShop::Awake() {
  if (Guest()) gameObject()->SetActive(false);
}

void ChrismasIcon::Awake() {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  // No tree, no time or the exact text "0" hides the icon. This is read once, in Awake.
  if (!tree || !tree->xmas_event_left_time || *tree->xmas_event_left_time == "0") gameObject()->SetActive(false);
}

void BT_Close::ButtonClick() {
  if (auto* p = FacebookLogin_Fail_PopUp.get()) p->SetActive(false);
}

void BT_Continue::ButtonClick() {
  if (auto* p = FacebookLogin_Success_PopUp.get()) p->SetActive(false);
}

void WX_LoginResults::Start() {
  if (auto* fb = FacebookManager::Find()) fb->SetLoginResultView(this);
  else spdlog::error("map: no FacebookManager to show login results for");
}

void WX_LoginResults::OnDestroy() {
  // Withdraws only its own registration, so a view that has since taken its place stays.
  if (auto* fb = FacebookManager::Find(); fb && fb->LoginResultView() == this) fb->SetLoginResultView(nullptr);
}

void WX_LoginResults::Show(const engine::ObjectRef& box) {
  auto* go = box.get();
  if (!go) return;
  // The box is made active first; one without Popup_Common_X is shown by that alone.
  go->SetActive(true);
  if (auto* common = go->GetComponent<Popup_Common_X>()) common->ShowPopUp();
}
