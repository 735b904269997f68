#include "game/bridge/AdControl.h"

#include "game/bridge/AdManagers.h"

void AdControl::Init() {
  if (m_IsInit) return;
  m_IsInit = true;
  m_AdInfo = std::make_unique<AdModels>();
  m_AdInfo->IsLoad(true);
  AdManager::Instance();
  AdmManager::Instance();
  FbManager::Instance();
}

AdModels& AdControl::AdInfo() {
  if (!m_AdInfo) m_AdInfo = std::make_unique<AdModels>();
  return *m_AdInfo;
}

void AdControl::ShowRwAd(const std::string& id, Callback complete, Callback close, Callback fail) {
  if (NoHost()) {
    if (complete) complete();
    return;
  }
  Android().CallAndroidFunc("showRwAd", id, std::move(complete), std::move(close), std::move(fail));
}

void AdControl::ShowIntAd(const std::string& id, Callback succ, Callback /*fail*/) {
  if (NoHost()) {
    if (succ) succ();
    return;
  }
  Android().CallAndroidFuncComplete("showIntAd", id, std::move(succ));
}

void AdControl::ShowMessageAdWithDP(const std::string& id, Callback callback, int x, int y) {
  Android().CallShowMessageAdWithDPFunc(id, std::move(callback), x, y);
}

void AdControl::HideMessageAd() {
  Android().CallHideMessageAdFunc();
}
void AdControl::SendUMengMsg(const std::string& msg) {
  Android().CallUmengOnEvent(msg);
}
void AdControl::SendUMengMsg(const std::string& msg, const std::string& num) {
  Android().CallUmengOnEvent(msg, num);
}
void AdControl::Vibrate() {
  Android().CallAndroidFunc("setVibrator");
}
void AdControl::ShowSplash() {
  Android().CallAndroidFunc("showSplash");
}
void AdControl::ShowBanner() {
  Android().CallAndroidFunc("showBanner");
}
void AdControl::SendEvent(const std::string& id) {
  Android().CallUmengOnEvent(id);
}
void AdControl::SendEvent(const std::string& id, const std::string& value) {
  Android().CallUmengOnEvent(id, value);
}

void AdControl::ShowInterstitial(const std::string& id, Callback complete, Callback close,
                                 Callback fail) {
  if (NoHost()) {
    if (complete) complete();
    return;
  }
  Android().CallAndroidFunc("showInterstitial", id, std::move(complete), std::move(close),
                            std::move(fail));
}

void AdControl::ShowSplashAd(const std::string& id, Callback succ, Callback /*fail*/) {
  if (NoHost()) {
    if (succ) succ();
    return;
  }
  Android().CallAndroidFuncComplete("showSplashAd", id, std::move(succ));
}

void AdControl::GetServerMessage(const std::string& poisitonName, Callback succ, Callback fail) {
  if (NoHost()) {
    if (succ) succ();
    return;
  }
  Android().CallGetMessage(poisitonName, std::move(succ), std::move(fail));
}

void AdControl::IsCacheAd(Callback ready, Callback noAd) {
  if (NoHost()) {
    if (ready) ready();
    return;
  }
  Android().CallIsCacheAd(std::move(ready), std::move(noAd));
}

void AdControl::SetMessageAdSize(int width, int higth) {
  Android().CallSetMessageAdSizeFunc(width, higth);
}

void AdControl::GetIndulgenceTime(AndroidControl::IndulgenceTimeCallback callback) {
  Android().GetIndulgenceTime(std::move(callback));
}
