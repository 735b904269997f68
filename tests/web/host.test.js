// The page's host answers the game's requests: with the example host, the skip button's
// rewarded video closed early skips nothing, and watched to its end skips the level.
"use strict";

const assert = require("node:assert/strict");
const {test} = require("node:test");
const h = require("./harness.js");

const overlayShown = (page) =>
  page.waitForSelector(".unpark-host-video", {visible: true, timeout: 5000});

test("the example host's video answers closed, then completed", {timeout: 45000}, async () => {
  const server = await h.serve();
  const {browser, profile} = await h.launch();
  try {
    const page = await h.openPage(browser, server.url + "?host=example");
    await h.waitForState(page, (s) => s.started && s.topPanel === "SignPage", 25, "the game");
    await h.tap(page, "CloseBtn");
    await h.waitForState(page, h.inLevel, 10, "the in-level screen");

    await h.tap(page, "SkipBtn");
    await overlayShown(page);
    const [close] = await page.$$(".unpark-host-video button");
    await close.click();
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.equal((await h.state(page)).level, 1, "a closed video skipped the level");

    await h.tap(page, "SkipBtn");
    await overlayShown(page);
    await h.waitForState(page, (s) => s.level === 2, 10, "the watched video to skip the level");
    assert.ok(page.consoleLines.some((line) => /host: rewarded video skip_video/.test(line)),
              page.consoleLines.join("\n"));
    assert.ok(page.consoleLines.some((line) => /host: event skip 1/.test(line)));
  } finally {
    await browser.close();
    await server.stop();
    h.removeFolder(profile);
  }
});
