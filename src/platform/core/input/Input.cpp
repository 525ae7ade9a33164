/*
 * Turns queued events into the pointer and key state of one frame and calls the pointer callbacks
 * of the object under the pointer. Feed only appends to a queue; Dispatch clears the per-frame
 * parts, replays the queue in order and delivers callbacks as it goes, so the getters answer for
 * that frame until the next Dispatch. Pick walks the live colliders and keeps the one with the
 * smallest z, using tree order for ties. All of this shares one State, which Reset replaces.
 */
#include "platform/core/input/Input.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/core/input/BoxCollider.h"
#include "platform/core/draw/Camera.h"
#include "platform/core/draw/ClipRect.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"

namespace engine {

namespace {
struct State {
  std::vector<InputEvent> queue;
  bool held = false, down = false, up = false;
  Vec2 design;
  // The transparent std::less<> lets GetKey and GetKeyDown search with a string_view without
  // building a string.
  std::set<std::string, std::less<>> keysDown, keysHeld;
  std::string typed;
  // Receives OnPointerUp and OnClick: set by a delivered press, it lasts across frames until the
  // release empties it. downPick lasts one frame and is set even while the interface is off.
  ObjectRef pressed;
  ObjectRef downPick;
  bool ui = true;
  bool quit = false;
  bool hadEvents = false;
};
State& S() {
  static State s;
  return s;
}

template <class F>
void Deliver(GameObject* o, const char* what, F call) {
  if (!o) return;
  // The pointers are copied first, since a callback that adds a component would upset a loop over
  // components() itself. Whether a component is enabled is asked just before its own call, so an
  // earlier callback can still switch it off.
  std::vector<Component*> cs;
  for (auto& c : o->components()) cs.push_back(c.get());
  for (Component* c : cs)
    if (c->isActiveAndEnabled()) detail::World::Safe(what, [&] { call(c); });
}

GameObject* PickAt(Vec2 design) {
  Vec3 w = Camera::Main()->DesignToWorld(design);
  BoxCollider* c = Input::Pick({w.x, w.y});
  return c ? c->gameObject() : nullptr;
}
}  // namespace

bool Input::GetPointerDown() { return S().down; }
GameObject* Input::PointerDownObject() { return S().down ? S().downPick.get() : nullptr; }
bool Input::GetPointer() { return S().held; }
bool Input::GetPointerUp() { return S().up; }
Vec3 Input::PointerPosition() { return Camera::Main()->DesignToWorld(S().design); }
Vec2 Input::PointerDesignPosition() { return S().design; }
bool Input::GetKeyDown(std::string_view key) { return S().keysDown.count(key) > 0; }
bool Input::GetKey(std::string_view key) { return S().keysHeld.count(key) > 0; }
const std::string& Input::TypedText() { return S().typed; }

namespace {
// Where an object stands in tree order: its scene among the loaded ones, then
// its place among the roots and under each parent down to it. Empty when its
// scene is not loaded.
std::vector<std::size_t> TreePlace(const GameObject* o, const std::vector<Scene*>& scenes) {
  // Filled from the object upwards and reversed at the end. The third child of the second root in
  // the first loaded scene gives {0, 1, 2}.
  std::vector<std::size_t> place;
  const GameObject* top = o;
  for (; top->parent(); top = top->parent()) {
    const auto& sib = top->parent()->children();
    place.push_back(std::size_t(std::find(sib.begin(), sib.end(), top) - sib.begin()));
  }
  auto s = std::find(scenes.begin(), scenes.end(), top->scene());
  if (s == scenes.end()) return {};
  const auto& roots = (*s)->rootObjects();
  place.push_back(std::size_t(std::find(roots.begin(), roots.end(), top) - roots.begin()));
  place.push_back(std::size_t(s - scenes.begin()));
  std::reverse(place.begin(), place.end());
  return place;
}

std::size_t ComponentPlace(const BoxCollider* c) {
  const auto& cs = c->gameObject()->components();
  return std::size_t(std::find_if(cs.begin(), cs.end(), [&](const auto& u) { return u.get() == c; }) - cs.begin());
}

// Later in tree order: a descendant after its ancestor, and on one object the
// component added later.
bool InsideClip(const GameObject* o, Vec2 worldPoint) {
  const Camera& camera = *Camera::Main();
  auto clip = ClipRect::For(o, camera);
  if (!clip) return true;
  // The clip is in design space, so the point is converted before comparing. A clip centred on x 0
  // and 200 wide admits -100 to 100, edges included.
  Vec2 d = camera.WorldToDesign({worldPoint.x, worldPoint.y, 0});
  return std::fabs(d.x - clip->center.x) <= clip->size.x / 2 && std::fabs(d.y - clip->center.y) <= clip->size.y / 2;
}

bool Later(const BoxCollider* a, const std::vector<std::size_t>& pa, const BoxCollider* b,
           const std::vector<std::size_t>& pb) {
  // Two colliders of one object have equal places, so their order among its components decides.
  if (a->gameObject() == b->gameObject()) return ComponentPlace(a) > ComponentPlace(b);
  // A list that is the beginning of another sorts first: {0, 1} comes before {0, 1, 2}, which
  // makes a child later than its parent.
  return std::lexicographical_compare(pb.begin(), pb.end(), pa.begin(), pa.end());
}
}  // namespace

BoxCollider* Input::Pick(Vec2 p, float maxDistance) {
  float camZ = Camera::Main()->position().z;
  BoxCollider* best = nullptr;
  float bestZ = 0;
  std::vector<std::size_t> bestPlace;
  std::vector<Scene*> scenes;
  for (BoxCollider* c : BoxCollider::All()) {
    GameObject* o = c->gameObject();
    if (!o || !c->enabled() || !c->clickable() || !o->activeInHierarchy() || o->IsDestroyed() || !c->Contains(p))
      continue;
    float z = c->WorldZ();
    // Drawing ignores which side of the camera a sprite is on, so picking
    // does too; only the distance counts.
    if (std::fabs(z - camZ) > maxDistance) continue;
    // Drops farther boxes before the clip and tree-order work. An equal z must go on, because the
    // tie is settled below.
    if (best && z > bestZ) continue;
    // A row scrolled out of its list's clip is not there to be touched; the
    // item that shows at that point may be picked instead.
    if (!InsideClip(o, p)) continue;
    // Fetched when the first candidate gets this far, then reused for the others.
    if (scenes.empty()) scenes = SceneManager::AllScenes();
    std::vector<std::size_t> place = TreePlace(o, scenes);
    if (place.empty()) continue;  // in a scene that is not loaded
    if (!best || z < bestZ || Later(c, place, best, bestPlace)) {  // later in tree order wins ties
      best = c;
      bestZ = z;
      bestPlace = std::move(place);
    }
  }
  return best;
}

void Input::SetUIEnabled(bool enabled) { S().ui = enabled; }
bool Input::UIEnabled() { return S().ui; }

void Input::Feed(InputEvent event) { S().queue.push_back(std::move(event)); }
bool Input::QuitRequested() { return S().quit; }
bool Input::HadEventsThisFrame() { return S().hadEvents; }

namespace {
// No object, or one without a collider, is no overlay, so a press on empty space is not delivered
// while the interface is off.
bool IsOverlay(GameObject* o) {
  auto* box = o ? o->GetComponent<BoxCollider>() : nullptr;
  return box && box->overlay();
}
}  // namespace

void Input::Dispatch() {
  auto& s = S();
  s.down = s.up = false;
  s.downPick = {};
  s.keysDown.clear();
  s.typed.clear();
  // Taken out of the state before the loop: an event fed by a callback waits for the next Dispatch
  // instead of growing the list being walked.
  auto events = std::move(s.queue);
  s.queue.clear();
  s.hadEvents = !events.empty();
  if (s.hadEvents) detail::World::MarkDirty();
  for (auto& e : events) {
    switch (e.type) {
      case InputEvent::Type::PointerDown: {
        s.held = s.down = true;
        s.design = e.position;
        GameObject* o = PickAt(s.design);
        // Stored before Deliver runs, so callbacks that change the scene cannot alter what this
        // press hit.
        s.downPick = o;
        if (!s.ui && !IsOverlay(o)) break;
        s.pressed = o;
        Deliver(o, "OnPointerDown", [](Component* c) { c->OnPointerDown(); });
        break;
      }
      case InputEvent::Type::PointerMove: s.design = e.position; break;
      case InputEvent::Type::PointerUp: {
        bool wasHeld = s.held;
        s.held = false;
        s.up = true;
        s.design = e.position;
        GameObject* target = s.pressed.get();
        // Emptied even when nothing gets delivered below, so one press cannot be answered by two
        // releases.
        s.pressed = {};
        if (!wasHeld || !target || (!s.ui && !IsOverlay(target))) break;
        Deliver(target, "OnPointerUp", [](Component* c) { c->OnPointerUp(); });
        // Picked again after OnPointerUp has run: a click needs the pointer still over the pressed
        // object, and a handler that hides or moves that object cancels it.
        if (PickAt(s.design) == target) Deliver(target, "OnClick", [](Component* c) { c->OnClick(); });
        break;
      }
      // A key that goes down and up within one frame stays in keysDown but not in keysHeld, so
      // GetKeyDown is true while GetKey is false.
      case InputEvent::Type::KeyDown:
        s.keysDown.insert(e.key);
        s.keysHeld.insert(e.key);
        break;
      case InputEvent::Type::KeyUp: {
        auto it = s.keysHeld.find(e.key);
        if (it != s.keysHeld.end()) s.keysHeld.erase(it);
        break;
      }
      case InputEvent::Type::Text: s.typed += e.key; break;
      // Dispatch does not clear this; the request stands until Reset.
      case InputEvent::Type::Quit: s.quit = true; break;
      case InputEvent::Type::WindowResized:
      case InputEvent::Type::Exposed: break;  // any event redraws (above)
    }
  }
}

// Also drops events still queued and turns the interface back on.
void Input::Reset() { S() = State{}; }

}  // namespace engine
