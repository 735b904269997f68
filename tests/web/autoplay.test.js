// The bot plays in the page as on the desktop: ten levels won at fixed 1/60 s steps, its
// lines on the console.
"use strict";

const assert = require("node:assert/strict");
const {test} = require("node:test");
const h = require("./harness.js");

test("?autoplay=10&fixed=1 wins ten levels", {timeout: 60000}, async () => {
  const server = await h.serve();
  const {browser, profile} = await h.launch();
  try {
    const page = await h.openPage(browser, server.url + "?autoplay=10&fixed=1");
    const s = await h.waitForState(page, (t) => t.ended !== null, 55, "the bot to finish");
    assert.equal(s.ended, 0, page.consoleLines.join("\n"));
    assert.equal(s.autoplay.won, 10);
    assert.equal(s.wins, 10);
    const won = page.consoleLines.filter((line) => /^level \d+: won in \d+ flicks/.test(line));
    assert.equal(won.length, 10, page.consoleLines.join("\n"));
  } finally {
    await browser.close();
    await server.stop();
    h.removeFolder(profile);
  }
});
