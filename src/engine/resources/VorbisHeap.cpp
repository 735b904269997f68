#include "engine/resources/VorbisHeap.h"

#include <cstdlib>

namespace engine {
namespace {

thread_local VorbisHeap* active = nullptr;

}  // namespace

VorbisHeap::VorbisHeap(size_t budgetBytes) : budget_(budgetBytes), outer_(active) {
  active = this;
}

VorbisHeap::~VorbisHeap() {
  for (const auto& [block, bytes] : blocks_) std::free(block);
  active = outer_;
}

void* VorbisHeap::Allocate(size_t bytes) {
  VorbisHeap* heap = active;
  if (!heap) return std::malloc(bytes);
  if (bytes == 0 || bytes > heap->budget_ - heap->used_) return nullptr;
  // Zeroed: on an error path the decoder frees tables it had not filled in yet, and an
  // uninitialised pointer there would be freed or followed.
  void* block = std::calloc(1, bytes);
  if (!block) return nullptr;
  heap->blocks_.emplace(block, bytes);
  heap->used_ += bytes;
  return block;
}

void* VorbisHeap::Reallocate(void* block, size_t bytes) {
  VorbisHeap* heap = active;
  if (!heap) return std::realloc(block, bytes);
  if (!block) return Allocate(bytes);
  const auto it = heap->blocks_.find(block);
  if (it == heap->blocks_.end()) return nullptr;  // not ours to grow
  const size_t old = it->second;
  if (bytes == 0 || (bytes > old && bytes - old > heap->budget_ - heap->used_)) return nullptr;
  void* grown = std::realloc(block, bytes);
  if (!grown) return nullptr;
  heap->blocks_.erase(it);
  heap->blocks_.emplace(grown, bytes);
  heap->used_ = heap->used_ - old + bytes;
  return grown;
}

void VorbisHeap::Release(void* block) {
  VorbisHeap* heap = active;
  if (heap) {
    const auto it = heap->blocks_.find(block);
    if (it == heap->blocks_.end()) return;  // not allocated here: never free what is not ours
    heap->used_ -= it->second;
    heap->blocks_.erase(it);
  }
  std::free(block);
}

}  // namespace engine
