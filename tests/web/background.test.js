// The first visit on a slow server: the game starts on its first pack while the server still
// holds every other pack back, and a screen opened before its pictures came waits with the
// game drawn, then shows with every picture in place once they come. Held back here means
// the proxy below answers those requests only when the test lets it.
"use strict";

const assert = require("node:assert/strict");
const http = require("http");

const h = require("./harness.js");

// A proxy before the site that holds back the requests `holds(path)` picks until release().
async function holdingProxy(upstream, holds) {
  const target = new URL(upstream);
  const waiting = [];
  let released = false;
  const held = [];
  const server = http.createServer((request, response) => {
    const forward = () => {
      const ask = http.request({host: target.hostname, port: target.port, path: request.url,
                                method: request.method, headers: request.headers}, (answer) => {
        response.writeHead(answer.statusCode, answer.headers);
        answer.pipe(response);
      });
      ask.on("error", () => response.destroy());
      request.pipe(ask);
    };
    const pathname = new URL(request.url, upstream).pathname;
    if (!released && holds(pathname)) {
      held.push(pathname);
      waiting.push(forward);
    } else {
      forward();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: "http://127.0.0.1:" + server.address().port + "/",
    held,
    release() {
      released = true;
      waiting.splice(0).forEach((forward) => forward());
    },
    stop: () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(() => resolve());
    }),
  };
}

const landed = (page) => page.evaluate(() => Module.unparkAssets.landed);

h.engineTest("the game starts before its later packs, and a screen waits for its pictures",
             {timeout: 90000}, async (t, engine) => {
  const site = await h.serve();
  const slow = await holdingProxy(site.url, (path) => path.startsWith("/packs/") &&
                                                      !path.startsWith("/packs/start."));
  const browser = await h.launch(engine);
  try {
    const page = await browser.newPage(slow.url);
    await h.waitForState(page, h.inLevel, 40, "the in-level screen on the first pack alone");
    assert.equal(await landed(page), 1, "only the first pack is in");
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
