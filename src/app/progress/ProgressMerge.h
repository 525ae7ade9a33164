#pragma once
// The player's progress that only ever grows, merged at every save with what
// the file holds: a second copy of the game on the same folder (or one that
// saved from an older read) never takes back a level, a star, an opened gate
// or a key that the other saved.
#include "platform/stores/StoreDatabase.h"

class ProgressMerge : public engine::StoreMerger {
 public:
  // The one the game installs at start-up.
  static const ProgressMerge& Instance();

  std::optional<std::string> Merge(std::string_view table, const std::string& key, const std::string& mine,
                                   const std::string& stored) const override;
};
