#include "SoundClip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "AssetFile.h"

SoundClip::SoundClip(const std::string& name) {
  std::string path = AssetFile::Path("Sound/" + name + ".ogg").string();
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error_ = path + " cannot be opened";
    return;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
  Decode(bytes);
  if (!error_.empty()) error_ = path + ": " + error_;
}

void SoundClip::Decode(const std::vector<std::uint8_t>& bytes) {
  int code = 0;
  std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> vorbis(
      stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, nullptr),
      stb_vorbis_close);
  if (!vorbis) {
    error_ = "not an Ogg Vorbis file (decoder error " + std::to_string(code) + ")";
    return;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
  if (info.channels != 1 || info.sample_rate != 44100) {
    error_ = "format is not mono at 44100 Hz";
    return;
  }
  const unsigned length = stb_vorbis_stream_length_in_samples(vorbis.get());
  if (length == 0) {
    error_ = "the stream announces no length";
    return;
  }
  samples_.resize(length + 1);  // one more, to see a stream that runs on past its length
  const int decoded = stb_vorbis_get_samples_short_interleaved(vorbis.get(), 1, samples_.data(),
                                                               static_cast<int>(samples_.size()));
  if (decoded != static_cast<int>(length)) {
    error_ = "decodes to " + std::to_string(decoded) + " samples, the stream announces " +
             std::to_string(length);
    samples_.clear();
    return;
  }
  samples_.resize(length);
}
