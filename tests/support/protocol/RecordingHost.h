#pragma once
// Stands in for the scene: records every message the protocol sends to an
// object by name. Objects not listed as present make the send fail, as a
// missing scene object does.
#include <any>
#include <functional>
#include <set>
#include <string>
#include <vector>

struct SentMessage {
  std::string object;
  std::string method;
  std::any arg;
};

class RecordingHost {
 public:
  // Installs itself as the protocol's sender; every object is present unless
  // SetPresent narrows the set.
  RecordingHost();
  ~RecordingHost();

  void SetPresent(std::set<std::string> objects) { present_ = std::move(objects); all_ = false; }
  // Runs when the named object receives any method (after recording).
  void OnReceive(const std::string& object, std::function<void(const SentMessage&)> fn) {
    handlers_.push_back({object, std::move(fn)});
  }

  const std::vector<SentMessage>& Sent() const { return sent_; }
  // Messages to objects other than the cover's scene manager.
  std::vector<SentMessage> Answers() const;
  // "ShowLoading", "HideLoading", "HideLoading_Force" in order.
  std::vector<std::string> CoverCalls() const;
  void Clear() { sent_.clear(); }

  template <class T>
  const T* Arg(std::size_t answerIndex) const {
    auto a = Answers();
    if (answerIndex >= a.size()) return nullptr;
    return std::any_cast<T>(&sent_[IndexOfAnswer(answerIndex)].arg);
  }

 private:
  std::size_t IndexOfAnswer(std::size_t n) const;
  std::vector<SentMessage> sent_;
  std::set<std::string> present_;
  bool all_ = true;
  std::vector<std::pair<std::string, std::function<void(const SentMessage&)>>> handlers_;
};
