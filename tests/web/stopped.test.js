// A trap inside the game's WebAssembly (an access outside its memory) ends the game's code where
// it stood. The page must say so and offer the reload, not leave a frozen picture: the trap is
// made here by asking the game to read a save that lies beyond the end of its memory, thrown
// out of a timer (as a trap in a frame is) and out of a promise's callback (as one in main is).
"use strict";

const assert = require("node:assert/strict");
const {after, before} = require("node:test");
const h = require("./harness.js");

let server;
before(async () => { server = await h.serve(); });
after(async () => { if (server) await server.stop(); });

const cases = [
  {from: "a timer", trap: () => setTimeout(() => Module._unpark_check_save(0x7ffffff0, 64))},
  {from: "a promise's callback",
   trap: () => { Promise.resolve().then(() => Module._unpark_check_save(0x7ffffff0, 64)); }},
];

for (const c of cases) {
  h.engineTest("a trap in the game's code thrown out of " + c.from + " stops it with the " +
               "page's notice", {timeout: 60000}, async (t, engine) => {
    const browser = await h.launch(engine);
    try {
      const page = await browser.newPage(server.url + "?level=3&fixed=1");
      await h.waitForState(page, (s) => s.started && s.level === 3, 30, "the game");
      await page.evaluate(c.trap);
      const shown = await page.waitFor(() => {
        const box = document.getElementById("failure");
        return !box.hidden && box.innerText;
      }, 10, "the failure notice");
      const expected = await page.evaluate(() => window.unparkText.get("page.stoppedUnexpectedly"));
      assert.ok(shown.includes(expected), shown);
      assert.equal((await h.state(page)).failed, expected);
      await page.waitForConsole((lines) => lines.some((line) =>
        /^unpark: the game stopped: RuntimeError/.test(line)), 5, "the trap's account");
      // The frames stopped: the game's frame count stands still.
      const {frame} = await h.state(page);
      assert.ok(frame > 0, "the game never drew a frame");
      await new Promise((resolve) => setTimeout(resolve, 500));
      assert.equal((await h.state(page)).frame, frame);
    } finally {
      await browser.close();
    }
  });
}
