#pragma once
// The two version texts of the title: the game's four-part version on a text
// mesh, and the program's own version on a plain text label.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class TextMesh;
}

class AppVersion : public engine::Component {
 public:
  engine::ComponentRef<engine::TextMesh> VersionText;

  // "v 1.8.2.0": the letter v, a blank and StaticSet::AppVer4Digit.
  void Start() override;
};

class TextVersion : public engine::Component {
 public:
  // The version the program declares (its --version). The program sets it
  // once before the engine starts; tests put it back with Reset.
  static inline std::string ApplicationVersion = "0.1.0";

  // Writes ApplicationVersion into the engine::TextMesh on this object; an
  // object without one keeps nothing.
  void Start() override;

  static void Reset();
};
