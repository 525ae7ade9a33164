/*
 * Builds the title's two version popups and the map's new-stages notice, and runs what happens
 * when they show, close or have their button pressed. The optional notice does its own sliding and
 * switching and stores a one-day timer as it closes, while the other two leave that work to
 * PopupBase. BuildTitle hands its popups to the Loader on the same root, so that component has to
 * be there first to receive them. The new-stages notice hangs on one stored flag: closing sets it,
 * and both the condition check and the show read it.
 */
#include "promotion/UpdatePopups.h"

#include "app/start/Loader.h"
#include "app/StaticSet.h"
#include "app/prefs/WX_DateTime.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/ui/WX_SoundManager.h"
#include "economy/popups/PopupKit.h"
#include "promotion/PromotionKit.h"
#include "platform/base/Log.h"
#include "platform/core/time/Tween.h"
#include "platform/services/AddressOpener.h"
#include "services/AndroidNativeManager.h"
#include "services/BrindleAnalytics.h"

using namespace PopupKit;
using engine::Vec3;

namespace {
// Distance from the centre at which Main is parked: at -900 before it slides in, at +900 once
// closed.
constexpr float kHide = 900;

// Takes the log call as a member pointer so that show and close share one null check; without an
// analytics instance nothing is logged.
void Event(void (BrindleAnalytics::*insert)(const std::string&, const std::string&)) {
  if (auto* log = BrindleAnalytics::Instance)
    (log->*insert)(BrindleAnalytics::EventScene_Loader, BrindleAnalytics::EventPopUp_UpdateNotice);
}
}  // namespace

void Popup_UpdateNotice_android::ShowPopup() {
  Event(&BrindleAnalytics::InsertLog_UX_PopUp_Show);
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  auto* main = Main.get();
  if (main) {
    // A tween left from an earlier show would go on moving Main away from the start position set
    // next.
    engine::Tween::StopAll(main);
    main->SetLocalPosition({-kHide, 0, 0});
  }
  // Switched on only after Main is parked, so the panel doesn't first appear where it last stood.
  // BackOut then carries it a little past the centre before it settles.
  if (auto* sw = Switch.get()) sw->SetActive(true);
  if (main) engine::Tween::MoveLocalTo(main, {0, 0, 0}, StaticSet::PopUpOpenTime, engine::Ease::BackOut);
}

// Logs the OK press, then takes the ordinary close path, so OK also starts the one-day wait.
void Popup_UpdateNotice_android::Click_Update() {
  if (auto* log = BrindleAnalytics::Instance)
    log->InsertLog_UX_Button_Click(BrindleAnalytics::EventScene_Loader, BrindleAnalytics::EventPopUp_UpdateNotice,
                                   BrindleAnalytics::EventButton_OK);
  ClosePopup();
}

void Popup_UpdateNotice_android::ClosePopup() {
  Event(&BrindleAnalytics::InsertLog_UX_PopUp_Close);
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  if (auto* main = Main.get()) {
    // Stops an opening slide that is still running, which would otherwise pull Main back to the
    // centre.
    engine::Tween::StopAll(main);
    main->SetLocalPosition({kHide, 0, 0});
  }
  // Main jumps aside without a tween, so there is no end to wait for and the closing step is
  // called directly.
  CloseTweenComplete();
}

void Popup_UpdateNotice_android::CloseTweenComplete() {
  // Counted from UTC, so the stored time doesn't depend on the device's time zone.
  const WX_DateTime next{WX_DateTime::UtcNow().Ticks + WX_DateTime::kTicksPerDay};
  WX_PreferenceManager::SetUpdatePopUpTimer(next.ToTickText());
  if (auto* sw = Switch.get()) sw->SetActive(false);
}

// Reads the state from Switch instead of a flag of its own; a Switch that is gone counts as
// closed.
bool Popup_UpdateNotice_android::IsOpen() const {
  auto* sw = Switch.get();
  return sw && sw->activeSelf();
}

