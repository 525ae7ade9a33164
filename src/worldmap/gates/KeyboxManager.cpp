/*
 * Works out which of the three key slots of the next chapter gate are filled, keeps the lock and
 * the star boxes in place, and plays a gate's opening. CheckView is the centre: it finds the first
 * unopened box in the game data, adds up the chapter's stars, and fills slots from stars or,
 * failing that, from sent keys. The lock's three flags are what decides; the pictures may lag one
 * key behind while a key flies. Boxes and chapters are found through maps keyed by their number
 * minus one, so they have to be registered before CheckView or SetLockPos can use them.
 */
#include "worldmap/gates/KeyboxManager.h"

#include "app/DeviceServices.h"

#include "app/WX_EventLog.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_DateTime.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/records/ExchangeAnswerRecords.h"
#include "app/records/RecordValue.h"
#include "app/records/WOBBLIX.h"
#include "economy/shops/WalletShops.h"
#include "platform/base/Log.h"
#include "platform/core/time/Tween.h"
#include "platform/toolkit/Animator.h"
#include "protocol/ExchangeRequests.h"
#include "platform/stores/PlayerPrefs.h"
#include "worldmap/map/WX_ChapterMover.h"
#include "worldmap/gates/WX_GatePopups.h"
#include "worldmap/gates/WX_GateRules.h"
#include "worldmap/map/WX_MapNotices.h"
#include "worldmap/map/WX_MapRules.h"
#include "worldmap/map/WX_Stage_X.h"
#include "worldmap/map/WX_ToolTipManager.h"
#include "worldmap/map/WX_WorldMap_StartPoint.h"
#include "worldmap/map/WorldMapLoader.h"
#include "worldmap/map/WorldMapNavigator.h"

namespace {
WOBBLIX* Tree() { return GamePlayDatasLink::Tree(); }
int Level() { return UserDataManager::Instance().GameLevel(); }
int Zone() { return WX_MapRules::LevelZone(Tree()); }
void On(const engine::ObjectRef& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}
// A stored text that does not parse reads as -1, which lies below the key ids, so the keys then
// count as new.
int SeenKey() { return ParseTolerant(std::optional<std::string>(WX_PreferenceManager::GetCheckKeyBoxLock()), -1); }
}  // namespace

// ---- KeyboxManager

KeyboxManager* KeyboxManager::Instance() {
  auto* go = engine::GameObject::Find(ObjectName);
  return go ? go->GetComponent<KeyboxManager>() : nullptr;
}

void KeyboxManager::SetKeyBoxNeedStarDictionary() { KeyBoxNeedStarDictionary = WX_GateRules::NeedStars(Tree()); }

// The requirement table has to be filled before the boxes get their numbers: Keybox::SetKeyCount
// takes a key missing from it as needing 0 stars and hides its box.
void KeyboxManager::Managed_Start() {
  CheckFreeTime();
  SetKeyBoxNeedStarDictionary();
}

void KeyboxManager::SetKeyBox(int keyBoxNum, engine::GameObject* keyBoxObject) {
  // A box reused by another chapter is no longer its old number's.
  std::erase_if(Keyboxs, [&](const auto& e) { return e.second.get() == keyBoxObject; });
  // Boxes are kept under the key number minus one: Keybox::SetKeyNum passes 4 for key 5, and
  // CheckView looks up kid - 1.
  Keyboxs[keyBoxNum] = keyBoxObject;
}

bool KeyboxManager::AllLevelClearInUserMaxChapterButNotOpenKey() const {
  return WX_MapRules::WaitingAtGate(WX_SceneManager::BeforeSceneName, Tree(), Level());
}

// Counts the sent keys for the gate the player stands at; SetKeyView then spends them slot by
// slot. Starting from 0 keeps a repeated CheckView from adding the same senders twice.
void KeyboxManager::CheckKeySender() {
  keysenderCount = 0;
  WOBBLIX* tree = Tree();
  if (!tree || !tree->TBOXINFO || !tree->TBOXINFO->TBOXs) return;
  const int zone = Zone();
  for (const WX_TBOX& box : *tree->TBOXINFO->TBOXs) {
    if (!box.KEYSENDERs || !box.KEYSENDERs->SENDERs) continue;
    if (box.opened.value_or("false") == "true") continue;
    // The gate's tid is one below the zone, and the level must be the zone's first. With zone 2
    // that means tid 1 and level 11, since 10 * 2 = 11 + 9; at level 12 no sender counts.
    if (ParseLenient(box.tid) + 1 != zone || 10 * zone != Level() + 9) continue;
    keysenderCount += static_cast<int>(box.KEYSENDERs->SENDERs->size());
  }
}

