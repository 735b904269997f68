#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/bridge/ControlsBase.h"
#include "game/bridge/Host.h"

// Performs the host calls and keeps the callbacks that the host's answers run. One callback
// of each kind is pending at a time: a new request replaces the previous one's. The one
// exception: while a rewarded video waits for its answer, a single-callback request (an
// interstitial) is not made, since its callback would take the video's place and a video the
// player watched would go unpaid. Any answer ends that wait; a video the host never answers
// stops counting as waiting after kLongestVideoWait, so one lost answer cannot silence every
// interstitial for the rest of the run.
class AndroidControl : public ControlsBase<AndroidControl> {
 public:
  using Callback = std::function<void()>;
  using IndulgenceTimeCallback = std::function<void(const std::string&)>;
  // Seconds on some steady clock.
  using TimeSource = std::function<double()>;

  // Longer than any rewarded video with its closing card.
  static constexpr double kLongestVideoWait = 120.0;

  Callback AdMessageCallBack;
  bool m_IsInit = false;
  IndulgenceTimeCallback OnIndulgenceTimeCallback;
  Callback AdCompleteCallback;
  Callback AdSkipCallback;
  Callback AdCloseCallback;
  Callback AdErrorCallback;
  Callback AdReadyCallback;
  Callback AdNoAdCallback;
  Callback AdSetServerMessageback;
  Callback AdSetServerMessagebackError;

  void Init();
  // The application the game runs in; none on the desktop.
  void SetHost(std::shared_ptr<Host> host) { host_ = std::move(host); }
  bool HasHost() const { return host_ != nullptr; }
  // The clock the wait for a video's answer is measured on; empty: the system's steady clock.
  void SetTimeSource(TimeSource seconds);
  // A rewarded video (or full interstitial) has been asked for, not answered yet, and not
  // longer ago than kLongestVideoWait.
  bool AwaitingVideoAnswer() const;

  // Requests. Without a host nothing is called and nothing is stored.
  void CallAndroidFunc(const std::string& funcName, const std::string& para = {});
  // A single-callback request (interstitial, splash ad): the answer runs complete. Not made
  // while a rewarded video waits for its answer.
  void CallAndroidFuncComplete(const std::string& funcName, const std::string& para,
                               Callback complete);
  // A rewarded video or full interstitial: exactly one of complete, close or error answers.
  void CallAndroidFunc(const std::string& funcName, const std::string& para, Callback complete,
                       Callback close, Callback error);
  // Clears the error callback and waits for a ready answer.
  void CallAndroidFuncReady(const std::string& funcName, const std::string& para, Callback ready);
  void CallGetMessage(const std::string& positionName, Callback succ, Callback fail);
  void CallShowMessageAdWithDPFunc(const std::string& id, Callback callback, int x, int y);
  void CallHideMessageAdFunc();
  void CallSetMessageAdSizeFunc(int width, int higth);
  void CallUmengOnEvent(const std::string& id);
  void CallUmengOnEvent(const std::string& id, const std::string& value);
  void GetIndulgenceTime(IndulgenceTimeCallback callback);
  void CallIsCacheAd(Callback ready, Callback noAd);
  void CallAndroidLevelStatisticsFunc(const std::string& id, const std::string& lv);
  void CallAndroidEventStatisticsFunc(const std::string& id, const std::string& value);
  void SetExcString(const std::string& positionName);
  void IsHasRewardVideo(bool& isAD);
  void CallQuitFunc();
  void CallAndroidStartMissionFunc(const std::string& funcName, const std::string& para);
  void CallAndroidEndMissionFunc(const std::string& funcName, const std::string& para, bool isWin,
                                 const std::string& failPara);
  void CallAndroidUseToolsFunc(const std::string& funcName, const std::string& para);
  void CallAndroidSkipMarketFunc(const std::string& funcName);

  // Answers, delivered by AndroidHelper.
  void CompleteCallback();
  void CloseCallback();
  void ErrorCallback();
  void SkipCallback();
  void ReadyCallback();
  void NoAdCallback();
  void MessageCallBack();
  void GerExcString(const std::string& message);
  void GameTimeCallback(const std::string& time);

 private:
  friend class ControlsBase<AndroidControl>;
  AndroidControl() = default;

  std::optional<bool> CallHost(const std::string& method, std::vector<HostArgument> arguments);
  static std::vector<HostArgument> OptionalPara(const std::string& para);
  // Takes the callback out before running it, so a callback that makes a new request keeps
  // the callbacks that request stores.
  static void RunAndClear(Callback& callback);

  double Now() const;

  std::shared_ptr<Host> host_;
  TimeSource seconds_;
  bool awaitingVideo_ = false;
  double awaitingSince_ = 0.0;
};
