// Rasterises pictures on a thread of its own, so that a large or intricate picture does not hold up the frames of a
// window while it is made: a sprite shows a coarser version of itself meanwhile, for a few frames.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/render/Atlas.h"

namespace lf {

// Makes a picture and readies it for the atlas, all of it on the queue's thread; it must touch nothing that the
// frames change.
using RasterWork = std::function<PreparedPicture()>;

class RasterJob {
 public:
  explicit RasterJob(RasterWork work) : work(std::move(work)) {}

  bool IsDone() const { return isDone.load(std::memory_order_acquire); }
  // Only once done. Throws what rasterising threw.
  PreparedPicture Take();

 private:
  friend class RasterQueue;

  RasterWork work;
  std::optional<PreparedPicture> picture;
  std::string error;
  std::atomic<bool> isDone = false;
};

class RasterQueue {
 public:
  RasterQueue() = default;
  RasterQueue(const RasterQueue&) = delete;
  RasterQueue& operator=(const RasterQueue&) = delete;
  // Waits for the picture in hand; those still waiting are dropped.
  ~RasterQueue();

  std::shared_ptr<RasterJob> Start(RasterWork work);
  // Until every picture started is done, as a test wants.
  void WaitUntilIdle();

 private:
  void Work();

  std::mutex mutex;
  std::condition_variable hasWork;
  std::condition_variable isIdle;
  std::deque<std::shared_ptr<RasterJob>> waiting;
  bool isWorking = false;
  bool isStopping = false;
  std::thread thread;
};

}  // namespace lf
