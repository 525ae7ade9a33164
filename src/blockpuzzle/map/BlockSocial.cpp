/*
 * Fills the social views of the block map from the tree in GamePlayDatas::GAMEINFOs. Build and
 * Make create the objects, and the SetDatas, SetFriendList and SetRankList calls fill them for a
 * player or stage. Names come from the FacebookManager and pictures from the WX_BufferManager,
 * both through callbacks that may run after the view has gone, so each callback holds a
 * ComponentRef and does nothing once that is empty. A view's uid ties it to its picture, so it has
 * to be set before the picture is asked for. StageRanks is the common source of rows for the strip
 * and the popup.
 */
#include "blockpuzzle/map/BlockSocial.h"

#include "app/records/RecordValue.h"
#include "blockpuzzle/records/BlockRecords.h"
#include "blockpuzzle/flow/BlockStagePopups.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/records/ZRPreferenceManager.h"
#include "economy/popups/PopupKit.h"
#include "app/records/StageRecords.h"
#include "platform/base/Log.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/toolkit/Layout.h"
#include "platform/toolkit/ScrollArea.h"
#include "worldmap/friends/WorldMap_Friend_slot.h"
#include "platform/toolkit/TextMesh.h"
#include "social/FacebookManager.h"
#include "social/WX_PictureSprite.h"

