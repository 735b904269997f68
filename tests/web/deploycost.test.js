// A deploy that changes one small page file costs a returning player that file, the new page
// and the new worker: every other file keeps its content-named address, and the service
// worker keeps it.
"use strict";

const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");

const {copySite, deployNewVersion} = require("./deploy.js");
const h = require("./harness.js");

h.engineTest("a one-file deploy fetches only that file, the page and the new worker",
             {timeout: 120000}, async (t, engine) => {
  const deployed = copySite();
  const server = await h.serve(deployed);
  const browser = await h.launch(engine);
  try {
    const page = await browser.newPage(server.url);
    await h.waitForState(page, (s) => s.started, 40, "the first version");
    await page.waitFor(() => navigator.serviceWorker.controller !== null &&
                              Module.unparkAssets.allKept, 60,
                       "every file of the first version kept, and the service worker running");
    const before = fs.readdirSync(deployed);

    const second = deployNewVersion(deployed, (source) => fs.appendFileSync(
      path.join(source, "page.css"), "\n#notice { letter-spacing: 0.01em; }\n"));
    const changed = fs.readdirSync(deployed).filter((name) => !before.includes(name) &&
                                                              !name.endsWith(".gz"));
    assert.deepEqual(changed.filter((name) => name !== "index.html").map((n) => n.split(".")[0]),
                     ["page"], "the deploy renamed only the changed file");
    const changedCss = changed.find((name) => name.startsWith("page."));

    server.requests.length = 0;
    await page.reload();
    await h.waitForState(page, (s) => s.started, 40, "the game after the deploy");
    await page.waitFor(() => document.getElementById("notice").innerText.includes("new version"),
                       30, "the new version's notice");
    const fetched = [...new Set(server.requests.map((address) => new URL(address, server.url)
      .pathname))].sort();
    assert.deepEqual(fetched, ["/", "/" + changedCss, "/sw.js"].sort());

    await page.reload();
    await h.waitForState(page, (s) => s.started, 40, "the new version");
    assert.equal(await page.evaluate(() => window.unpark.version), second);
  } finally {
    await browser.close();
    await server.stop();
    h.removeFolder(deployed);
  }
});
