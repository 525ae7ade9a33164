/*
 * Builds the friend-help button, picks a supporter at the stage start and trades one press for a
 * magic ball. Managed_Start clears the old state and calls CheckView, which may store a supporter
 * and put a face on the inner button. That inner button stays hidden until ShowItemPer offers it,
 * while the outer object decides whether the stage has the feature at all. isUse and supportUid
 * are static, so they are shared by all instances and outlive any one of them.
 */
#include "stage/boosters/WX_BT_Itm_question.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/progress/SyncManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/records/RecordValue.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_JubbetDragManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "clearing/WX_FriendHelpRules.h"
#include "clearing/WX_MagicBallLauncher.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/toolkit/Clickable.h"
#include "platform/toolkit/Sprite.h"
#include "social/WX_PictureSprite.h"
#include "stage/WX_GameClearManager.h"
#include "stage/WX_GameMoveManager.h"
#include "stage/slides/SlideHooks.h"

namespace {
// Returns the first option with this name, or null when the tree, its option block or the name is
// absent, so callers need just one null test.
const WX_OPTION* Option(const char* name) {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  if (!tree || !tree->GAMEOPTION || !tree->GAMEOPTION->OPTIONs) return nullptr;
  for (const WX_OPTION& o : *tree->GAMEOPTION->OPTIONs)
    if (o.option && *o.option == name) return &o;
  return nullptr;
}

std::string MarkKey(const std::string& uid) { return std::string(WX_FriendHelpRules::kMarkKey) + uid; }
}  // namespace

WX_BT_Itm_question* WX_BT_Itm_question::Build(engine::GameObject* bar, float x, WX_Jubbet_Mover* mover,
                                              WX_GameMoveManager* moves, WX_MagicBallLauncher* balls,
                                              WX_GameClearManager* clear, WX_JubbetDragManager* drag) {
  auto* slot = engine::GameObject::Create("Slot_WX_BT_Itm_question", bar);
  // The slot is shifted by the same amount that the button inside it is shifted back, so the
  // button ends up at x in the bar. BroadcastMessage_ChangeOrientation restores the same inner
  // offset, so the numbers must change together.
  slot->SetLocalPosition({x + 23.26971f, 0, 0});
  auto* go = engine::GameObject::Create(Name, slot);
  go->SetLocalPosition({-23.26971f, 0, 0});
  auto* q = go->AddComponent<WX_BT_Itm_question>();
  auto* inner = engine::GameObject::Create("BT_Itm_question", go);
  inner->AddComponent<engine::Sprite>("boosters/Button_FriendHelp", engine::Vec2{104, 104});
  inner->AddComponent<engine::BoxCollider>(engine::Vec2{104, 104});
  inner->AddComponent<engine::Clickable>()->AddListener([q] { q->Click_Item(); });
  inner->SetActive(false);
  q->BT_Itm_question = inner;
  q->mWX_Jubbet_Mover = mover;
  q->mWX_GameMoveManager = moves;
  q->mWX_MagicJubbetManager = balls;
  q->mWX_GameClearManager = clear;
  q->mWX_JubbetDragManager = drag;
  return q;
}

void WX_BT_Itm_question::Managed_Start() {
  isActive = false;
  isUse = false;
  supportUid.clear();
  // Once a stage: a new stage offers it again.
  alreadyUse = false;
  if (auto* inner = BT_Itm_question.get()) inner->SetActive(false);
  // Outside the social mode the whole object goes inactive and no supporter is chosen; ShowItemPer
  // then returns at its activeSelf test.
  if (SyncManager::CurrentGameState != SyncManager::DefCurrentGameState::Facebook) {
    gameObject()->SetActive(false);
    return;
  }
  const WX_OPTION* magic = Option("MAGIC_JUBBET_LEVEL");
  // Without the option the button exists in every stage. With a value of 20, stage 19 hides it and
  // stage 20 shows it.
  gameObject()->SetActive(!magic || WX_GamePlayDatas::GameStageNum >= ParseLenient(magic->value));
  CheckView();
}