namespace blockpuzzle {

namespace {

using engine::GameObject;
using engine::Vec3;
namespace K = PopupKit;

// Side of the placeholder face and of its ring; the picture's scale is derived from it, so the
// three change size together.
constexpr float kFaceSize = 76;
// The picture sits inside the placeholder face's ring.
constexpr float kPictureScale = 0.9f * kFaceSize / WX_PictureSprite::PictureSize;

// Null is accepted because some views lack parts: a user slot made without the send button has
// neither Icn_plus nor Icn_check, yet runs the same code.
void Show(GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
void SetText(engine::TextMesh* t, const std::string& s) {
  if (t) t->SetText(s);
}
// Between the face and the row's right end.
constexpr float kNameWidth = 200;
// Player names can have any length, so they are fitted to the width, unlike the plain texts set by
// SetText.
void ShowName(engine::TextMesh* t, const std::string& s) {
  if (t) t->SetTextFitted(s, kNameWidth);
}

// The placeholder face with its ring; the picture goes over it.
GameObject* Face(GameObject* parent, Vec3 pos) {
  // Only the face is returned, so hiding it later leaves the ring on. The ring is offset by -0.3
  // in z and the picture by -0.1, which puts the picture between the two.
  GameObject* face = K::Spr(parent, "bg_friendFace", "friends/bg_addFriend", {kFaceSize, kFaceSize}, pos);
  K::Spr(parent, "Face_Ring", "friends/Face_Ring", {kFaceSize, kFaceSize}, {pos.x, pos.y, pos.z - 0.3f});
  return face;
}

// The cached picture of uid for owner, delivered only while owner lives and
// still shows that uid.
template <class C>
void RequestPicture(C* owner, const std::string& imgPath) {
  // Without a cache nothing is delivered, and the view stays as it is.
  WX_BufferManager* cache = WX_BufferManager::FindInstance();
  if (!cache) {
    spdlog::warn("block ranking: no picture cache; the face stays");
    return;
  }
  // The uid is copied now and compared again on delivery. If a row asks for player A and is then
  // given player B, A's late picture finds another uid and is dropped. The owner must therefore
  // hold the new uid before it calls this.
  engine::ComponentRef<C> self = owner;
  const std::string uid = owner->uid;
  cache->GetImg(imgPath, uid, [self, uid](std::optional<WX_Texture> t) {
    if (C* o = self.get(); o && o->uid == uid) o->ShowPicture(std::move(t));
  });
}

// The picture over face under parent; false when there is none to show.
bool PlacePicture(GameObject* parent, GameObject* face, const std::optional<WX_Texture>& texture) {
  // An empty delivery returns before anything is cleared, so what the view shows stays untouched.
  if (!texture || !face) return false;
  // The previous picture goes first, so repeated deliveries do not pile up under parent.
  WX_PictureSprite::Clear(parent);
  const Vec3 at = face->localPosition();
  if (!WX_PictureSprite::Make(parent, *texture, kPictureScale, {at.x, at.y, at.z - 0.1f})) return false;
  // The face goes off only after the picture has been made, so a failed Make does not hide it.
  face->SetActive(false);
  return true;
}

// Undoes PlacePicture. Used when a view changes to another player, so the former player's picture
// is not seen beside the new name while the next one loads.
void ForgetPicture(GameObject* parent, GameObject* face) {
  WX_PictureSprite::Clear(parent);
  Show(face, true);
}

// Looks the manager up again whenever the kept reference is empty, which covers both the first use
// and a manager that has since gone. May still return null.
FacebookManager* Client(engine::ComponentRef<FacebookManager>& ref) {
  if (!ref) ref = FacebookManager::Find();
  return ref.get();
}

}  // namespace

bool BlockSocialPlay() { return FacebookManager::IsLoggedIn(); }

// Stage numbers count from 1 and are taken as positions in the list: stage 1 is GAMEs[0], and
// stage 0 or one past the size gives null. The pointer leads into the shared tree, so use it at
// once and do not keep it across a change of that tree.
const std::vector<RANK>* StageRanks(int stageNum) {
  const auto& tree = GamePlayDatas::GAMEINFOs;
  if (!tree || !tree->GAMEINFO || stageNum < 1 || stageNum > int(tree->GAMEINFO->GAMEs.size())) return nullptr;
  const GAME& g = tree->GAMEINFO->GAMEs[stageNum - 1];
  return g.RANKINFO ? &g.RANKINFO->RANKs : nullptr;
}

// ---- ranking strip

BlockRankStrip* BlockRankStrip::Build(engine::GameObject* parent, engine::Vec3 pos) {
  namespace K = PopupKit;
  engine::GameObject* strip = K::Spr(parent, "Panel_Ranking", "ui/Popup_Inner", {560, 148}, pos, 20);
  auto* self = strip->AddComponent<BlockRankStrip>();
  engine::GameObject* areaObj = K::Obj(strip, "Panel_Scroll", {0, 0, -0.1f});
  // The scroll area and the collider on the same object have the same 540 by 140 size; change them
  // together.
  self->Panel_Scroll = areaObj->AddComponent<engine::ScrollArea>(engine::Vec2{540, 140}, engine::Axis::Horizontal);
  areaObj->AddComponent<engine::BoxCollider>(engine::Vec2{540, 140});
  self->Content = self->Panel_Scroll->content()->AddComponent<engine::ListLayout>(engine::Axis::Horizontal, 4.0f);
  self->Content->SetPadding(6, 6);
  // The row factory is a replaceable function; SetFriendList makes its rows only through it.
  self->Prefab_Friend_slot = &WorldMap_Friend_slot::Make;
  strip->SetActive(false);
  return self;
}

// Rows are children of the Content object and also entries added to the layout, so both are
// cleared.
void BlockRankStrip::Clear() {
  if (!Content) return;
  for (engine::GameObject* child : Content->gameObject()->children()) engine::GameObject::Destroy(child);
  Content->Clear();
}

void BlockRankStrip::SetFriendList(int stageNum) {
  const bool social = BlockSocialPlay();
  // Visibility is settled before the other checks, so a guest's strip goes off even when parts are
  // absent. In social play a stage without ranks leaves the strip on but empty.
  gameObject()->SetActive(social);
  if (!social || !Content || !Prefab_Friend_slot) return;
  Content->Clear(true);
  const std::vector<RANK>* ranks = StageRanks(stageNum);
  if (!ranks) return;
  for (const RANK& r : *ranks) {
    WorldMap_Friend_slot* row = Prefab_Friend_slot(Content->gameObject());
    Content->Add(row->gameObject(), RankItemLength);
    // Read after Add, so the x and y the row has in the layout are kept and only z is forced to
    // -1.
    const engine::Vec3 p = row->gameObject()->localPosition();
    row->gameObject()->SetLocalPosition({p.x, p.y, -1});
    row->gameObject()->SetLocalScale({1, 1, 1});
    // The line puzzle's ranking row: rank, face, name, best score, life button.
    WX_RANK entry;
    entry.uid = r.uid;
    entry.gid = r.gid;
    entry.best_score = r.best_score;
    entry.star_point = r.star_point;
    entry.rank = r.rank;
    // The rank is passed twice, as text in the entry and as a number, with 0 for a missing one.
    row->SetDatas(entry, ParseTolerant<int>(r.rank, 0));
  }
  // The strip is reused between stages; without this a new list could open at the old scroll
  // position.
  if (Panel_Scroll) Panel_Scroll->ScrollTo(0);
}

// ---- friend panel

void Friend_X::SetDatas(const std::string&, const std::string&) {}

int FriendInfoPanel::SetFriendsInfo() {
  const auto& tree = GamePlayDatas::GAMEINFOs;
  if (!tree || !tree->FRIENDSINFO) return 0;
  const auto& friends = tree->FRIENDSINFO->FRIENDSs;
  Friend_X* views[3] = {Friend_1, Friend_2, Friend_3};
  int handed = 0;
  // View and friend share the index, so a missing view skips its friend instead of passing it on.
  // With Friend_2 null and four friends, the first and third are handed on and the result is 2.
  for (std::size_t i = 0; i < 3 && i < friends.size(); ++i) {
    if (!views[i]) continue;
    const std::string id = friends[i].uid.value_or("");
    views[i]->SetDatas(WX_BufferManager::PictureAddress(id), friends[i].fb_name.value_or(""));
    ++handed;
  }
  return handed;
}

// ---- user slot

WorldMap_Slot_UserInfo* WorldMap_Slot_UserInfo::Make(GameObject* parent, const std::string& name, Vec3 pos,
                                                     bool sendButton) {
  GameObject* go = K::Spr(parent, name, "ui/Popup_Inner", {440, 96}, pos, 20);
  auto* slot = go->AddComponent<WorldMap_Slot_UserInfo>();
  slot->txt_ranking = K::Lbl(go, "txt_ranking", "", 30, {-180, 2, -0.2f}, K::kGold, K::kDeep);
  slot->bg_friendFace = Face(go, {-105, 0, -0.2f});
  slot->txt_name = K::Lbl(go, "txt_name", "", 22, {40, 16, -0.2f}, K::kInk, std::nullopt);
  slot->txt_score = K::Lbl(go, "txt_score", "", 20, {40, -18, -0.2f}, {150, 90, 20, 255}, std::nullopt);
  // Both icons take the same place, and CheckSendHeart shows one of them at a time. Without the
  // button both pointers stay null.
  if (sendButton) {
    engine::ComponentRef<WorldMap_Slot_UserInfo> ref = slot;
    slot->Icn_plus = BlockButton(go, "Icn_plus", "friends/Icon_SendLife", {48, 48}, {175, 0, -0.3f}, [ref] {
      if (auto* s = ref.get()) s->SendHeart();
    });
    slot->Icn_check = K::Spr(go, "Icn_check", "friends/Icon_LifeSent", {48, 48}, {175, 0, -0.3f});
    slot->Icn_check->SetActive(false);
  }
  return slot;
}

void WorldMap_Slot_UserInfo::SetDatas(const std::string& rank, const std::string& score, const std::string& id) {
  // Compared before uid is overwritten: the same player keeps the picture already shown, another
  // one starts from the face.
  if (id != uid) ForgetPicture(gameObject(), bg_friendFace);
  uid = id;
  CheckSendHeart(uid);
  FacebookManager* fb = Client(mFacebookManager);
  SetText(txt_ranking, rank);
  SetText(txt_score, score);
  SetText(txt_name, "Loading..");
  SetImg(WX_BufferManager::PictureAddress(uid));
  // Rank, score and picture request are already done here; without a client only the name is left
  // at "Loading..".
  if (!fb) {
    spdlog::warn("block user slot: no social client to name the player");
    return;
  }
  engine::ComponentRef<WorldMap_Slot_UserInfo> self = this;
  // The rank merely travels along to satisfy the callback's form; this slot ignores it when the
  // name arrives.
  fb->GetUserInfo(uid, RecordValue::ParseNumber<int>(rank).value_or(0), [self](int r, const std::string& name) {
    if (auto* s = self.get()) s->GetUserInfoCallback(r, name);
  });
}

void WorldMap_Slot_UserInfo::CheckSendHeart(const std::string& id) {
  const bool sent = ZRPreferenceManager::CheckSendHeart(id);
  Show(Icn_check, sent);
  Show(Icn_plus, !sent);
}

void WorldMap_Slot_UserInfo::SendHeart() {
  // A second press for the same player ends here, before the mark is written again.
  if (ZRPreferenceManager::CheckSendHeart(uid)) return;
  ZRPreferenceManager::SetSendHeart(uid);
  Show(Icn_check, true);
  Show(Icn_plus, false);
}

void WorldMap_Slot_UserInfo::GetUserInfoCallback(int, const std::string& name) { ShowName(txt_name, name); }

void WorldMap_Slot_UserInfo::SetImg(const std::string& imgPath) {
  ImgPath = imgPath;
  RequestPicture(this, imgPath);
}

void WorldMap_Slot_UserInfo::ShowPicture(std::optional<WX_Texture> texture) {
  PlacePicture(gameObject(), bg_friendFace, texture);
}

// ---- ranking popup rows

void Friend_Item_X::SetDatas(const std::string& fbID, const std::string&, const std::string&,
                             const std::string& score) {
  // The name and rank arguments are unused: the name arrives through SetName, and the rank is
  // fixed by the row's badge.
  if (fbID != uid) ForgetPicture(gameObject(), Img_Face);
  uid = fbID;
  SetText(Label_Score, score);
  SetImg(WX_BufferManager::PictureAddress(fbID));
}

void Friend_Item_X::SetName(const std::string& name) { ShowName(Label_Name, name); }

void Friend_Item_X::SetImg(const std::string& imgPath) { RequestPicture(this, imgPath); }

void Friend_Item_X::ShowPicture(std::optional<WX_Texture> texture) { PlacePicture(gameObject(), Img_Face, texture); }

// ---- ranking popup

Popup_Rank* Popup_Rank::Build(GameObject* root) {
  K::Frame f = K::MakeFrame(root, ObjectName, -110);
  auto* p = f.root->AddComponent<Popup_Rank>();
  p->Switch = f.sw;
  K::Panel(f.main, {520, 700}, "Top 3", 320);
  p->Label_Title = K::Lbl(f.main, "Label_Title", "", 30, {0, 252, -0.1f}, K::kInk, std::nullopt);
  // Addresses of the three members, so the loop below can store each row in its own field.
  Friend_Item_X** rows[3] = {&p->Friend_Item_1, &p->Friend_Item_2, &p->Friend_Item_3};
  for (int k = 0; k < 3; ++k) {
    // Rows step down by 112 from 180, giving y of 180, 68 and -44.
    GameObject* go = K::Spr(f.main, "Friend_Item_" + std::to_string(k + 1), "ui/Popup_Inner", {440, 104},
                            {0, 180.0f - 112.0f * k, 0.3f}, 20);
    auto* row = go->AddComponent<Friend_Item_X>();
    GameObject* badge = K::Spr(go, "Rank_Badge", "friends/Rank_Badge", {48, 48}, {-180, 0, -0.2f});
    K::Lbl(badge, "Label_Rank", std::to_string(k + 1), 24, {0, 1, -0.1f}, K::kWhite, K::kDeep);
    row->Img_Face = Face(go, {-105, 0, -0.2f});
    row->Label_Name = K::Lbl(go, "Label_Name", "", 22, {50, 16, -0.2f}, K::kInk, std::nullopt);
    row->Label_Score = K::Lbl(go, "Label_Score", "", 20, {50, -18, -0.2f}, {150, 90, 20, 255}, std::nullopt);
    *rows[k] = row;
  }
  // Made without the send button, as this entry is the player's own.
  p->mMySlot = WorldMap_Slot_UserInfo::Make(f.main, "WorldMap_Slot_UserInfo", {0, -172, 0.3f}, false);
  K::Lbl(p->mMySlot->gameObject(), "Label_You", "You", 20, {0, 64, -0.2f}, K::kInk, std::nullopt);
  K::Btn(f.main, "BT_Close", "ui/Button_Long_Orange", {200, 80}, {0, -292, -1}, "Close", 28,
         [p] { p->ClosePopup(); });
  return p;
}

// Null outside 1 to 3 lets callers pass a rank unchecked and test the result.
Friend_Item_X* Popup_Rank::Row(int rank) const {
  switch (rank) {
    case 1: return Friend_Item_1;
    case 2: return Friend_Item_2;
    case 3: return Friend_Item_3;
    default: return nullptr;
  }
}

void Popup_Rank::ShowPopup(int stageNum) {
  Show(Switch, true);
  SetText(Label_Title, "Stage " + std::to_string(stageNum));
  SetRankList(stageNum);
}

// Only switches the popup off. The rows keep their uid and picture, so a player who appears in the
// same row next time needs no reset to the face.
void Popup_Rank::ClosePopup() { Show(Switch, false); }

void Popup_Rank::SetRankList(int stageNum) {
  for (int k = 1; k <= 3; ++k)
    if (Friend_Item_X* row = Row(k)) {
      // All rows go off first, so a stage with no ranks, or with fewer than three, shows no
      // entries of the previous stage.
      row->gameObject()->SetActive(false);
      // SetDatas leaves the name alone, so it is reset here, ahead of the requests, where it
      // cannot overwrite a name already delivered.
      row->SetName("Loading..");
    }
  if (mMySlot) mMySlot->gameObject()->SetActive(false);
  const std::vector<RANK>* ranks = StageRanks(stageNum);
  if (!ranks) return;
  FacebookManager* fb = FacebookManager::Find();
  // Only a warning: scores and pictures are still filled in without the client.
  if (!fb) spdlog::warn("block ranking: no social client to name the players");
  for (const RANK& r : *ranks) {
    const std::string uid = r.uid.value_or("");
    // The player's own entry is shown in the lower slot whatever its rank; with rank 2, say, it
    // also fills the second row below.
    if (mMySlot && uid == GamePlayDatas::MyFBID) {
      mMySlot->gameObject()->SetActive(true);
      mMySlot->SetDatas(r.rank.value_or(""), r.best_score.value_or("0"), uid);
    }
    const std::string rank = r.rank.value_or("");
    // The text must match exactly, which makes the one-digit conversion below valid; an empty rank
    // or "10" is passed over.
    if (rank != "1" && rank != "2" && rank != "3") continue;
    const int n = rank[0] - '0';
    if (fb) {
      engine::ComponentRef<Popup_Rank> self = this;
      // The rank n goes with the request and comes back as k, which tells GetUserInfoCallback the
      // row to name.
      fb->GetUserInfo(uid, n, [self](int k, const std::string& name) {
        if (auto* p = self.get()) p->GetUserInfoCallback(k, name);
      });
    }
    if (Friend_Item_X* row = Row(n)) {
      row->gameObject()->SetActive(true);
      row->SetDatas(uid, "", rank, r.best_score.value_or("0"));
    }
  }
}

void Popup_Rank::GetUserInfoCallback(int rank, const std::string& name) {
  if (Friend_Item_X* row = Row(rank)) row->SetName(name);
}

}  // namespace blockpuzzle
