#pragma once

namespace engine {

class ComponentRegistry;

// Makes AudioSource available to templates by that name.
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace engine
