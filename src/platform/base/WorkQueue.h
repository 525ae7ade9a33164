#pragma once
// Jobs done off the game thread, one after another on a worker of the
// queue's own (started with the first job), and handed back on the game
// thread in the order they finished. The HTTP queue and the picture
// decoder stand on it.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

template <class Job>
class WorkQueue {
 public:
  // work runs on the worker, once per job.
  explicit WorkQueue(std::function<void(Job&)> work) : work_(std::move(work)) {}
  ~WorkQueue() { Stop(); }
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;

  void Add(Job job) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      queued_.push_back(std::move(job));
      ++outstanding_;
      if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
    }
    wake_.notify_one();
  }

  // The finished jobs, no longer counted as outstanding.
  std::vector<Job> TakeFinished() {
    std::vector<Job> done;
    std::lock_guard lock(mutex_);
    done.swap(finished_);
    outstanding_ -= static_cast<int>(done.size());
    return done;
  }

  // Queued, in hand or finished and not yet taken.
  int Outstanding() const {
    std::lock_guard lock(mutex_);
    return outstanding_;
  }

  // Drops the queued jobs unanswered and waits for the one in hand.
  void Stop() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      queued_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
  }

 private:
  void Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
      if (stopping_) return;
      Job job = std::move(queued_.front());
      queued_.pop_front();
      lock.unlock();
      work_(job);
      lock.lock();
      finished_.push_back(std::move(job));
    }
  }

  std::function<void(Job&)> work_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queued_;
  std::vector<Job> finished_;
  int outstanding_ = 0;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine
