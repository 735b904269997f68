#include "game/bridge/AndroidControl.h"

#include <chrono>

#include "engine/base/Log.h"

void AndroidControl::SetTimeSource(TimeSource seconds) {
  // A wait under way keeps its length on the new clock.
  const double waited = Now() - awaitingSince_;
  seconds_ = std::move(seconds);
  awaitingSince_ = Now() - waited;
}

double AndroidControl::Now() const {
  if (seconds_) return seconds_();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool AndroidControl::AwaitingVideoAnswer() const {
  return awaitingVideo_ && Now() - awaitingSince_ < kLongestVideoWait;
}

void AndroidControl::Init() {
  if (m_IsInit) return;
  m_IsInit = true;
}

std::optional<bool> AndroidControl::CallHost(const std::string& method,
                                             std::vector<HostArgument> arguments) {
  if (!host_) return std::nullopt;
  return host_->Call(method, arguments);
}

std::vector<HostArgument> AndroidControl::OptionalPara(const std::string& para) {
  if (para.empty()) return {};
  return {para};
}

void AndroidControl::RunAndClear(Callback& callback) {
  if (!callback) return;
  Callback run = std::move(callback);
  callback = nullptr;
  run();
}

void AndroidControl::CallAndroidFunc(const std::string& funcName, const std::string& para) {
  CallHost(funcName, OptionalPara(para));
}

void AndroidControl::CallAndroidFuncComplete(const std::string& funcName, const std::string& para,
                                             Callback complete) {
  if (!host_) return;
  if (AwaitingVideoAnswer()) {
    engine::Log::Info(funcName + " " + para + ": not asked for, a video waits for its answer");
    return;
  }
  AdCompleteCallback = std::move(complete);
  CallHost(funcName, OptionalPara(para));
}

void AndroidControl::CallAndroidFunc(const std::string& funcName, const std::string& para,
                                     Callback complete, Callback close, Callback error) {
  if (!host_) return;
  AdCompleteCallback = std::move(complete);
  AdCloseCallback = std::move(close);
  AdErrorCallback = std::move(error);
  awaitingVideo_ = true;
  awaitingSince_ = Now();
  CallHost(funcName, OptionalPara(para));
}

void AndroidControl::CallAndroidFuncReady(const std::string& funcName, const std::string& para,
                                          Callback ready) {
  if (!host_) return;
  AdErrorCallback = nullptr;
  AdReadyCallback = std::move(ready);
  CallHost(funcName, OptionalPara(para));
}

void AndroidControl::CallGetMessage(const std::string& positionName, Callback succ, Callback fail) {
  if (!host_) return;
  AdSetServerMessageback = std::move(succ);
  AdSetServerMessagebackError = std::move(fail);
  CallHost("GetExtraParams", {positionName});
}

void AndroidControl::CallShowMessageAdWithDPFunc(const std::string& id, Callback callback, int x,
                                                 int y) {
  if (!host_) return;
  AdMessageCallBack = std::move(callback);
  CallHost("showMessageAdWithDP", {id, x, y});
}

void AndroidControl::CallHideMessageAdFunc() {
  CallHost("hideMessageAd", {});
}

void AndroidControl::CallSetMessageAdSizeFunc(int width, int higth) {
  CallHost("setMessageAdSize", {width, higth});
}

void AndroidControl::CallUmengOnEvent(const std::string& id) {
  CallHost("umengOnEvent", {id});
}

void AndroidControl::CallUmengOnEvent(const std::string& id, const std::string& value) {
  CallHost("umengOnEvent", {id, value});
}

void AndroidControl::GetIndulgenceTime(IndulgenceTimeCallback callback) {
  if (!host_) return;
  OnIndulgenceTimeCallback = std::move(callback);
  CallHost("GetIndulgenceTime", {});
}

void AndroidControl::CallIsCacheAd(Callback ready, Callback noAd) {
  if (!host_) return;
  AdReadyCallback = std::move(ready);
  AdNoAdCallback = std::move(noAd);
  CallHost("isCacheAd", {});
}

void AndroidControl::CallAndroidLevelStatisticsFunc(const std::string& id, const std::string& lv) {
  CallHost("levelStatistics", {id, lv});
}

void AndroidControl::CallAndroidEventStatisticsFunc(const std::string& id,
                                                    const std::string& value) {
  CallHost("eventStatistics", {id, value});
}

void AndroidControl::SetExcString(const std::string& positionName) {
  CallHost("GetExtraParams", {positionName});
}

void AndroidControl::IsHasRewardVideo(bool& isAD) {
  if (auto result = CallHost("hasRewardVideo", {})) isAD = *result;
}

void AndroidControl::CallQuitFunc() {
  CallHost("quit", {});
}

void AndroidControl::CallAndroidStartMissionFunc(const std::string& funcName,
                                                 const std::string& para) {
  CallHost(funcName, {para});
}

void AndroidControl::CallAndroidEndMissionFunc(const std::string& funcName, const std::string& para,
                                               bool isWin, const std::string& failPara) {
  CallHost(funcName, {para, isWin, failPara});
}

void AndroidControl::CallAndroidUseToolsFunc(const std::string& funcName, const std::string& para) {
  CallHost(funcName, {para});
}

void AndroidControl::CallAndroidSkipMarketFunc(const std::string& funcName) {
  CallHost(funcName, {});
}

void AndroidControl::CompleteCallback() {
  engine::Log::Info("AndroidControl call succ");
  awaitingVideo_ = false;
  RunAndClear(AdCompleteCallback);
}

void AndroidControl::CloseCallback() {
  awaitingVideo_ = false;
  RunAndClear(AdCloseCallback);
}

void AndroidControl::ErrorCallback() {
  engine::Log::Info("AndroidControl call Fail");
  awaitingVideo_ = false;
  RunAndClear(AdErrorCallback);
}

void AndroidControl::SkipCallback() {
  engine::Log::Info("AndroidControl call Fail");
  awaitingVideo_ = false;
  RunAndClear(AdSkipCallback);
}

void AndroidControl::ReadyCallback() {
  RunAndClear(AdReadyCallback);
}
void AndroidControl::NoAdCallback() {
  RunAndClear(AdNoAdCallback);
}

void AndroidControl::MessageCallBack() {
  if (AdMessageCallBack) AdMessageCallBack();
}

void AndroidControl::GerExcString(const std::string& message) {
  engine::Log::Info(message + "??????" + (AdSetServerMessageback ? "set" : "null"));
  if (!message.empty()) {
    RunAndClear(AdSetServerMessageback);
    return;
  }
  engine::Log::Info("没有取到数据 执行弹广告");
  RunAndClear(AdSetServerMessagebackError);
  engine::Log::Info("没有取到数据 执行结束");
}

void AndroidControl::GameTimeCallback(const std::string& time) {
  if (OnIndulgenceTimeCallback) OnIndulgenceTimeCallback(time);
}
