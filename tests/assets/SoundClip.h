#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A WAV clip read strictly: only 16-bit PCM mono at 44.1 kHz is accepted.
class SoundClip {
 public:
  explicit SoundClip(const std::string& name);  // "<root>/Sound/<name>.wav"

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  const std::vector<std::int16_t>& Samples() const { return samples_; }
  float Seconds() const { return samples_.size() / 44100.0f; }

 private:
  void Parse(const std::vector<std::uint8_t>& bytes);

  std::string error_;
  std::vector<std::int16_t> samples_;
};
