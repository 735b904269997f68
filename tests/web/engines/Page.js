// What every engine's page offers the tests, built on the few things each engine's driver
// does its own way (goto, reload, evaluate, pointer, screenshot, upload, click, hide, show,
// close). Points are CSS pixels of the page's viewport.
"use strict";

const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

class Page {
  constructor(engine) {
    this.engine = engine;
    this.consoleLines = [];
  }

  // Resolves with fn's value once it is truthy in the page; fails after `seconds` naming `what`.
  async waitFor(fn, seconds, what, ...args) {
    const deadline = Date.now() + seconds * 1000;
    let last;
    while (Date.now() < deadline) {
      try {
        last = await this.evaluate(fn, ...args);
        if (last) return last;
      } catch (error) {
        last = String(error);  // the page is navigating
      }
      await sleep(100);
    }
    throw new Error("waited " + seconds + " s for " + what + " in " + this.engine + " (last " +
                    JSON.stringify(last) + ")\n  console:\n  " + this.consoleTail());
  }

  // Resolves once test(consoleLines) holds: some engines' lines reach the test a moment after
  // the page wrote them (WebKit's come back through the test server).
  async waitForConsole(test, seconds, what) {
    for (const deadline = Date.now() + seconds * 1000; !test(this.consoleLines);) {
      if (Date.now() > deadline)
        throw new Error("waited " + seconds + " s in " + this.engine + " for " + what +
                        " on the console:\n  " + this.consoleTail());
      await sleep(100);
    }
  }

  consoleTail(count = 15) {
    return this.consoleLines.slice(-count).join("\n  ");
  }

  // Runs `action` (which makes the page load again, as an import does) and waits for the
  // new document to have loaded.
  async expectNavigation(action, seconds = 15) {
    await this.evaluate(() => { window.__unparkBeforeNavigation = true; });
    await action();
    await this.waitFor(() => !window.__unparkBeforeNavigation && document.readyState === "complete",
                       seconds, "the page to load again");
  }

  // A finger (or, with pointer "mouse", the mouse's button) pressed at path[0], moved through
  // the rest one animation frame apart, as a finger moves, and lifted at the last point.
  async swipe(path, {pointer = "touch"} = {}) {
    await this.pointer(pointer, "down", path[0]);
    await this.evaluate(frame);
    for (const point of path.slice(1)) {
      await this.pointer(pointer, "move", point);
      await this.evaluate(frame);
    }
    await this.pointer(pointer, "up", path[path.length - 1]);
  }

  text(selector) {
    return this.evaluate((s) => {
      const node = document.querySelector(s);
      return node && !node.hidden ? node.innerText : "";
    }, selector);
  }

  waitForVisible(selector, seconds = 5) {
    return this.waitFor((s) => {
      const node = document.querySelector(s);
      if (!node) return false;
      const box = node.getBoundingClientRect();
      return getComputedStyle(node).visibility !== "hidden" && box.width > 0 && box.height > 0;
    }, seconds, selector + " to show", selector);
  }
}

module.exports = {Page, frame, sleep};
