// A page that goes to the background stops the game's clock and its sound and stores the
// progress, and picks both up again when it comes back.
"use strict";

const assert = require("node:assert/strict");
const {test} = require("node:test");
const h = require("./harness.js");

const audioState = (page) =>
  page.evaluate(() => (window.Module.unparkAudio ? Module.unparkAudio.context.state : "none"));

test("a hidden page pauses the clock and the sound and stores the progress", {timeout: 40000},
     async () => {
  const server = await h.serve();
  const {browser, profile} = await h.launch();
  try {
    const page = await h.openPage(browser, server.url);
    await h.waitForState(page, (s) => s.started && s.topPanel === "SignPage", 25, "the game");
    await h.tap(page, "CloseBtn");  // the first touch also starts the sound
    await h.waitForState(page, h.inLevel, 10, "the in-level screen");
    assert.equal(await audioState(page), "running");
    const before = await h.state(page);

    const other = await browser.newPage();
    await other.bringToFront();
    await page.waitForFunction(() => document.hidden, {timeout: 5000});
    const hidden = await h.waitForState(page, (s) => s.dataSaved !== before.dataSaved, 10,
                                        "the progress to be stored on hiding");
    assert.equal(await audioState(page), "suspended");
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const later = await h.state(page);
    assert.ok(later.frame - hidden.frame <= 1, "frames ran while hidden");

    await page.bringToFront();
    await page.waitForFunction(() => !document.hidden, {timeout: 5000});
    await h.waitForState(page, (s) => s.frame > later.frame + 10, 10, "frames to run again");
    assert.equal(await audioState(page), "running");
  } finally {
    await browser.close();
    await server.stop();
    h.removeFolder(profile);
  }
});
