// A desktop browser plays with the mouse as a phone plays with a finger: a click closes the
// daily sign-in and a drag on level 1's car wins it, on a landscape window that the game fills
// (its screens laid out for the window's shape).
"use strict";

const assert = require("node:assert/strict");
const {after, before} = require("node:test");
const h = require("./harness.js");

let server;
before(async () => { server = await h.serve(); });
after(async () => { if (server) await server.stop(); });

h.engineTest("a mouse click and a mouse drag play level 1", {timeout: 60000},
             async (t, engine) => {
  const browser = await h.launch(engine);
  try {
    const page = await browser.newPage(server.url, {width: 1000, height: 600});
    await h.waitForState(page, (s) => s.started && s.topPanel === "SignPage", 25, "the game");
    const box = await h.canvasBox(page);
    assert.deepEqual([Math.round(box.width), Math.round(box.height)], [1000, 600],
                     "the canvas does not fill the window: " + JSON.stringify(box));
    await h.tap(page, "CloseBtn", {pointer: "mouse"});
    await h.waitForState(page, h.inLevel, 10, "the click to close the daily sign-in");

    const next = await page.evaluate(() => window.unpark.nextFlick());
    assert.ok(next.press, "no flick: " + JSON.stringify(next));
    const onPage = ([x, y]) => [box.x + x, box.y + y];
    await h.flick(page, onPage(next.press), onPage(next.drag), {pointer: "mouse"});
    await h.waitForState(page, (s) => s.wins === 1 && s.level === 2, 30, "the drag to win level 1");
  } finally {
    await browser.close();
  }
});
