/*
 * Builds the message center popup in code: a titled panel, a close button and a scrolling list,
 * plus the functions that make its three kinds of row. Build hands those functions to the popup,
 * which can call them later with a parent to get a finished row. Each row function creates the
 * pictures, labels and buttons, then stores references to the parts that vary in the row's slot
 * component. Those parts start switched off, so a new row shows only its fixed parts until they
 * are turned on. Clicks go straight to the slot or the popup.
 */
#include "social/WX_MessageCenterScene.h"

#include "economy/popups/PopupKit.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/toolkit/Clickable.h"
#include "platform/toolkit/Sprite.h"
#include "social/FriendImageFrame.h"
#include "social/MessageSlot.h"
#include "social/SocialScene.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using PopupKit::kInk;
using PopupKit::Lbl;
using PopupKit::Obj;
using PopupKit::Spr;

namespace {

// Shared by the row backs and the scroll view, which is 10 wider than a row. The places inside the
// rows are fixed numbers, so a new width means moving those as well.
constexpr float kRowWidth = 560, kRowHeight = 130;

GameObject* Row(GameObject* parent, const std::string& name) {
  auto* row = Obj(parent, name);
  Spr(row, "Back", "social/Row_Message", {kRowWidth, kRowHeight}, {0, 0, 0.1f}, 30);
  return row;
}

// A sender's picture: the friend frame until the cache has their face.
GameObject* SenderPicture(GameObject* parent, const WX_MESSAGE& message) {
  auto* go = Obj(parent, "FriendImageFrame");
  auto* frame = go->AddComponent<FriendImageFrame>();
  // Set before SetFriendInfo, so the frame picture is already there when the sender is filled in.
  frame->Frame_friend = Spr(go, "Frame_friend", "social/Frame_Friend", {44, 44});
  frame->SetFriendInfo(message);
  return go;
}

GameObject* MessageRow(GameObject* parent) {
  auto* row = Row(parent, "MessageSlot");
  auto* slot = row->AddComponent<MessageSlot>();
  // The six frames lie on the same spot and start off; with two on at once they would cover each
  // other.
  auto frame = [row](const char* name, const char* sprite) {
    auto* f = Spr(row, name, sprite, {88, 88}, {-220, 0, -0.1f});
    f->SetActive(false);
    return f;
  };
  slot->Frame_acceptCoin = frame("Frame_acceptCoin", "social/Frame_Coin");
  slot->Frame_acceptLife = frame("Frame_acceptLife", "social/Frame_Life");
  slot->Frame_friend = frame("Frame_friend", "social/Frame_Friend");
  slot->Frame_sendLife = frame("Frame_sendLife", "social/Frame_SendLife");
  slot->Frame_Boost = frame("Frame_Boost", "social/Frame_Boost");
  slot->FrameKey = frame("FrameKey", "social/Frame_Key");
  auto* label = Lbl(row, "Label_Name", "", 21, {-35, 18, -0.1f}, kInk, std::nullopt);
  label->SetWrapWidth(290);
  slot->Label_Name = label;
  // The 88 wide frame centred on -220 ends at -176, and the 160 wide button centred on 190 starts
  // at 190 - 80 = 110. The sender pictures have to fit between the two.
  slot->FriendImageList = Obj(row, "FriendImageList", {-140, -36, -0.2f});
  slot->FriendImageFrame = &SenderPicture;
  // Three places between the frame and the button (which starts at x 110).
  slot->FriendImageSlots = 3;
  auto* more = Lbl(slot->FriendImageList.get(), "Label_More", "", 24, {}, kInk, std::nullopt);
  more->gameObject()->SetActive(false);
  slot->Label_More = more;
  // The three buttons share one place and one handler, so Click_Send has to tell the cases apart
  // by itself. The slot pointer is captured by value, as the click comes long after this function
  // has returned.
  auto button = [row, slot](const char* name, const char* sprite, const char* text) {
    auto* b = PopupKit::Btn(row, name, sprite, {160, 72}, {190, 0, -0.2f}, text, 20, [slot] { slot->Click_Send(); });
    b->SetActive(false);
    return b;
  };
  slot->Btn_Accept = button("Btn_Accept", "ui/Button_Long_Orange", "ACCEPT");
  slot->Btn_AcceptSend = button("Btn_AcceptSend", "ui/Button_Long", "TAKE+SEND");
  slot->Btn_Send = button("Btn_Send", "ui/Button_Long_Blue", "SEND");
  return row;
}

GameObject* BonusRow(GameObject* parent) {
  auto* row = Row(parent, "MessageSlot_Bonus");
  auto* slot = row->AddComponent<MessageSlot_Bonus>();
  Spr(row, "Frame", "social/Frame_Bonus", {88, 88}, {-220, 0, -0.1f});
  // The reward pictures share one place over the lower right of the bonus frame and start off, so
  // a row needs just the one for its reward switched on.
  auto pic = [row](const char* name, const char* sprite) {
    auto* p = Spr(row, name, sprite, {44, 44}, {-190, -30, -0.2f});
    p->SetActive(false);
    return p;
  };
  slot->Prf_Coin = pic("Prf_Coin", "hud/Coin");
  slot->Prf_Jewel = pic("Prf_Jewel", "hud/Jewel");
  slot->Prf_Heart = pic("Prf_Heart", "hud/Heart");
  slot->Prf_Hammer = pic("Prf_Hammer", "icons/Item_Hammer");
  slot->Prf_Wand = pic("Prf_Wand", "icons/Item_Wand");
  slot->Prf_Swap = pic("Prf_Swap", "icons/Item_Swap");
  auto* label = Lbl(row, "Label_Comments", "", 22, {-40, 0, -0.1f}, kInk, std::nullopt);
  label->SetWrapWidth(260);
  slot->Label_Comments = label;
  PopupKit::Btn(row, "Btn_OK", "ui/Button_Long", {160, 72}, {190, 0, -0.2f}, "OK", 24, [slot] { slot->Click_OK(); });
  return row;
}

GameObject* RatingRow(GameObject* parent) {
  auto* row = Row(parent, "MessageSlot_rating");
  auto* slot = row->AddComponent<MessageSlot_rating>();
  Spr(row, "Frame", "social/Frame_Rate", {88, 88}, {-220, 0, -0.1f});
  // The three store texts lie on top of each other and start off. The label's object is returned,
  // not the label, because the slot switches whole objects.
  auto text = [row](const char* name, const char* store) {
    auto* l = Lbl(row, name, std::string("Enjoying the game?\nRate it on ") + store + "!", 22, {-40, 0, -0.1f}, kInk,
                  std::nullopt);
    l->SetWrapWidth(260);
    l->gameObject()->SetActive(false);
    return l->gameObject();
  };
  slot->Label_Txt_iOS = text("Label_Txt_iOS", "the App Store");
  slot->Label_Txt_Android = text("Label_Txt_Android", "Google Play");
  slot->Label_Txt_Amazon = text("Label_Txt_Amazon", "Amazon");
  PopupKit::Btn(row, "Btn_Rate", "ui/Button_Long_Orange", {160, 72}, {190, 0, -0.2f}, "RATE", 24,
                [slot] { slot->Click_Button(); });
  return row;
}

}  // namespace

