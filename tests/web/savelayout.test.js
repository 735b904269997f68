// Saves an earlier page stored load: the folder's files alone in its database, the store
// count in a database of its own. The page then stores on beside those files, its own count
// out of the file listing that every page (earlier ones too) reads the folder through, and
// moves the earlier pages' count on as well, so a tab of an earlier page stores nothing over.
"use strict";

const assert = require("node:assert/strict");
const {after, before} = require("node:test");
const h = require("./harness.js");
const {storedAndSaved} = require("./storedSaves.js");

let server;
before(async () => { server = await h.serve(); });
after(async () => { if (server) await server.stop(); });

const countKey = "unpark:stores";
const earlierCount = 41;

// Runs in each of the page's documents before its scripts: IndexedDB's openings and
// transactions as promises, for the page functions below.
function databaseHelpers() {
  window.unparkTestDb = {
    open: (name, version, upgrade) => new Promise((resolve, reject) => {
      const opening = version ? indexedDB.open(name, version) : indexedDB.open(name);
      if (upgrade) opening.onupgradeneeded = () => upgrade(opening.result);
      opening.onsuccess = () => resolve(opening.result);
      opening.onerror = () => reject(opening.error);
    }),
    done: (transaction) => new Promise((resolve, reject) => {
      transaction.oncomplete = () => resolve();
      transaction.onerror = transaction.onabort = () => reject(transaction.error);
    }),
  };
}

// Runs in the page: the stored saves as an earlier page left them. Resolves with whether
// there was a count among the files to take away.
async function asAnEarlierPageLeftThem(key, count) {
  const {open, done} = window.unparkTestDb;
  const files = await open("/data");
  const writing = files.transaction("FILE_DATA", "readwrite");
  const store = writing.objectStore("FILE_DATA");
  const reading = store.getKey(key);
  store.delete(key);
  await done(writing);
  const there = reading.result !== undefined;
  files.close();
  const counter = await open("unpark-progress", 1,
                                     (database) => database.createObjectStore("counter"));
  const setting = counter.transaction("counter", "readwrite");
  setting.objectStore("counter").put(count, "stores");
  await done(setting);
  counter.close();
  return there;
}

// Runs in the page: the paths IDBFS lists (by the files' timestamps), the count among the
// files and the earlier pages' count.
async function storedLayout(key) {
  const {open, done} = window.unparkTestDb;
  const files = await open("/data");
  const reading = files.transaction("FILE_DATA").objectStore("FILE_DATA");
  const listed = reading.index("timestamp").getAllKeys();
  const count = reading.get(key);
  await done(reading.transaction);
  files.close();
  const counter = await open("unpark-progress");
  const earlier = counter.transaction("counter").objectStore("counter").get("stores");
  await done(earlier.transaction);
  counter.close();
  return {listed: listed.result, count: count.result, earlier: earlier.result};
}

const wonAndStored = (s) => s.ended === 0 && s.dataSaved !== null && !s.unstored;

h.engineTest("saves an earlier page stored load, and the game stores on beside them",
             {timeout: 150000}, async (t, engine) => {
  const browser = await h.launch(engine);
  try {
    const page = await browser.newPage(server.url + "?autoplay=1&fixed=1",
                                       {initScript: databaseHelpers});
    const won = await h.waitForState(page, wonAndStored, 60, "level 1 won and stored");
    assert.equal(won.level, 2);
    assert.equal(await page.evaluate(asAnEarlierPageLeftThem, countKey, earlierCount), true,
                 "a count was stored among the files");

    await page.goto(server.url + "?autoplay=1&fixed=1");
    const first = await h.waitForState(page, (s) => s.started, 60, "the page on the earlier saves");
    assert.equal(first.storage, "indexeddb", page.consoleTail());
    assert.equal(first.levelAtStart, won.level);
    assert.equal(first.coinsAtStart, won.coins);
    const next = await h.waitForState(page, wonAndStored, 60, "level 2 won and stored");
    assert.equal(next.level, 3);
    assert.deepEqual(await page.evaluate(storedAndSaved), {stored: true, same: true});

    const layout = await page.evaluate(storedLayout, countKey);
    assert.ok(layout.listed.length > 0 && layout.listed.every((path) => path.startsWith("/data")),
              "IDBFS lists the folder's paths only: " + JSON.stringify(layout.listed));
    assert.ok(Number.isInteger(layout.count) && layout.count > 1,
              "the claim and the stores moved the count on: " + layout.count);
    assert.equal(layout.earlier, earlierCount + 1, "the claim moved the earlier pages' count on");

    await page.goto(server.url);
    const again = await h.waitForState(page, (s) => s.started, 60, "the next start");
    assert.equal(again.levelAtStart, next.level);
    assert.equal(again.coinsAtStart, next.coins);
  } finally {
    await browser.close();
  }
});
