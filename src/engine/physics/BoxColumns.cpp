#include "engine/physics/BoxColumns.h"

#include <algorithm>

namespace engine {

void BoxColumns::Resize(size_t size) {
  const size_t stride = (size + kBlock - 1) / kBlock * kBlock;
  if (stride != stride_) {
    std::vector<float> moved(stride * kColumns, 0.0f);
    const size_t kept = std::min(size, size_);
    for (size_t c = 0; c < kColumns; ++c) std::copy_n(Column(c), kept, moved.data() + c * stride);
    values_ = std::move(moved);
    stride_ = stride;
  }
  for (size_t c = 0; c < kColumns; ++c)
    std::fill(Column(c) + std::min(size, size_), Column(c) + stride_, 0.0f);
  size_ = size;
}

void BoxColumns::Erase(size_t index) {
  for (size_t c = 0; c < kColumns; ++c) {
    float* column = Column(c);
    std::copy(column + index + 1, column + size_, column + index);
  }
  Resize(size_ - 1);
}

void BoxColumns::Set(size_t index, const OrientedBox& box) {
  for (int i = 0; i < 3; ++i) {
    Column(i)[index] = box.center[i];
    for (int j = 0; j < 3; ++j) Column(3 + 3 * i + j)[index] = box.axes[i][j];
    Column(12 + i)[index] = box.halfExtents[i];
  }
}

void BoxColumns::RayEntries(const Ray& ray, std::vector<float>& entries) const {
  entries.resize(stride_);
  EntriesByBlock(values_.data(), stride_, ray, entries.data());
  entries.resize(size_);
}

void BoxColumns::EntriesByBlock(const float* __restrict values, size_t stride, const Ray& ray,
                                float* __restrict out) {
  const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float direction[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  // A fixed inner count lets the compiler vectorise each block without a scalar tail.
  for (size_t block = 0; block < stride; block += kBlock) {
    for (size_t lane = 0; lane < kBlock; ++lane) {
      const size_t i = block + lane;
      auto at = [values, stride, i](size_t column) { return values[column * stride + i]; };
      const float offset[3] = {origin[0] - at(0), origin[1] - at(1), origin[2] - at(2)};
      float start[3], step[3], half[3];
      auto project = [&](size_t a) {
        const float ax = at(3 + 3 * a), ay = at(4 + 3 * a), az = at(5 + 3 * a);
        start[a] = offset[0] * ax + offset[1] * ay + offset[2] * az;
        step[a] = direction[0] * ax + direction[1] * ay + direction[2] * az;
        half[a] = at(12 + a);
      };
      // Spelt out rather than looped, so every load has a fixed column.
      project(0);
      project(1);
      project(2);
      out[i] = OrientedBox::EntryInFrame(start, step, half);
    }
  }
}

}  // namespace engine
