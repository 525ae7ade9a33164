#pragma once
// The few things the frame reads and writes of WX_GamePlayDatas: the
// game-data tree and the player's own social id. WX_GamePlayDatas lives in
// the board module, which builds on this one, so the board installs its
// accessors at start-up; until then (and in the frame's own tests) the link
// keeps a tree and an id of its own.
#include <functional>
#include <optional>
#include <string>

#include "app/records/WOBBLIX.h"

class GamePlayDatasLink {
 public:
  struct Hooks {
    std::function<WOBBLIX*()> tree;                       // null when there is none
    std::function<void(std::optional<WOBBLIX>)> setTree;  // replaces the tree
    std::function<std::string()> myFBID;
  };
  static void Install(Hooks hooks);

  static WOBBLIX* Tree();
  static void SetTree(std::optional<WOBBLIX> tree);
  static std::string MyFBID();

  // The stage records (MapDataManager.MaxLevel): 0 without a tree.
  static int StageRecordCount();
  // The first option of that name read as an integer; 1 when missing or not
  // a number (the board's GetOptionDataInt rule).
  static int GetOptionDataInt(const std::string& name);

  // Tests: the link's own tree and id, hooks removed.
  static void SetMyFBIDForTest(std::string id);
  static void Reset();
};
