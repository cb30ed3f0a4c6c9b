#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tallerion::classvote {

// The server's workers: a fixed number of threads and a bounded queue of accepted connections.
// A full queue holds up the accepting thread, so further connections wait in the kernel's
// backlog instead of each costing a thread or memory here. Once Release() is called, a held-up
// connection is handed on at once (the stopped server closes it without reading).
class BoundedPool : public httplib::TaskQueue {
 public:
  BoundedPool(int workers, int waiting);
  ~BoundedPool() override;
  BoundedPool(const BoundedPool&) = delete;
  BoundedPool& operator=(const BoundedPool&) = delete;

  void enqueue(std::function<void()> task) override;
  void shutdown() override;
  // Lets a held-up enqueue go: called when the server is being stopped.
  void Release();

 private:
  void Work();

  std::size_t limit_;
  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable room_;
  std::deque<std::function<void()>> tasks_;
  bool stopping_ = false;
  bool released_ = false;
  std::vector<std::thread> threads_;
};

// What httplib is handed as its queue, and deletes when it stops listening: the pool itself stays
// with its owner, who may still need it then.
class PoolHandle : public httplib::TaskQueue {
 public:
  explicit PoolHandle(BoundedPool& pool) : pool_(pool) {}
  void enqueue(std::function<void()> task) override { pool_.enqueue(std::move(task)); }
  void shutdown() override { pool_.shutdown(); }

 private:
  BoundedPool& pool_;
};

}  // namespace tallerion::classvote
