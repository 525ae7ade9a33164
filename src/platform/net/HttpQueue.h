#pragma once
// HTTP off the game thread: requests run one after another on a worker
// thread, each with the client's time-outs, and their answers come back on
// the game thread, in the order they finished, when it calls Poll (once a
// frame). The game never waits on the network.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/WorkQueue.h"
#include "platform/net/HttpClient.h"

namespace engine {

class HttpQueue {
 public:
  using Done = std::function<void(const HttpResponse&)>;

  explicit HttpQueue(HttpOptions options = {});
  // Stops the request in flight at once; queued ones are dropped unanswered.
  ~HttpQueue();
  HttpQueue(const HttpQueue&) = delete;
  HttpQueue& operator=(const HttpQueue&) = delete;

  void PostForm(std::string url, HttpFields fields, Done done);
  void PostForm(std::string url, HttpFields fields, HttpRequestOptions request, Done done);
  void Get(std::string url, Done done);
  void Get(std::string url, HttpRequestOptions request, Done done);
  void Post(std::string url, std::string body, std::vector<std::string> headers, Done done);

  // Runs the callbacks of the requests that finished; returns how many.
  int Poll();
  // Sent or waiting to be sent, not yet handed back by Poll.
  int Outstanding() const;

 private:
  struct Job {
    std::string url;
    bool post = false;
    HttpFields fields;
    Done done;
    HttpResponse response;
    bool raw = false;
    std::string body{};
    std::vector<std::string> headers{};
    HttpRequestOptions request{};
  };
  void Add(Job job) { work_.Add(std::move(job)); }
  void Work(Job& job);

  HttpClient client_;
  std::atomic<bool> cancel_{false};
  WorkQueue<Job> work_{[this](Job& job) { Work(job); }};
};

}  // namespace engine
