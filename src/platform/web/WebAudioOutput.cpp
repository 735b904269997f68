/*
 * Feeds the engine's mixer to a WebAudio script node by letting the page pull. Opening just
 * registers gesture listeners; the first gesture builds the node, and its callback calls the
 * exported C function, which turns the raw pointer back into the object and mixes. The samples
 * land in a buffer in wasm memory, from which the callback fills the node's channels.
 */
#include "platform/web/WebAudioOutput.h"

#include <emscripten/emscripten.h>

#include <algorithm>

namespace {

// The node is made inside a gesture's handler, as browsers require; later gestures resume a
// context that the browser suspended on its own (a phone call, the screen turned off).
// clang-format off
EM_JS(void, unpark_audio_open, (void* output), {
  const start = () => {
    const audio = Module.unparkAudio;
    if (audio) {
      // A gesture that arrives while the page is hidden must not undo the suspension.
      if (!document.hidden && audio.context.state !== "running") audio.context.resume();
      return;
    }
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    const context = new Context();
    const node = context.createScriptProcessor(2048, 0, 2);
    node.onaudioprocess = (event) => {
      const out = event.outputBuffer;
      const frames = out.length;
      const channels = out.numberOfChannels;
      const at = Module._unpark_audio_mix(output, frames, channels, context.sampleRate) >> 2;
      for (let c = 0; c < channels; ++c) {
        const data = out.getChannelData(c);
        // Samples are interleaved: with 2 channels, frame 3 of channel 1 is at + 7. The shift by 2
        // above made the byte address a float index.
        for (let i = 0; i < frames; ++i) data[i] = HEAPF32[at + i * channels + c];
      }
    };
    node.connect(context.destination);
    Module.unparkAudio = {context, node};
    if (document.hidden) context.suspend();
  };
  for (const type of ["pointerdown", "touchend", "keydown"])
    window.addEventListener(type, start, {capture: true});
});

EM_JS(void, unpark_audio_pause, (int paused), {
  const audio = Module.unparkAudio;
  if (!audio) return;
  if (paused) audio.context.suspend(); else audio.context.resume();
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const float* unpark_audio_mix(void* output, int frames,
                                                              int channels, int rate) {
  return static_cast<engine::WebAudioOutput*>(output)->Mix(frames, channels, rate);
}

namespace engine {

void WebAudioOutput::Open() {
  // The page keeps this raw pointer for later callbacks, so the object must outlive the node.
  unpark_audio_open(this);
}

void WebAudioOutput::SetPaused(bool paused) {
  unpark_audio_pause(paused ? 1 : 0);
}

const float* WebAudioOutput::Mix(int frames, int channels, int rate) {
  const size_t samples = static_cast<size_t>(std::max(frames, 0)) * std::max(channels, 1);
  // Grows but does not shrink, so equal-sized callbacks reuse the memory.
  if (buffer_.size() < samples) buffer_.resize(samples);
  mixer_->Mix(buffer_.data(), frames, channels, rate);
  return buffer_.data();
}

}  // namespace engine
