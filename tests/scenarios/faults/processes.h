// Running part of a test as a program of its own, which can be killed or can work beside another.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "platform/base/files.h"

namespace support {

class Process {
public:
    enum class End { Succeeded, Failed, Killed };

    explicit Process(const std::function<bool()>& work) : id_(fork()) {
        if (id_ == 0) _exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    End wait() const {
        int status = 0;
        if (id_ < 0 || waitpid(id_, &status, 0) != id_) return End::Failed;
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return End::Killed;
        return status == 0 ? End::Succeeded : End::Failed;
    }

private:
    pid_t id_;
};

// Runs the work in a process that dies as it is about to change the disk for the nth time. False when it got to the
// end first.
inline bool killedAtChange(int nth, const std::function<bool()>& work) {
    const Process::End end = Process([&] {
                                 platform::setFileCallGate([&](platform::FileCall call) {
                                     using enum platform::FileCall;
                                     const bool changes = call != Open && call != Read && call != List && call != Flush;
                                     return !changes || --nth > 0 || raise(SIGKILL) != 0;
                                 });
                                 return work();
                             }).wait();
    EXPECT_NE(end, Process::End::Failed);
    return end == Process::End::Killed;
}

}  // namespace support
