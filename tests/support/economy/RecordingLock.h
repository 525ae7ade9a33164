#pragma once
// The map's drag lock for popups built without a map: it keeps the names
// that hold it, so a test sees who still does.
#include <algorithm>
#include <string>
#include <vector>

#include "economy/popups/PopupMapLock.h"

struct RecordingLock : PopupMapLock {
  std::vector<std::string> held;
  void AddTouch(const std::string& n) override { held.push_back(n); }
  void RemoveTouch(const std::string& n) override {
    auto it = std::find(held.begin(), held.end(), n);
    if (it != held.end()) held.erase(it);
  }
};