void KeyboxManager::CheckView() {
  lastTid = 9999;
  WOBBLIX* tree = Tree();
  if (!tree || !tree->TBOXINFO || !tree->TBOXINFO->TBOXs) return;
  int z = Zone();
  CheckKeySender();
  for (const WX_TBOX& box : *tree->TBOXINFO->TBOXs) {
    const int tid = ParseTolerant(box.tid, 9999);
    // A tid that does not parse becomes 9999 and is not below the starting lastTid, so such a box
    // cannot become the current gate. The first match ends the loop: the list's order decides, not
    // the lowest tid.
    if (box.opened.value_or("false") != "true" && tid < lastTid) {
      lastTid = tid;
      z = ParseTolerant(box.level_zone, z);
      break;
    }
  }
  int stars = 0;
  // A chapter has ten stages: z = 2 adds up the stars of stages 11 to 20.
  for (int s = 10 * z - 9; s <= 10 * z; ++s) stars += WX_PreferenceManager::GetStarCount(s);

  int newest = 0;
  for (WX_TBOX& box : *tree->TBOXINFO->TBOXs) {
    const auto zg = ParseStrict(box.level_zone);
    if (!zg) {
      spdlog::warn("gate {}: level_zone is not a number; its keys are skipped", box.tid.value_or("?"));
      continue;
    }
    if (!box.STARKEYINFO) box.STARKEYINFO.emplace();
    if (!box.STARKEYINFO->STARKEYs) box.STARKEYINFO->STARKEYs.emplace();
    const bool open = box.opened.value_or("false") == "true";
    int slot = 0;
    for (const WX_STARKEY& key : *box.STARKEYINFO->STARKEYs) {
      // Keys skipped below are counted too, so a key's slot follows from its place in the list and
      // not from which boxes are registered.
      ++slot;
      const auto kid = ParseStrict(key.kid);
      const auto need = ParseStrict(key.star_requirement);
      if (!kid || !need) {
        spdlog::warn("gate {}: a star key that does not read; its other keys are skipped", box.tid.value_or("?"));
        break;
      }
      if (!Keyboxs.count(*kid - 1)) continue;
      if (*kid - 1 >= StaticSet::MaxKeyBox()) break;
      // There is one lock for all gates, so a gate already open or one beyond chapter z must not
      // write to its slots.
      if (open || z < *zg) continue;
      // With too few stars a sent key may fill the slot. With 12 stars, requirements of 10, 20 and
      // 25 and one sender, stars fill slot 1, the sender fills slot 2, and slot 3 stays empty.
      if (stars < *need) {
        SetKeyView(slot);
        continue;
      }
      if (mWX_LockedManager) mWX_LockedManager->SetKeyView(slot, true);
      // A key is announced when its kid is above the stored one. OpenKeyBox stores the kid, so the
      // next CheckView passes it by.
      if (SeenKey() < *kid) {
        if (WX_PreferenceManager::GetCheckKeyBoxLock() == "-1")
          newest = *kid;
        else
          OpenKeyBox(std::to_string(*kid));
      }
    }
    // The first entry settles the keys already earned without a popup.
    if (WX_PreferenceManager::GetCheckKeyBoxLock() == "-1")
      WX_PreferenceManager::SetCheckKeyBoxLock(std::to_string(newest));
  }
  // The loop has just drawn the slots again, so a key still in flight has to be hidden once more.
  // CheckAndOpenLocked reads the flags and not the pictures, so this does not hold it back.
  if (keyInFlight_) BeforeHideKey();
  CheckAndOpenLocked();
}

// Called in slot order for slots the stars did not earn, so each sent key goes to the lowest such
// slot and is used up there.
void KeyboxManager::SetKeyView(int slot) {
  if (!mWX_LockedManager) return;
  if (keysenderCount > 0) {
    --keysenderCount;
    mWX_LockedManager->SetKeyView(slot, true);
    if (WX_WorldMap_StartPoint::IsKeyReceived) BeforeHideKey();
  } else {
    mWX_LockedManager->SetKeyView(slot, false);
  }
}

