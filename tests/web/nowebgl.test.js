// Without WebGL 2 the page says so in words instead of showing an empty canvas.
"use strict";

const assert = require("node:assert/strict");
const {test} = require("node:test");
const h = require("./harness.js");

test("with WebGL 2 switched off the page explains why the game cannot start", {timeout: 30000},
     async () => {
  const server = await h.serve();
  const {browser, profile} = await h.launch({extraArgs: ["--disable-webgl2"]});
  try {
    const page = await h.openPage(browser, server.url);
    await page.waitForFunction(() => !document.getElementById("failure").hidden,
                               {timeout: 20000});
    const text = await page.$eval("#failure", (box) => box.innerText);
    assert.match(text, /WebGL 2/);
    assert.equal((await h.state(page)).started, false);
  } finally {
    await browser.close();
    await server.stop();
    h.removeFolder(profile);
  }
});
