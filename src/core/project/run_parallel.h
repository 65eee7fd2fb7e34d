#pragma once
// Runs independent pieces of work on several threads.
#include <cstddef>
#include <functional>

namespace vexal {

// The number of threads `jobs` asks for: a positive number is taken as it
// is, anything else means one per core.
int ThreadCountFor(int jobs);

// Calls work(0) … work(count - 1), each exactly once, on up to
// ThreadCountFor(jobs) threads (never more than `count`); one thread runs
// them in order on the caller's thread. Returns when every call has
// returned. The calls must not share anything they change.
void RunParallel(size_t count, int jobs, const std::function<void(size_t)>& work);

}  // namespace vexal
