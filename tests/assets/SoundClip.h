#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An Ogg Vorbis clip read strictly: only mono at 44.1 kHz is accepted, and it must decode to
// exactly the length its last page announces.
class SoundClip {
 public:
  explicit SoundClip(const std::string& name);  // "<root>/Sound/<name>.ogg"

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  const std::vector<std::int16_t>& Samples() const { return samples_; }
  float Seconds() const { return samples_.size() / 44100.0f; }

 private:
  void Decode(const std::vector<std::uint8_t>& bytes);

  std::string error_;
  std::vector<std::int16_t> samples_;
};
