/*
 * Turns a tap on a friend row into a flipped tick and a fresh count in the picker the row is bound
 * to. Labelling a row drops its earlier binding and sets the new one, so taps reach a picker just
 * after labelling. The ForceChecked methods set flag and tick mark silently, while the SetChecked
 * methods go through them and then notify. That split lets a picker tick many rows at once without
 * being called back.
 */
#include "social/WX_FriendNameCheck_Item.h"

#include "app/ui/WX_SoundManager.h"
#include "social/WX_FriendPicker.h"

void WX_FriendRowPickers::Bind(WX_Popup_InviteFriends* p) { mWX_Popup_InviteFriends = p; }
void WX_FriendRowPickers::Bind(WX_Popup_AskKeys* p) { mWX_Popup_AskKeys = p; }
void WX_FriendRowPickers::Bind(WX_Popup_AskLives* p) { mWX_Popup_AskLives = p; }
void WX_FriendRowPickers::Bind(WX_Popup_AskBonusMoves* p) { mWX_Popup_AskBonusMoves = p; }

void WX_FriendRowPickers::Notify() {
  WX_FriendPicker* order[] = {mWX_Popup_InviteFriends.get(), mWX_Popup_AskKeys.get(), mWX_Popup_AskLives.get(),
                              mWX_Popup_AskBonusMoves.get()};
  for (auto* p : order)
    if (p) {
      p->Check_CheckAll_BTEnable();
      return;
    }
}

namespace {
void Mark(const engine::ObjectRef& mark, bool on) {
  if (auto* m = mark.get()) m->SetActive(on);
}
}  // namespace

void WX_FriendNameCheck_Item::SetLabel(const std::string& n, const std::string& id, WX_Popup_AskBonusMoves* picker) {
  // Bind sets one field and leaves the others, so without this reset an old invite binding would
  // still come first in Notify and hide the new picker.
  pickers = {};
  pickers.Bind(picker);
  if (auto* l = mLabel.get()) l->SetTextFitted(n, NameWidth);
  name = n;
  uid = id;
}

void WX_FriendNameCheck_Item::ForceChecked(bool check) {
  isCheck = check;
  Mark(mCheck, check);
}

void WX_FriendNameCheck_Item::SetChecked() {
  WX_SoundManager::PlaySound_ButtonClick();
  ForceChecked(!isCheck);
  pickers.Notify();
}

void WX_FriendNameCheck_Item_B::Fill(engine::ObjectRef& back, engine::ComponentRef<engine::TextMesh>& label,
                                     std::string& nameOut, std::string& uidOut, const std::string& n,
                                     const std::string& id) const {
  if (auto* b = back.get()) b->SetActive(true);
  if (auto* l = label.get()) l->SetTextFitted(n, NameWidth);
  nameOut = n;
  uidOut = id;
}

// Fill switches the back on, so an active back marks a filled half. A missing back reads as not
// filled, which keeps that half out of the picker's counts and sends.
bool WX_FriendNameCheck_Item_B::ShownA() const { return Img_Back_A.get() && Img_Back_A.get()->activeSelf(); }
bool WX_FriendNameCheck_Item_B::ShownB() const { return Img_Back_B.get() && Img_Back_B.get()->activeSelf(); }

void WX_FriendNameCheck_Item_B::ForceChecked_A(bool check) {
  isCheck_A = check;
  Mark(mCheck_A, check);
}

void WX_FriendNameCheck_Item_B::ForceChecked_B(bool check) {
  isCheck_B = check;
  Mark(mCheck_B, check);
}

void WX_FriendNameCheck_Item_B::SetChecked_A() {
  WX_SoundManager::PlaySound_ButtonClick();
  ForceChecked_A(!isCheck_A);
  pickers.Notify();
}

void WX_FriendNameCheck_Item_B::SetChecked_B() {
  WX_SoundManager::PlaySound_ButtonClick();
  ForceChecked_B(!isCheck_B);
  pickers.Notify();
}
