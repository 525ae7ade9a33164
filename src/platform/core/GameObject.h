#pragma once
// A scene object: name, tag, layer, active flag, a place in the tree, a 2D
// transform (position with depth, scale, rotation about z) and components.
// The engine owns every object; a raw pointer stays valid until a Destroy
// takes effect at the end of the frame. Hold an ObjectRef across frames.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Scene;

class GameObject {
 public:
  // A new active object; with no parent it becomes a root of the scene being
  // built (inside a scene builder) or of the active scene.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // Deferred to the end of the frame, children included. From the call on the
  // object counts as gone for Find, FindObjectOfType and refs.
  static void Destroy(GameObject* obj);
  // The first active object with this name in the loaded scenes and among the
  // kept objects, in tree order.
  static GameObject* Find(std::string_view name);
  // Keeps the object and its children across single loads. A child object
  // becomes a root object of its own (keeping its world position).
  static void DontDestroyOnLoad(GameObject* obj);

  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  bool IsDestroyed() const { return !life_->alive; }

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // Null parent makes it a root of its scene. With worldPositionStays the world
  // position, rotation and scale are kept; otherwise the local values are.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  // Last among its parent's children (or its scene's roots): drawn after
  // them where depths tie.
  void SetAsLastSibling();
  // Depth-first search of the descendants (this object excluded), inactive
  // ones included, for the first with this name.
  GameObject* FindChild(std::string_view name) const;
  Scene* scene() const { return scene_; }

  Vec3 localPosition() const { return localPos_; }
  void SetLocalPosition(Vec3 p);
  Vec3 position() const;  // world
  void SetPosition(Vec3 world);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  Vec3 lossyScale() const;
  float localRotationZ() const { return localRotZ_; }  // degrees, counter-clockwise
  void SetLocalRotationZ(float degrees);
  float rotationZ() const;  // world
  // World point of a local point, and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitTree([&](GameObject* o) {
      if ((found = o->GetComponent<T>())) return false;
      return true;
    }, includeInactive);
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitTree([&](GameObject* o) {
      for (T* t : o->GetComponents<T>()) out.push_back(t);
      return true;
    }, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Active, enabled components of type T in the loaded scenes, tree order.
  template <class T>
  static T* FindObjectOfType() {
    T* found = nullptr;
    VisitLoaded([&](GameObject* o) {
      for (auto& c : o->components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->enabled()) {
          found = t;
          return false;
        }
      return true;
    });
    return found;
  }
  template <class T>
  static std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    VisitLoaded([&](GameObject* o) {
      for (auto& c : o->components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->enabled()) out.push_back(t);
      return true;
    });
    return out;
  }

  // Visits this object and its descendants depth first while fn returns true;
  // inactive branches are skipped unless includeInactive.
  void VisitTree(const std::function<bool(GameObject*)>& fn, bool includeInactive = true) const;
  // Visits every active, not destroyed object of the loaded scenes and the kept
  // objects, in tree order, while fn (GameObject* -> bool) returns true. A
  // template: the frame's draw calls it for every object.
  template <class F>
  static void VisitLoaded(F&& fn) {
    for (Scene* s : LoadedScenes()) {
      const std::vector<GameObject*>& roots = RootsOf(s);
      for (std::size_t i = 0; i < roots.size(); ++i)
        if (!VisitActive(roots[i], fn)) return;
    }
  }

  const std::shared_ptr<detail::LifeToken>& lifeToken() const { return life_; }

 private:
  friend class detail::World;
  static std::vector<Scene*> LoadedScenes();
  static const std::vector<GameObject*>& RootsOf(Scene* s);
  // By index, so children added on the way are visited and none is read freed.
  template <class F>
  static bool VisitActive(GameObject* o, F& fn) {
    if (!o->activeInHierarchy_ || o->destroyQueued_) return true;
    if (!fn(o)) return false;
    for (std::size_t i = 0; i < o->children_.size(); ++i)
      if (!VisitActive(o->children_[i], fn)) return false;
    return true;
  }
  GameObject() = default;
  ~GameObject();
  void Attach(std::unique_ptr<Component> c);
  void Moved();
  // World position, scale and rotation, worked out again only after this
  // object or one above it moved: a frame's draw asks for them of every object.
  void CacheWorld() const;
  // Out of date here and below (whatever is out of date has all below it so too).
  void WorldChanged();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyQueued_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPos_;
  Vec3 localScale_ = Vec3::One();
  float localRotZ_ = 0;
  mutable bool worldStale_ = true;
  mutable Vec3 worldPos_, worldScale_;
  mutable float worldRotZ_ = 0;
  std::shared_ptr<detail::LifeToken> life_ = std::make_shared<detail::LifeToken>();
};

// A weak handle: null once the object is destroyed.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(GameObject* obj)  // NOLINT: implicit on purpose, like a pointer
      : obj_(obj), life_(obj ? obj->lifeToken() : nullptr) {}
  GameObject* get() const { return life_ && life_->alive ? obj_ : nullptr; }
  GameObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.get() == b.get(); }

 private:
  GameObject* obj_ = nullptr;
  std::shared_ptr<detail::LifeToken> life_;
};

template <class T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(T* c)  // NOLINT: implicit on purpose
      : c_(c), life_(c ? static_cast<const Component*>(c)->lifeToken() : nullptr) {}
  T* get() const { return life_ && life_->alive ? c_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* c_ = nullptr;
  std::shared_ptr<detail::LifeToken> life_;
};

}  // namespace engine
