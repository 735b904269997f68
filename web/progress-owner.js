// One tab (or installed app window) of the site plays the progress at a time, as the desktop
// game locks its data folder. The owner holds a Web Lock; where the browser has none, the tabs
// agree over a BroadcastChannel. A tab that finds the progress owned elsewhere may take it
// over: the owner is asked to stop and store first, and only a tab that does not answer in
// time (frozen, hung) has the lock taken from it.
//
//   const owner = unparkProgressOwner({onStop(reason) {...}});
//   await owner.claim()     true: this tab owns the progress; false: another one does
//   await owner.takeOver()  resolves once this tab owns it
//   owner.release()         after onStop("handover") has stored the progress
//
// onStop("handover"): another tab asked for the progress; store it, then call release().
// onStop("taken"): the lock was taken from this tab; it must not store anything any more.
(function () {
  "use strict";

  const lockName = "unpark-progress";
  // How long an owner has to store its progress before a taking-over tab stops waiting.
  const handoverMs = 3000;
  // How long the channel fallback waits for an owner to say it is there.
  const answerMs = 300;

  const delay = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

  function create({onStop}) {
    const id = Math.random().toString(36).slice(2) + Date.now().toString(36);
    const channel = typeof BroadcastChannel === "function"
      ? new BroadcastChannel("unpark-progress") : null;
    const locks = navigator.locks && typeof navigator.locks.request === "function"
      ? navigator.locks : null;
    let owned = false;
    let stopping = false;
    let releaseLock = null;  // resolves the held lock's callback, which lets the lock go
    const heard = new Set();  // message types heard since the last listen()

    function stop(reason) {
      if (!owned || stopping) return;
      stopping = true;
      if (reason === "taken") owned = false;
      onStop(reason);
    }

    if (channel) {
      channel.onmessage = (event) => {
        const message = event.data || {};
        if (message.from === id) return;
        heard.add(message.type);
        if (message.type === "takeover") stop("handover");
        else if (message.type === "who" && owned && !locks) send("mine");
        else if (message.type === "claimed" && !locks) stop("taken");
      };
    }

    function send(type) {
      if (channel) channel.postMessage({type, from: id});
    }

    // The lock's callback: the lock stays held until release() resolves what it returns.
    function hold() {
      owned = true;
      stopping = false;
      return new Promise((resolve) => { releaseLock = resolve; });
    }

    function lockLost(error) {
      // A stolen lock rejects its request with an AbortError; anything else is a browser fault
      // that still leaves this tab without the lock.
      if (!error || error.name !== "AbortError")
        console.warn("unpark: the progress lock failed: " + error);
      stop("taken");
    }

    function claimWithLock() {
      return new Promise((resolve) => {
        locks.request(lockName, {ifAvailable: true}, (lock) => {
          resolve(!!lock);
          return lock ? hold() : undefined;
        }).catch(lockLost);
      });
    }

    async function claimWithChannel() {
      if (!channel) {
        owned = true;
        return true;
      }
      heard.clear();
      send("who");
      await delay(answerMs);
      if (heard.has("mine")) return false;
      owned = true;
      return true;
    }

    async function takeOverWithLock() {
      const queued = new AbortController();
      const granted = new Promise((resolve) => {
        locks.request(lockName, {signal: queued.signal}, () => {
          resolve(true);
          return hold();
        }).catch((error) => {
          if (error && error.name === "AbortError" && !owned) return;  // given up below
          lockLost(error);
        });
      });
      send("takeover");
      const inTime = await Promise.race([granted, delay(handoverMs).then(() => false)]);
      if (inTime || owned) return;
      queued.abort();
      console.warn("unpark: the other tab did not hand the progress over in time; taking it");
      await new Promise((resolve) => {
        locks.request(lockName, {steal: true}, () => {
          resolve();
          return hold();
        }).catch(lockLost);
      });
    }

    async function takeOverWithChannel() {
      heard.clear();
      send("takeover");
      for (let waited = 0; waited < handoverMs && !heard.has("released"); waited += 100)
        await delay(100);
      owned = true;
      stopping = false;
      send("claimed");
    }

    return {
      claim: () => (locks ? claimWithLock() : claimWithChannel()),
      takeOver: () => (locks ? takeOverWithLock() : takeOverWithChannel()),
      // Whether this tab still holds the progress (a handing-over tab does, until release()).
      owns: () => owned,
      release() {
        owned = false;
        if (releaseLock) releaseLock();
        releaseLock = null;
        send("released");
      },
      kind: locks ? "web locks" : channel ? "broadcast channel" : "none",
    };
  }

  window.unparkProgressOwner = create;
})();
