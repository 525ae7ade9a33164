#include "platform/render/DrawList.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

// Commands are large (names, texts, styles): sort their places, then move
// each command once.
void DrawList::Sort() {
  const std::size_t n = cmds_.size();
  std::vector<std::uint32_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = std::uint32_t(i);
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return cmds_[a].z > cmds_[b].z; });
  bool sorted = true;
  for (std::size_t i = 0; i < n && sorted; ++i) sorted = order[i] == i;
  if (sorted) return;
  std::vector<DrawCommand> out;
  out.reserve(n);
  for (std::uint32_t i : order) out.push_back(std::move(cmds_[i]));
  cmds_ = std::move(out);
}

}  // namespace engine
