/*
 * Schedules coroutines on the virtual clock. Routines::Start wraps a coroutine in a record and
 * runs it at once; each co_await goes through await_transform to an awaiter, which writes the wait
 * into that record. ResumeDue then polls the records once their frame has passed, and Finish
 * destroys the coroutine and wakes a parent waiting for it. The static list owns the records in
 * start order, while the id map holds just the unfinished ones. A finished record therefore stays
 * in memory until the outermost ResumeDue compacts the list.
 */
#include "platform/core/time/Routine.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/Component.h"
#include "platform/core/SceneManager.h"
#include "platform/core/time/Time.h"

namespace engine {

namespace detail {

// Unscoped, so the values convert to the plain int that the header's WaitAwaiter and the record
// store.
enum WaitKind { kNone, kFrame, kScaled, kReal, kFixed, kUntil, kAsync, kChild };

struct RoutineRecord {
  std::uint64_t id = 0;
  Routine::Handle h;
  Component* owner = nullptr;
  std::shared_ptr<LifeToken> ownerLife;
  std::uint64_t parent = 0;

  int wait = kNone;
  int waitFrame = 0;
  // Its unit follows the wait: a scaled time, an unscaled time or a fixed step count, each an
  // absolute deadline rather than a length.
  double value = 0;
  std::function<bool()> predicate;
  std::shared_ptr<AsyncState> op;
  std::uint64_t child = 0;

