#include "platform/packages/task_pool.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

namespace Platform {
namespace {

using Clock = std::chrono::steady_clock;

class Workers {
 public:
  /// Never destroyed, so the threads need not be stopped at exit.
  static Workers& Instance() {
    static auto& workers = *new Workers;
    return workers;
  }

  void Post(Clock::time_point due, std::function<void()> job) {
    const std::scoped_lock lock(_mutex);
    KeepOneIdle();
    _jobs.emplace(due, std::move(job));
    _changed.notify_all();
  }

 private:
  static constexpr int UsualThreads = 16;
  static constexpr std::chrono::milliseconds Patience{100};

  // Any number of jobs may block until a later one has run, so some thread must always be free to take that one.
  void KeepOneIdle() {
    if (_busy < _threads) return;
    try {
      std::thread([this] { Work(); }).detach();
      ++_threads;
    } catch (const std::system_error&) {
      // The system has no more threads to give, so the jobs must wait for those that there are.
      if (_threads == 0) throw;
    }
  }

  /// Jobs that merely work make room for the next now and then. When none has for a while, they may be waiting for it.
  bool WidenIfStalled() {
    if (Clock::now() - _lastStart < Patience) return false;
    _maxBusy *= 2;
    return true;
  }

  void Work() {
    std::unique_lock lock(_mutex);
    while (true) {
      _changed.wait(lock, [&] { return !_jobs.empty(); });
      if (const auto due = _jobs.begin()->first; Clock::now() < due) {
        _changed.wait_until(lock, due);
        continue;
      }
      if (_busy >= _maxBusy && !WidenIfStalled()) {
        _changed.wait_for(lock, Patience);
        continue;
      }
      _lastStart = Clock::now();
      auto job = std::move(_jobs.extract(_jobs.begin()).mapped());
      ++_busy;
      if (!_jobs.empty()) KeepOneIdle();
      lock.unlock();
      std::exchange(job, nullptr)();
      lock.lock();
      if (--_busy == 0) _maxBusy = UsualThreads;
      if (_threads - _busy > UsualThreads) break;
    }
    --_threads;
  }

  std::mutex _mutex;
  std::condition_variable _changed;
  std::multimap<Clock::time_point, std::function<void()>> _jobs;
  int _threads = 0;
  int _busy = 0;
  int _maxBusy = UsualThreads;
  Clock::time_point _lastStart;
};

}  // namespace

Task<> TaskPool::Delay(std::chrono::milliseconds delay) {
  const auto now = Clock::now();
  const auto longest = std::chrono::floor<std::chrono::milliseconds>(Clock::time_point::max() - now);
  if (delay.count() < 0 || delay > longest) throw ArgumentOutOfRangeError("delay");
  const auto completion = std::make_shared<Completion>();
  Workers::Instance().Post(now + delay, [completion] { completion->TryComplete(nullptr); });
  return Task<>(completion);
}

void TaskPool::Hop::await_suspend(std::coroutine_handle<> routine) const {
  Workers::Instance().Post(Clock::now(), routine);
}

}  // namespace Platform
