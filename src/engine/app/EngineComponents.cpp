/*
 * Fills the global component registry with the engine's types, two directly and the rest through
 * each module's own function; Runtime::Boot calls this before loading the scene file, ahead of the
 * game's own registrations.
 */
#include "engine/anim/AnimComponents.h"
#include "engine/app/Runtime.h"
#include "engine/audio/AudioComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterEngineComponents() {
  ComponentRegistry& registry = ComponentRegistry::Global();
  registry.Register<Camera>("Camera");
  registry.Register<MeshRenderer>("MeshRenderer");
  RegisterPhysicsComponents(registry);
  RegisterUiComponents(registry);
  RegisterAnimComponents(registry);
  RegisterAudioComponents(registry);
}

}  // namespace engine
