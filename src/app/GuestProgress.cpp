/*
 * Saves a guest's changes to the game data as one record in the preferences and lays them back
 * over the shipped data. Store captures the current tree into the record; Restore reads it and has
 * Apply merge it. Capture and Apply must cover the same fields, or a change is lost on the way.
 */
#include "app/GuestProgress.h"

#include "app/GamePlayDatasLink.h"
#include "app/SyncManager.h"
#include "app/records/RecordDocument.h"
#include "app/records/WOBBLIX.h"
#include "platform/base/Log.h"
#include "platform/stores/PlayerPrefs.h"

std::string GuestProgress::Capture(const WOBBLIX& tree) {
  WOBBLIX c;
  c.level_zone = tree.level_zone;
  c.dailyspin = tree.dailyspin;
  c.dailyspin_leftTime = tree.dailyspin_leftTime;
  if (tree.TBOXINFO && tree.TBOXINFO->TBOXs) {
    c.TBOXINFO.emplace();
    c.TBOXINFO->TBOXs.emplace();
    // Only the key of each box and the fields that play changes are copied; the rest keeps coming
    // from the shipped data.
    for (const auto& box : *tree.TBOXINFO->TBOXs) {
      WX_TBOX b;
      b.tid = box.tid;
      b.opened = box.opened;
      b.KEYSENDERs = box.KEYSENDERs;
      b.key_waiting_time = box.key_waiting_time;
      b.free_key_waiting_time = box.free_key_waiting_time;
      c.TBOXINFO->TBOXs->push_back(std::move(b));
    }
  }
  if (tree.ITEMINFO && tree.ITEMINFO->ITEMs) {
    c.ITEMINFO.emplace();
    c.ITEMINFO->ITEMs.emplace();
    for (const auto& item : *tree.ITEMINFO->ITEMs) {
      WX_ITEM i;
      i.iid = item.iid;
      i.leftCount = item.leftCount;
      c.ITEMINFO->ITEMs->push_back(std::move(i));
    }
  }
  c.MESSAGEINFO = tree.MESSAGEINFO;
  return WriteRecordDocument(c, false);
}

bool GuestProgress::Apply(WOBBLIX& tree, const std::string& record) {
  // Parsing finishes before the first write to the tree, so an unreadable record leaves the tree
  // untouched.
  auto c = ParseGameInfo(record);
  if (!c) {
    spdlog::error("GuestProgress: the stored changes cannot be read; the game data starts as shipped");
    return false;
  }
  if (c->level_zone) tree.level_zone = c->level_zone;
  if (c->dailyspin) tree.dailyspin = c->dailyspin;
  if (c->dailyspin_leftTime) tree.dailyspin_leftTime = c->dailyspin_leftTime;
  if (c->TBOXINFO && c->TBOXINFO->TBOXs && tree.TBOXINFO && tree.TBOXINFO->TBOXs) {
    for (const auto& saved : *c->TBOXINFO->TBOXs)
      for (auto& box : *tree.TBOXINFO->TBOXs)
        if (box.tid == saved.tid) {
          // These two fields are overwritten even when the record has none, while the waiting
          // times below replace the tree's only when the record holds them.
          box.opened = saved.opened;
          box.KEYSENDERs = saved.KEYSENDERs;
          if (saved.key_waiting_time) box.key_waiting_time = saved.key_waiting_time;
          if (saved.free_key_waiting_time) box.free_key_waiting_time = saved.free_key_waiting_time;
        }
  }
  if (c->ITEMINFO && c->ITEMINFO->ITEMs && tree.ITEMINFO && tree.ITEMINFO->ITEMs) {
    for (const auto& saved : *c->ITEMINFO->ITEMs)
      for (auto& item : *tree.ITEMINFO->ITEMs)
        if (item.iid == saved.iid && saved.leftCount) item.leftCount = saved.leftCount;
  }
  if (c->MESSAGEINFO) tree.MESSAGEINFO = c->MESSAGEINFO;
  return true;
}

void GuestProgress::Store() {
  // Outside the guest state nothing is written, so an earlier guest record stays as it was.
  if (SyncManager::CurrentGameState != SyncManager::DefCurrentGameState::Guest) return;
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  if (!tree) return;
  // This only sets the value; PlayerPrefs::Save is a separate call.
  engine::PlayerPrefs::SetString(Key, Capture(*tree));
}

void GuestProgress::Restore(WOBBLIX& tree) {
  // Without a record, as on a first run, the tree stays as shipped and no error is logged.
  if (!engine::PlayerPrefs::HasKey(Key)) return;
  Apply(tree, engine::PlayerPrefs::GetString(Key, ""));
}
