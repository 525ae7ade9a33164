/*
 * Holds one list holder per type in a static map, created on first use and emptied by Reset.
 */
#include "platform/core/MessageBroker.h"

namespace engine {

std::unordered_map<std::type_index, std::unique_ptr<MessageBroker::HolderBase>>& MessageBroker::Lists() {
  static std::unordered_map<std::type_index, std::unique_ptr<HolderBase>> lists;
  return lists;
}

void MessageBroker::Reset() {
  for (auto& [type, holder] : Lists()) holder->Clear();
  Lists().clear();
}

}  // namespace engine
