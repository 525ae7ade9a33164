/*
 * Builds and fills one friend's card, used both for the friend board and for the stage ranking,
 * and carries out its life and coin buttons. Make creates the parts, a SetDatas overload fills
 * them from a record, and names and pictures that must be fetched arrive later through callbacks.
 * The row's uid ties these steps together, and its object name serves as the return address handed
 * to the network requests. Whether a life was sent is kept in the preferences, which the rows read
 * to choose between button and check mark. Collecting a coin bonus leads on to sending a life.
 */
#include "worldmap/friends/WorldMap_Friend_slot.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/prefs/UserDataManager.h"
#include "app/ui/WX_NoticeBanner.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/records/ExchangeAnswerRecords.h"
#include "app/records/RecordValue.h"
#include "app/records/WOBBLIX.h"
#include "board/WX_GamePlayDatas.h"
#include "economy/popups/PopupKit.h"
#include "platform/base/Log.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/toolkit/Clickable.h"
#include "protocol/SocialRequests.h"
#include "social/FacebookManager.h"
#include "social/WX_FriendPicker.h"
#include "social/WX_PictureSprite.h"
#include "worldmap/friends/WX_RankingRules.h"
#include "worldmap/friends/WX_WorldMap_Ranking_Board.h"

namespace {
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace R = WX_RankingRules;

// Centre of the face, shared by the placeholder, the ring and the fetched picture; the picture's
// depth of -0.2 lies between the placeholder's -0.1 and the ring's -0.3.
constexpr Vec3 kFace{0, 32, -0.1f};

void On(const engine::ObjectRef& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}
void SetText(const engine::ComponentRef<engine::TextMesh>& t, const std::string& s) {
  if (auto* m = t.get()) m->SetText(s);
}
// Six characters can still be wider than the card (CJK): cut to it too.
void ShowName(const engine::ComponentRef<engine::TextMesh>& t, const std::string& s) {
  if (auto* m = t.get()) m->SetTextFitted(s, WorldMap_Friend_slot::Width - 10);
}

GameObject* IconButton(GameObject* parent, const std::string& name, const std::string& sprite, Vec3 pos,
                       std::function<void()> fn) {
  auto* go = PopupKit::Spr(parent, name, sprite, {36, 36}, pos);
  // The touch area is 46 square around an icon of 36, leaving 5 units of margin on each side.
  go->AddComponent<engine::BoxCollider>(Vec2{46, 46});
  auto* c = go->AddComponent<engine::Clickable>();
  c->SetPressedScale(0.9f);
  c->AddListener(std::move(fn));
  return go;
}
}  // namespace

void WX_OpenInvitePicker() {
  auto* go = GameObject::Find(WX_Popup_InviteFriends::ObjectName);
  // A missing object and an object without the picker component both end in the notice below.
  if (auto* picker = go ? go->GetComponent<WX_Popup_InviteFriends>() : nullptr) {
    picker->ShowPopup();
    return;
  }
  spdlog::warn("invite: no invite picker in this scene");
  WX_NoticeBanner::Tell("Friends cannot be invited from here.");
}

WorldMap_Friend_slot* WorldMap_Friend_slot::Make(GameObject* parent) {
  using PopupKit::Lbl;
  using PopupKit::Spr;
  auto* go = GameObject::Create("Friend_slot", parent);
  auto* row = go->AddComponent<WorldMap_Friend_slot>();
  auto* frame = Spr(go, "Frame", "friends/frame_friend", {Width, Height}, {0, 0, 0.3f});
  row->Frame = frame->GetComponent<engine::Sprite>();
  row->Frame->SetBorders({24, 24, 24, 24});
  row->Friend_face = Spr(go, "Friend_face", "friends/bg_addFriend", {60, 60}, kFace)->GetComponent<engine::Sprite>();
  Spr(go, "Face_Ring", "friends/Face_Ring", {60, 60}, {kFace.x, kFace.y, -0.3f});
  auto* badge = Spr(go, "Rank_Badge", "friends/Rank_Badge", {30, 30}, {-33, 59, -0.4f});
  row->RankBadge = badge->GetComponent<engine::Sprite>();
  row->Label_Ranking_no = Lbl(badge, "Label_Ranking_no", "", 16, {0, 1, -0.1f}, PopupKit::kWhite, PopupKit::kDeep);
  row->Label_Name = Lbl(go, "Label_Name", "", 17, {0, -7, -0.1f}, PopupKit::kInk, std::nullopt);
  row->Label_FriendScore = Lbl(go, "Label_FriendScore", "", 14, {0, -25, -0.1f}, {150, 90, 20, 255}, std::nullopt);
  // The button listeners hold a reference, not the raw pointer, and do nothing once the row is
  // gone.
  engine::ComponentRef<WorldMap_Friend_slot> ref = row;
  auto* life = PopupKit::Obj(go, "IMG_sendLife", {0, -49, -0.2f});
  row->IMG_sendLife = life;
  row->BT_Life = IconButton(life, "BT_Life", "friends/Icon_SendLife", {}, [ref] {
    if (auto* r = ref.get()) r->SendHeart();
  });
  // Lies on the same spot as BT_Life; CheckSendHeart shows one of the two.
  row->Img_LifeCheck = Spr(life, "Img_LifeCheck", "friends/Icon_LifeSent", {36, 36});
  row->Img_LifeCheck->SetActive(false);
  // Shares its place with IMG_sendLife, so a friend's row shows either the coin or the life part.
  row->IMG_sendCoin = IconButton(go, "IMG_sendCoin", "friends/Icon_SendCoin", {0, -49, -0.2f}, [ref] {
    if (auto* r = ref.get()) r->Click_CollectCoin();
  });
  row->IMG_sendCoin->SetActive(false);
  return row;
}

