#include "levels/Workers.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace levels {

void Workers::Run(size_t jobs, const std::function<void(size_t)>& job) {
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t i = next++; i < jobs; i = next++) job(i);
  };
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < workers && i < jobs; ++i) threads.emplace_back(work);
  for (std::thread& thread : threads) thread.join();
}

}  // namespace levels
