#pragma once
// What the popups need of the world map: its drag lock, a list of holder
// names (a popup's object name while it is open). The map implements it;
// scenes without a map hand over NoMapLock.
#include <string>

class PopupMapLock {
 public:
  virtual ~PopupMapLock() = default;
  virtual void AddTouch(const std::string& holder) = 0;
  virtual void RemoveTouch(const std::string& holder) = 0;
};

// The stage has no map to hold still.
class NoMapLock final : public PopupMapLock {
 public:
  void AddTouch(const std::string& holder) override;
  void RemoveTouch(const std::string& holder) override;
  static NoMapLock& Instance();
};