void WorldMap_Friend_slot::Awake() {
  if (!mWX_BufferManager) mWX_BufferManager = WX_BufferManager::FindInstance();
  if (!mFacebookManager) mFacebookManager = FacebookManager::Find();
}

bool WorldMap_Friend_slot::IsOwnRow() const { return uid == WX_GamePlayDatas::MyFBID; }

engine::GameObject* WorldMap_Friend_slot::Picture() const {
  return gameObject()->FindChild(WX_PictureSprite::Name);
}

void WorldMap_Friend_slot::SetFrame(bool own) {
  if (auto* f = Frame.get()) f->SetSprite(own ? "friends/frame_user" : "friends/frame_friend");
  if (auto* b = RankBadge.get()) b->SetSprite(own ? "friends/Rank_Badge_User" : "friends/Rank_Badge");
}

void WorldMap_Friend_slot::SetPerson(const std::string& id, const std::string& prefix, int rank, bool coinBonus) {
  // Must be set first: IsOwnRow and the object name below both read it.
  uid = id;
  SetFrame(IsOwnRow());
  if (IsOwnRow()) {
    On(IMG_sendLife, false);
  } else {
    On(IMG_sendCoin, coinBonus);
    On(IMG_sendLife, !coinBonus);
    if (!coinBonus) CheckSendHeart(uid);
  }
  gameObject()->SetName(prefix + uid);
  SetText(Label_Ranking_no, std::to_string(rank));
}

// Fills a row of the friend board. A waiting value of "0" offers the coin bonus; a missing or
// different value offers the life button. The record is changed, not just read, and shortening it
// again on a later fill is harmless: "Alexander" becomes "Alexan.", which shortens to itself.
void WorldMap_Friend_slot::SetDatas(WX_FRIENDS& record, int rank) {
  SetPerson(record.uid.value_or(""), "FriendItem_", rank, record.waiting && *record.waiting == "0");
  RequestPicture(uid);
  // The board keeps the short name in the record.
  if (record.fb_fname) record.fb_fname = R::ShortName(*record.fb_fname);
  ShowName(Label_Name, record.fb_fname.value_or(""));
  if (auto* score = Label_FriendScore.get()) score->gameObject()->SetActive(false);
}

// Fills a row of the stage ranking, which never offers a coin and, unlike the board, shows the
// score.
void WorldMap_Friend_slot::SetDatas(const WX_RANK& record, int rank) {
  SetPerson(record.uid.value_or(""), "RankItem_", rank, false);
  SetDatasFromFBID(uid, rank);
  if (auto* score = Label_FriendScore.get()) {
    score->SetText(record.best_score.value_or(""));
    score->gameObject()->SetActive(true);
  }
}

void WorldMap_Friend_slot::SetDatasFromFBID(const std::string& id, int rank) {
  auto* face = Friend_face.get();
  if (const int n = R::DummyNumber(id)) {
    ShowName(Label_Name, R::DummyName(id));
    if (face) {
      face->gameObject()->SetLocalScale({0.78f, 0.78f, 1});
      face->SetSprite("friends/dummyFriend00" + std::to_string(n));
    }
    return;
  }
  if (face) {
    face->gameObject()->SetLocalScale({1, 1, 1});
    face->SetSprite("friends/bg_addFriend");
  }
  SetText(Label_Name, "Loading..");
  RequestPicture(id);
  // The cached name is used when there is one; "-1" means none is stored, and only then is the
  // social client asked.
  const std::string cached = WX_PreferenceManager::GetFacebookName(id);
  if (cached == "-1") {
    // The answer may come after the row is destroyed, so the callback looks the row up again.
    engine::ComponentRef<WorldMap_Friend_slot> self = this;
    if (auto* fb = mFacebookManager.get())
      fb->GetUserInfo(id, rank, [self](int r, const std::string& name) {
        if (auto* row = self.get()) row->GetUserInfoCallback(r, name);
      });
  } else {
    ShowName(Label_Name, R::ShortName(cached));
  }
}

