// Two pages of the game on one profile, as two tabs or an installed app beside a tab: one
// plays the progress at a time. The second says the game is open elsewhere and offers to play
// here; taking over makes the first store its progress and stop. After both played and both
// reloaded, no level or coin earned in either is lost. A tab frozen while another took over
// never writes its older progress over the newer one when it comes back.
"use strict";

const assert = require("node:assert/strict");
const {after, before} = require("node:test");
const h = require("./harness.js");
const {storedAndSaved} = require("./storedSaves.js");

let server;
before(async () => { server = await h.serve(); });
after(async () => { if (server) await server.stop(); });

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Wins level 1 (one flick, the first of its shortest way out) and waits for it to be stored.
async function winLevelOne(page) {
  const start = await h.toLevel(page);
  const box = await h.canvasBox(page);
  const onPage = ([x, y]) => [box.x + x, box.y + y];
  let s = start;
  let next = {};
  assert.equal(start.level, 1);
  for (const until = Date.now() + 30000; Date.now() < until; await sleep(1500)) {
    s = await h.state(page);
    // The win screen pays the level's coins as it opens: the progress is complete then.
    if (s.level > start.level) {
      await h.waitForState(page, (t) => t.topPanel === "WinPage", 15, "the win screen");
      await sleep(1000);
      return h.waitForState(page, (t) => !t.unstored && t.dataSaved !== null, 15,
                            "the won level to be stored");
    }
    // The daily sign-in may open a moment after the in-level screen.
    if (s.topPanel === "SignPage") await h.tap(page, "CloseBtn").catch(() => {});
    next = await page.evaluate(() => window.unpark.nextFlick());
    if (next.press && s.topPanel === "HomePage")
      await h.flick(page, onPage(next.press), onPage(next.drag));
  }
  throw new Error("level 1 was not won in " + page.engine + "; state " +
                  JSON.stringify(s) + ", next flick " + JSON.stringify(next) + "\n  " +
                  page.consoleTail());
}

// The bot has won its level (the win screen has paid for it) and the progress is stored.
const botWonAndStored = (s) => s.autoplay && s.autoplay.won === 1 && s.autoplay.finished &&
                               !s.unstored && s.dataSaved !== null;

const elsewhereShown = (page) => page.waitFor(
  () => !document.getElementById("elsewhere").hidden &&
        document.getElementById("elsewhere-title").textContent, 30,
  "the page to say where the game is");

h.engineTest("a second page takes the progress over, and nothing either page earned is lost",
             {timeout: 240000}, async (t, engine) => {
  const browser = await h.launch(engine);
  try {
    const first = await browser.newPage(server.url);
    const firstWin = await winLevelOne(first);

    // The second page's bot plays the next level once the page has the progress.
    const second = await browser.newPage(server.url + "?autoplay=1&fixed=1");
    assert.equal(await elsewhereShown(second), "Unpark is open elsewhere");
    assert.equal((await h.state(second)).started, false, "the second page waits to be asked");
    await second.click("#elsewhere-play");
    const taken = await h.waitForState(second, (s) => s.started, 40, "the second page to start");
    assert.equal(taken.levelAtStart, firstWin.level, "the level the first page won");
    assert.equal(taken.coinsAtStart, firstWin.coins, "the coins the first page earned");
    await h.waitForState(first, (s) => s.ownership === "stopped", 10, "the first page to stop");
    assert.equal(await first.waitFor(() => document.getElementById("elsewhere-text").textContent,
                                     10, "the first page to say why it stopped"),
                 "Your progress was stored, and the game goes on there.");
    const secondWin = await h.waitForState(second, botWonAndStored, 60,
                                           "the second page's level won and stored");
    assert.equal(secondWin.level, firstWin.level + 1);

    // The first page takes it back from its own button, and plays on from there.
    await first.show();
    await first.expectNavigation(() => first.click("#elsewhere-play"));
    const lastWin = await h.waitForState(first, (s) => s.started, 40, "the first page again");
    assert.equal(lastWin.levelAtStart, secondWin.level);
    assert.equal(lastWin.coinsAtStart, secondWin.coins);
    await h.waitForState(second, (s) => s.ownership === "stopped", 10, "the second page to stop");

    // Both reload: the one that reloads last finds the other playing; nothing was lost.
    await first.reload();
    const again = await h.waitForState(first, (s) => s.started, 40, "the first page reloaded");
    assert.equal(again.levelAtStart, secondWin.level);
    assert.equal(again.coinsAtStart, secondWin.coins);
    await second.reload();
    assert.equal(await elsewhereShown(second), "Unpark is open elsewhere");
  } finally {
    await browser.close();
  }
});

