// The page's host answers the game's requests: with the example host, the skip button's
// rewarded video closed early skips nothing, and watched to its end skips the level.
"use strict";

const assert = require("node:assert/strict");
const {after, before} = require("node:test");
const h = require("./harness.js");

let server;
before(async () => { server = await h.serve(); });
after(async () => { if (server) await server.stop(); });

h.engineTest("the example host's video answers closed, then completed", {timeout: 60000},
             async (t, engine) => {
  const browser = await h.launch(engine);
  try {
    const page = await browser.newPage(server.url + "?host=example");
    await h.waitForState(page, (s) => s.started && s.topPanel === "SignPage", 25, "the game");
    await h.tap(page, "CloseBtn");
    await h.waitForState(page, h.inLevel, 10, "the in-level screen");

    await h.tap(page, "SkipBtn");
    await page.waitForVisible(".unpark-host-video");
    await page.click(".unpark-host-video button");
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.equal((await h.state(page)).level, 1, "a closed video skipped the level");

    await h.tap(page, "SkipBtn");
    await page.waitForVisible(".unpark-host-video");
    await h.waitForState(page, (s) => s.level === 2, 10, "the watched video to skip the level");
    for (const wanted of [/host: rewarded video skip_video/, /host: event skip 1/])
      await page.waitForConsole((lines) => lines.some((line) => wanted.test(line)), 5, wanted);
  } finally {
    await browser.close();
  }
});