void KeyboxManager::OpenKeyBox(const std::string& kid) {
  spdlog::info("OpenKeyBox / kid = {}", kid);
  const int n = ParseTolerant(std::optional<std::string>(kid), 0);
  // Hides the boxes of the keys before this one. For kid 5 the indexes 0 to 3 go off, which are
  // keys 1 to 4; the box of key 5 stays, as the key's flight starts from it.
  for (int i = 0; i <= n - 2; ++i) {
    auto it = Keyboxs.find(i);
    if (it != Keyboxs.end()) On(it->second, false);
  }
  // The key-received popup reads this value back to find the box the key flies from.
  WX_PreferenceManager::SetCheckKeyBoxLock(kid);
  WX_WorldMap_StartPoint::IsKeyReceived = true;
  keyInFlight_ = true;
  BeforeHideKey();
}

void KeyboxManager::BeforeHideKey() {
  auto* lock = mWX_LockedManager;
  if (!lock) return;
  // Acts only when the filled slots run on from slot 1. Slots 1 and 2 filled are drawn as slot 1
  // filled and slot 2 empty; a pattern such as 1 and 3 leaves the pictures alone.
  const bool a = lock->isShowKey_1, b = lock->isShowKey_2, c = lock->isShowKey_3;
  // The pictures go one key back so the key-received popup can fly the
  // newest key into its slot; the flags stay.
  auto show = [lock](int slot, bool filled) {
    const engine::ObjectRef* key[] = {&lock->key_inlock001, &lock->key_inlock002, &lock->key_inlock003};
    const engine::ObjectRef* empty[] = {&lock->key_lock001, &lock->key_lock002, &lock->key_lock003};
    On(*key[slot - 1], filled);
    On(*empty[slot - 1], !filled);
  };
  if (a && !b && !c) {
    show(1, false), show(2, false), show(3, false);
  } else if (a && b && !c) {
    show(1, true), show(2, false), show(3, false);
  } else if (a && b && c) {
    show(1, true), show(2, true), show(3, false);
  }
}

// Can only lower lastTid. With lastTid at 3 and gate 4 the next unopened one, it stays 3 until
// CheckView resets it to 9999.
void KeyboxManager::SetLastKey() {
  WOBBLIX* tree = Tree();
  if (!tree || !tree->TBOXINFO || !tree->TBOXINFO->TBOXs) return;
  for (const WX_TBOX& box : *tree->TBOXINFO->TBOXs) {
    const int tid = ParseTolerant(box.tid, 9999);
    if (box.opened.value_or("false") != "true" && tid < lastTid) {
      lastTid = tid;
      return;
    }
  }
}

void KeyboxManager::CheckAndOpenLocked() {
  SetLastKey();
  WOBBLIX* tree = Tree();
  if (!tree || !tree->TBOXINFO || !tree->TBOXINFO->TBOXs || !mWX_LockedManager) return;
  for (const WX_TBOX& box : *tree->TBOXINFO->TBOXs) {
    // The tid is compared as text, so one written with a leading zero would not match.
    if (box.tid.value_or("") != std::to_string(lastTid)) continue;
    const auto* lock = mWX_LockedManager;
    if (box.opened.value_or("false") != "true" && lock->isShowKey_1 && lock->isShowKey_2 && lock->isShowKey_3 &&
        Level() >= ParseLenient(box.level_requirement))
      WX_WorldMap_StartPoint::IsOpenLocked = true;
    return;
  }
}

void KeyboxManager::OpenLocked() { WX_WorldMap_StartPoint::IsOpenLocked = true; }

