// The first start after a new deploy keeps the level and the coins whichever comes first: the
// player's saves from IndexedDB, or the new game's code and first pack from the network. The
// saves are then stored again as the game goes on. The deploy changes the game's code, so its
// new address must come over the network; the holding proxy holds it (and the first pack)
// back while IndexedDB answers, or IndexedDB is made to answer after they have come.
"use strict";

const assert = require("node:assert/strict");

const {copySite, deployNewVersion} = require("./deploy.js");
const {holdingProxy} = require("./HoldingProxy.js");
const h = require("./harness.js");

// Runs in each of the page's documents before its scripts. window.unparkIndexedDbAnswered
// says when IndexedDB first answered an open (ms after navigation); with `afterMemory`, every
// open answers only once the game's memory exists (the page has reached its pre-run step).
function watchIndexedDb(afterMemory) {
  window.unparkIndexedDbAnswered = null;
  const open = IDBFactory.prototype.open;
  const setSuccess = Object.getOwnPropertyDescriptor(IDBRequest.prototype, "onsuccess").set;
  const memory = () => window.unparkPhases && window.unparkPhases.downloaded !== undefined;
  const when = (ready, then, waited = 0) => {
    if (ready() || waited > 30000) then();
    else setTimeout(() => when(ready, then, waited + 20), 20);
  };
  IDBFactory.prototype.open = function (...args) {
    const request = open.apply(this, args);
    Object.defineProperty(request, "onsuccess", {
      configurable: true,
      set(handler) {
        setSuccess.call(request, (event) => when(() => !afterMemory || memory(), () => {
          if (window.unparkIndexedDbAnswered === null)
            window.unparkIndexedDbAnswered = performance.now();
          handler.call(request, event);
        }));
      },
    });
    return request;
  };
}

// The game's new code and the first pack, by their content-named addresses.
const gameFiles = (path) => /^\/(unpark\.[0-9a-f]+\.wasm|packs\/start\.[0-9a-f]+\.pack)$/.test(path);

// The service worker and its caches go, so the visit after the deploy fetches everything.
function forgetKeptFiles() {
  return Promise.all([
    navigator.serviceWorker.getRegistrations()
      .then((all) => Promise.all(all.map((registration) => registration.unregister()))),
    caches.keys().then((keys) => Promise.all(keys.map((key) => caches.delete(key)))),
  ]);
}

const cases = [
  {order: "IndexedDB answering before the new game's code has come", holdGame: true},
  {order: "the new game's code coming before IndexedDB answers", holdGame: false},
];

for (const c of cases) {
  h.engineTest("a new deploy's first start keeps the level and the coins, " + c.order,
               {timeout: 150000}, async (t, engine) => {
    const deployed = copySite();
    const site = await h.serve(deployed);
    let holding = false;
    const slow = await holdingProxy(site.url, (path) => holding && gameFiles(path));
    const browser = await h.launch(engine);
    const initScript = new Function("(" + watchIndexedDb + ")(" + !c.holdGame + ");");
    try {
      // The old version: the bot wins level 1, and the win is stored.
      const page = await browser.newPage(slow.url + "?autoplay=1&fixed=1", {initScript});
      const won = await h.waitForState(page, (s) => s.ended === 0 && s.dataSaved !== null &&
                                                    !s.unstored, 60, "level 1 won and stored");
      assert.equal(won.level, 2);
      const oldVersion = await page.evaluate(() => window.unpark.version);
      await page.evaluate(forgetKeptFiles);

      deployNewVersion(deployed, () => {}, {newGame: true});
      holding = c.holdGame;
      // The new version's first start; its bot wins level 2.
      await page.goto(slow.url + "?autoplay=1&fixed=1");
      if (c.holdGame) {
        await page.waitFor(() => window.unparkIndexedDbAnswered !== null, 30,
                           "IndexedDB to answer while the game's code is held back");
        await page.waitFor(() => true, 1);
        assert.ok(slow.held.some((path) => path.endsWith(".wasm")),
                  "the new game's code was asked for and held back: " + slow.held.join(", "));
        await page.evaluate(() => { window.unparkGameReleasedAt = performance.now(); });
        slow.release();
      }
      const first = await h.waitForState(page, (s) => s.started, 60, "the new version to start");
      assert.notEqual(await page.evaluate(() => window.unpark.version), oldVersion);
      assert.equal(first.storage, "indexeddb", page.consoleTail());
      assert.equal(first.levelAtStart, 2, "the level won before the deploy");
      assert.equal(first.coinsAtStart, won.coins, "the coins earned before the deploy");
      const order = await page.evaluate(() => ({
        saves: window.unparkIndexedDbAnswered, game: window.unparkGameReleasedAt,
        memory: window.unparkPhases.downloaded}));
      if (c.holdGame) assert.ok(order.saves < order.game, JSON.stringify(order));
      // (The page's stage times are whole milliseconds.)
      else assert.ok(order.saves >= order.memory - 1, JSON.stringify(order));

      const second = await h.waitForState(page, (s) => s.ended === 0 && !s.unstored, 60,
                                          "level 2 won and stored");
      assert.equal(second.level, 3);
      await page.goto(slow.url);
      const after = await h.waitForState(page, (s) => s.started, 60, "the next start");
      assert.equal(after.level, 3, "what the first start after the deploy played was stored");
      assert.equal(after.coins, second.coins);
    } finally {
      await browser.close();
      await slow.stop();
      await site.stop();
      h.removeFolder(deployed);
    }
  });
}
