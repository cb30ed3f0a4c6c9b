#include "classvote/bounded_pool.h"

namespace tallerion::classvote {

BoundedPool::BoundedPool(int workers, int waiting) : limit_(static_cast<std::size_t>(waiting)) {
  for (int i = 0; i < workers; ++i)
    threads_.emplace_back([this] { Work(); });
}

BoundedPool::~BoundedPool() {
  shutdown();
}

void BoundedPool::enqueue(std::function<void()> task) {
  std::unique_lock lock(mutex_);
  room_.wait(lock, [this] { return tasks_.size() < limit_ || released_ || stopping_; });
  if (tasks_.size() >= limit_) {
    // Stopping: the server no longer serves, so the task only closes its connection.
    lock.unlock();
    task();
    return;
  }
  tasks_.push_back(std::move(task));
  work_.notify_one();
}

void BoundedPool::Release() {
  {
    const std::lock_guard lock(mutex_);
    released_ = true;
  }
  room_.notify_all();
}

void BoundedPool::shutdown() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  room_.notify_all();
  for (std::thread& thread : threads_) {
    if (thread.joinable())
      thread.join();
  }
}

void BoundedPool::Work() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      work_.wait(lock, [this] { return !tasks_.empty() || stopping_; });
      if (tasks_.empty())
        return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    room_.notify_one();
    task();
  }
}

}  // namespace tallerion::classvote
