// The bot plays in the page as on the desktop: ten levels won at fixed 1/60 s steps, its
// lines on the console; a test run on a chosen level leaves the player's progress alone.
"use strict";

const assert = require("node:assert/strict");
const {after, before} = require("node:test");
const h = require("./harness.js");
const {storedAndSaved} = require("./storedSaves.js");

let server;
before(async () => { server = await h.serve(); });
after(async () => { if (server) await server.stop(); });

h.engineTest("?autoplay=10&fixed=1 wins ten levels", {timeout: 90000}, async (t, engine) => {
  const browser = await h.launch(engine);
  try {
    const page = await browser.newPage(server.url + "?autoplay=10&fixed=1");
    const s = await h.waitForState(page, (t) => t.ended !== null, 80, "the bot to finish");
    assert.equal(s.ended, 0, page.consoleLines.join("\n"));
    assert.equal(s.autoplay.won, 10);
    assert.equal(s.wins, 10);
    const won = (lines) => lines.filter((line) => /^level \d+: won in \d+ flicks/.test(line));
    await page.waitForConsole((lines) => won(lines).length >= 10, 5, "ten lines of won levels");
    assert.equal(won(page.consoleLines).length, 10, page.consoleLines.join("\n"));
    // The bot's last steps are not drawn: what they saved is stored all the same.
    await h.waitForState(page, (t) => !t.unstored, 10, "the last saves to be stored");
    assert.deepEqual(await page.evaluate(storedAndSaved), {stored: true, same: true});
  } finally {
    await browser.close();
  }
});

h.engineTest("?level=N&fixed=1 plays level N on a progress of its own",
             {timeout: 90000}, async (t, engine) => {
  const browser = await h.launch(engine);
  try {
    // The player's progress: level 1 won and stored.
    let page = await browser.newPage(server.url + "?autoplay=1&fixed=1");
    await h.waitForState(page, (t) => t.ended === 0 && t.dataSaved !== null && !t.unstored, 40,
                         "level 1 won and stored");
    await page.close();

    page = await browser.newPage(server.url + "?level=7&autoplay=1&fixed=1");
    const s = await h.waitForState(page, (t) => t.ended !== null, 40, "the bot on level 7");
    assert.equal(s.ended, 0, page.consoleLines.join("\n"));
    assert.equal(s.storage, "test run");
    assert.equal(s.level, 8);
    const level7 = /^level 7: won in \d+ flicks/;
    await page.waitForConsole((lines) => lines.some((line) => level7.test(line)), 5,
                              "level 7's won line");
    await page.close();

    // Without ?fixed=1 the option is not a test run and is ignored; the stored level is kept.
    page = await browser.newPage(server.url + "?level=7");
    const player = await h.waitForState(page, (t) => t.started && t.level > 0, 30, "the game");
    assert.equal(player.storage, "indexeddb", page.consoleTail());
    assert.equal(player.level, 2);
  } finally {
    await browser.close();
  }
});
