/*
 * Queues HTTP requests as jobs and hands their answers back through callbacks. The public calls
 * pack their arguments into a Job, Work runs it on the client and stores the response in it, and
 * Poll passes that response to the callback.
 */
#include "platform/net/HttpQueue.h"

#include <utility>

namespace engine {

HttpQueue::HttpQueue(HttpOptions options) : client_(std::move(options)) { client_.SetCancel(&cancel_); }

HttpQueue::~HttpQueue() {
  // Raised before Stop, so a transfer in progress aborts instead of running on to its time-out.
  cancel_ = true;
  work_.Stop();
}

void HttpQueue::PostForm(std::string url, HttpFields fields, Done done) {
  Add(Job{std::move(url), true, std::move(fields), std::move(done), {}});
}

void HttpQueue::PostForm(std::string url, HttpFields fields, HttpRequestOptions request, Done done) {
  Job job{std::move(url), true, std::move(fields), std::move(done), {}};
  job.request = std::move(request);
  Add(std::move(job));
}

void HttpQueue::Get(std::string url, Done done) { Add(Job{std::move(url), false, {}, std::move(done), {}}); }

void HttpQueue::Get(std::string url, HttpRequestOptions request, Done done) {
  Job job{std::move(url), false, {}, std::move(done), {}};
  job.request = std::move(request);
  Add(std::move(job));
}

void HttpQueue::Post(std::string url, std::string body, std::vector<std::string> headers, Done done) {
  Job job{std::move(url), true, {}, std::move(done), {}};
  // Work tests raw before post, so this picks the ready body over form fields.
  job.raw = true;
  job.body = std::move(body);
  job.headers = std::move(headers);
  Add(std::move(job));
}

void HttpQueue::Work(Job& job) {
  job.response = job.raw    ? client_.Post(job.url, job.body, job.headers)
                 : job.post ? client_.PostForm(job.url, job.fields, job.request)
                            : client_.Get(job.url, job.request);
}

int HttpQueue::Poll() {
  // The finished jobs are moved to a local list, so a callback that adds requests does not disturb
  // the loop.
  std::vector<Job> done = work_.TakeFinished();
  // A callback may send the next request.
  for (Job& job : done)
    if (job.done) job.done(job.response);
  // Jobs without a callback count too.
  return static_cast<int>(done.size());
}

int HttpQueue::Outstanding() const { return work_.Outstanding(); }

}  // namespace engine
