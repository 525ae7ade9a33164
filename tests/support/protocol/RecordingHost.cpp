/*
 * Hooks a lambda into ProtocolHost that logs each accepted message and hands it to the handlers
 * registered for its object. The log is then read in two halves: messages to WX_SceneManager are
 * cover calls, the others answers. The lambda holds this object's address, so the recorder must
 * not be moved or copied while installed.
 */
#include "protocol/RecordingHost.h"

#include "protocol/ProtocolHost.h"

RecordingHost::RecordingHost() {
  ProtocolHost::SetSender([this](const std::string& object, const std::string& method, const std::any& arg) {
    // The scene manager counts as present even when SetPresent leaves it out. A refused message is
    // not logged.
    if (!all_ && object != "WX_SceneManager" && !present_.count(object)) return false;
    sent_.push_back({object, method, arg});
    const SentMessage copy = sent_.back();  // handlers may send more
    for (auto& [name, fn] : handlers_)
      if (name == object) fn(copy);
    return true;
  });
}

RecordingHost::~RecordingHost() { ProtocolHost::Reset(); }

std::vector<SentMessage> RecordingHost::Answers() const {
  std::vector<SentMessage> out;
  for (const auto& m : sent_)
    if (m.object != "WX_SceneManager") out.push_back(m);
  return out;
}

// Only answers count n down, since the && skips the decrement for the manager's messages: with
// manager, A, B logged, n = 1 gives index 2. Too large an n gives the log's size.
std::size_t RecordingHost::IndexOfAnswer(std::size_t n) const {
  for (std::size_t i = 0; i < sent_.size(); ++i)
    if (sent_[i].object != "WX_SceneManager" && n-- == 0) return i;
  return sent_.size();
}

std::vector<std::string> RecordingHost::CoverCalls() const {
  std::vector<std::string> out;
  for (const auto& m : sent_)
    if (m.object == "WX_SceneManager") out.push_back(m.method);
  return out;
}
