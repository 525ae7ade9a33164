/*
 * Looks up stage records in two ways: by position in the loaded game data, and by the parsed
 * game_level through a dictionary filled on first use.
 */
#include "worldmap/lobby/MapDataManager.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/records/RecordValue.h"

int MapDataManager::MaxLevel() const { return GamePlayDatasLink::StageRecordCount(); }

const WX_GAME* MapDataManager::GetMapData(int stageNum) const {
  // Up to MaxLevel itself: the last stage is a stage like the others.
  if (stageNum < 1 || stageNum > MaxLevel()) return nullptr;
  // Without data MaxLevel is 0, so the check above returns before these pointers are followed;
  // stage 1 is index 0.
  return &(*GamePlayDatasLink::Tree()->GAMEINFO->GAMEs)[static_cast<std::size_t>(stageNum - 1)];
}

void LevelDataManager::SetLevelDataDictionaryLazy() {
  // An empty dictionary is retried on each lookup.
  if (!mLevelDatatDictionary.empty()) return;
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  if (!tree || !tree->GAMEINFO || !tree->GAMEINFO->GAMEs) return;
  for (const WX_GAME& game : *tree->GAMEINFO->GAMEs)
    if (auto level = ParseStrict<int>(game.game_level)) mLevelDatatDictionary.try_emplace(*level, game);
}

const WX_GAME* LevelDataManager::GetLevelData(int gameLevel) {
  SetLevelDataDictionaryLazy();
  auto it = mLevelDatatDictionary.find(gameLevel);
  return it == mLevelDatatDictionary.end() ? nullptr : &it->second;
}
