#include "project/run_parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace vexal {

int ThreadCountFor(int jobs) {
    if (jobs > 0) return jobs;
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? static_cast<int>(cores) : 1;
}

void RunParallel(size_t count, int jobs, const std::function<void(size_t)>& work) {
    const size_t threads = std::min(count, static_cast<size_t>(ThreadCountFor(jobs)));
    if (threads <= 1) {
        for (size_t i = 0; i < count; ++i) work(i);
        return;
    }
    // Each thread takes the next piece not yet taken, so a long piece does
    // not hold up the pieces behind it.
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1)) work(i);
    };
    std::vector<std::thread> pool;
    pool.reserve(threads - 1);
    for (size_t t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool) t.join();
}

}  // namespace vexal
