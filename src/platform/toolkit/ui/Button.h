#pragma once
// The UI kit of the newer lobby and popups: thin names over the toolkit.
// A button is a clickable item whose clicks come as a stream that callers
// subscribe to for their own lifetime.
#include <functional>

#include "platform/toolkit/Clickable.h"

namespace engine::ui {

class Button : public Clickable {
 public:
  // Each click; a subscription made with an owner ends with the owner.
  ClickStream& OnClickAsObservable() { return onClick(); }
  Subscription Subscribe(std::function<void()> fn, Component* owner) {
    return onClick().Subscribe(std::move(fn), owner);
  }
};

}  // namespace engine::ui
