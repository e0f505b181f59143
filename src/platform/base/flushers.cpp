// Threads that flush files side by side, so that an action's files cost the disk one wait, not one each.
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/files.h"

namespace platform {
namespace {

// One call's flushes, which the caller waits for.
struct Batch {
    int pending = 0;
    int failed = 0;  // the system's code for the first that failed
};

class Flushers {
public:
    int flush(std::span<const int> descriptors) {
        if (descriptors.empty()) return 0;
        Batch batch{.pending = static_cast<int>(descriptors.size()) - 1};
        {
            std::lock_guard lock(mutex_);
            for (const int descriptor : descriptors.subspan(1)) queue_.push_back({descriptor, &batch});
            while (std::ssize(threads_) < batch.pending) threads_.emplace_back([this] { work(); }).detach();
        }
        toDo_.notify_all();
        const int first = fdatasync(descriptors.front()) == 0 ? 0 : errno;
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return batch.pending == 0; });
        return first != 0 ? first : batch.failed;
    }

private:
    struct Job {
        int descriptor;
        Batch* batch;
    };

    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            toDo_.wait(lock, [&] { return !queue_.empty(); });
            const Job job = queue_.back();
            queue_.pop_back();
            lock.unlock();
            const int failed = fdatasync(job.descriptor) == 0 ? 0 : errno;
            lock.lock();
            if (failed != 0 && job.batch->failed == 0) job.batch->failed = failed;
            if (--job.batch->pending == 0) done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable toDo_, done_;
    std::vector<Job> queue_;
    std::vector<std::thread> threads_;  // detached, and never stopped: they wait for the next batch
};

// Never destroyed, since its threads outlive every static. A copy of the program made by fork() has none of the
// threads, and perhaps a lock that one of them held, so it makes flushers of its own.
Flushers& flushers() {
    static Flushers* mine = nullptr;
    static pid_t owner = 0;
    if (!mine || owner != processId()) {
        mine = new Flushers;
        owner = processId();
    }
    return *mine;
}

}  // namespace

int flushDescriptorsTogether(std::span<const int> descriptors) {
    return flushers().flush(descriptors);
}

}  // namespace platform