// Nothing here closes the popup, whether the store opens or the address is empty.
void PopupRestrictedUpdate::Click_Update() {
  WX_SoundManager::PlaySound_ButtonClick();
  const std::string store = BtnShare::ShareText();
  if (store.empty()) return (void)spdlog::warn("update: no store address in the settings");
  engine::AddressOpener::Open(store);
}

bool PopupNewStageUpdate::CheckConditionAfterLoading() { return !WX_PreferenceManager::GetNewChapterPopupFlag(); }

void PopupNewStageUpdate::ShowPopup(WX_CallBackDelegate callback) {
  // Checked here too, for callers that skip CheckConditionAfterLoading. The callback is dropped on
  // this path, so a queue that waits for it must ask the condition first.
  if (WX_PreferenceManager::GetNewChapterPopupFlag()) return;
  if (auto* t = TextStageNum.get()) t->SetText(std::to_string(StaticSet::MaxLevel()));
  PopupBase::ShowPopup(std::move(callback));
}

void PopupNewStageUpdate::ClosePopup() {
  PopupBase::ClosePopup();
  // Set on closing, not on showing: if the app ends while the notice is open, it can still appear
  // next time.
  WX_PreferenceManager::SetNewChapterPopupFlag(true);
}

namespace UpdatePopups {

void BuildTitle(engine::GameObject* root) {
  auto* loader = root->GetComponent<Loader>();
  {
    // Put together by hand because PromotionKit::Popup calls SetMapTouch, which this class doesn't
    // have.
    Frame f = MakeFrame(root, Popup_UpdateNotice_android::ObjectName, -60);
    auto* p = f.root->AddComponent<Popup_UpdateNotice_android>();
    p->Main = f.main;
    p->Switch = f.sw;
    Panel(f.main, {540, 460}, "NEW VERSION", 200);
    Spr(f.main, "Icon", "promotion/Update_Arrow", {110, 110}, {0, 80, 0});
    Lbl(f.main, "Label_Info", "A new version of Wobblix is out.\nUpdate from the store when you can.", 24,
        {0, -30, 0}, kInk, std::nullopt);
    Btn(f.main, "BT_OK", "ui/Button_Long", {240, 88}, {0, -140, -0.3f}, "OK", 32, [p] { p->Click_Update(); });
    if (loader) loader->mPopup_UpdateNotice_android = f.root;
  }
  {
    Frame f{};
    auto* p = PromotionKit::Popup<PopupRestrictedUpdate>(root, PopupRestrictedUpdate::ObjectName, -61,
                                                         NoMapLock::Instance(), {540, 480}, "UPDATE NEEDED", f);
    Spr(f.main, "Icon", "promotion/Update_Arrow", {110, 110}, {0, 90, 0});
    Lbl(f.main, "Label_Info", "This version can no longer be played.\nPlease update Wobblix to go on.", 24,
        {0, -25, 0}, kInk, std::nullopt);
    Btn(f.main, "BT_Update", "ui/Button_Long_Orange", {260, 88}, {0, -145, -0.3f}, "UPDATE", 30,
        [p] { p->Click_Update(); });
    if (loader) loader->PopupRestrictedUpdateScript = f.root;
  }
}

PopupNewStageUpdate* BuildMap(engine::GameObject* root, PopupMapLock& lock) {
  Frame f{};
  // The helper puts the title at half the height less 30, here 500 / 2 - 30 = 220.
  auto* p = PromotionKit::Popup<PopupNewStageUpdate>(root, PopupNewStageUpdate::ObjectName, -58, lock, {540, 500},
                                                     "NEW STAGES!", f);
  Spr(f.main, "Icon", "promotion/Update_Stages", {150, 110}, {0, 100, 0});
  Lbl(f.main, "Label_Info", "Stages to play now:", 26, {0, 10, 0}, kInk, std::nullopt);
  // Empty until ShowPopup writes the current highest stage into it.
  p->TextStageNum = Lbl(f.main, "TextStageNum", "", 44, {0, -45, 0}, kGold);
  Btn(f.main, "BT_OK", "ui/Button_Long", {240, 88}, {0, -160, -0.3f}, "PLAY", 32, [p] { p->ClosePopup(); });
  return p;
}

}  // namespace UpdatePopups
