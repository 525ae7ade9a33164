/*
 * Saves the changeable part of the game-data tree as a text record in PlayerPrefs and lays it back
 * over a tree. Store writes what Capture takes from the linked tree, and Restore feeds the stored
 * text to Apply; both use the key CurrentKey picks for the play mode. Merge joins two such
 * records, while Reconcile brings gates and zone of a tree up to a known level. Records are paired
 * by their ids, so list positions may differ between record and tree.
 */
#include "app/progress/GuestProgress.h"

#include <algorithm>
#include <map>

#include "app/progress/GamePlayDatasLink.h"
#include "app/progress/SyncManager.h"
#include "app/records/RecordDocument.h"
#include "app/records/RecordValue.h"
#include "app/records/WOBBLIX.h"
#include "platform/base/Log.h"
#include "platform/stores/PlayerPrefs.h"

namespace {
// A fresh list holding what `keep` takes of each record of the tree's list.
template <class Info, class Rec, class Keep>
void CaptureList(const std::optional<Info>& from, std::optional<Info>& to, RecordList<Rec> Info::*list, Keep keep) {
  // A list missing from the tree stays missing in the capture, and ApplyList then leaves the
  // target's list alone.
  if (!from || !((*from).*list)) return;
  to.emplace();
  auto& out = ((*to).*list).emplace();
  for (const Rec& r : *((*from).*list)) out.push_back(keep(r));
}

// Each saved record given back to the tree's records that `same` pairs it with.
template <class Info, class Rec, class Same, class Give>
void ApplyList(const std::optional<Info>& saved, std::optional<Info>& to, RecordList<Rec> Info::*list, Same same,
               Give give) {
  // Saved records without a partner in the target are dropped, so a record can't add boxes or
  // items the tree does not have.
  if (!saved || !((*saved).*list) || !to || !((*to).*list)) return;
  for (const Rec& s : *((*saved).*list))
    for (Rec& r : *((*to).*list))
      if (same(r, s)) give(r, s);
}
const WX_RANK* OwnRank(const WX_GAME& stage, const std::string& uid) {
  if (!stage.RANKINFO || !stage.RANKINFO->RANKs) return nullptr;
  for (const WX_RANK& r : *stage.RANKINFO->RANKs)
    if (r.uid == uid) return &r;
  return nullptr;
}
}  // namespace

// Copies into an empty document just the fields that Apply gives back, plus the ids needed for
// pairing. A box's level_requirement is left out and so continues to come from the tree.
std::string GuestProgress::Capture(const WOBBLIX& tree) {
  WOBBLIX c;
  c.level_zone = tree.level_zone;
  c.dailyspin = tree.dailyspin;
  c.dailyspin_leftTime = tree.dailyspin_leftTime;
  CaptureList(tree.TBOXINFO, c.TBOXINFO, &WX_TBOXINFO::TBOXs, [](const WX_TBOX& box) {
    WX_TBOX b;
    b.tid = box.tid;
    b.opened = box.opened;
    b.KEYSENDERs = box.KEYSENDERs;
    b.key_waiting_time = box.key_waiting_time;
    b.free_key_waiting_time = box.free_key_waiting_time;
    return b;
  });
  CaptureList(tree.ITEMINFO, c.ITEMINFO, &WX_ITEMINFO::ITEMs, [](const WX_ITEM& item) {
    WX_ITEM i;
    i.iid = item.iid;
    i.leftCount = item.leftCount;
    return i;
  });
  c.MESSAGEINFO = tree.MESSAGEINFO;
  // A social player's own best scores, which only the game end recorded.
  if (tree.uid && !tree.uid->empty() && tree.GAMEINFO && tree.GAMEINFO->GAMEs)
    for (const WX_GAME& stage : *tree.GAMEINFO->GAMEs) {
      const WX_RANK* own = OwnRank(stage, *tree.uid);
      if (!own) continue;
      // Created with the first own score found, so a record without any carries no stage list.
      if (!c.GAMEINFO) c.GAMEINFO.emplace().GAMEs.emplace();
      WX_GAME g;
      g.gid = stage.gid;
      // A list of exactly one row, the player's own; Apply reads it back with front().
      g.RANKINFO.emplace().RANKs.emplace(1, *own);
      c.GAMEINFO->GAMEs->push_back(std::move(g));
    }
  return WriteRecordDocument(c, false);
}

