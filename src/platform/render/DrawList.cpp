#include "platform/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Sort() {
  std::stable_sort(cmds_.begin(), cmds_.end(),
                   [](const DrawCommand& a, const DrawCommand& b) { return a.z > b.z; });
}

}  // namespace engine
