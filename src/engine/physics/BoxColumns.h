#pragma once

#include <cstddef>
#include <vector>

#include "engine/physics/OrientedBox.h"

namespace engine {

// Many oriented boxes stored column by column (all centre x values together, and so on), so
// that a ray meets them in a loop the compiler turns into vector instructions.
class BoxColumns {
 public:
  size_t Size() const { return size_; }
  void Resize(size_t size);
  void Erase(size_t index);
  void Set(size_t index, const OrientedBox& box);

  // For every box, the distance along the ray (unit direction) to its entry, or
  // OrientedBox::kNoEntry; entries.size() becomes Size().
  void RayEntries(const Ray& ray, std::vector<float>& entries) const;

 private:
  // Centre (3), axes (3 x 3), half extents (3).
  static constexpr size_t kColumns = 15;
  // Boxes go through the ray loop in blocks of this many; the tail of the last block is
  // zero-filled padding whose results are dropped.
  static constexpr size_t kBlock = 8;

  // The ray loop over raw columns, apart from the members so the compiler can vectorise it.
  static void EntriesByBlock(const float* __restrict values, size_t stride, const Ray& ray,
                             float* __restrict out);

  float* Column(size_t column) { return values_.data() + column * stride_; }
  const float* Column(size_t column) const { return values_.data() + column * stride_; }

  size_t size_ = 0;
  size_t stride_ = 0;  // Size() rounded up to whole blocks
  std::vector<float> values_;
};

}  // namespace engine