// Parses the whole record before the first change, so an unreadable one leaves the tree as it was.
bool GuestProgress::Apply(WOBBLIX& tree, const std::string& record) {
  auto c = ParseGameInfo(record);
  if (!c) {
    spdlog::error("GuestProgress: the stored changes cannot be read; the game data starts as shipped");
    return false;
  }
  if (c->level_zone) tree.level_zone = c->level_zone;
  if (c->dailyspin) tree.dailyspin = c->dailyspin;
  if (c->dailyspin_leftTime) tree.dailyspin_leftTime = c->dailyspin_leftTime;
  ApplyList(
      c->TBOXINFO, tree.TBOXINFO, &WX_TBOXINFO::TBOXs, [](const WX_TBOX& a, const WX_TBOX& b) { return a.tid == b.tid; },
      [](WX_TBOX& box, const WX_TBOX& saved) {
        // These two are copied even when absent, which clears the tree's value; the waiting times
        // below replace it only when the record has them.
        box.opened = saved.opened;
        box.KEYSENDERs = saved.KEYSENDERs;
        if (saved.key_waiting_time) box.key_waiting_time = saved.key_waiting_time;
        if (saved.free_key_waiting_time) box.free_key_waiting_time = saved.free_key_waiting_time;
      });
  ApplyList(
      c->ITEMINFO, tree.ITEMINFO, &WX_ITEMINFO::ITEMs, [](const WX_ITEM& a, const WX_ITEM& b) { return a.iid == b.iid; },
      [](WX_ITEM& item, const WX_ITEM& saved) {
        if (saved.leftCount) item.leftCount = saved.leftCount;
      });
  // Messages are replaced as a whole list, not paired one by one.
  if (c->MESSAGEINFO) tree.MESSAGEINFO = c->MESSAGEINFO;
  if (c->GAMEINFO && c->GAMEINFO->GAMEs && tree.GAMEINFO && tree.GAMEINFO->GAMEs)
    for (const WX_GAME& saved : *c->GAMEINFO->GAMEs) {
      const WX_RANK* own = saved.RANKINFO && saved.RANKINFO->RANKs && !saved.RANKINFO->RANKs->empty()
                               ? &saved.RANKINFO->RANKs->front()
                               : nullptr;
      if (!own || !own->uid) continue;
      for (WX_GAME& stage : *tree.GAMEINFO->GAMEs) {
        if (stage.gid != saved.gid) continue;
        auto& rows = stage.RANKINFO ? stage.RANKINFO->RANKs : stage.RANKINFO.emplace().RANKs;
        if (!rows) rows.emplace();
        auto mine = std::find_if(rows->begin(), rows->end(), [&](const WX_RANK& r) { return r.uid == own->uid; });
        // A player without a row gets the saved one; otherwise the higher score stays. A saved
        // 1200 replaces 900, a saved 800 does not.
        if (mine == rows->end()) rows->push_back(*own);
        else if (ParseLenient(own->best_score) > ParseLenient(mine->best_score)) mine->best_score = own->best_score;
      }
    }
  return true;
}

// An empty key means no play mode is active; Store, Restore and StoredLevelZone then leave the
// preferences alone.
std::string GuestProgress::CurrentKey() {
  switch (SyncManager::CurrentGameState) {
    case SyncManager::DefCurrentGameState::Guest: return Key;
    case SyncManager::DefCurrentGameState::Facebook: return SocialKeyPrefix + GamePlayDatasLink::MyFBID();
    default: return "";
  }
}

