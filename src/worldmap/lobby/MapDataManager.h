#pragma once
// The list lobby's view of the stage records: how many there are, and the
// record of a stage counted from 1.
#include <map>

#include "app/Singleton.h"
#include "app/records/WOBBLIX.h"

class MapDataManager : public Singleton<MapDataManager> {
 public:
  // The number of stage records; 0 without game data.
  int MaxLevel() const;
  // The stageNum-th record, 1 up to MaxLevel; null outside.
  const WX_GAME* GetMapData(int stageNum) const;
};

// Stage records by the number in their game_level; the first record of a
// number wins. Nothing in the game reads it yet.
class LevelDataManager {
 public:
  static const WX_GAME* GetLevelData(int gameLevel);
  static void Reset() { mLevelDatatDictionary.clear(); }

 private:
  static void SetLevelDataDictionaryLazy();
  // Copies: the game-data tree may be replaced under it.
  static inline std::map<int, WX_GAME> mLevelDatatDictionary;
};
