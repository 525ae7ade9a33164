#include "app/progress/ProgressMerge.h"

#include <algorithm>

#include "app/progress/GuestProgress.h"
#include "app/prefs/UserData.h"
#include "app/prefs/UserDataManager.h"
#include "platform/base/Numbers.h"

namespace {
bool StartsWith(const std::string& s, std::string_view p) { return s.compare(0, p.size(), p) == 0; }

// Integer preferences that count something reached: stars per stage, the
// last cleared stage, free keys taken at a gate; in the block game its
// stars and best score per stage and its last open stage.
bool GrowingCount(const std::string& key) {
  return StartsWith(key, "StarCountGuest_") || StartsWith(key, "StarCountFacebook_") ||
         StartsWith(key, "LastClearStageNum") || key.find("SetGetFreeKey") != std::string::npos ||
         StartsWith(key, "StarCount_") || StartsWith(key, "BlockGuestBest_");
}
}  // namespace

const ProgressMerge& ProgressMerge::Instance() {
  static const ProgressMerge merge;
  return merge;
}

std::optional<std::string> ProgressMerge::Merge(std::string_view table, const std::string& key,
                                                const std::string& mine, const std::string& stored) const {
  if (table != "prefs") return std::nullopt;
  if (key == UserDataManager::Key || key == UserDataManager::LastGoodKey) {
    auto m = UserData::FromJson(mine);
    auto s = UserData::FromJson(stored);
    if (!m.complete || !s.complete) return std::nullopt;
    // Balances go down when spent, so this copy's stand; levels only grow.
    m.data.GameLevel = std::max(m.data.GameLevel, s.data.GameLevel);
    m.data.MaxGameLevel = std::max({m.data.MaxGameLevel, s.data.MaxGameLevel, m.data.GameLevel});
    return m.data.ToJson();
  }
  if (key == GuestProgress::Key || StartsWith(key, GuestProgress::SocialKeyPrefix)) return GuestProgress::Merge(mine, stored);
  if (GrowingCount(key)) {
    auto m = engine::ParseNumber<int>(mine);
    auto s = engine::ParseNumber<int>(stored);
    if (m && s && *s > *m) return stored;
  }
  return std::nullopt;
}
