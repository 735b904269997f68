// What a browser without what the game needs shows: without WebGL 2 a message instead of an
// empty canvas; without IndexedDB (private browsing) the game plays and says that it cannot
// keep the progress.
"use strict";

const assert = require("node:assert/strict");
const {after, before, test} = require("node:test");
const h = require("./harness.js");

let server;
before(async () => { server = await h.serve(); });
after(async () => { if (server) await server.stop(); });

async function withBrowser(options, body) {
  const {browser, profile} = await h.launch(options);
  try {
    await body(browser);
  } finally {
    await browser.close();
    h.removeFolder(profile);
  }
}

test("with WebGL 2 switched off the page explains why the game cannot start", {timeout: 30000},
     () => withBrowser({extraArgs: ["--disable-webgl2"]}, async (browser) => {
  const page = await h.openPage(browser, server.url);
  await page.waitForFunction(() => !document.getElementById("failure").hidden, {timeout: 20000});
  const text = await page.$eval("#failure", (box) => box.innerText);
  assert.match(text, /WebGL 2/);
  assert.equal((await h.state(page)).started, false);
}));

test("without IndexedDB the game plays and says its progress will not be kept",
     {timeout: 30000}, () => withBrowser({}, async (browser) => {
  const page = await h.openPage(browser, null);
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, "indexedDB", {get() { throw new Error("denied"); }});
  });
  await page.goto(server.url, {waitUntil: "load"});
  const s = await h.waitForState(page, (t) => t.started && t.level === 1, 25, "the game");
  assert.equal(s.storage, "unavailable");
  const notice = await page.$eval("#notice", (box) => (box.hidden ? "" : box.innerText));
  assert.match(notice, /progress is lost when the page closes/);
}));
