#pragma once
// Turns a press on the board into a tap on one block view, and keeps the
// named input holds: taps are refused while any is held. The same name may
// be held more than once; each add is matched by one remove.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace blockpuzzle {

class BlockTouchManager : public engine::Component {
 public:
  static inline std::vector<std::string> touchIDList;

  // Touch mode Normal and no holds; at the start of every stage.
  static void Reset();
  static void AddTouch(std::string name) { touchIDList.push_back(std::move(name)); }
  // The first entry of that name; nothing when none is held.
  static void RemoveTouch(std::string_view name);
  static bool IsTouch() { return !touchIDList.empty(); }
  // How many holds of this name are held (for tests and the bot).
  static int HoldCount(std::string_view name);

  void Update() override;
};

}  // namespace blockpuzzle