std::int64_t KeyboxManager::GetUnlockTime() {
  // Gates stand one level past a multiple of ten: level 11 gives a = 10 and gate 1, level 21 gives
  // gate 2, and level 15 leaves a remainder of 4 and returns 0.
  const int a = Level() - 1;
  if (a % 10 != 0) return 0;
  const int gate = a / 10;
  const auto stored = WX_PreferenceManager::GetFreeTimeCheck(gate);
  const std::int64_t ticks = ParseTolerant<std::int64_t>(stored, 0);
  // A stored time is used again, so opening the popup twice does not restart the wait. A stored 0
  // or an unreadable text starts a new one.
  if (ticks != 0) return ticks;
  const std::int64_t at = WX_DateTime::UtcNow().Ticks + WX_GateRules::UnlockWaitTicks(a);
  WX_PreferenceManager::SetFreeTimeCheck(gate, std::to_string(at));
  // Kept at once: a player who leaves now must find the same time on return.
  engine::PlayerPrefs::Save();
  NotificationChecker::Instance()->ResetUnlockStageNoti();
  spdlog::debug("gate {}: free keys at {}", gate, at);
  return at;
}

// In Facebook play the wait in the game data replaces the stored time. It comes as seconds from
// now: 90 become 900,000,000 ticks on top of the current UTC time. It is stored under the tid, the
// same number that GetUnlockTime works out as the gate.
void KeyboxManager::CheckFreeTime() {
  if (SyncManager::CurrentGameState != SyncManager::DefCurrentGameState::Facebook) return;
  WOBBLIX* tree = Tree();
  if (!tree || !tree->TBOXINFO || !tree->TBOXINFO->TBOXs) return;
  for (const WX_TBOX& box : *tree->TBOXINFO->TBOXs) {
    if (box.opened.value_or("false") == "true") continue;
    const std::string wait = box.free_key_waiting_time.value_or("0");
    const auto seconds = ParseStrict<std::int64_t>(box.free_key_waiting_time);
    if (wait == "0" || !seconds) continue;
    spdlog::info("gate {}: free key in {} s", box.tid.value_or("?"), wait);
    WX_PreferenceManager::SetFreeTimeCheck(ParseLenient(box.tid),
                                           std::to_string(WX_DateTime::UtcNow().Ticks + *seconds * 10'000'000));
  }
}

void KeyboxManager::RequestFreeKey() {
  if (SyncManager::CurrentGameState != SyncManager::DefCurrentGameState::Facebook) return;
  spdlog::info("Protocol_Check_Free_Key.Request");
  Protocol_Check_Free_Key::Request(gameObject()->name(), "Protocol_Check_Free_Key_Response");
}

void KeyboxManager::Protocol_Open_Tbox_Response(const std::any& answer) {
  const auto* lock = mWX_LockedManager;
  if (!lock || !(lock->isShowKey_1 && lock->isShowKey_2 && lock->isShowKey_3)) {
    spdlog::info("open-box answer with a key missing: the gate stays closed");
    return;
  }
  StartRoutine(Protocol_Open_Tbox_Response_Coroutine(answer));
}

