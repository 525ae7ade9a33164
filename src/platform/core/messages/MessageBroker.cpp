/*
 * Keeps the one table of subscriber lists, created on first use, and counts or empties it across
 * message types.
 */
#include "platform/core/messages/MessageBroker.h"

namespace engine {

std::unordered_map<std::type_index, std::unique_ptr<MessageBroker::HolderBase>>& MessageBroker::Lists() {
  static std::unordered_map<std::type_index, std::unique_ptr<HolderBase>> lists;
  return lists;
}

std::size_t MessageBroker::HeldSubscriptions() {
  std::size_t n = 0;
  for (auto& [type, holder] : Lists()) n += holder->Held();
  return n;
}

void MessageBroker::Reset() {
  // Marks subscribers inactive too, so handles that outlive the table report it.
  for (auto& [type, holder] : Lists()) holder->Clear();
  Lists().clear();
}

}  // namespace engine
