#pragma once
// What the lives, coin and jewel shops share: the slide-in with its busy
// flag, the put-away, the map drag lock held by the shop's object name, the
// lookup of a pack row and the fly-in of a bought pack to its icon.
#include <functional>
#include <string>

#include "app/prefs/UserDataManager.h"
#include "app/records/RecordValue.h"
#include "economy/popups/PopupMapLock.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"

class ShopPopup : public engine::Component {
 public:
  engine::ObjectRef Switch, Main;
  bool isTween = false;

  bool IsShown() const { return Switch && Switch->activeSelf(); }
  // The map's drag lock (NoMapLock where the scene has no map).
  void SetMapTouch(PopupMapLock* touch) { touch_ = touch; }

 protected:
  // Main in from the left; busy until the tween ends.
  void SlideIn(bool lockMap);
  // Main out to the right at once, Switch off.
  void PutAway(bool unlockMap);
  // A copy of the bought slot's icon flies to the balance icon, grows and
  // fades; arriveSound plays when it lands.
  void FlyIn(engine::GameObject* slot, engine::GameObject* target, std::function<void()> arriveSound);

 private:
  PopupMapLock* touch_ = nullptr;
};

// "1", "2", "3" → the first row of that pack, or null.
template <class Row>
const Row* FindPackRow(const std::optional<std::vector<Row>>& rows, int pack);

// The pack's row when the data has it and the jewels cover its price; when
// they fall short, onShort runs (the jewel shop opens) and null comes back.
template <class Row>
const Row* AffordablePack(const std::optional<std::vector<Row>>* rows, int pack, const char* shop,
                          const std::function<void()>& onShort) {
  const Row* row = rows ? FindPackRow(*rows, pack) : nullptr;
  if (!row) {
    spdlog::warn("{}: no pack {} in the game data", shop, pack);
    return nullptr;
  }
  if (UserDataManager::Instance().Jewel() < ParseLenient(row->price)) {
    onShort();
    return nullptr;
  }
  return row;
}

template <class Row>
const Row* FindPackRow(const std::optional<std::vector<Row>>& rows, int pack) {
  if (!rows) return nullptr;
  const std::string id = std::to_string(pack);
  for (const Row& r : *rows)
    if (r.lid.value_or("") == id) return &r;
  return nullptr;
}
