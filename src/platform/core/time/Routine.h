#pragma once
// Timed routines as C++20 coroutines. A routine is owned by a component (or
// by nobody, for engine work), runs at once up to its first wait when started
// and resumes during the routine pass of a later frame, in start order.
//
//   engine::Routine Blink(Sprite* s) {
//     co_await engine::WaitSeconds{0.5f};
//     s->SetColor(...);
//     co_await Fade(s);  // starts Fade and waits until it ends
//   }
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Component;
class AsyncOperation;

struct WaitFrame {};
struct WaitSeconds { float seconds = 0; };      // game time: slowed or stopped by timeScale
struct WaitRealtime { float seconds = 0; };     // unscaled time
struct WaitFixedSteps { int steps = 1; };       // 0.02 s physics steps (scaled)
struct WaitUntil { std::function<bool()> predicate; };

struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

namespace detail {
struct RoutineRecord;
struct AsyncState;
}  // namespace detail

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    detail::RoutineRecord* record = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct WaitAwaiter;
    struct ChildAwaiter;
    WaitAwaiter await_transform(WaitFrame);
    WaitAwaiter await_transform(WaitSeconds);
    WaitAwaiter await_transform(WaitRealtime);
    WaitAwaiter await_transform(WaitFixedSteps);
    WaitAwaiter await_transform(WaitUntil);
    WaitAwaiter await_transform(const AsyncOperation&);
    ChildAwaiter await_transform(Routine&&);
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(h_); }
  // Hands the coroutine over to the scheduler.
  Handle Release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

struct Routine::promise_type::WaitAwaiter {
  int kind = 0;
  double value = 0;
  std::function<bool()> predicate;
  std::shared_ptr<detail::AsyncState> op;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Handle h);
  void await_resume() const noexcept {}
};

struct Routine::promise_type::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return !child.valid(); }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}
};

// The scheduler. Component::StartRoutine goes through here; the engine calls
// ResumeDue once per frame.
class Routines {
 public:
  // Runs the routine at once up to its first wait. A routine that ends before
  // waiting still gets a handle, which reports it as not running.
  static RoutineHandle Start(Routine routine, Component* owner = nullptr);
  static void Stop(RoutineHandle handle);
  static void StopOwner(Component* owner);
  static bool IsRunning(RoutineHandle handle);
  static int RunningCount();
  // Resumes, in start order, every routine whose wait is over.
  static void ResumeDue();
  // Real seconds until the first wait ends at the current time scale: 0 when
  // one waits for a frame or a condition (it must be asked every frame),
  // nullopt when none will end by time alone.
  static std::optional<double> SecondsUntilDue();
  static void Reset();
};

}  // namespace engine
