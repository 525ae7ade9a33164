#include "platform/net/HttpQueue.h"

#include <utility>

namespace engine {

HttpQueue::HttpQueue(HttpOptions options) : client_(std::move(options)), worker_([this] { Work(); }) {
  client_.SetCancel(&cancel_);
}

HttpQueue::~HttpQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queued_.clear();
  }
  cancel_ = true;
  wake_.notify_all();
  worker_.join();
}

void HttpQueue::PostForm(std::string url, HttpFields fields, Done done) {
  Add(Job{std::move(url), true, std::move(fields), std::move(done), {}});
}

void HttpQueue::Get(std::string url, Done done) { Add(Job{std::move(url), false, {}, std::move(done), {}}); }

void HttpQueue::Get(std::string url, HttpRequestOptions request, Done done) {
  Job job{std::move(url), false, {}, std::move(done), {}};
  job.request = std::move(request);
  Add(std::move(job));
}

void HttpQueue::Post(std::string url, std::string body, std::vector<std::string> headers, Done done) {
  Job job{std::move(url), true, {}, std::move(done), {}};
  job.raw = true;
  job.body = std::move(body);
  job.headers = std::move(headers);
  Add(std::move(job));
}

void HttpQueue::Add(Job job) {
  {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(job));
    ++outstanding_;
  }
  wake_.notify_one();
}

void HttpQueue::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
    if (stopping_) return;
    Job job = std::move(queued_.front());
    queued_.pop_front();
    lock.unlock();
    job.response = job.raw    ? client_.Post(job.url, job.body, job.headers)
                   : job.post ? client_.PostForm(job.url, job.fields)
                              : client_.Get(job.url, job.request);
    lock.lock();
    finished_.push_back(std::move(job));
  }
}

int HttpQueue::Poll() {
  std::vector<Job> done;
  {
    std::lock_guard lock(mutex_);
    done.swap(finished_);
    outstanding_ -= static_cast<int>(done.size());
  }
  // Outside the lock: a callback may send the next request.
  for (Job& job : done)
    if (job.done) job.done(job.response);
  return static_cast<int>(done.size());
}

int HttpQueue::Outstanding() const {
  std::lock_guard lock(mutex_);
  return outstanding_;
}

}  // namespace engine
