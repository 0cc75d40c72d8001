// A fixed set of threads that run jobs in the order they are given. Each
// job's future tells when it is done and carries what it threw, so that
// the owner can take the results in order, whatever order they finish in.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

class WorkerPool {
 public:
  // With 0 threads, Submit runs each job itself, on the caller's thread.
  // REQUIRES: threads >= 0.
  explicit WorkerPool(int threads);
  // Runs the jobs already given to their end, then joins the threads.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  std::future<void> Submit(std::function<void()> job);

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::packaged_task<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};
