/*
 * Runs picture-making work on one background thread, in the order in which it was handed over.
 * Start queues a job under the mutex and wakes the thread; Work then makes the picture outside the
 * lock, so that frames can go on queueing meanwhile. The release store to isDone hands the picture
 * or the error over to whoever sees IsDone return true.
 */
#include "engine/render/RasterQueue.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Background.h"

namespace lf {

PreparedPicture RasterJob::Take() {
  if (!picture) throw std::runtime_error(error);
  return *std::exchange(picture, std::nullopt);
}

RasterQueue::~RasterQueue() {
  if (!thread.joinable()) return;
  {
    const std::scoped_lock lock(mutex);
    isStopping = true;
  }
  hasWork.notify_all();
  thread.join();
}

std::shared_ptr<RasterJob> RasterQueue::Start(RasterWork work) {
  auto job = std::make_shared<RasterJob>(std::move(work));
  // Started with the first picture, as most games of the tests draw none.
  if (!thread.joinable()) thread = std::thread([this] { Work(); });
  {
    const std::scoped_lock lock(mutex);
    waiting.push_back(job);
  }
  hasWork.notify_one();
  return job;
}

void RasterQueue::WaitUntilIdle() {
  std::unique_lock lock(mutex);
  isIdle.wait(lock, [this] { return waiting.empty() && !isWorking; });
}

void RasterQueue::Work() {
  YieldToFrames();
  while (true) {
    std::shared_ptr<RasterJob> job;
    {
      std::unique_lock lock(mutex);
      hasWork.wait(lock, [this] { return isStopping || !waiting.empty(); });
      if (isStopping) return;
      job = std::move(waiting.front());
      waiting.pop_front();
      // Set under the lock that also takes the job off the deque, so that WaitUntilIdle cannot
      // find the deque empty while this job is still to be done.
      isWorking = true;
    }
    // A sprite that has gone no longer wants its picture.
    if (job.use_count() > 1) {
      try {
        job->picture = job->work();
      } catch (const std::exception& error) {
        job->error = error.what();
      }
    }
    job->work = nullptr;
    job->isDone.store(true, std::memory_order_release);
    {
      const std::scoped_lock lock(mutex);
      isWorking = false;
    }
    isIdle.notify_all();
  }
}

}  // namespace lf
