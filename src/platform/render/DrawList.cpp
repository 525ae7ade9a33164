#include "platform/render/DrawList.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

DrawCommand& DrawList::Emplace() {
  // Whoever took the commands (a renderer swapping them out) leaves fewer.
  if (used_ > cmds_.size()) used_ = cmds_.size();
  if (used_ == cmds_.size()) {
    ++used_;
    return cmds_.emplace_back();
  }
  DrawCommand& c = cmds_[used_++];
  // Every field back to its default, one by one: copying a blank command
  // cost as much as filling it. Cleared strings keep their room.
  c.kind = DrawCommand::Kind::Sprite;
  c.z = 0;
  c.center = {};
  c.size = {};
  c.scale = {1, 1};
  c.rotation = 0;
  c.flipX = c.flipY = false;
  c.color = {};
  c.sprite.clear();
  c.borderL = c.borderT = c.borderR = c.borderB = 0;
  c.text.clear();
  c.font.clear();
  c.fontSize = 24;
  c.align = TextAlign::Center;
  c.wrapWidth = 0;
  c.outline.reset();
  c.shadow.reset();
  c.lineEnd = {};
  c.lineWidth = 2;
  c.clip.reset();
  return c;
}

// Commands are large (names, texts, styles): sort their depths and places,
// then move each command once. A merge sort over kept buffers: stable, and
// no allocation a frame.
void DrawList::Sort() {
  Trim();
  const std::size_t n = cmds_.size();
  keys_.resize(n);
  merge_.resize(n);
  for (std::size_t i = 0; i < n; ++i) keys_[i] = Key{cmds_[i].z, std::uint32_t(i)};
  // Far (larger z) first; a later one goes before an earlier only when farther.
  auto farther = [](const Key& a, const Key& b) { return a.z > b.z; };
  for (std::size_t width = 1; width < n; width *= 2) {
    for (std::size_t lo = 0; lo < n; lo += 2 * width) {
      std::size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
      std::merge(keys_.begin() + std::ptrdiff_t(lo), keys_.begin() + std::ptrdiff_t(mid),
                 keys_.begin() + std::ptrdiff_t(mid), keys_.begin() + std::ptrdiff_t(hi),
                 merge_.begin() + std::ptrdiff_t(lo), farther);
    }
    keys_.swap(merge_);
  }
  bool sorted = true;
  for (std::size_t i = 0; i < n && sorted; ++i) sorted = keys_[i].index == i;
  if (sorted) return;
  sorted_.resize(n);
  // Moved onto the kept commands of an earlier sort, whose strings take the room.
  for (std::size_t i = 0; i < n; ++i) sorted_[i] = std::move(cmds_[keys_[i].index]);
  cmds_.swap(sorted_);
}

}  // namespace engine
