#pragma once
// A button's click stream with the click sound in front: every subscriber's
// clicks play the sound, so a click is heard once per subscriber.
#include <functional>

#include "platform/toolkit/ui/Button.h"

class ButtonSoundExtensions {
 public:
  class SoundClickStream {
   public:
    explicit SoundClickStream(engine::ClickStream& clicks) : clicks_(&clicks) {}
    engine::Subscription Subscribe(std::function<void()> fn, engine::Component* owner = nullptr);

   private:
    engine::ClickStream* clicks_;
  };

  static SoundClickStream OnClickAsObservableSound(engine::ui::Button& button) {
    return SoundClickStream(button.OnClickAsObservable());
  }
};
