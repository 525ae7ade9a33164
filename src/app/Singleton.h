#pragma once
// The manager base: the first use finds the one active instance in the loaded
// scenes, or makes a persistent one. A destroyed instance counts as absent, so
// the next use resolves again.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "platform/base/Log.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wx_detail {
inline std::string DemangledName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
}  // namespace wx_detail

template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    std::lock_guard<std::mutex> lock(mLock);
    if (T* kept = mInstance.get()) return kept;
    T* found = engine::GameObject::FindObjectOfType<T>();
    if (found) {
      mInstance = found;
      if (engine::GameObject::FindObjectsOfType<T>().size() > 1)
        spdlog::error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
            "Reopening the scene might fix it.");
      return found;
    }
    auto* go = engine::GameObject::Create("(Singleton) " + TypeName());
    T* made = go->template AddComponent<T>();
    engine::GameObject::DontDestroyOnLoad(go);
    mInstance = made;
    return made;
  }
  static std::string TypeName() { return wx_detail::DemangledName(typeid(T)); }
  // Tests: forget the resolved instance.
  static void Reset() { mInstance = {}; }

 private:
  static inline engine::ComponentRef<T> mInstance;
  static inline std::mutex mLock;
};
