/*
 * Runs numbered pieces of work in forked child processes and hands their results back in order.
 * Each child writes one tag byte and then its result or error message into its own pipe, and the
 * parent polls the pipes and gathers the bytes. Runner::Run repeats three steps: start children up
 * to the job limit, deliver the finished pieces that are next in order, and wait for more output.
 */
#include "app/ChildRuns.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace harbour::app {

namespace {

// What a child writes first: whether the bytes after it are its result or its error message.
constexpr char kResult = 'r';
constexpr char kError = 'e';

// While the child runs, bytes starts with the tag; Finish removes it from a good result. An fd of
// -1 also marks a piece whose fork has not succeeded, so Stop leaves it alone.
struct Child {
    pid_t pid = -1;
    int fd = -1;  // read end of its pipe; -1 once it has ended
    std::string bytes;
    bool finished = false;
    std::string error;  // why it failed; empty when it did not
};

// A pipe may take only part of a large result at a time, so this goes on from where the last write
// ended.
void WriteAll(int fd, const std::string& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the parent has gone; nothing is left to tell
        written += static_cast<size_t>(n);
    }
}

// An exception must not leave this function: it would unwind into the child's copy of Runner,
// whose destructor kills the sibling processes.
[[noreturn]] void RunChild(int fd, size_t index, const std::function<std::string(size_t)>& work) {
    int status = 0;
    std::string bytes;
    try {
        bytes = kResult + work(index);
    } catch (const std::exception& error) {
        bytes = kError + std::string(error.what());
        status = 1;
    } catch (...) {
        bytes = kError + std::string("unknown error");
        status = 1;
    }
    WriteAll(fd, bytes);
    close(fd);
    _exit(status);  // no exit handlers, no second flush of the parent's buffers
}

// Describes an end without an error message from the child: work that calls exit(0) itself gives
// "a run ended with status 0 and no result".
std::string ExitProblem(int status) {
    if (WIFSIGNALED(status)) return "a run was stopped by signal " + std::to_string(WTERMSIG(status));
    return "a run ended with status " + std::to_string(WEXITSTATUS(status)) + " and no result";
}

class Runner {
public:
    // Zero jobs becomes one, since with none Run would loop forever without starting anything.
    // `work` is kept by reference and must outlive the runner.
    Runner(size_t count, unsigned jobs, const std::function<std::string(size_t)>& work)
        : children_(count), jobs_(jobs == 0 ? 1 : jobs), work_(work), stopAt_(count) {}
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;
    // Reached with children still running when Run throws, be it for a failed piece or from
    // `done`.
    ~Runner() {
        for (size_t i = 0; i < started_; ++i) Stop(i);
    }

    // With 3 pieces and 2 jobs, 0 and 1 start. If 1 ends first, its bytes are kept and 2 starts;
    // once 0 ends, 0 and 1 are delivered one after the other.
    void Run(const std::function<void(size_t, const std::string&)>& done) {
        size_t delivered = 0;
        for (;;) {
            while (running_ < jobs_ && started_ < stopAt_) Start(started_++);
            for (; delivered < started_ && children_[delivered].finished; ++delivered) {
                Child& child = children_[delivered];
                if (!child.error.empty()) throw std::runtime_error(child.error);
                done(delivered, child.bytes);
                // Swapping with an empty string frees the memory, which clear() need not do.
                std::string().swap(child.bytes);
            }
            if (delivered >= stopAt_) return;
            Wait();
        }
    }

private:
    void Start(size_t index) {
        int fds[2];
        if (pipe(fds) != 0) throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
        // Text still in the stdio buffers would be copied into the child and could be written
        // twice.
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid < 0) {
            // Saved first, because close may change errno.
            const int error = errno;
            close(fds[0]);
            close(fds[1]);
            throw std::system_error(error, std::generic_category(), "cannot start a process");
        }
        if (pid == 0) {
            close(fds[0]);
            RunChild(fds[1], index, work_);
        }
        // The pipe reports its end only when no process holds the write end. Closing it here,
        // before the next fork, also keeps later children from inheriting it.
        close(fds[1]);
        children_[index].pid = pid;
        children_[index].fd = fds[0];
        ++running_;
    }

    // Reads what the running children have written; reaps those that have ended.
    void Wait() {
        std::vector<pollfd> polled;
        std::vector<size_t> indices;
        for (size_t i = 0; i < started_; ++i) {
            if (children_[i].fd < 0) continue;
            polled.push_back({children_[i].fd, POLLIN, 0});
            indices.push_back(i);
        }
        if (polled.empty()) return;
        // Waits without a time limit; when a signal interrupts it, Run simply calls Wait again.
        if (poll(polled.data(), polled.size(), -1) < 0) {
            if (errno == EINTR) return;
            throw std::system_error(errno, std::generic_category(), "cannot wait for the runs");
        }
        char buffer[65536];
        for (size_t k = 0; k < polled.size(); ++k) {
            if (polled[k].revents == 0) continue;
            Child& child = children_[indices[k]];
            const ssize_t n = read(child.fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n > 0) {
                child.bytes.append(buffer, static_cast<size_t>(n));
                continue;
            }
            Finish(indices[k]);
        }
    }

    void Finish(size_t index) {
        Child& child = children_[index];
        const int status = Reap(child);
        child.finished = true;
        // The tag is tested before the status: a child whose work threw also exits with 1, and its
        // own message says more than ExitProblem.
        if (!child.bytes.empty() && child.bytes.front() == kError) {
            child.error = child.bytes.substr(1);
        } else if (status != 0 || child.bytes.empty() || child.bytes.front() != kResult) {
            child.error = ExitProblem(status);
        }
        if (child.error.empty()) {
            child.bytes.erase(0, 1);
            return;
        }
        // The runs after a failed one are not reported: stop them.
        if (index < stopAt_) stopAt_ = index + 1;
        for (size_t i = index + 1; i < started_; ++i) Stop(i);
    }

    int Reap(Child& child) {
        close(child.fd);
        child.fd = -1;
        int status = 0;
        while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
        }
        --running_;
        return status;
    }

    void Stop(size_t index) {
        Child& child = children_[index];
        if (child.fd < 0) return;
        kill(child.pid, SIGKILL);
        Reap(child);
        child.finished = true;
        child.error = "stopped";
    }

    std::vector<Child> children_;
    unsigned jobs_;
    const std::function<std::string(size_t)>& work_;
    // One past the last piece to start or deliver. If piece 3 of 10 fails this drops from 10 to 4:
    // pieces 0 to 2 still finish and are delivered before the error is thrown.
    size_t stopAt_;
    size_t started_ = 0;
    unsigned running_ = 0;
};

}  // namespace

void RunInChildren(size_t count, unsigned jobs, const std::function<std::string(size_t)>& work,
                   const std::function<void(size_t, const std::string&)>& done) {
    Runner(count, jobs, work).Run(done);
}

}  // namespace harbour::app
