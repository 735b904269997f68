// The page's own controls beside the game: the progress tab is a finger-sized target, the
// notice covers none of the in-level screen's buttons, and the progress menu says whether the
// browser keeps the progress for good. The first won level asks the browser to keep it; where
// it will not, the player is reminded once that progress can be saved to files.
"use strict";

const assert = require("node:assert/strict");
const {after, before} = require("node:test");
const h = require("./harness.js");

let server;
before(async () => { server = await h.serve(); });
after(async () => { if (server) await server.stop(); });

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const buttons = ["AdTipBtn", "SkipBtn", "ReStartBtn", "ShopBtn", "SignBtn"];

h.engineTest("the progress tab takes a finger and the notice covers no button of the game",
             {timeout: 90000}, async (t, engine) => {
  const browser = await h.launch(engine);
  try {
    let sizes = 0;
    for (const [width, height] of [[390, 844], [540, 960]]) {
      let page;
      try {
        page = await browser.newPage(server.url, {width, height});
      } catch (error) {
        // WebKitGTK's window keeps a smallest size of its own.
        if (!/viewport cannot be made/.test(error.message)) throw error;
        t.diagnostic(error.message + ": not checked at that size");
        continue;
      }
      ++sizes;
      await h.toLevel(page);
      const tab = await page.evaluate(() => {
        const box = document.getElementById("menu-button").getBoundingClientRect();
        return {width: box.width, height: box.height};
      });
      assert.ok(tab.width >= 48 && tab.height >= 48, width + "x" + height + ": " +
                JSON.stringify(tab));

      // The longest notice the page shows, where the page shows notices.
      const notice = await page.evaluate(() => {
        const box = document.getElementById("notice");
        box.textContent = window.unparkText.get("page.exportReminder");
        box.hidden = false;
        const rect = box.getBoundingClientRect();
        return {left: rect.left, right: rect.right, top: rect.top, bottom: rect.bottom};
      });
      const canvas = await h.canvasBox(page);
      // A button is half a finger wide around its centre at the least.
      const margin = 24;
      for (const name of buttons) {
        const found = await page.evaluate((control) => window.unpark.tapPoint(control), name);
        assert.ok(found.point, name + ": " + JSON.stringify(found));
        const [x, y] = [canvas.x + found.point[0], canvas.y + found.point[1]];
        const covered = x > notice.left - margin && x < notice.right + margin &&
                        y > notice.top - margin && y < notice.bottom + margin;
        assert.ok(!covered, width + "x" + height + ": the notice " + JSON.stringify(notice) +
                            " covers " + name + " at " + [x, y]);
      }
      await page.close();
    }
    assert.ok(sizes > 0, "no window size could be checked");
  } finally {
    await browser.close();
  }
});

// Runs before the page's scripts: the browser keeps the site's storage for good only once
// asked, and only when `grants`; window.unparkPersistAsked counts the asks.
function storageThatKeeps(grants) {
  let persistent = false;
  window.unparkPersistAsked = 0;
  const manager = {
    persisted: () => Promise.resolve(persistent),
    persist: () => {
      window.unparkPersistAsked += 1;
      persistent = grants;
      return Promise.resolve(grants);
    },
  };
  // WebKitGTK has no storage manager at all: the page is given one.
  if (typeof StorageManager === "function") Object.assign(StorageManager.prototype, manager);
  else Object.defineProperty(Navigator.prototype, "storage",
                             {configurable: true, get: () => manager});
}

const menuStorage = (page) => page.evaluate(() => {
  document.getElementById("menu-button").click();
  return new Promise((resolve) => setTimeout(() => {
    const text = document.getElementById("menu-storage").textContent;
    document.getElementById("menu-close").click();
    resolve(text);
  }, 300));
});

const cases = [
  {grants: true, menu: "This browser keeps your progress for good.", reminded: false},
  {grants: false, reminded: true,
   menu: "This browser may clear your progress after a long time without a visit: save it to " +
         "files now and then."},
];

for (const c of cases) {
  h.engineTest("a won level asks the browser to keep the progress, which " +
               (c.grants ? "it does" : "it will not: the player is reminded once"),
               {timeout: 120000}, async (t, engine) => {
    const browser = await h.launch(engine);
    const initScript = new Function("(" + storageThatKeeps + ")(" + c.grants + ");");
    try {
      const page = await browser.newPage(server.url + "?autoplay=1&fixed=1", {initScript});
      const won = await h.waitForState(page, (s) => s.ended === 0 && !s.unstored &&
                                                    s.dataSaved !== null, 60, "level 1 won");
      assert.equal(won.level, 2);
      await page.waitFor(() => window.unparkPersistAsked === 1, 10, "the browser to be asked");
      assert.equal(await menuStorage(page), c.menu);
      const reminder = await page.evaluate(() => window.unparkText.get("page.exportReminder"));
      const noticeText = () => (document.getElementById("notice").hidden ? ""
        : document.getElementById("notice").textContent);
      const shown = () => page.evaluate(noticeText);
      if (c.reminded) {
        assert.equal(await page.waitFor(noticeText, 10, "the reminder"), reminder);
      } else {
        await sleep(500);
        assert.notEqual(await shown(), reminder);
      }

      // The next visit wins another level: asked again only where it was refused, and the
      // reminder is not shown a second time.
      await page.goto(server.url + "?autoplay=1&fixed=1");
      await h.waitForState(page, (s) => s.ended === 0 && !s.unstored, 60, "level 2 won");
      await sleep(1000);
      assert.notEqual(await shown(), reminder, "the reminder came a second time");
      assert.equal(await menuStorage(page), c.menu);
    } finally {
      await browser.close();
    }
  });
}
