// A landscape browser tab, as on a laptop or a phone turned on its side: the game fills the
// tab, and a player gets into the screens and out again by tapping, the shop's close control
// included.
"use strict";

const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const {after, before, describe, test} = require("node:test");
const h = require("./harness.js");

const viewport = {width: 1280, height: 720};

h.eachEngine((engine) => describe("a landscape tab [" + engine + "]", () => {
  let server;
  let browser;
  let page;

  before(async () => {
    server = await h.serve();
    browser = await h.launch(engine);
    page = await browser.newPage(server.url, viewport);
  });

  after(async () => {
    if (browser) await browser.close();
    if (server) await server.stop();
  });

  // With UNPARK_KEEP_SHOTS set, the pictures stay there for a person to look at.
  async function keepShot(name) {
    const folder = process.env.UNPARK_KEEP_SHOTS;
    if (!folder) return;
    fs.mkdirSync(folder, {recursive: true});
    fs.writeFileSync(path.join(folder, "landscape-" + engine + "-" + name + ".png"),
                     await page.screenshot());
  }

  test("the game fills the tab", {timeout: 30000}, async () => {
    await h.waitForState(page, (s) => s.started && s.topPanel === "SignPage", 25,
                         "the daily sign-in of the first launch");
    const box = await h.canvasBox(page);
    assert.deepEqual([Math.round(box.width), Math.round(box.height)],
                     [viewport.width, viewport.height]);
    await keepShot("sign-in");
  });

  test("the sign-in page and the shop are left through their own close controls",
       {timeout: 40000}, async () => {
    await h.tap(page, "CloseBtn");
    await h.waitForState(page, h.inLevel, 10, "the in-level screen after the sign-in page");
    await keepShot("in-level");
    await h.tap(page, "ShopBtn");
    await h.waitForState(page, (s) => s.topPanel === "ShopPage", 10, "the shop");
    await keepShot("shop");
    await h.tap(page, "HomeBtn");
    await h.waitForState(page, h.inLevel, 10, "the in-level screen after the shop");
  });
}));