// Starts from mine and takes from stored the higher zone, opened gates and additional key senders.
// The rest, such as item counts and messages, stays as mine has it. Absent if either text cannot
// be read.
std::optional<std::string> GuestProgress::Merge(const std::string& mine, const std::string& stored) {
  auto m = ParseGameInfo(mine);
  auto s = ParseGameInfo(stored);
  if (!m || !s) return std::nullopt;
  if (ParseLenient(s->level_zone) > ParseLenient(m->level_zone)) m->level_zone = s->level_zone;
  ApplyList(
      s->TBOXINFO, m->TBOXINFO, &WX_TBOXINFO::TBOXs, [](const WX_TBOX& a, const WX_TBOX& b) { return a.tid == b.tid; },
      [](WX_TBOX& box, const WX_TBOX& other) {
        // Goes one way: a gate open in either copy ends up open, and none is closed again.
        if (other.opened == "true") box.opened = "true";
        if (!other.KEYSENDERs || !other.KEYSENDERs->SENDERs) return;
        if (!box.KEYSENDERs) box.KEYSENDERs.emplace();
        auto& senders = box.KEYSENDERs->SENDERs;
        if (!senders) senders.emplace();
        // Each sender as often as either copy has it: every free key is "-1".
        std::map<RecordText, int> have;
        for (const WX_SENDER& x : *senders) ++have[x.uid];
        // Each stored sender uses up one equal entry of mine and is added once those run out. With
        // "-1", "A" in mine and "-1", "-1", "B" in stored, the first "-1" is matched, and the
        // second and "B" are added.
        for (const WX_SENDER& x : *other.KEYSENDERs->SENDERs)
          if (have[x.uid]-- <= 0) senders->push_back(x);
      });
  return WriteRecordDocument(*m, false);
}

// Relies on the boxes being listed by rising requirement, as it stops at the first closed gate not
// yet passed. At level 21, gates requiring 10 and 20 open and one requiring 30 ends the walk; at
// level 20 the second stays shut.
void GuestProgress::OpenPassedGates(WOBBLIX& tree, int level, bool needRequirement) {
  if (!tree.TBOXINFO || !tree.TBOXINFO->TBOXs) return;
  for (WX_TBOX& box : *tree.TBOXINFO->TBOXs) {
    if (box.opened.value_or("false") == "true") continue;
    // Ends the walk instead of skipping the gate, so those after it stay unchanged too.
    if (needRequirement && !ParseStrict(box.level_requirement)) return;
    if (ParseLenient(box.level_requirement) >= level) return;
    box.opened = "true";
  }
}

void GuestProgress::Reconcile(WOBBLIX& tree, int level) {
  // A gate without a level of its own says nothing of where the player is.
  OpenPassedGates(tree, level, true);
  // Ten levels to a zone: level 10 gives 9 / 10 + 1 = 1, level 11 gives 2. The zone is raised when
  // it lags behind, never lowered.
  const int zone = (level - 1) / 10 + 1;
  if (ParseLenient(tree.level_zone) < zone) tree.level_zone = std::to_string(zone);
}

// Overwrites the previous record completely. Without a tree nothing is written, so the earlier
// record survives.
void GuestProgress::Store() {
  const std::string key = CurrentKey();
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  if (key.empty() || !tree) return;
  engine::PlayerPrefs::SetString(key, Capture(*tree));
}

void GuestProgress::Restore(WOBBLIX& tree) {
  const std::string key = CurrentKey();
  if (key.empty() || !engine::PlayerPrefs::HasKey(key)) return;
  Apply(tree, engine::PlayerPrefs::GetString(key, ""));
}

// Reads the zone straight from the stored text, without needing or changing a tree; 0 when there
// is no mode, no record or no readable one.
int GuestProgress::StoredLevelZone() {
  const std::string key = CurrentKey();
  if (key.empty() || !engine::PlayerPrefs::HasKey(key)) return 0;
  const auto c = ParseGameInfo(engine::PlayerPrefs::GetString(key, ""));
  return c ? ParseLenient(c->level_zone) : 0;
}
