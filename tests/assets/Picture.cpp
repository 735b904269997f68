#include "Picture.h"

#include <stb/stb_image.h>

#include <cmath>
#include <filesystem>

#include "AssetFile.h"

Picture::Picture(const std::string& resourcePath) {
  std::string path = AssetFile::Path(resourcePath + ".png").string();
  if (!std::filesystem::exists(path)) {
    error_ = path + " does not exist";
    return;
  }
  int channels = 0;
  if (!stbi_info(path.c_str(), &width_, &height_, &channels)) {
    error_ = path + " is not a readable image: " + stbi_failure_reason();
    return;
  }
  channelsInFile_ = channels;
  stbi_uc* data = stbi_load(path.c_str(), &width_, &height_, &channels, 4);
  if (!data) {
    error_ = path + " does not decode: " + stbi_failure_reason();
    return;
  }
  pixels_.assign(data, data + static_cast<size_t>(width_) * height_ * 4);
  stbi_image_free(data);
}

float Picture::PartialAlphaShare() const {
  size_t partial = 0;
  for (size_t i = 3; i < pixels_.size(); i += 4) partial += pixels_[i] > 0 && pixels_[i] < 255;
  return static_cast<float>(partial) / (pixels_.size() / 4);
}

float Picture::OpaqueShare() const {
  size_t opaque = 0;
  for (size_t i = 3; i < pixels_.size(); i += 4) opaque += pixels_[i] > 127;
  return static_cast<float>(opaque) / (pixels_.size() / 4);
}

float Picture::MeanLuminance() const {
  double sum = 0.0;
  double weight = 0.0;
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    double a = pixels_[i + 3] / 255.0;
    sum += a * (0.3 * pixels_[i] + 0.59 * pixels_[i + 1] + 0.11 * pixels_[i + 2]) / 255.0;
    weight += a;
  }
  return weight > 0.0 ? static_cast<float>(sum / weight) : 0.0f;
}

float Picture::DifferenceFrom(const Picture& other) const {
  if (other.width_ != width_ || other.height_ != height_ || pixels_.empty()) return 1.0f;
  double sum = 0.0;
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    double a = pixels_[i + 3] / 255.0;
    double b = other.pixels_[i + 3] / 255.0;
    for (int c = 0; c < 3; ++c)
      sum += std::abs(pixels_[i + c] * a - other.pixels_[i + c] * b) / 255.0;
    sum += std::abs(a - b);
  }
  return static_cast<float>(sum / (pixels_.size()));
}
