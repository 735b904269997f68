// A read of the stored progress that another page's transaction holds back (a page the browser
// keeps suspended on its way out may never end its own): the player is told what the game
// waits for, and after a while the game starts without the stored progress, storing nothing
// over it; once the other page lets go, a reload reads the progress as it was.
"use strict";

const assert = require("node:assert/strict");
const {after, before} = require("node:test");
const h = require("./harness.js");

let server;
before(async () => { server = await h.serve(); });
after(async () => { if (server) await server.stop(); });

const wonAndStored = (s) => s.ended === 0 && s.dataSaved !== null && !s.unstored;

// On a page of the same site: a readwrite transaction over the save folder's files that never
// ends (each request asks for the next), until window.letGo() is called.
function holdTheFiles() {
  return new Promise((resolve, reject) => {
    const opening = indexedDB.open("/data");
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const store = opening.result.transaction("FILE_DATA", "readwrite").objectStore("FILE_DATA");
      let holding = true;
      window.letGo = () => { holding = false; };
      const ask = () => {
        const request = store.get("nothing");
        request.onsuccess = () => { if (holding) ask(); };
      };
      ask();
      resolve(true);
    };
  });
}

const progressFree = async () => !navigator.locks ||
  (await navigator.locks.query()).held.length === 0;

h.engineTest("a read held back by another page's transaction is explained, then given up " +
             "without storing over the progress", {timeout: 150000}, async (t, engine) => {
  const browser = await h.launch(engine);
  try {
    const first = await browser.newPage(server.url + "?autoplay=1&fixed=1");
    const won = await h.waitForState(first, wonAndStored, 60, "level 1 won and stored");
    assert.equal(won.level, 2);
    // A test run (a level named with fixed steps) neither owns nor reads the progress.
    await first.goto(server.url + "?level=1&fixed=1");
    await first.waitFor(progressFree, 30, "the progress to be let go");
    assert.equal(await first.evaluate(holdTheFiles), true);

    const game = await browser.newPage(server.url);
    assert.equal(await game.waitFor(() => {
      const box = document.getElementById("notice");
      return !box.hidden && box.textContent;
    }, 20, "the notice of what the game waits for"),
                 "Waiting for the other tab to store your progress…");
    assert.equal((await h.state(game)).started, false);
    const s = await h.waitForState(game, (t) => t.started, 60, "the game given up waiting");
    assert.equal(s.storage, "unreadable");
    assert.equal(s.levelAtStart, 1);
    assert.match(await game.text("#notice"), /could not be read/);

    await first.evaluate(() => window.letGo());
    await game.reload();
    const again = await h.waitForState(game, (t) => t.started, 40, "the reloaded game");
    assert.equal(again.storage, "indexeddb", game.consoleTail());
    assert.equal(again.levelAtStart, won.level);
    assert.equal(again.coinsAtStart, won.coins);
  } finally {
    await browser.close();
  }
});
