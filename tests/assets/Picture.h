#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A decoded PNG as 8-bit RGBA.
class Picture {
 public:
  // Loads "<root>/<resourcePath>.png"; on failure Ok() is false and Error() says why.
  explicit Picture(const std::string& resourcePath);

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int ChannelsInFile() const { return channelsInFile_; }

  std::uint8_t Alpha(int x, int y) const { return pixels_[Index(x, y) + 3]; }
  // Straight colour channel 0..2 in 0..1.
  float Channel(int x, int y, int c) const { return pixels_[Index(x, y) + c] / 255.0f; }
  // Share of pixels whose opacity lies strictly between transparent and opaque.
  float PartialAlphaShare() const;
  float OpaqueShare() const;    // alpha above one half
  float MeanLuminance() const;  // over visible pixels, weighted by alpha
  // Mean per-channel difference of alpha-weighted colour; pictures must be the same size.
  float DifferenceFrom(const Picture& other) const;

 private:
  size_t Index(int x, int y) const { return (static_cast<size_t>(y) * width_ + x) * 4; }

  std::string error_;
  int width_ = 0;
  int height_ = 0;
  int channelsInFile_ = 0;
  std::vector<std::uint8_t> pixels_;
};
