// A player's first visits: the page starts on the in-level screen, a touch flick wins level
// 1, a reload comes back on level 2 with the coins kept, the back gesture opens the quit
// screen, the page plays offline once the server is gone, and the progress moves to a fresh
// profile through its two exported files. Each test opens its own browser profile and plays
// there what it needs first, so one failure does not take the others with it.
"use strict";

const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const {after, before, describe, test} = require("node:test");
const h = require("./harness.js");

h.eachEngine((engine) => describe("a player's first visits [" + engine + "]", () => {
  let server;

  before(async () => { server = await h.serve(); });
  after(async () => { if (server) await server.stop(); });

  // Runs body(page, browser, t) on a first visit in a fresh profile, once the daily sign-in of
  // the first launch is closed and the in-level screen of level 1 is on top.
  function firstVisit(body) {
    return (t) => h.onceMoreAfterWebKitStartFault(t, engine, async () => {
      const browser = await h.launch(engine);
      try {
        const page = await browser.newPage(server.url);
        const first = await h.waitForState(page, (s) => s.started && s.topPanel === "SignPage",
                                           25, "the daily sign-in of the first launch");
        assert.equal(first.level, 1);
        assert.equal(first.storage, "indexeddb");
        await h.tap(page, "CloseBtn");
        await h.waitForState(page, h.inLevel, 10, "the in-level screen");
        await body(page, browser, t);
      } finally {
        await browser.close();
      }
    });
  }

  // Wins level 1 by a touch flick on its car and waits until the save is stored.
  async function winLevelOne(page, t) {
    const touchless = engine.missing("touchEvents");
    if (touchless) t.diagnostic(touchless + "; the flick reaches the game as a mouse drag");
    const before = await h.state(page);
    const next = await page.evaluate(() => window.unpark.nextFlick());
    assert.ok(next.press, "no flick: " + JSON.stringify(next));
    const box = await h.canvasBox(page);
    const onPage = ([x, y]) => [box.x + x, box.y + y];
    await h.flick(page, onPage(next.press), onPage(next.drag));
    const won = await h.waitForState(page, (s) => s.wins === 1 && s.level === 2, 30,
                                     "level 1 to be won");
    assert.ok(won.coins >= before.coins);
    // The win's save reached IndexedDB: nothing the game wrote is still on its way there (a store
    // made earlier, when the sign-in page closed, says nothing about the win's).
    await h.waitForState(page, (s) => s.dataSaved !== null && !s.unstored, 10,
                         "the save to be stored");
    return won;
  }

  test("the page reaches the in-level screen of level 1", {timeout: 30000},
       firstVisit(async () => {}));

  test("a touch flick on level 1's car wins level 1 and starts the sound", {timeout: 60000},
       firstVisit(async (page, browser, t) => {
    await winLevelOne(page, t);
    // The first touch started the sound.
    const silent = engine.missing("audioOutput");
    if (silent) t.diagnostic("sound not checked: " + silent);
    else await page.waitFor(() => Module.unparkAudio.context.state === "running", 5,
                            "the first touch to start the sound");
  }));

  test("a reload comes back on level 2 with the coins kept",
       {timeout: 60000}, firstVisit(async (page, browser, t) => {
    const saved = await winLevelOne(page, t);
    await page.reload();
    const s = await h.waitForState(page, (t) => t.started && t.level >= 1, 25, "the game to start");
    assert.equal(s.level, 2, page.consoleTail());
    assert.equal(s.coins, saved.coins);
    assert.equal(s.wins, 0);
  }));

  test("the browser's back gesture opens the quit screen", {timeout: 40000},
       firstVisit(async (page) => {
    await page.evaluate(() => history.back());
    await h.waitForState(page, (s) => s.topPanel === "QuitPage", 10, "the quit screen");
    await h.tap(page, "BtnBack");
    await h.waitForState(page, h.inLevel, 10, "the in-level screen again");
  }));

  test("with the server unreachable, a reload still plays on the progress",
       {timeout: 60000}, firstVisit(async (page, browser, t) => {
    await winLevelOne(page, t);
    server.setOffline(true);
    try {
      await page.reload();
      const s = await h.waitForState(page, h.inLevel, 25, "the game to start offline");
      assert.equal(s.level, 2);
    } finally {
      server.setOffline(false);
    }
  }));

  test("exported files, imported into a fresh profile, restore the level",
       {timeout: 90000},
       firstVisit(async (page, browser, t) => {
    await winLevelOne(page, t);
    assert.equal(await page.evaluate(() => window.unpark.exportSaves()), true);
    const files = ["Car.bin", "House.bin"].map((name) => path.join(browser.downloads, name));
    const deadline = Date.now() + 10000;
    while (!files.every((file) => fs.existsSync(file)) && Date.now() < deadline)
      await new Promise((resolve) => setTimeout(resolve, 100));
    assert.ok(files.every((file) => fs.existsSync(file)),
              "the two files were not downloaded to " + browser.downloads + ": " +
              fs.readdirSync(browser.downloads).join(", "));

    const fresh = await h.launch(engine);
    try {
      const other = await fresh.newPage(server.url);
      const s = await h.waitForState(other, (t) => t.started, 25, "the game in a fresh profile");
      assert.equal(s.level, 1);

      // A file that is no save, or a damaged one, is refused in the player's words (the save
      // reader's account goes to the console), and nothing changes.
      const junk = path.join(fresh.downloads, "notes.bin");
      fs.writeFileSync(junk, "not a save file");
      const cut = path.join(fresh.downloads, "cut-Car.bin");
      const car = fs.readFileSync(files[0]);
      fs.writeFileSync(cut, car.subarray(0, car.length >> 1));
      for (const [file, said] of [[junk, "notes.bin is not an Unpark save."],
                                  [cut, "cut-Car.bin is an Unpark save, but it is damaged."]]) {
        await other.upload("#import", [file, files[1]]);
        await other.waitFor(
          (expected) => document.getElementById("menu-status").textContent === expected, 5,
          "the refusal: " + said, said);
        const reason = path.basename(file) + " was refused: it is neither";
        await other.waitForConsole((lines) => lines.some((line) => line.includes(reason)), 5,
                                   "the reader's reason");
      }
      assert.equal((await h.state(other)).level, 1);

      await other.expectNavigation(() => other.upload("#import", files));
      const restored = await h.waitForState(other, (t) => t.started && t.level >= 1, 25,
                                            "the game on the imported progress");
      assert.equal(restored.level, 2);
    } finally {
      await fresh.close();
    }
  }));
}));