// The answer is taken by value because the routine suspends several times before reading it; a
// reference to the caller's object might be dangling by then.
engine::Routine KeyboxManager::Protocol_Open_Tbox_Response_Coroutine(std::any answer) {
  // The map is not the player's while the gate opens: a tap on the lock
  // would open its popup for a gate already open.
  struct Hold {
    Hold() { WX_ChapterMover::AddTouch(ObjectName); }
    ~Hold() { WX_ChapterMover::RemoveTouch(ObjectName); }
  } hold;
  co_await engine::WaitSeconds{1};
  On(ani_unlock, true);
  On(Img_lock, false);
  if (auto* a = ani_unlock.get())
    if (auto* anim = a->GetComponent<engine::Animator>()) anim->Play("Anim_unlock");
  WX_SoundManager::PlaySound_UnlockStage();
  co_await engine::WaitSeconds{0.5f};
  if (mWX_LockedManager) mWX_LockedManager->TweenUp();
  co_await engine::WaitSeconds{1};
  On(ani_unlock, false);
  On(Img_lock, true);

  auto& user = UserDataManager::Instance();
  WOBBLIX* tree = Tree();
  if (const auto* a = std::any_cast<QUENLOR_Open_Tbox>(&answer)) {
    // Each value is taken on its own, and one that does not parse leaves the current number in
    // place. Level and zone must be set before CheckView and SetLockPos, which work from them.
    if (auto v = ParseStrict(a->game_level)) user.SetGameLevel(*v);
    if (auto v = ParseStrict(a->coin)) user.SetCoin(*v);
    if (auto v = ParseStrict(a->jewel)) user.SetJewel(*v);
    if (tree && a->level_zone) tree->level_zone = a->level_zone;
  }
  if (mWX_UI_Coin) mWX_UI_Coin->ResetCount();
  if (mWX_UI_Ruby) mWX_UI_Ruby->ResetCount();
  if (tree && tree->TBOXINFO && tree->TBOXINFO->TBOXs)
    for (WX_TBOX& box : *tree->TBOXINFO->TBOXs)
      if (box.tid.value_or("") == std::to_string(lastTid)) box.opened = "true";
  // The opened box has to be marked before this call: CheckView resets lastTid and picks the next
  // unopened gate, so afterwards lastTid no longer names the one that opened.
  CheckView();
  if (mWX_LockedManager) {
    mWX_LockedManager->SetLockPos();
    for (int k = 1; k <= 3; ++k) mWX_LockedManager->SetKeyView(k, false);
  }
  if (mChapterMover) mChapterMover->MoveHome();
  WX_SoundManager::PlaySound_LevelClear();
  if (auto* go = engine::GameObject::Find("Stage_" + std::to_string(user.GameLevel())))
    if (auto* node = go->GetComponent<WX_Stage_X>()) node->SetLevelBall();
  if (mWX_StartingPointChecker) mWX_StartingPointChecker->SetStartingPoint();
  // The opened gate is part of the saved progress.
  if (SyncManager::PlaysOnDevice()) SyncManager::SaveDeviceGameData();
  // The current gate's number is the chapter just opened.
  if (auto* navi = mNavigatorList.get()) navi->AdjustNavigationChapter(lastTid);
}

// ---- Keybox

void Keybox::SetKeyNum(int v) {
  // ChapterNum has to be set beforehand, since both checks below read it. SetKeyCount comes last
  // because it may hide a box that SetKeyEnable has just shown; the other way round, the box of an
  // earned key would come back.
  keyNum_ = v;
  gameObject()->SetName("Keybox_" + std::to_string(v));
  if (auto* m = KeyboxManager::Instance()) m->SetKeyBox(v - 1, gameObject());
  SetKeyEnable();
  SetKeyCount();
}

void Keybox::SetKeyEnable() {
  auto* m = KeyboxManager::Instance();
  // While the player waits at a gate the zone is already one ahead: in zone 3 the boxes of chapter
  // 2 are shown, and those of chapter 3 once the gate is open.
  const int shown = Zone() - (m && m->AllLevelClearInUserMaxChapterButNotOpenKey() ? 1 : 0);
  gameObject()->SetActive(shown == ChapterNum);
}

void Keybox::SetKeyCount() {
  auto* m = KeyboxManager::Instance();
  int need = 0;
  if (m) {
    auto it = m->KeyBoxNeedStarDictionary.find(keyNum_);
    if (it != m->KeyBoxNeedStarDictionary.end()) need = it->second;
  }
  const int have = WX_PreferenceManager::GetChapterStarCount(ChapterNum);
  if (have >= need) {
    gameObject()->SetActive(false);
    return;
  }
  if (auto* l = FlowerNo.get()) l->SetText(std::to_string(have) + "/" + std::to_string(need));
}

void Keybox::SetPos() {
  static constexpr engine::Vec2 kPos[6] = {{43, 114}, {7, -75}, {-225.1535f, -73}, {38, 94}, {-222.344f, -210}, {88, -88}};
  // The six places repeat by key number: key 8 takes index 2, key 6 index 0. Adding 6 before the
  // second remainder keeps a negative number in range, so -1 gives 5.
  const auto p = kPos[((keyNum_ % 6) + 6) % 6];
  gameObject()->SetLocalPosition({p.x, p.y, -2});
}

// ---- WX_LockedManager

WX_LockedManager* WX_LockedManager::Instance() {
  auto* m = KeyboxManager::Instance();
  return m ? m->mWX_LockedManager : nullptr;
}

void WX_LockedManager::SetChapter(int levelZone, engine::GameObject* chapterObject) {
  // A reused object carries this chapter now, and no longer its old one.
  std::erase_if(Chapters, [&](const auto& e) { return e.second.get() == chapterObject; });
  Chapters[levelZone - 1] = chapterObject;
}

