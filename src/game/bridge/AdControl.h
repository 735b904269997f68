#pragma once

#include <memory>
#include <string>

#include "game/bridge/AdModels.h"
#include "game/bridge/AndroidControl.h"
#include "game/bridge/ControlsBase.h"

// What every screen calls to reach the host: videos, interstitials, message ads, analytics,
// vibration. Without a host a rewarded video completes at once, so rewards stay reachable.
class AdControl : public ControlsBase<AdControl> {
 public:
  using Callback = AndroidControl::Callback;

  void Init();
  void setAdIsLoad(bool value) { AdInfo().IsLoad(value); }
  bool getAdIsLoad() { return AdInfo().IsLoad(); }
  void setAdIsShow(bool value) { AdInfo().IsShow(value); }
  bool getAdIsShow() { return AdInfo().IsShow(); }
  void InitEventListener() {}
  void RemoveEventListener() {}

  static void ShowRwAd(const std::string& id, Callback complete, Callback close = nullptr,
                       Callback fail = nullptr);
  static void ShowIntAd(const std::string& id, Callback succ = nullptr, Callback fail = nullptr);
  static void ShowMessageAdWithDP(const std::string& id, Callback callback, int x, int y);
  static void HideMessageAd();
  static void SendUMengMsg(const std::string& msg);
  static void SendUMengMsg(const std::string& msg, const std::string& num);
  static void Vibrate();
  static void ShowSplash();
  static void ShowBanner();

  static void SendEvent(const std::string& id);
  static void SendEvent(const std::string& id, const std::string& value);
  static void ShowInterstitial(const std::string& id, Callback complete, Callback close,
                               Callback fail);
  static void ShowSplashAd(const std::string& id, Callback succ, Callback fail);
  static void GetServerMessage(const std::string& poisitonName, Callback succ, Callback fail);
  static void IsCacheAd(Callback ready, Callback noAd);
  static void SetMessageAdSize(int width, int higth);
  static void GetIndulgenceTime(AndroidControl::IndulgenceTimeCallback callback);

 private:
  friend class ControlsBase<AdControl>;
  AdControl() = default;
  AdModels& AdInfo();
  static AndroidControl& Android() { return *AndroidControl::Instance(); }
  static bool NoHost() { return !Android().HasHost(); }

  std::unique_ptr<AdModels> m_AdInfo;
  bool m_IsInit = false;
  bool m_IsAdInit = false;
};
