#pragma once

#include <cstddef>
#include <unordered_map>

namespace engine {

// The memory of the Ogg Vorbis decoder while one stream is read on this thread: every block
// it takes is counted against a budget and written down, and whatever it still holds when
// the heap goes away is freed. The decoder forgets some blocks on its error paths, and a
// damaged header can ask for sizes that overflow or make no sense; here such a request is
// refused (the decoder then reports that it ran out of memory), nothing leaks, and blocks
// come zeroed, so tables the decoder left half filled hold no stray pointers.
class VorbisHeap {
 public:
  explicit VorbisHeap(size_t budgetBytes);
  ~VorbisHeap();
  VorbisHeap(const VorbisHeap&) = delete;
  VorbisHeap& operator=(const VorbisHeap&) = delete;

  // The decoder's malloc, realloc and free. Without a heap on this thread they are the C
  // library's own.
  static void* Allocate(size_t bytes);
  static void* Reallocate(void* block, size_t bytes);
  static void Release(void* block);

 private:
  size_t budget_;
  size_t used_ = 0;
  std::unordered_map<void*, size_t> blocks_;
  VorbisHeap* outer_;
};

}  // namespace engine
