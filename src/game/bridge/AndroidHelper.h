#pragma once

#include <string>

#include "engine/scene/Component.h"

// The receiver of the host's answers: the host calls these methods by name on the scene
// object that carries this component.
class AndroidHelper : public engine::Component {
 public:
  ENGINE_COMPONENT(AndroidHelper)

  // The bridge measures how long a video has waited for its answer on this scene's game time,
  // which the headless runs advance as fast as they play.
  void Awake() override;
  void OnDestroy() override;

  void AdCompleteCallback();
  void AdCloseCallback();
  void AdErrorCallback();
  void AdSkipCallback();
  void AdReadyCallback();
  void AdNoAdCallback();
  void ADMessageCallBack();
  void CallBackAdMessage(const std::string& message);
  void CallBackIndulgenceTime(const std::string& time);

  // An answer by method name, as the host delivers it. Unknown names are logged and ignored.
  // Returns whether the name was known.
  bool Receive(const std::string& method, const std::string& argument = {});
};
