/*
 * Connects an SDL audio device to the mixer. Open settles the rate and channel count with the
 * device and starts it; from then on SDL's audio thread calls Pull, which mixes straight into
 * SDL's buffer. The destructor closes the device before the mixer reference is released.
 */
#include "platform/sdl/SdlAudioOutput.h"

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

// Without sound hardware only a sound server can play; asking ALSA anyway fills the terminal
// with its complaints.
void SkipAlsaWithoutSoundCards() {
  std::error_code ec;
  // A driver chosen through the environment is left alone. With the error code, a failed check
  // counts as "not there" instead of throwing.
  if (std::getenv("SDL_AUDIODRIVER") || std::filesystem::exists("/dev/snd", ec)) return;
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio");
}

}  // namespace

SdlAudioOutput::SdlAudioOutput() = default;

SdlAudioOutput::~SdlAudioOutput() {
  Close();
}

void SdlAudioOutput::Close() {
  if (device_) {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  device_ = 0;
}

bool SdlAudioOutput::Open(std::string& whyNot) {
  SkipAlsaWithoutSoundCards();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    whyNot = SDL_GetError();
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = rate_;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = static_cast<Uint8>(channels_);
  wanted.samples = 1024;  // about 20 ms: short enough that a click sounds with its tap
  wanted.callback = &SdlAudioOutput::Pull;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (!device_) {
    whyNot = SDL_GetError();
    return false;
  }
  // The flags let the device change these two but not the sample format, so Pull can count on
  // floats. They are stored before the device is unpaused because Pull reads them on the audio
  // thread.
  rate_ = got.freq;
  channels_ = got.channels;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioOutput::Pull(void* self, Uint8* stream, int bytes) {
  auto& output = *static_cast<SdlAudioOutput*>(self);
  // For stereo, 8192 bytes are 2048 floats and so 1024 frames.
  const int frames = bytes / static_cast<int>(sizeof(float)) / output.channels_;
  output.mixer_->Mix(reinterpret_cast<float*>(stream), frames, output.channels_, output.rate_);
}

}  // namespace engine
