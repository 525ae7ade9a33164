/*
 * Shows the map's small social controls according to the current play mode and turns their clicks
 * into actions. Social play gets the friend board and its buttons, a guest gets the connect slot.
 * The board and the buttons beside it slide together by tweens, and a flag makes the toggle ignore
 * clicks until the board arrives. Requests to the social client are sent as messages to an object
 * found by name. The player's picture is asked of a cache, whose answer comes back to a member
 * function that builds the sprite and its frame.
 */
#include "worldmap/friends/WX_MapSocialButtons.h"

#include "app/progress/SyncManager.h"
#include "app/WX_AppNeighbours.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/ui/WX_SoundManager.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/base/Log.h"
#include "platform/core/messages/Messages.h"
#include "platform/core/time/Tween.h"
#include "social/FacebookManager.h"
#include "social/WX_PictureSprite.h"
#include "worldmap/friends/WorldMap_Friend_slot.h"

namespace {
using Mode = SyncManager::DefCurrentGameState;

void On(const engine::ObjectRef& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}

void CallSocial(const char* method) {
  auto* go = engine::GameObject::Find(FacebookManager::ObjectName);
  if (engine::SendMessage(go, method, {}, engine::RequireReceiver)) return;
  // Nothing else would take the cover down again.
  spdlog::error("map: no social client to ask for {}", method);
  if (auto* m = WX_SceneManager::FindInstance()) m->HideLoading_Force();
}
}  // namespace

void Slot_ConnectFacebook::CheckMode() {
  const Mode mode = SyncManager::CurrentGameState;
  // In any other state the objects stay as they are, neither the guest's nor the social set.
  if (mode != Mode::Facebook && mode != Mode::Guest) return;
  const bool social = mode == Mode::Facebook;
  if (BT_Setting) {
    On(BT_Setting, social);
    On(BT_Message, social);
  }
  // With no Slot assigned, the object carrying this component is the thing hidden in social play.
  On(Slot ? Slot : engine::ObjectRef(gameObject()), !social);
  On(RankBoard, social);
}

void Slot_ConnectFacebook::Click_FacebookLogin() {
  // The cover goes up before the message, because CallSocial takes it down again when nobody
  // receives the message.
  if (auto* m = WX_SceneManager::FindInstance()) m->ShowLoading(false);
  CallSocial("CallFBLogin");
  WX_AppJoin::Analytics().ButtonClick("Scene_WorldMap", "", "Button_FacebookLogin");
}

void RankBoard::ClickUpAndDown() {
  if (isMoving) return;
  if (isBoardShow)
    HideBoard();
  else
    ShowBoard();
}

void RankBoard::ShowBoard() { Slide(true); }
void RankBoard::HideBoard() { Slide(false); }

void RankBoard::Slide(bool show) {
  // The flag names the side the slide is heading for, so it changes before anything has moved.
  isBoardShow = show;
  On(Img_Up, !show);
  On(Img_Down, show);
  isMoving = true;
  auto move = [show](const engine::ObjectRef& o, const Place& p, engine::TweenOptions opts = {}) {
    if (auto* g = o.get()) engine::Tween::MoveLocalTo(g, show ? p.shown : p.hidden, SlideSeconds, engine::Ease::Linear, opts);
  };
  engine::TweenOptions done;
  // Held as a reference and looked up at the end, since the component may be gone by the time the
  // tween finishes.
  engine::ComponentRef<RankBoard> self = this;
  done.onComplete = [self](const std::any&) {
    if (auto* b = self.get()) b->TweenComplete();
  };
  // Only the board's tween reports completion; the buttons run for the same SlideSeconds and need
  // no callback of their own.
  move(MovingSlide, MovingSlidePlace, done);
  move(BT_function, BT_functionPlace);
  move(BT_message, BT_messagePlace);
  move(BT_Home, BT_HomePlace);
  // Without a board no tween would call TweenComplete, and ClickUpAndDown would stay blocked.
  if (!MovingSlide) isMoving = false;
}

void Slot_addFriend::Start() {
  if (SyncManager::CurrentGameState == Mode::Guest) gameObject()->SetActive(false);
}

void BT_AddFriend::ClickButton() { CallSocial("ShowAppRequest"); }

void WorldMap_Invite_btn::ClickButton() {
  WX_SoundManager::PlaySound_ButtonClick();
  WX_OpenInvitePicker();
}

void WX_Slot_friend_dummy01::Click_InviteFriend() { WX_OpenInvitePicker(); }

void SmallMyPicture::Awake() {
  if (!mWX_BufferManager) mWX_BufferManager = WX_BufferManager::FindInstance();
}

void SmallMyPicture::Start() {
  if (SyncManager::CurrentGameState == Mode::Facebook) SetMyFace();
}

void SmallMyPicture::SetMyFace() {
  if (auto* cache = mWX_BufferManager.get()) cache->GetImgFor(this, WX_GamePlayDatas::MyFBID, &SmallMyPicture::SetImg);
}

void SmallMyPicture::SetImg(std::optional<WX_Texture> texture) {
  if (!texture) return;
  // The old picture goes first, so a second call to SetMyFace does not stack two.
  WX_PictureSprite::Clear(gameObject());
  auto* picture = WX_PictureSprite::Make(gameObject(), *texture, PictureScale, {0, 0, -0.1f});
  if (!picture || !FrameGO) return;
  // The frame is a child of the picture, so its offset and scale are relative to the picture's.
  auto* frame = FrameGO(picture);
  frame->SetLocalPosition({0, 0, -0.1f});
  frame->SetLocalScale({1, 1, 1});
}
