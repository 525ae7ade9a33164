#pragma once
// Static state of the toolkit, for tests that start clean.
namespace engine {

class Toolkit {
 public:
  // The screen and safe area, and any press a drag could cancel.
  static void Reset();
};

}  // namespace engine
