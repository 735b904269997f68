// What a browser without what the game needs shows: without WebGL 2 a message instead of an
// empty canvas; without IndexedDB (private browsing) the game plays and says that it cannot
// keep the progress.
"use strict";

const assert = require("node:assert/strict");
const {after, before} = require("node:test");
const h = require("./harness.js");

let server;
before(async () => { server = await h.serve(); });
after(async () => { if (server) await server.stop(); });

async function withBrowser(engine, options, body) {
  const browser = await h.launch(engine, options);
  try {
    await body(browser);
  } finally {
    await browser.close();
  }
}

h.engineTest("with WebGL 2 switched off the page explains why the game cannot start",
             {timeout: 40000}, (t, engine) => {
  const why = engine.missing("switchOffWebgl2");
  if (why) return t.skip(why);
  return withBrowser(engine, {webgl2: false}, async (browser) => {
    const page = await browser.newPage(server.url);
    const text = await page.waitFor(() => {
      const box = document.getElementById("failure");
      return !box.hidden && box.innerText;
    }, 20, "the failure message");
    assert.match(text, /WebGL 2/);
    assert.equal((await h.state(page)).started, false);
  });
});

h.engineTest("without IndexedDB the game plays and says its progress will not be kept",
             {timeout: 40000}, (t, engine) => withBrowser(engine, {}, async (browser) => {
  const page = await browser.newPage(server.url, {initScript: () => {
    Object.defineProperty(window, "indexedDB", {get() { throw new Error("denied"); }});
  }});
  const s = await h.waitForState(page, (t) => t.started && t.level === 1, 25, "the game");
  assert.equal(s.storage, "unavailable");
  assert.match(await page.text("#notice"), /progress is lost when the page closes/);
}));