h.engineTest("a page frozen while another took over never stores its older progress",
             {timeout: 240000}, async (t, engine) => {
  const shared = engine.missing("pageOfItsOwn");
  if (shared) return t.skip(shared);
  const browser = await h.launch(engine);
  try {
    const stale = await browser.newPage(server.url);
    await winLevelOne(stale);
    // The page freezes (as a phone freezes a hidden tab), and the first thing it does when it
    // runs again is store a save of its game: long after the other page took the progress
    // over and stored a newer one.
    await stale.hide();
    // Not waited for here: it returns when the page runs again. (A timer would not do: a
    // background tab's timers may be held back until after the takeover.)
    const frozen = stale.evaluate(() => {
      for (const until = Date.now() + 25000; Date.now() < until;) { /* frozen */ }
      Module.unparkDataWritten();
    });
    frozen.catch(() => {});
    const started = Date.now();
    await sleep(500);

    const fresh = await browser.newPage(server.url + "?autoplay=1&fixed=1");
    await elsewhereShown(fresh);
    await fresh.click("#elsewhere-play");
    // (In Firefox the frozen page's process may hold the service worker back, and with it
    // the bot's next level: the won level is what counts.)
    const newer = await h.waitForState(fresh, botWonAndStored, 60,
                                       "the newer page's level won and stored");
    assert.ok(Date.now() - started < 25000,
              "the newer progress was stored while the page was frozen");

    await frozen;
    const stopped = await h.waitForState(stale, (s) => s.ownership === "stopped", 40,
                                         "the frozen page to come back and stop");
    assert.equal(await stale.waitFor(() => document.getElementById("elsewhere-text").textContent,
                                     10, "the frozen page to say why it stopped"),
                 "The game went on in another tab or window, so this one stopped and stored " +
                 "nothing over it.");
    assert.ok(stopped.level < newer.level);
    await sleep(1000);
    assert.deepEqual(await fresh.evaluate(storedAndSaved), {stored: true, same: true},
                     "what is stored is the newer page's progress");
    await fresh.goto(server.url);
    const after = await h.waitForState(fresh, (s) => s.started, 40, "the newer page reloaded");
    assert.equal(after.levelAtStart, newer.level);
    assert.equal(after.coinsAtStart, newer.coins);
  } finally {
    await browser.close();
  }
});

// Runs in each document of a page before its scripts. Once window.unparkHoldStore = {where, ms}
// is set, the page's next transaction over its save folder's files in IndexedDB (the first a
// store asks for) holds all of the page's script for `ms`, as a phone freezes a tab in the
// middle of a store: "before" the transaction exists, or "inside" it (made, with nothing asked
// of it yet). The console says when the hold begins.
function holdNextStore() {
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (names, mode, ...rest) {
    const hold = window.unparkHoldStore;
    if (!hold || ![].concat(names).includes("FILE_DATA"))
      return transaction.call(this, names, mode, ...rest);
    window.unparkHoldStore = null;
    const freeze = () => {
      console.log("unpark test: a store held " + hold.where + " its transaction");
      for (const until = Date.now() + hold.ms; Date.now() < until;) { /* frozen */ }
    };
    if (hold.where === "before") freeze();
    const made = transaction.call(this, names, mode, ...rest);
    if (hold.where === "inside") freeze();
    return made;
  };
}

// The store a page begins as it wins level 1 is held while another page takes the progress
// over and reads it. Held before its transaction, the store must find the progress taken and
// write nothing (the other page plays on from level 1); held inside it, the other page's read
// must wait for it and find level 1 won. Either way, what the other page reads is what is
// stored: nothing reaches IndexedDB behind its back.
const heldStores = [
  {where: "before", outcome: "refused", levelRead: 1},
  {where: "inside", outcome: "wholly read by the other page", levelRead: 2},
];
const holdMs = 25000;

for (const c of heldStores) {
  h.engineTest("a store a frozen page had begun when another took the progress over is " +
               c.outcome + " (held " + c.where + " its transaction)",
               {timeout: 240000}, async (t, engine) => {
    const shared = engine.missing("pageOfItsOwn");
    if (shared) return t.skip(shared);
    const browser = await h.launch(engine);
    try {
      const stale = await browser.newPage(server.url, {initScript: holdNextStore});
      assert.equal((await h.toLevel(stale)).level, 1);
      const unwon = await h.waitForState(stale, (s) => !s.unstored, 15, "the start stored");
      await stale.evaluate((hold) => { window.unparkHoldStore = hold; },
                           {where: c.where, ms: holdMs});
      // Not waited for: the page may freeze before the flick's last step has answered.
      const box = await h.canvasBox(stale);
      const next = await stale.evaluate(() => window.unpark.nextFlick());
      const onPage = ([x, y]) => [box.x + x, box.y + y];
      h.flick(stale, onPage(next.press), onPage(next.drag)).catch(() => {});
      await stale.waitForConsole(
        (lines) => lines.some((line) => line.startsWith("unpark test: a store held")), 30,
        "the won level's store to be held");
      const heldAt = Date.now();

      const fresh = await browser.newPage(server.url);
      await elsewhereShown(fresh);
      await fresh.click("#elsewhere-play");
      const read = await h.waitForState(fresh, (s) => s.started, 60, "the other page to start");
      if (c.where === "before")
        assert.ok(Date.now() - heldAt < holdMs, "the other page read while the store was held");
      assert.equal(read.levelAtStart, c.levelRead, "the level the other page read");

      await h.waitForState(stale, (s) => s.ownership === "stopped", 60,
                           "the frozen page to come back and stop");
      // Once the store on its way (if any) has settled.
      await stale.evaluate(() => Module.unparkStorePending());
      const back = await h.state(stale);
      assert.equal(await stale.waitFor(() => document.getElementById("elsewhere-text")
        .textContent, 10, "the frozen page to say why it stopped"),
                   "The game went on in another tab or window, so this one stopped and stored " +
                   "nothing over it.");
      if (c.outcome === "refused")
        assert.equal(back.dataSaved, unwon.dataSaved, "the held store reported as stored");
      else
        assert.ok(back.dataSaved > unwon.dataSaved, "the held store was not reported as stored");
      assert.deepEqual(await fresh.evaluate(storedAndSaved), {stored: true, same: true},
                       "what is stored is what the other page read and plays");
      await fresh.reload();
      const after = await h.waitForState(fresh, (s) => s.started, 40, "the other page reloaded");
      assert.equal(after.levelAtStart, c.levelRead);
    } finally {
      await browser.close();
    }
  });
}
