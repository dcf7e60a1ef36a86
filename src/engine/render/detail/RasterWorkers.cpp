/*
 * Runs pixel-making jobs on one shared pool, built at the first call. Run wraps a job in a
 * packaged_task, queues it under the mutex and returns its future; a thread in Work takes the
 * oldest job, and its pixels or its exception reach the caller through that future.
 */
#include "engine/render/detail/RasterWorkers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace eng::detail {
namespace {

class RasterPool {
  public:
    ~RasterPool() {
        {
            // The flag changes under the mutex so that a worker about to sleep cannot miss the
            // wake-up. Jobs still queued are destroyed unrun, which leaves their futures with a
            // broken_promise error.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }

    std::future<std::vector<Color32>> Run(std::function<std::vector<Color32>()> make) {
        std::packaged_task<std::vector<Color32>()> task(std::move(make));
        auto future = task.get_future();
        {
            std::lock_guard lock(mutex_);
            // Threads start with the first job, so a program that never draws art never has them.
            if (threads_.empty()) {
                // hardware_concurrency may return 0, which still gives one thread; 8 or more gives
                // four.
                unsigned n = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
                for (unsigned i = 0; i < n; ++i) threads_.emplace_back([this] { Work(); });
            }
            jobs_.push_back(std::move(task));
        }
        wake_.notify_one();
        return future;
    }

  private:
    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            // At exit nobody waits for art still queued.
            if (stopping_) return;
            auto job = std::move(jobs_.front());
            jobs_.pop_front();
            // Jobs run unlocked, so others can be queued and run meanwhile.
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<std::vector<Color32>()>> jobs_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

RasterPool& TheRasterPool() {
    static RasterPool pool;
    return pool;
}
}  // namespace

std::future<std::vector<Color32>> RasterWorkers::Run(std::function<std::vector<Color32>()> make) {
    return TheRasterPool().Run(std::move(make));
}

}  // namespace eng::detail
