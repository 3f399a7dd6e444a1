/*
 * Finds or creates the component that offers timed coroutines: a single delay, a counted series
 * and an endless repeat.
 */
#include "services/date/time_manager.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"

TimeManager& TimeManager::Instance() {
    if (const Ref<TimeManager> found = Find<TimeManager>()) return *found;
    Node& node = Node::Create("TimeManager");
    node.KeepAcrossScenes();
    return node.Add<TimeManager>();
}

Routine TimeManager::Once(float seconds, Listener<> action) {
    Log::Info("开始计时：{0}", seconds);
    co_await Seconds(seconds);
    action();
}

Routine TimeManager::Once(float stepSeconds, float end, Listener<float> action) {
    TimeValue = 0;
    // An `end` of 2.5 gives the calls 1, 2 and 3; an `end` of 0 or less gives none.
    while (end > TimeValue) {
        co_await Seconds(stepSeconds);
        action(++TimeValue);
    }
}

Routine TimeManager::Loop(float seconds, Listener<> action) {
    while (true) {
        co_await Seconds(seconds);
        action();
    }
}
