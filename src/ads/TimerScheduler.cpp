/*
 * Keeps timers in a queue sorted by due time. Tick takes the due ones out one by one under the
 * lock and runs each after releasing it, so a callback can call the scheduler again without a
 * deadlock.
 */
#include "ads/TimerScheduler.h"

#include <atomic>
#include <map>
#include <mutex>

#include "platform/core/Time.h"

namespace {

std::atomic<uint32_t> nextTimerId = 0;
std::multimap<uint64_t, std::shared_ptr<AbsTimerData>> queue;  ///< by due time
std::mutex queueLock;

/// 64 bits wide, so a long uptime does not wrap it.
uint64_t Now() { return static_cast<uint64_t>(double{Time::UnscaledNow()} * 1000); }

/// A repeating timer is queued again before it runs, so that its callback can remove it.
std::shared_ptr<AbsTimerData> TakeDue(uint64_t tick) {
    const std::lock_guard lock(queueLock);
    if (queue.empty() || tick < queue.begin()->first) return nullptr;
    auto timer = std::move(queue.extract(queue.begin()).mapped());
    // With an interval of 100, a timer due at 1000 and a tick of 1250, it fires for 1000, 1100 and
    // 1200 and stays queued for 1300.
    if (timer->Interval >= 1) queue.emplace(timer->NextTick += timer->Interval, timer);
    return timer;
}

}  // namespace

uint32_t TimerScheduler::AddTimer(uint32_t delay, int32_t interval, std::function<void()> handler) {
    const auto timer = std::make_shared<TimerData>();
    timer->TimerId = ++nextTimerId;
    timer->Interval = interval;
    // Now() cuts off fractions, so the extra millisecond prevents firing early. It also puts a
    // zero-delay timer added by a callback beyond the current tick, so Tick's loop can end.
    timer->NextTick = Now() + delay + 1;
    timer->Action = std::move(handler);
    return AddTimer(timer);
}

uint32_t TimerScheduler::AddTimer(std::shared_ptr<AbsTimerData> Data) {
    const std::lock_guard lock(queueLock);
    queue.emplace(Data->NextTick, Data);
    return Data->TimerId;
}

void TimerScheduler::RemoveTimer(uint32_t TimerId) {
    const std::lock_guard lock(queueLock);
    std::erase_if(queue, [&](const auto& entry) { return entry.second->TimerId == TimerId; });
}

void TimerScheduler::Tick() {
    const uint64_t tick = Now();
    while (const auto timer = TakeDue(tick)) timer->DoAction();
}

void TimerScheduler::Reset() {
    const std::lock_guard lock(queueLock);
    // Ids start again from 1, so an id from before the reset must not be used afterwards.
    nextTimerId = 0;
    queue.clear();
}