// Stores the full name and shortens only the label, so a later fill from the cache gives the same
// text.
void WorldMap_Friend_slot::GetUserInfoCallback(int, const std::string& name) {
  WX_PreferenceManager::SetFacebookName(uid, name);
  ShowName(Label_Name, R::ShortName(name));
}

void WorldMap_Friend_slot::RequestPicture(const std::string& id) {
  if (auto* cache = mWX_BufferManager.get()) cache->GetImgFor(this, id, &WorldMap_Friend_slot::SetImg);
}

void WorldMap_Friend_slot::SetImg(std::optional<WX_Texture> texture) {
  auto* face = Friend_face.get();
  if (!texture) {
    // No picture came, so the placeholder face is shown again.
    if (face) face->gameObject()->SetActive(true);
    return;
  }
  // Removes the previous picture before making the new one, or the two would lie on each other.
  WX_PictureSprite::Clear(gameObject());
  if (!WX_PictureSprite::Make(gameObject(), *texture, PictureScale, {kFace.x, kFace.y, -0.2f})) return;
  // Hidden only once the new sprite exists; if Make fails, the placeholder's state is left alone.
  if (face) face->gameObject()->SetActive(false);
}

void WorldMap_Friend_slot::CheckSendHeart(const std::string& id) {
  const bool sent = WX_PreferenceManager::CheckSendHeart(id);
  On(Img_LifeCheck, sent);
  On(BT_Life, !sent);
}

void WorldMap_Friend_slot::SendHeart() {
  if (R::IsDummy(uid)) {
    WX_OpenInvitePicker();
    return;
  }
  if (WX_PreferenceManager::CheckSendHeart(uid)) return;
  if (auto* m = WX_SceneManager::FindInstance()) m->ShowLoading(false);
  SendHeartNetwork();
}

void WorldMap_Friend_slot::SendHeartNetwork() {
  if (auto* fb = mFacebookManager.get()) {
    // The row's name goes with the request so that the answer can find this row.
    fb->SendHeartAppRequest({uid}, gameObject()->name());
    return;
  }
  spdlog::error("friend row: no social client to send a life with");
  // No request went out, so no answer will lift the cover that SendHeart put up.
  if (auto* m = WX_SceneManager::FindInstance()) m->HideLoading_Force();
}

void WorldMap_Friend_slot::CompleteFacebook() {
  // Recorded before the other rows are visited, because their CheckSendHeart reads this same mark.
  WX_PreferenceManager::SetSendHeart(uid);
  On(Img_LifeCheck, true);
  On(BT_Life, false);
  // The answer finds one row by its name; the friend's rows on the other
  // boards are marked too.
  for (auto* row : engine::GameObject::FindObjectsOfType<WorldMap_Friend_slot>())
    if (row != this && row->uid == uid) row->CheckSendHeart(uid);
  // A life sent from the stage ranking also refills the friend board; one sent from the board
  // itself stops here.
  if (gameObject()->name().find("RankItem") == std::string::npos) return;
  if (auto* board = WX_WorldMap_Ranking_Board::FindInstance()) board->ResetFriend();
}

void WorldMap_Friend_slot::Click_CollectCoin() {
  Protocol_Collect_Friend_Bonus::Request(uid, gameObject()->name(), "");
}

void WorldMap_Friend_slot::Protocol_Collect_Friend_Bonus_Response(const std::any& answer) {
  // The pointer form of any_cast gives null for an answer of another type, and the reward then
  // counts as 0.
  const auto* a = std::any_cast<QUENLOR_Collect_Friend_Bonus>(&answer);
  WX_SoundManager::PlaySound_GetCoin();
  On(IMG_sendCoin, false);
  On(IMG_sendLife, true);
  // Any link of the game data may be absent, so each is tested before the list is walked.
  if (WOBBLIX* tree = GamePlayDatasLink::Tree(); tree && tree->FRIENDSINFO && tree->FRIENDSINFO->FRIENDSs)
    for (auto& f : *tree->FRIENDSINFO->FRIENDSs)
      if (f.uid == uid) {
        // Replaces the "0" that SetDatas tests, so refilling the board does not offer the same
        // bonus again.
        f.waiting = "-1";
        break;
      }
  auto& user = UserDataManager::Instance();
  // With 500 coins and a reward of "30" the player ends with 530.
  user.SetCoin(user.Coin() + (a ? ParseLenient(a->collect_reward) : 0));
  // Kept at once: a bonus collected must not be lost to a closed game.
  user.Save();
  // SendHeart returns at once when a life was already sent, so that case lifts the cover here.
  // Otherwise collecting the coin goes straight on to sending the friend a life.
  const bool sent = WX_PreferenceManager::CheckSendHeart(uid);
  CheckSendHeart(uid);
  if (sent) {
    if (auto* m = WX_SceneManager::FindInstance()) m->HideLoading();
  } else {
    SendHeart();
  }
}