  bool executing = false;
  // Set when a stop arrives while the coroutine is on the call stack, where its frame cannot be
  // destroyed.
  bool stopRequested = false;
  bool finished = false;
};

}  // namespace detail

using detail::RoutineRecord;

namespace {

struct Sched {
  std::vector<std::unique_ptr<RoutineRecord>> list;  // start order
  std::unordered_map<std::uint64_t, RoutineRecord*> byId;
  // Ids start at 1 because 0 stands for no parent and for an empty handle.
  std::uint64_t nextId = 1;
  int depth = 0;  // nesting of ResumeDue (compaction waits for the outermost)
};

Sched& S() {
  static Sched s;
  return s;
}

RoutineRecord* Lookup(std::uint64_t id) {
  auto it = S().byId.find(id);
  return it == S().byId.end() ? nullptr : it->second;
}

void Resume(RoutineRecord* r);

// Ends a routine that is not running code right now; a waiting parent goes on.
void Finish(RoutineRecord* r, bool resumeParent) {
  if (r->finished) return;
  r->finished = true;
  if (r->h) {
    r->h.destroy();
    r->h = {};
  }
  // Leaves the map before the parent runs, so the parent already sees this routine as not running.
  S().byId.erase(r->id);
  if (!resumeParent || !r->parent) return;
  RoutineRecord* p = Lookup(r->parent);
  // A parent that is still executing is inside ChildAwaiter::await_suspend, which notices the
  // child's end itself; resuming it here would resume a coroutine that is already running.
  if (p && !p->executing && !p->stopRequested && p->wait == detail::kChild && p->child == r->id) {
    p->wait = detail::kNone;
    Resume(p);
  }
}

// Stops the chain from the top down: a child being waited for goes first, cut from its parent so
// that its end does not wake the routine being stopped.
void StopRecord(RoutineRecord* r, bool resumeParent) {
  if (r->finished) return;
  if (r->wait == detail::kChild)
    if (RoutineRecord* c = Lookup(r->child)) {
      c->parent = 0;
      StopRecord(c, false);
    }
  if (r->executing) {
    r->stopRequested = true;  // ended when it next suspends
    return;
  }
  Finish(r, resumeParent);
}

void Resume(RoutineRecord* r) {
  // With a dead owner the body must not run again, so the routine is ended instead of resumed.
  if (r->ownerLife && !r->ownerLife->alive) {
    StopRecord(r, false);
    return;
  }
  r->wait = detail::kNone;
  r->executing = true;
  r->h.resume();
  r->executing = false;
  // The final suspend keeps the frame alive, so the promise can still be read here. An exception
  // is logged and goes no further: a waiting parent continues as if the child had ended normally.
  if (auto err = r->h.promise().error) {
    try {
      std::rethrow_exception(err);
    } catch (const std::exception& e) {
      spdlog::error("Routine ended by exception: {}", e.what());
    } catch (...) {
      spdlog::error("Routine ended by an unknown exception");
    }
    Finish(r, true);
  } else if (r->h.done() || r->stopRequested) {
    Finish(r, true);
  }
}

// Wait lengths arrive as floats (0.1f is a hair over 0.1): without slack a
// wait of n frames' length would take n + 1 frames.
constexpr double kTimeSlack = 1e-5;

bool Due(RoutineRecord* r) {
  // A wait lasts at least until the next frame, so WaitSeconds{0} behaves like WaitFrame.
  if (Time::frameCount() <= r->waitFrame) return false;
  switch (r->wait) {
    case detail::kNone:
    case detail::kFrame: return true;
    // With 1/60 s frames from time 0, a 0.1f wait stores about 0.1000000015. The sixth frame
    // reaches 0.1, which passes only because of the slack.
    case detail::kScaled: return Time::timeAsDouble() >= r->value - kTimeSlack;
    case detail::kReal: return Time::unscaledTimeAsDouble() >= r->value - kTimeSlack;
    case detail::kFixed: return static_cast<double>(Time::fixedStepCount()) >= r->value;
    case detail::kUntil: {
      bool ok = false;
      try {
        // An empty predicate counts as met. One that throws ends its routine and leaves ok false,
        // so ResumeDue does not touch the destroyed coroutine.
        ok = !r->predicate || r->predicate();
      } catch (const std::exception& e) {
        spdlog::error("WaitUntil condition threw: {}", e.what());
        StopRecord(r, true);
      }
      return ok;
    }
    case detail::kAsync: return !r->op || r->op->done;
    // Not polled: Finish of the child resumes the parent directly, in the same frame.
    case detail::kChild: return false;
  }
  return false;
}

RoutineRecord* Add(Routine::Handle h, Component* owner, std::uint64_t parent) {
  auto rec = std::make_unique<RoutineRecord>();
  rec->id = S().nextId++;
  rec->h = h;
  rec->owner = owner;
  if (owner) rec->ownerLife = owner->lifeToken();
  rec->parent = parent;
  // The awaiters find their record through this pointer. It stays valid when the list grows, since
  // the list holds pointers to the records.
  h.promise().record = rec.get();
  RoutineRecord* raw = rec.get();
  S().byId[raw->id] = raw;
  S().list.push_back(std::move(rec));
  return raw;
}

// Real seconds until r's wait is over; nullopt when time alone never ends it.
std::optional<double> SecondsLeft(const RoutineRecord* r) {
  const double scale = Time::timeScale();
  switch (r->wait) {
    case detail::kScaled:
      if (scale <= 0) return std::nullopt;
      // One scaled second left at timeScale 0.5 is 2 real seconds; a deadline already passed gives
      // 0.
      return std::max(0.0, (r->value - Time::timeAsDouble()) / scale);
    case detail::kFixed:
      if (scale <= 0) return std::nullopt;
      return std::max(0.0, (r->value - double(Time::fixedStepCount())) * Time::fixedDeltaTime() / scale);
    case detail::kReal: return std::max(0.0, r->value - Time::unscaledTimeAsDouble());
    case detail::kChild: return std::nullopt;  // its child is counted instead
    default: return 0.0;  // a frame, a condition, a load
  }
}

void Compact() {
  auto& l = S().list;
  l.erase(std::remove_if(l.begin(), l.end(), [](auto& r) { return r->finished; }), l.end());
}

}  // namespace

std::optional<double> Routines::SecondsUntilDue() {
  std::optional<double> soonest;
  for (auto& r : S().list) {
    if (r->finished) continue;
    if (auto left = SecondsLeft(r.get()); left && (!soonest || *left < *soonest)) soonest = left;
  }
  return soonest;
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

// Destroys only a coroutine that was never handed over; after Release the handle is empty and the
// record's Finish does the destroying.
Routine::~Routine() {
  if (h_) h_.destroy();
}

using Awaiter = Routine::promise_type::WaitAwaiter;

Awaiter Routine::promise_type::await_transform(WaitFrame) { return {detail::kFrame, 0, {}, {}}; }
Awaiter Routine::promise_type::await_transform(WaitSeconds w) {
  return {detail::kScaled, static_cast<double>(w.seconds), {}, {}};
}
Awaiter Routine::promise_type::await_transform(WaitRealtime w) {
  return {detail::kReal, static_cast<double>(w.seconds), {}, {}};
}
Awaiter Routine::promise_type::await_transform(WaitFixedSteps w) {
  return {detail::kFixed, static_cast<double>(std::max(w.steps, 0)), {}, {}};
}
Awaiter Routine::promise_type::await_transform(WaitUntil w) {
  return {detail::kUntil, 0, std::move(w.predicate), {}};
}
Awaiter Routine::promise_type::await_transform(const AsyncOperation& op) {
  return {detail::kAsync, 0, {}, op.state()};
}
Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& r) {
  return ChildAwaiter{std::move(r)};
}

// Turns the relative length into a deadline at the moment of suspension: 2 seconds awaited at
// scaled time 10 become 12.
void Awaiter::await_suspend(Handle h) {
  RoutineRecord* r = h.promise().record;
  r->wait = kind;
  r->waitFrame = Time::frameCount();
  switch (kind) {
    case detail::kScaled: r->value = Time::timeAsDouble() + value; break;
    case detail::kReal: r->value = Time::unscaledTimeAsDouble() + value; break;
    case detail::kFixed: r->value = static_cast<double>(Time::fixedStepCount()) + value; break;
    case detail::kUntil: r->predicate = std::move(predicate); break;
    case detail::kAsync: r->op = op; break;
    default: break;
  }
}

// Runs the child at once, under the parent's owner. Returning false continues the parent without
// suspending, so a child that never waits costs no frame.
bool Routine::promise_type::ChildAwaiter::await_suspend(Handle parent) {
  RoutineRecord* p = parent.promise().record;
  RoutineRecord* c = Add(child.Release(), p->owner, p->id);
  std::uint64_t cid = c->id;
  Resume(c);
  // The child may have stopped its parent. Staying suspended returns control to Resume, which sees
  // stopRequested and finishes the parent.
  if (p->stopRequested) return true;  // the scheduler ends the parent
  if (!Lookup(cid)) return false;     // ended without waiting: go straight on
  p->wait = detail::kChild;
  p->child = cid;
  p->waitFrame = Time::frameCount();
  return true;
}

RoutineHandle Routines::Start(Routine routine, Component* owner) {
  if (!routine.valid()) return {};
  RoutineRecord* r = Add(routine.Release(), owner, 0);
  RoutineHandle handle{r->id};
  Resume(r);
  return handle;
}

void Routines::Stop(RoutineHandle handle) {
  if (RoutineRecord* r = Lookup(handle.id)) StopRecord(r, true);
}

void Routines::StopOwner(Component* owner) {
  if (!owner) return;
  // Collected first because stopping destroys coroutine frames, and destructors in them may start
  // routines and grow the list. A record finished along the way, as the child of an earlier one,
  // is skipped by StopRecord.
  std::vector<RoutineRecord*> mine;
  for (auto& r : S().list)
    if (r->owner == owner && !r->finished) mine.push_back(r.get());
  // All of them end together: none resumes a parent that is ending too.
  for (RoutineRecord* r : mine) {
    r->parent = 0;
    StopRecord(r, false);
  }
}

bool Routines::IsRunning(RoutineHandle handle) { return Lookup(handle.id) != nullptr; }

int Routines::RunningCount() { return static_cast<int>(S().byId.size()); }

void Routines::ResumeDue() {
  ++S().depth;
  // The count is taken once and the list read by index: routines started during the pass may
  // reallocate it, and they wait for a later pass.
  std::size_t n = S().list.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineRecord* r = S().list[i].get();
    if (r->finished || r->executing) continue;
    // The finished check is repeated because a WaitUntil predicate can stop its own routine and
    // still return true.
    if (Due(r) && !r->finished) Resume(r);
  }
  if (--S().depth == 0) Compact();
}

void Routines::Reset() {
  for (auto& r : S().list)
    if (r->h && !r->executing) r->h.destroy();
  S().list.clear();
  S().byId.clear();
  S().nextId = 1;
  S().depth = 0;
}

}  // namespace engine
