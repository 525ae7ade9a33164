#pragma once
// The map's friends as objects: the board of friends at the bottom that
// slides up and down (a guest's connect slot in its place), the stage
// popup's ranking list, and the player's picture over the marker.
#include "platform/core/GameObject.h"

class WX_WorldMap;
class WX_Popup_RankAndStage;

struct WX_FriendScene {
  // The board under root; the home button of the bottom bar moves with it.
  static void BuildMapBoard(engine::GameObject* root, WX_WorldMap* map, engine::GameObject* homeButton);
  // The ranking list across the popup's panel at height y, shown in all three views.
  static void BuildStageRanking(engine::GameObject* main, float y, WX_Popup_RankAndStage* popup, WX_WorldMap* map);
  static void AddMyPicture(engine::GameObject* marker);
};