void WX_BT_Itm_question::CheckView() {
  std::vector<WX_FriendHelpRules::Friend> friends;
  if (const WOBBLIX* tree = GamePlayDatasLink::Tree(); tree && tree->FRIENDSINFO && tree->FRIENDSINFO->FRIENDSs)
    for (const WX_FRIENDS& f : *tree->FRIENDSINFO->FRIENDSs) friends.push_back({f.uid.value_or(""), f.wdate.value_or("")});
  // The marks live in PlayerPrefs, one key for each friend, so they last beyond the session. A
  // friend with no stored mark reads as "None".
  WX_FriendHelpRules::Marks marks{
      [](const std::string& uid) { return engine::PlayerPrefs::GetString(MarkKey(uid), "None"); },
      [](const std::string& uid, const std::string& mark) { engine::PlayerPrefs::SetString(MarkKey(uid), mark); }};
  // With no supporter found, isActive stays false and supportUid stays empty, as Managed_Start
  // left them.
  if (auto uid = WX_FriendHelpRules::ChooseSupporter(friends, WX_GamePlayDatas::MyFBID, WX_DateTime::UtcNow(), marks))
    ExcuteSupport(*uid);
}

void WX_BT_Itm_question::Awake() {
  // A manager that was already assigned is kept.
  if (!mWX_BufferManager) mWX_BufferManager = WX_BufferManager::FindInstance();
}

void WX_BT_Itm_question::ExcuteSupport(const std::string& uid) {
  isActive = true;
  supportUid = uid;
  SetMyFace(uid);
}

void WX_BT_Itm_question::SetMyFace(const std::string& uid) {
  auto* inner = BT_Itm_question.get();
  if (!inner) return;
  WX_PictureSprite::Clear(inner);
  // Stand-by helpers use bundled pictures and never reach the picture cache: index 0 gives
  // dummyFriend001, index 1 gives dummyFriend002.
  for (int i = 0; i < 2; ++i)
    if (uid == WX_FriendHelpRules::kStandBy[i]) {
      auto* face = engine::GameObject::Create(WX_PictureSprite::Name, inner);
      face->AddComponent<engine::Sprite>("friends/dummyFriend00" + std::to_string(i + 1),
                                         engine::Vec2{WX_PictureSprite::PictureSize, WX_PictureSprite::PictureSize});
      face->SetLocalPosition({0, 0, -0.2f});
      face->SetLocalScale({PictureScale, PictureScale, 1});
      return;
    }
  if (auto* cache = mWX_BufferManager.get()) cache->GetImgFor(this, uid, &WX_BT_Itm_question::SetImg);
}

void WX_BT_Itm_question::SetImg(std::optional<WX_Texture> texture) {
  auto* inner = BT_Itm_question.get();
  // Without a texture the button keeps its present look, since the return comes before Clear.
  if (!texture || !inner) return;
  WX_PictureSprite::Clear(inner);
  WX_PictureSprite::Make(inner, *texture, PictureScale, {0, 0, -0.2f});
}

void WX_BT_Itm_question::ShowItemPer() {
  if (alreadyUse || !gameObject()->activeSelf()) return;
  if (BT_Itm_question && BT_Itm_question->activeSelf()) return;
  // The count must be exactly 6 at the moment of the call: 7 or 5 offers nothing. The option has
  // to exist, but its value is not read here.
  if (Option("FRIEND_HELP_RATE") && mWX_GameMoveManager && mWX_GameMoveManager->CurrentMoves == 6)
    if (auto* inner = BT_Itm_question.get()) inner->SetActive(true);
}

void WX_BT_Itm_question::Click_Item() {
  // The three guards come before the sound and the flags, so a refused press is silent and does
  // not use up the offer.
  if (mWX_GameClearManager && mWX_GameClearManager->IsParadeJubbet) return;
  if (mWX_Jubbet_Mover && !mWX_Jubbet_Mover->AllowUseItem) return;
  if (mWX_JubbetDragManager && mWX_JubbetDragManager->Count() > 0) return;
  WX_SoundManager::PlaySound_ButtonClick();
  // Blocks ShowItemPer for the rest of the stage, even if the move count comes to six again.
  alreadyUse = true;
  isUse = true;
  if (auto* inner = BT_Itm_question.get()) inner->SetActive(false);
  if (mWX_MagicJubbetManager) mWX_MagicJubbetManager->ChangeMagicJubbetForPassive(1);
  SlideHooks::LogClick("", "Button_UseFriend2Move");
}
