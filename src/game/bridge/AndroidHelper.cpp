#include "game/bridge/AndroidHelper.h"

#include <functional>
#include <map>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "game/bridge/AndroidControl.h"

namespace {
AndroidControl& Android() {
  return *AndroidControl::Instance();
}
}  // namespace

void AndroidHelper::Awake() {
  const engine::Scene* owner = &scene();
  Android().SetTimeSource([owner] { return static_cast<double>(owner->time().time); });
}

void AndroidHelper::OnDestroy() {
  Android().SetTimeSource({});
}

void AndroidHelper::AdCompleteCallback() {
  Android().CompleteCallback();
}
void AndroidHelper::AdCloseCallback() {
  Android().CloseCallback();
}
void AndroidHelper::AdErrorCallback() {
  Android().ErrorCallback();
}
void AndroidHelper::AdSkipCallback() {
  Android().SkipCallback();
}
void AndroidHelper::AdReadyCallback() {
  Android().ReadyCallback();
}
void AndroidHelper::AdNoAdCallback() {
  Android().NoAdCallback();
}
void AndroidHelper::ADMessageCallBack() {
  Android().MessageCallBack();
}

void AndroidHelper::CallBackAdMessage(const std::string& message) {
  Android().GerExcString(message);
  engine::Log::Info("执行回调" + message);
}

void AndroidHelper::CallBackIndulgenceTime(const std::string& time) {
  Android().GameTimeCallback(time);
}

bool AndroidHelper::Receive(const std::string& method, const std::string& argument) {
  using Answer = std::function<void(AndroidHelper&, const std::string&)>;
  static const std::map<std::string, Answer> answers = {
      {"AdCompleteCallback", [](AndroidHelper& h, const std::string&) { h.AdCompleteCallback(); }},
      {"AdCloseCallback", [](AndroidHelper& h, const std::string&) { h.AdCloseCallback(); }},
      {"AdErrorCallback", [](AndroidHelper& h, const std::string&) { h.AdErrorCallback(); }},
      {"AdSkipCallback", [](AndroidHelper& h, const std::string&) { h.AdSkipCallback(); }},
      {"AdReadyCallback", [](AndroidHelper& h, const std::string&) { h.AdReadyCallback(); }},
      {"AdNoAdCallback", [](AndroidHelper& h, const std::string&) { h.AdNoAdCallback(); }},
      {"ADMessageCallBack", [](AndroidHelper& h, const std::string&) { h.ADMessageCallBack(); }},
      {"CallBackAdMessage", [](AndroidHelper& h, const std::string& a) { h.CallBackAdMessage(a); }},
      {"CallBackIndulgenceTime",
       [](AndroidHelper& h, const std::string& a) { h.CallBackIndulgenceTime(a); }},
  };
  auto it = answers.find(method);
  if (it == answers.end()) {
    engine::Log::Warning("host answer '" + method + "' is not known; ignored");
    return false;
  }
  it->second(*this, argument);
  return true;
}
