#pragma once
// The board's input entry: the named input locks, and once a frame the
// primary pointer turned into a booster's target tap or a step of the line.
#include <string>
#include <string_view>
#include <vector>

#include "board/WX_BoardNeighbours.h"
#include "platform/core/Component.h"

namespace engine {
class GameObject;
}
class WX_JubbetDragManager;
class WX_Jubbet_Mover;

class WX_JubbetTouchManager : public engine::Component {
 public:
  // Held locks in the order taken; a name may be held more than once.
  static inline std::vector<std::string> touchIDList;

  static void AddTouch(std::string name) { touchIDList.push_back(std::move(name)); }
  // Removes the first occurrence; nothing when the name is not held.
  static void RemoveTouch(std::string_view name);
  static bool IsTouch() { return !touchIDList.empty(); }
  static void Reset() { touchIDList.clear(); }

  WX_JubbetDragManager* mJubbetDragManager = nullptr;
  WX_Jubbet_Mover* mWX_Jubbet_Mover = nullptr;
  WX_BoardJoin mJoin;

  void Update() override;

  // The piece object under a design-space point, if any.
  static engine::GameObject* PickAt(const char* nameContains);
};
