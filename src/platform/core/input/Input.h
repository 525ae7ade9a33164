#pragma once
// Pointer and key state of the current frame, fed by the window or by scripted
// events, and the pointer callbacks of picked colliders.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/InputEvent.h"

namespace engine {

class BoxCollider;
class GameObject;

class Input {
 public:
  static bool GetPointerDown();  // went down this frame
  // What the pointer went down on this frame, picked as it went down,
  // before any callback ran: a button that took the press and closed its
  // popup in the same frame stays the one pressed, so what the popup
  // covered never gets that press. Null when nothing clickable was there.
  static GameObject* PointerDownObject();
  static bool GetPointer();      // held
  static bool GetPointerUp();    // went up this frame
  static Vec3 PointerPosition();        // world units
  static Vec2 PointerDesignPosition();  // design space
  // SDL key names; "Escape" is the back key.
  static bool GetKeyDown(std::string_view key);
  static bool GetKey(std::string_view key);
  // The text the keyboard typed this frame (UTF-8), empty for none.
  static const std::string& TypedText();

  // The topmost clickable collider under a world point: the smallest z wins,
  // ties go to the later one in tree order. Only colliders within maxDistance
  // of the camera (in depth) count, and none whose clip (ClipRect) leaves the
  // point outside.
  static BoxCollider* Pick(Vec2 worldPoint, float maxDistance = 2500);

  // Off: pointer callbacks (OnPointerDown/Up, OnClick) are not delivered; the
  // pointer state above still is.
  static void SetUIEnabled(bool enabled);
  static bool UIEnabled();

  // Queues an event for the next frame's input dispatch.
  static void Feed(InputEvent event);
  static bool QuitRequested();

  // Engine: apply the queued events and deliver callbacks (start of a frame).
  static void Dispatch();
  static bool HadEventsThisFrame();
  static void Reset();
};

}  // namespace engine