WX_Popup_MessageCenter* WX_MessageCenterScene::Build(GameObject* root, PopupMapLock& lock) {
  PopupKit::Frame f;
  // MakePopup fills in f, so f.main can be used as a parent only after this call.
  auto* p = PopupKit::MakePopup<WX_Popup_MessageCenter>(root, WX_Popup_MessageCenter::ObjectName,
                                                        SocialScene::PickersZ + 4, lock, f);
  PopupKit::Panel(f.main, {620, 860}, "MESSAGES", 400);
  auto* close = PopupKit::Btn(f.main, "BT_Close", "ui/Button_Close", {64, 64}, {280, 390, -0.3f}, "", 0,
                              [p] { p->ClosePopup(); });
  (void)close;
  auto* areaObj = Obj(f.main, "Panel_Scroll", {0, -20, -0.1f});
  auto* area = areaObj->AddComponent<engine::ScrollArea>(Vec2{kRowWidth + 10, 700});
  // Has the same size as the scroll view, so touches are caught over the whole visible list;
  // change the two together.
  areaObj->AddComponent<engine::BoxCollider>(Vec2{kRowWidth + 10, 700});
  p->Panel_Scroll = area;
  p->mContent = area->content();
  // The layout sits on the content object, not on the view, so the rows move with the scroll.
  p->Layout = area->content()->AddComponent<engine::ListLayout>(engine::Axis::Vertical, 10);
  p->MessageSlot_Prefab = &MessageRow;
  p->MessageSlot_Bonus = &BonusRow;
  p->MessageSlot_rating = &RatingRow;
  return p;
}
