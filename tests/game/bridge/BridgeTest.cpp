/*
 * Checks how requests for ads leave the game and how their answers come back. AdControl's static
 * functions hand a request to the shared AndroidControl instance, which passes it to the
 * ScriptedHost when one is set; the host records the call and leaves the answer to the test. The
 * test answers by giving a callback name to an AndroidHelper's Receive, which runs the callback
 * kept for the pending request. As the bridge is shared state, the fixture resets it around each
 * test, and a test that needs a host must call WithHost before its first request.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "game/GameStatics.h"
#include "game/bridge/AdControl.h"
#include "game/bridge/AndroidHelper.h"
#include "game/bridge/ScriptedHost.h"

namespace {

class BridgeTest : public ::testing::Test {
 protected:
  // Each test starts on new bridge instances, as a new process of the game would.
  void SetUp() override { GameStatics::Reset(); }
  // Callbacks still pending hold references to the finished test's locals, so they must not
  // outlive it in the shared bridge.
  void TearDown() override { GameStatics::Reset(); }
  void WithHost() { AndroidControl::Instance()->SetHost(host); }
  // Each call adds another object to the scene, so a test that sends several answers keeps the
  // reference.
  AndroidHelper& Receiver() {
    return *scene.CreateObject("AndroidHelper").AddComponent<AndroidHelper>();
  }

  std::shared_ptr<ScriptedHost> host = std::make_shared<ScriptedHost>();
  engine::Scene scene;
};

TEST_F(BridgeTest, WithoutHostVideosAndInterstitialsCompleteAtOnce) {
  int completed = 0, closed = 0, failed = 0;
  AdControl::ShowRwAd(
      "point_video", [&] { ++completed; }, [&] { ++closed; }, [&] { ++failed; });
  EXPECT_EQ(completed, 1);
  AdControl::ShowIntAd("restart_game", [&] { ++completed; });
  AdControl::ShowIntAd("level_win");  // no callback: nothing further
  EXPECT_EQ(completed, 2);
  // The counters only go up, so a sum of 0 proves that neither callback ran.
  EXPECT_EQ(closed + failed, 0);
  AdControl::SendUMengMsg("Level_in", "3");  // harmless without a host
}

TEST_F(BridgeTest, HostCallsCarryMethodAndArguments) {
  WithHost();
  AdControl::SendUMengMsg("Level_in", "106");
  AdControl::ShowMessageAdWithDP("msg", nullptr, -1, -1);
  AdControl::Vibrate();
  // An ASSERT, because the lines below index into the three recorded calls.
  ASSERT_EQ(host->Calls().size(), 3u);
  EXPECT_EQ(host->Calls()[0].method, "umengOnEvent");
  EXPECT_EQ(host->Calls()[0].arguments,
            (std::vector<HostArgument>{std::string("Level_in"), std::string("106")}));
  EXPECT_EQ(host->Calls()[1].arguments, (std::vector<HostArgument>{std::string("msg"), -1, -1}));
  EXPECT_EQ(host->Calls()[2].method, "setVibrator");
  EXPECT_TRUE(host->Calls()[2].arguments.empty());
}

TEST_F(BridgeTest, OnlyTheLatestVideoRequestIsAnswered) {
  WithHost();
  int first = 0, second = 0;
  AdControl::ShowRwAd("point_video", [&] { ++first; });
  // Takes the place of the first request, whose callback is dropped without being run.
  AdControl::ShowRwAd("skip_video", [&] { ++second; });
  engine::LogCapture log;
  AndroidHelper& receiver = Receiver();
  receiver.Receive("AdCompleteCallback");
  receiver.Receive("AdCompleteCallback");  // nothing pending any more
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // Both answers are logged, although only the first of them found a request to complete.
  EXPECT_EQ(log.Count("AndroidControl call succ"), 2u);
}

// An interstitial asked for while a video is still to be answered (the quit screen opening
// over a screen whose video is playing) would take the video's place; it is not asked for.
TEST_F(BridgeTest, InterstitialWaitsOutAVideoStillToBeAnswered) {
  WithHost();
  AndroidHelper& receiver = Receiver();
  for (const char* answer :
       {"AdCompleteCallback", "AdCloseCallback", "AdErrorCallback", "AdSkipCallback"}) {
    // The same host serves all four rounds, so its record is cleared to let the counts below start
    // from 0.
    host->Clear();
    int rewarded = 0, interstitials = 0;
    AdControl::ShowRwAd("key_double_video", [&] { ++rewarded; });
    AdControl::ShowIntAd("exit_game", [&] { ++interstitials; });
    EXPECT_EQ(host->Count("showIntAd"), 0) << answer;
    receiver.Receive(answer);
    EXPECT_EQ(rewarded, std::string(answer) == "AdCompleteCallback" ? 1 : 0) << answer;
    // Once answered, interstitials are asked for again.
    AdControl::ShowIntAd("exit_game", [&] { ++interstitials; });
    EXPECT_EQ(host->Count("showIntAd", "exit_game"), 1) << answer;
    // The count of 1, not 2, shows that the interstitial turned away earlier was dropped rather
    // than queued: only the later request's callback runs.
    receiver.Receive("AdCompleteCallback");
    EXPECT_EQ(interstitials, 1) << answer;
  }
}

// A host that never answers must not silence the interstitials for the rest of the run.
TEST_F(BridgeTest, VideoNeverAnsweredStopsWaitingAfterTheLongestWait) {
  WithHost();
  Receiver();  // measures the wait on this scene's game time
  AdControl::ShowRwAd("point_video", [] {});
  const float justShort = static_cast<float>(AndroidControl::kLongestVideoWait) - 1.0f;
  scene.Frame(justShort);
  AdControl::ShowIntAd("exit_game", [] {});
  EXPECT_EQ(host->Count("showIntAd"), 0) << "still waiting " << justShort << " s on";
  EXPECT_TRUE(AndroidControl::Instance()->AwaitingVideoAnswer());
  // The two frames add up to one second more than the longest wait, so the limit is passed
  // clearly, however the exact boundary is treated.
  scene.Frame(2.0f);
  EXPECT_FALSE(AndroidControl::Instance()->AwaitingVideoAnswer());
  AdControl::ShowIntAd("exit_game", [] {});
  EXPECT_EQ(host->Count("showIntAd", "exit_game"), 1);
}

TEST_F(BridgeTest, CloseAndErrorGrantNothing) {
  WithHost();
  int completed = 0, closed = 0, failed = 0;
  AdControl::ShowRwAd(
      "gold_video", [&] { ++completed; }, [&] { ++closed; }, [&] { ++failed; });
  engine::LogCapture log;
  Receiver().Receive("AdErrorCallback");
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(completed + closed, 0);
  EXPECT_TRUE(log.Contains("AndroidControl call Fail"));
}

// The callback makes a new request while its own is being answered. The bridge therefore has to
// let go of the answered request before running the callback; clearing it afterwards would wipe
// out the new one, and the second answer would find nothing.
TEST_F(BridgeTest, CallbackThatRequestsAgainKeepsTheNewRequest) {
  WithHost();
  int second = 0;
  AdControl::ShowRwAd("key_video", [&] { AdControl::ShowRwAd("key_video", [&] { ++second; }); });
  AndroidHelper& receiver = Receiver();
  receiver.Receive("AdCompleteCallback");
  receiver.Receive("AdCompleteCallback");
  EXPECT_EQ(second, 1);
}

TEST_F(BridgeTest, MessageCallbackStaysAndExtraParametersPickOneSide) {
  WithHost();
  int messages = 0, succ = 0, fail = 0;
  // Unlike a video's callback, this one is not used up by an answer: two answers run it twice.
  AdControl::ShowMessageAdWithDP(
      "msg", [&] { ++messages; }, -1, -1);
  AndroidHelper& receiver = Receiver();
  receiver.Receive("ADMessageCallBack");
  receiver.Receive("ADMessageCallBack");
  EXPECT_EQ(messages, 2);

  // One answer name serves both outcomes here, and the text received with it decides which of the
  // two callbacks runs. Each answer runs just one, so both counters end at 1.
  AdControl::GetServerMessage(
      "pos", [&] { ++succ; }, [&] { ++fail; });
  receiver.Receive("CallBackAdMessage", "");
  EXPECT_EQ(fail, 1);
  EXPECT_EQ(succ, 0);
  AdControl::GetServerMessage(
      "pos", [&] { ++succ; }, [&] { ++fail; });
  receiver.Receive("CallBackAdMessage", "data");
  EXPECT_EQ(succ, 1);
  EXPECT_EQ(fail, 1);
}

TEST_F(BridgeTest, UnknownAnswerIsLoggedAndIgnored) {
  // The capture has to exist before the answer arrives, or the logged line would be missed.
  engine::LogCapture log;
  EXPECT_FALSE(Receiver().Receive("AdExplodeCallback"));
  EXPECT_TRUE(log.Contains("AdExplodeCallback"));
}

}  // namespace
