/*
 * Wraps each subscriber's callback so that the click sound plays first, even when the callback is
 * empty.
 */
#include "app/ui/ButtonSoundExtensions.h"

#include "app/ui/WX_SoundManager.h"

engine::Subscription ButtonSoundExtensions::SoundClickStream::Subscribe(std::function<void()> fn,
                                                                         engine::Component* owner) {
  return clicks_->Subscribe([f = std::move(fn)] {
    WX_SoundManager::PlaySound_ButtonClick();
    if (f) f();
  }, owner);
}
