// The first visit on a slow server: the game starts on its first pack while the server still
// holds every other pack back, and a screen opened before its pictures came waits with the
// game drawn, then shows with every picture in place once they come. Held back here means
// the holding proxy answers those requests only when the test lets it.
"use strict";

const assert = require("node:assert/strict");
const {holdingProxy} = require("./HoldingProxy.js");
const h = require("./harness.js");

const landed = (page) => page.evaluate(() => Module.unparkAssets.landed);

// Runs before the page's scripts: notes every value the download's progress bar shows.
function recordProgress() {
  window.progressSeen = [];
  const look = () => {
    const bar = document.getElementById("loader");
    const value = bar && bar.getAttribute("aria-valuenow");
    const seen = window.progressSeen;
    if (value !== null && value !== undefined && seen[seen.length - 1] !== Number(value))
      seen.push(Number(value));
    if (!bar || !bar.hidden) setTimeout(look, 5);
  };
  look();
}

h.engineTest("the game starts before its later packs, and a screen waits for its pictures",
             {timeout: 90000}, async (t, engine) => {
  const site = await h.serve();
  const slow = await holdingProxy(site.url, (path) => path.startsWith("/packs/") &&
                                                      !path.startsWith("/packs/start."));
  const browser = await h.launch(engine);
  try {
    const page = await browser.newPage(slow.url, {initScript: recordProgress});
    await h.waitForState(page, h.inLevel, 40, "the in-level screen on the first pack alone");
    assert.equal(await landed(page), 1, "only the first pack is in");
    // The bar followed what the first frame needs, up to its end, and never went back.
    const progress = await page.evaluate(() => window.progressSeen);
    assert.equal(progress[progress.length - 1], 100, "the bar ends full: " + progress);
    assert.deepEqual(progress, [...progress].sort((a, b) => a - b), "the bar never goes back");
    await page.waitFor(() => true, 1);
    assert.ok(slow.held.length >= 1, "the later packs were asked for and held back");

    // The shop's pictures are in a pack still held back: its button is tapped, the game goes
    // on being drawn under the in-level screen, and the shop waits.
    await h.tap(page, "ShopBtn");
    const framesBefore = (await h.state(page)).frame;
    await new Promise((resolve) => setTimeout(resolve, 1500));
    const waiting = await h.state(page);
    assert.equal(waiting.topPanel, "HomePage");
    assert.equal(waiting.screenWaiting, true);
    assert.ok(waiting.frame > framesBefore + 10, "frames go on while the shop waits");
    assert.equal(waiting.picturesMissing, 0);

    slow.release();
    const shown = await h.waitForState(page, (s) => s.topPanel === "ShopPage", 30,
                                       "the shop once its pictures came");
    assert.equal(shown.screenWaiting, false);
    assert.equal(shown.picturesMissing, 0, "every picture of the shop is in place");
    await page.waitFor(() => Module.unparkAssets.landed === UNPARK_SITE.packs.length, 30,
                       "every pack");
  } finally {
    await browser.close();
    await slow.stop();
    await site.stop();
  }
});
