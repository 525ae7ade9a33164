#pragma once
// Templates ("prefabs") are C++ factories registered by resource path, such as
// "Jubbet" or "Tutorial/Tutorial001_1".
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

class Templates {
 public:
  using Factory = std::function<GameObject*(GameObject* parent)>;
  static void Register(std::string path, Factory factory);
  static bool Has(std::string_view path);
  // A new instance under parent; nullptr and a log line for unknown paths.
  static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
  static void Reset();
};

}  // namespace engine
