#include "platform/core/messages/AsyncMessageBroker.h"

#include <algorithm>

namespace engine {

void AsyncMessageBroker::Clear() {
  for (auto& [type, holder] : lists_) holder->Clear();
}

AsyncOperation AsyncMessageBroker::WhenAll(std::vector<AsyncOperation> parts) {
  AsyncOperation all;
  std::erase_if(parts, [](const AsyncOperation& p) { return p.isDone(); });
  if (parts.empty()) {
    all.state()->done = true;
    return all;
  }
  // Nobody owns the wait: a receiver gone before its answer completes must
  // not leave the publisher waiting on an owner's life.
  Routines::Start(Join(all, std::move(parts)));
  return all;
}

Routine AsyncMessageBroker::Join(AsyncOperation all, std::vector<AsyncOperation> parts) {
  for (const auto& p : parts)
    if (!p.isDone()) co_await p;
  all.state()->done = true;
}

}  // namespace engine
