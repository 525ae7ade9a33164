#pragma once
// A call made a frame or some real seconds later, as a routine that its
// caller's component runs. Member coroutines of one shared object: clang 14
// with the fuzzers' sanitizers cannot build a free or static coroutine
// ("Cannot represent a difference across sections").
#include <functional>

#include "platform/core/time/Routine.h"

class ServiceWaits {
 public:
  static ServiceWaits& Get() {
    static ServiceWaits waits;
    return waits;
  }
  engine::Routine NextFrame(std::function<void()> fn) {
    co_await engine::WaitFrame{};
    fn();
  }
  engine::Routine AfterRealtime(float seconds, std::function<void()> fn) {
    co_await engine::WaitRealtime{seconds};
    fn();
  }
};