// The argument is only tested and does not become the parent: an object places the lock through
// SetLockPos, null parks it far to the left. SetLockPos calls back with null alone, so the two
// cannot loop.
void WX_LockedManager::SetStageLockParent(engine::GameObject* maxStageObject) {
  if (maxStageObject) {
    SetLockPos();
    return;
  }
  if (auto* lock = Stage_Lock.get()) {
    lock->SetParent(gameObject(), false);
    lock->SetLocalPosition({-10000, 0, 0});
  }
}

void WX_LockedManager::CorrecTBox() { WX_GateRules::CorrecTBox(Tree(), Level()); }

bool WX_LockedManager::IsOpen() const {
  auto* m = mKeyboxManager;
  return !(m && m->AllLevelClearInUserMaxChapterButNotOpenKey());
}

// Zero-based index of the chapter that carries the lock, as in Chapters. Zone 3 gives 2, or 1
// while waiting at the gate; the cap keeps it on the last chapter when the zone has passed
// MaxStage.
int WX_LockedManager::GetKeyPos() {
  CorrecTBox();
  const int z = Zone();
  return std::min(IsOpen() ? z - 1 : z - 2, StaticSet::MaxStage() - 1);
}

void WX_LockedManager::SetLockPos() {
  const int key = GetKeyPos();
  auto it = Chapters.find(key);
  auto* chapter = it != Chapters.end() ? it->second.get() : nullptr;
  auto* manager = chapter ? chapter->GetComponent<ChapterManager>() : nullptr;
  // Its chapter is not on the strip: out of sight, not on whatever object
  // it was left on.
  if (!manager || manager->ChapterNum() != key + 1) {
    SetStageLockParent(nullptr);
    return;
  }
  auto* lock = Stage_Lock.get();
  if (!lock) return;
  lock->SetParent(chapter, false);
  lock->SetLocalPosition({0, 375, -20});
  lock->SetLocalScale({1, 1, 1});
}

// The one-second rise matches the wait that follows it in the opening routine; SetLockPos later
// brings the lock back from 984 to its resting height of 375.
void WX_LockedManager::TweenUp() {
  if (auto* lock = Stage_Lock.get()) engine::Tween::MoveLocalTo(lock, {0, 984, -20}, 1.0f);
}

// Changes flag and pictures together, while BeforeHideKey changes pictures alone. Opening, pricing
// and the popups go by the flags, so a slot must be filled through here. Numbers outside 1 to 3 do
// nothing.
void WX_LockedManager::SetKeyView(int num, bool isView) {
  const engine::ObjectRef* key = nullptr;
  const engine::ObjectRef* empty = nullptr;
  switch (num) {
    case 1: isShowKey_1 = isView, key = &key_inlock001, empty = &key_lock001; break;
    case 2: isShowKey_2 = isView, key = &key_inlock002, empty = &key_lock002; break;
    case 3: isShowKey_3 = isView, key = &key_inlock003, empty = &key_lock003; break;
    default: return;
  }
  On(*key, isView);
  On(*empty, !isView);
}

void WX_LockedManager::Click_Lock() {
  // Under a popup or while the entry queue runs, the lock is not the player's
  // to tap (a second popup would open over the first).
  if (WX_ChapterMover::IsTouch()) return;
  WX_SoundManager::PlaySound_ButtonClick();
  if (StaticSet::MaxStage() < Zone()) {
    if (mWX_Popup_ComingSoon) mWX_Popup_ComingSoon->ShowPopup(nullptr);
  } else if (const WX_TBOX* gate = WX_GateRules::CurrentGate(Tree())) {
    if (ParseLenient(gate->level_requirement) == Level()) {
      // Set before the popup opens, because its Click_BuyKeys sends this TID with the purchase.
      TID = gate->tid.value_or("");
      ShowPopup_UnlockNextStage();
    } else if (auto* tips = WX_ToolTipManager::Find()) {
      tips->Click_StageLocked();
    }
  }
  WX_EventLog::Click("Scene_WorldMap", "", "Button_Lock");
}

void WX_LockedManager::ShowPopup_UnlockNextStage() {
  if (mWX_Popup_UnlockNextStage) mWX_Popup_UnlockNextStage->ShowPopup(nullptr);
}
