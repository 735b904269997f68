// A player's first visits, in order, in one browser profile: the page starts on the in-level
// screen, a touch flick wins level 1, a reload comes back on level 2 with the coins kept, the
// back gesture opens the quit screen, the page plays offline once the server is gone, and the
// progress moves to a fresh profile through its two exported files.
"use strict";

const assert = require("node:assert/strict");
const fs = require("fs");
const os = require("os");
const path = require("path");
const {after, before, test} = require("node:test");
const h = require("./harness.js");

let server;
let browser;
let profile;
let page;
const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "unpark-downloads-"));

before(async () => {
  server = await h.serve();
  ({browser, profile} = await h.launch());
  page = await h.openPage(browser, server.url);
});

after(async () => {
  if (browser) await browser.close();
  if (server) await server.stop();
  h.removeFolder(profile);
  h.removeFolder(downloads);
});

test("the page reaches the in-level screen of level 1", {timeout: 30000}, async () => {
  // A first launch opens the daily sign-in over it.
  const first = await h.waitForState(page, (s) => s.started && s.topPanel === "SignPage", 25,
                                     "the daily sign-in of the first launch");
  assert.equal(first.level, 1);
  assert.equal(first.storage, "indexeddb");
  await h.tap(page, "CloseBtn");
  await h.waitForState(page, h.inLevel, 10, "the in-level screen");
});

test("a touch flick on level 1's car wins level 1", {timeout: 40000}, async () => {
  const before = await h.state(page);
  const next = await page.evaluate(() => window.unpark.nextFlick());
  assert.ok(next.press, "no flick: " + JSON.stringify(next));
  const box = await h.canvasBox(page);
  const onPage = ([x, y]) => [box.x + x, box.y + y];
  await h.flick(page, onPage(next.press), onPage(next.drag));
  // The first touch started the sound.
  assert.equal(await page.evaluate(() => Module.unparkAudio && Module.unparkAudio.context.state),
               "running");
  const won = await h.waitForState(page, (s) => s.wins === 1 && s.level === 2, 30,
                                   "level 1 to be won");
  assert.ok(won.coins >= before.coins);
  // The save reached IndexedDB after the win.
  await h.waitForState(page, (s) => s.dataSaved !== null && s.dataSaved > won.firstFrameAt, 10,
                       "the save to be stored");
});

test("a reload comes back on level 2 with the coins kept", {timeout: 30000}, async () => {
  const saved = await h.state(page);
  await page.reload({waitUntil: "load"});
  const s = await h.waitForState(page, (t) => t.started && t.level >= 1, 25, "the game to start");
  assert.equal(s.level, 2);
  assert.equal(s.coins, saved.coins);
  assert.equal(s.wins, 0);
});

test("the browser's back gesture opens the quit screen", {timeout: 30000}, async () => {
  await h.waitForState(page, h.inLevel, 20, "the in-level screen");
  await page.evaluate(() => history.back());
  await h.waitForState(page, (s) => s.topPanel === "QuitPage", 10, "the quit screen");
  await h.tap(page, "BtnBack");
  await h.waitForState(page, h.inLevel, 10, "the in-level screen again");
});

test("with the server stopped, a reload still plays", {timeout: 30000}, async () => {
  await server.stop();
  try {
    await page.reload({waitUntil: "load"});
    const s = await h.waitForState(page, h.inLevel, 25, "the game to start offline");
    assert.equal(s.level, 2);
  } finally {
    server = await h.serve();
  }
});

test("exported files, imported into a fresh profile, restore the level", {timeout: 60000},
     async () => {
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", {behavior: "allow", downloadPath: downloads});
  assert.equal(await page.evaluate(() => window.unpark.exportSaves()), true);
  const files = ["Car.bin", "House.bin"].map((name) => path.join(downloads, name));
  const deadline = Date.now() + 10000;
  while (!files.every((file) => fs.existsSync(file)) && Date.now() < deadline)
    await new Promise((resolve) => setTimeout(resolve, 100));
  assert.ok(files.every((file) => fs.existsSync(file)), "the two files were not downloaded");

  const fresh = await h.launch();
  try {
    const other = await h.openPage(fresh.browser, server.url);
    const s = await h.waitForState(other, (t) => t.started, 25, "the game in a fresh profile");
    assert.equal(s.level, 1);

    // A file that is no save is refused with the reason, and nothing changes.
    const junk = path.join(downloads, "notes.bin");
    fs.writeFileSync(junk, "not a save file");
    const input = await other.$("#import");
    await input.uploadFile(junk, files[1]);
    await other.waitForFunction(
      () => document.getElementById("menu-status").textContent.includes("refused"), {timeout: 5000});
    assert.equal((await h.state(other)).level, 1);

    await input.uploadFile(...files);
    await other.waitForNavigation({waitUntil: "load", timeout: 15000});
    const restored = await h.waitForState(other, (t) => t.started && t.level >= 1, 25,
                                          "the game on the imported progress");
    assert.equal(restored.level, 2);
  } finally {
    await fresh.browser.close();
    h.removeFolder(fresh.profile);
  }
});
