// An example host for the browser build: what an integrator's page provides as
// window.unparkHost, with a placeholder in place of real ads and analytics.
//
// The game calls the host's operations by name with plain arguments (strings, integers, one
// boolean) and never waits for them: a request that expects an answer gets it later through
// window.unpark.answer(receiverMethod, argument). The contract, request by request:
//
//   showRwAd(id)           rewarded video: answer exactly one of "AdCompleteCallback" (the
//                          player earned the reward), "AdCloseCallback" (closed early, no
//                          reward) or "AdErrorCallback" (no video to show)
//   showIntAd(id)          interstitial: "AdCompleteCallback" once it is over
//   showInterstitial(id)   full interstitial: complete, close or error, as a rewarded video
//   showSplashAd(id)       "AdCompleteCallback" once it is over
//   isCacheAd()            "AdReadyCallback" or "AdNoAdCallback"
//   GetExtraParams(name)   "CallBackAdMessage" with a string, empty when there is no data
//   GetIndulgenceTime()    "CallBackIndulgenceTime" with a string
//   showMessageAdWithDP(id, x, y), hideMessageAd(), setMessageAdSize(w, h): a message ad;
//                          "ADMessageCallBack" each time it is clicked
//   umengOnEvent(name[, value]), levelStatistics(id, lv), eventStatistics(id, value): analytics
//   setVibrator(), showSplash(), showBanner(), quit(): no answer
//   hasRewardVideo()       returns true or false at once (the only operation with a result)
//
// Load it before the game: the page does so with ?host=example, or put
// <script src="host-example.js"></script> before page.js in index.html.
(function () {
  "use strict";

  const answer = (method, argument) => window.unpark.answer(method, argument);

  // A full-page overlay standing in for a video: three seconds, then the reward; the player
  // may close it early (no reward), and the "No video" button shows what a failure looks like.
  function placeholderVideo(title, onComplete, onClose, onFail) {
    const overlay = document.createElement("div");
    overlay.className = "unpark-host-video";
    overlay.setAttribute("role", "dialog");
    overlay.style.cssText = "position:fixed;inset:0;z-index:10;display:flex;flex-direction:" +
      "column;align-items:center;justify-content:center;gap:14px;background:rgba(0,0,0,.86);" +
      "color:#fff;font:18px system-ui,sans-serif;text-align:center";
    const label = document.createElement("div");
    const counter = document.createElement("div");
    counter.style.fontSize = "48px";
    const buttons = document.createElement("div");
    buttons.style.cssText = "display:flex;gap:10px";
    const button = (text, action) => {
      const b = document.createElement("button");
      b.type = "button";
      b.textContent = text;
      b.style.cssText = "padding:10px 16px;border:0;border-radius:8px;font:inherit";
      b.addEventListener("click", () => finish(action));
      buttons.appendChild(b);
    };
    label.textContent = "Placeholder video: " + title;
    overlay.append(label, counter, buttons);
    let left = 3;
    counter.textContent = String(left);
    const timer = setInterval(() => {
      left -= 1;
      counter.textContent = String(left);
      if (left <= 0) finish(onComplete);
    }, 1000);
    let done = false;
    function finish(action) {
      if (done) return;
      done = true;
      clearInterval(timer);
      overlay.remove();
      action();
    }
    button("Close (no reward)", onClose);
    if (onFail) button("No video", onFail);
    document.body.appendChild(overlay);
  }

  const log = (...parts) => console.log("host:", ...parts);

  window.unparkHost = {
    showRwAd(id) {
      log("rewarded video", id);
      placeholderVideo(id, () => answer("AdCompleteCallback"), () => answer("AdCloseCallback"),
                       () => answer("AdErrorCallback"));
    },
    showInterstitial(id) {
      log("interstitial", id);
      placeholderVideo(id, () => answer("AdCompleteCallback"), () => answer("AdCloseCallback"),
                       () => answer("AdErrorCallback"));
    },
    showIntAd(id) {
      log("interstitial", id);
      placeholderVideo(id, () => answer("AdCompleteCallback"), () => answer("AdCompleteCallback"));
    },
    showSplashAd(id) {
      log("splash ad", id);
      setTimeout(() => answer("AdCompleteCallback"), 0);
    },
    isCacheAd() { setTimeout(() => answer("AdReadyCallback"), 0); },
    hasRewardVideo() { return true; },
    GetExtraParams(name) {
      log("extra parameters", name);
      setTimeout(() => answer("CallBackAdMessage", ""), 0);
    },
    GetIndulgenceTime() { setTimeout(() => answer("CallBackIndulgenceTime", "0"), 0); },
    showMessageAdWithDP(id, x, y) { log("message ad", id, x, y); },
    hideMessageAd() { log("message ad hidden"); },
    setMessageAdSize(width, height) { log("message ad size", width, height); },
    umengOnEvent(name, value) { log("event", name, value === undefined ? "" : value); },
    levelStatistics(id, lv) { log("level statistics", id, lv); },
    eventStatistics(id, value) { log("event statistics", id, value); },
    setVibrator() { if (navigator.vibrate) navigator.vibrate(30); },
    showSplash() { log("splash"); },
    showBanner() { log("banner"); },
    quit() { log("quit"); },
  };
})();
