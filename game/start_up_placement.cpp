#include "game/start_up_placement.h"

#include <dirent.h>
#include <pthread.h>

#include <charconv>
#include <string_view>

namespace zorbix {

StartUpPlacement::StartUpPlacement() {
    if (sched_getaffinity(0, sizeof m_allowed, &m_allowed) != 0) return;
    m_core = sched_getcpu();
    if (CPU_COUNT(&m_allowed) < 2 || m_core < 0 || !CPU_ISSET(m_core, &m_allowed)) return;
    m_away = m_allowed;
    CPU_CLR(m_core, &m_away);
    pthread_attr_t attributes;
    if (pthread_getattr_default_np(&attributes) != 0) return;
    if (pthread_attr_setaffinity_np(&attributes, sizeof m_away, &m_away) == 0 &&
        pthread_setattr_default_np(&attributes) == 0)
        m_active = true;
    pthread_attr_destroy(&attributes);
}

void StartUpPlacement::end() {
    if (!m_active) return;
    m_active = false;
    // The defaults as they were, with no cores named.
    pthread_attr_t attributes;
    if (pthread_getattr_default_np(&attributes) == 0) {
        // A size of 0 takes the set out of the attributes.
        cpu_set_t none;
        CPU_ZERO(&none);
        pthread_attr_setaffinity_np(&attributes, 0, &none);
        pthread_setattr_default_np(&attributes);
        pthread_attr_destroy(&attributes);
    }
    // Only the threads that still have the set given here: any other was placed by its owner.
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) return;
    while (const dirent* task = readdir(tasks)) {
        const std::string_view name(task->d_name);
        pid_t tid = 0;
        if (std::from_chars(name.data(), name.data() + name.size(), tid).ec != std::errc())
            continue;
        cpu_set_t now;
        if (sched_getaffinity(tid, sizeof now, &now) == 0 && CPU_EQUAL(&now, &m_away))
            sched_setaffinity(tid, sizeof m_allowed, &m_allowed);
    }
    closedir(tasks);
}

}  // namespace zorbix
