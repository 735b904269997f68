// A lot of several cars is won by touch alone: the page's test query names the next flick for
// the lot as it stands after each car has gone, and a finger plays it.
"use strict";

const assert = require("node:assert/strict");
const {after, before} = require("node:test");
const h = require("./harness.js");

// Level 4: four cars in each other's way, no pedestrian.
const level = 4;
const cars = 4;

let server;
before(async () => { server = await h.serve(); });
after(async () => { if (server) await server.stop(); });

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

h.engineTest("a level of " + cars + " cars is won flick by flick with the page's advice",
             {timeout: 90000}, async (t, engine) => {
  const touchless = engine.missing("touchEvents");
  if (touchless) t.diagnostic(touchless + "; the flicks reach the game as mouse drags");
  const browser = await h.launch(engine);
  try {
    const page = await browser.newPage(server.url + "?fixed=1&level=" + level);
    // A fresh progress is a first launch: the daily sign-in opens over the lot.
    await h.waitForState(page, (s) => s.started && s.level === level && s.topPanel === "SignPage",
                         25, "the daily sign-in over level " + level);
    await h.tap(page, "CloseBtn");
    await h.waitForState(page, h.inLevel, 10, "the in-level screen");
    const box = await h.canvasBox(page);
    const onPage = ([x, y]) => [box.x + x, box.y + y];

    const flicked = [];
    const refusals = new Set();
    const deadline = Date.now() + 60000;
    while ((await h.state(page)).wins === 0 && Date.now() < deadline) {
      const next = await page.evaluate(() => window.unpark.nextFlick());
      if (!next.press) {
        // A car still sliding stands on no grid place yet; the answer comes once it stops.
        refusals.add(next.error);
        await pause(100);
        continue;
      }
      flicked.push(next.car);
      await h.flick(page, onPage(next.press), onPage(next.drag));
      await pause(600);
    }
    const s = await h.state(page);
    assert.equal(s.wins, 1, "not won after flicks of cars " + flicked.join(", ") +
                 "; the page answered: " + [...refusals].join("; "));
    assert.equal(s.level, level + 1);
    assert.ok(new Set(flicked).size === cars, "every car was flicked: " + flicked.join(", "));
  } finally {
    await browser.close();
  }
});
