// A page that goes to the background stops the game's clock and its sound and stores the
// progress, and picks both up again when it comes back.
"use strict";

const assert = require("node:assert/strict");
const {after, before} = require("node:test");
const h = require("./harness.js");
const {storedAndSaved} = require("./storedSaves.js");

let server;
before(async () => { server = await h.serve(); });
after(async () => { if (server) await server.stop(); });

const audioState = (page) =>
  page.evaluate(() => (window.Module.unparkAudio ? Module.unparkAudio.context.state : "none"));

// The sound's state is checked where the engine has an audio device to run it on.
async function expectSound(t, engine, page, wanted) {
  const silent = engine.missing("audioOutput");
  if (silent) return t.diagnostic("sound not checked: " + silent);
  assert.equal(await audioState(page), wanted);
}

h.engineTest("a hidden page pauses the clock and the sound and stores the progress",
             {timeout: 60000}, async (t, engine) => {
  const browser = await h.launch(engine);
  try {
    const page = await browser.newPage(server.url);
    await h.waitForState(page, (s) => s.started && s.topPanel === "SignPage", 25, "the game");
    await h.tap(page, "CloseBtn");  // the first touch also starts the sound
    await h.waitForState(page, h.inLevel, 10, "the in-level screen");
    await expectSound(t, engine, page, "running");

    await page.hide();
    await page.waitFor(() => document.hidden, 5, "the page to be hidden");
    // Whatever the game saved is in IndexedDB, byte for byte, by the time the page is hidden.
    const hidden = await h.waitForState(page, (s) => s.dataSaved !== null && !s.unstored, 10,
                                        "the progress to be stored on hiding");
    assert.deepEqual(await page.evaluate(storedAndSaved), {stored: true, same: true});
    await expectSound(t, engine, page, "suspended");
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const later = await h.state(page);
    assert.ok(later.frame - hidden.frame <= 1, "frames ran while hidden");

    await page.show();
    await page.waitFor(() => !document.hidden, 5, "the page to show again");
    await h.waitForState(page, (s) => s.frame > later.frame + 10, 10, "frames to run again");
    await expectSound(t, engine, page, "running");
  } finally {
    await browser.close();
  }
});
