// A new deploy reaches a player who has the old one: the next visit installs the new build's
// service worker, the page says a new version is ready, the reload after plays it, the old
// build's cache is gone, and the new build plays offline in its turn.
"use strict";

const assert = require("node:assert/strict");

const fs = require("fs");
const path = require("path");

const {copySite, deployNewVersion} = require("./deploy.js");
const h = require("./harness.js");

const version = (page) => page.evaluate(() => window.unpark.version);
const caches = (page) => page.evaluate(() => window.caches.keys());

h.engineTest("a new deploy is taken up on the next visits and plays offline", {timeout: 90000},
             async (t, engine) => {
  const deployed = copySite();
  const server = await h.serve(deployed);
  const browser = await h.launch(engine);
  try {
    const page = await browser.newPage(server.url);
    await h.waitForState(page, (s) => s.started, 25, "the first version");
    const first = await version(page);
    await page.waitFor(() => navigator.serviceWorker.controller !== null, 10,
                       "the service worker to take the page");

    const second = deployNewVersion(deployed, (source) => fs.appendFileSync(
      path.join(source, "page.css"), "\n/* the next release */\n"));
    assert.notEqual(second, first);

    // The visit after the deploy still starts from the cache, and hears of the new version.
    await page.reload();
    await h.waitForState(page, (s) => s.started, 25, "the game from the cache");
    assert.equal(await version(page), first);
    await page.waitFor(() => document.getElementById("notice").innerText.includes("new version"),
                       20, "the new version's notice");

    await page.reload();
    await h.waitForState(page, (s) => s.started, 25, "the new version");
    assert.equal(await version(page), second);
    // The old page's cache is gone; the files both versions share stay kept.
    assert.deepEqual((await caches(page)).sort(), ["unpark-" + second, "unpark-files"]);

    server.setOffline(true);
    await page.reload();
    await h.waitForState(page, (s) => s.started, 25, "the new version offline");
    assert.equal(await version(page), second);
  } finally {
    await browser.close();
    await server.stop();
    h.removeFolder(deployed);
  }
});
