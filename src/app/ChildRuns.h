#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace harbour::app {

// Runs `count` pieces of work, each in a child process of its own (so each starts from this
// process's state as it is now, with nothing shared), at most `jobs` at a time. `work(i)` runs in
// the child and returns the bytes to hand back; `done(i, bytes)` runs here, in the order of i,
// as soon as piece i and all before it have finished. A piece that throws stops the run: the
// pieces after it are stopped, and its message is thrown here once the pieces before it are done.
// The calling process must run no other thread.
void RunInChildren(size_t count, unsigned jobs, const std::function<std::string(size_t)>& work,
                   const std::function<void(size_t, const std::string&)>& done);

}  // namespace harbour::app
