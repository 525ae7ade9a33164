#pragma once
// Pictures of the screen as a player sees it, checked for what a program can
// tell is wrong: a sprite drawn as the missing-sprite box, an error or a
// missing-sprite line in the log, a text that runs out of its panel or off
// the screen. Frames are drawn by the real software renderer. The pictures
// are written only when the named variable gives a folder for them.
//
//   PictureCheck pics("WOBBLIX_LESSON_SHOTS");
//   pics.Shot("lesson_009_1", [&] { eng.Step(); });
//
// A failed check is a test failure naming the shot.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"

namespace spdlog::sinks {
class sink;
}

namespace engine::test {

class PictureCheck {
 public:
  // Installs the real renderer; `folderVariable` may name a folder for the
  // pictures.
  explicit PictureCheck(const char* folderVariable);
  ~PictureCheck();
  PictureCheck(const PictureCheck&) = delete;
  PictureCheck& operator=(const PictureCheck&) = delete;

  // False when no renderer could be made (the test cannot go on).
  bool Ready() const { return ready_; }
  // Draws a frame with `step` (one engine step), checks it and writes
  // <name>.png when asked. Returns the faults found in it.
  std::vector<std::string> Shot(const std::string& name, const std::function<void()>& step);
  // Where the pictures go, if anywhere.
  const std::optional<std::filesystem::path>& Folder() const { return folder_; }

  // The checks on their own, on a frame's commands (far to near): the
  // faults, one line each. `spriteExists` tells a drawable sprite.
  static std::vector<std::string> Check(const std::vector<DrawCommand>& frame,
                                        const std::function<bool(const std::string&)>& spriteExists,
                                        const std::function<Vec2(const DrawCommand&)>& textSize);

 private:
  class Keeper;
  Keeper* keeper_ = nullptr;  // owned by the engine
  std::shared_ptr<spdlog::sinks::sink> log_;
  std::optional<std::filesystem::path> folder_;
  bool ready_ = false;
};

}  // namespace engine::test
