// A page of Chromium (DevTools protocol) or Firefox (WebDriver BiDi), both through
// puppeteer-core. Touch differs: Chromium takes touch events through the DevTools protocol;
// Firefox takes W3C touch actions (sent without puppeteer's altitudeAngle, which Firefox's
// touch synthesis refuses).
"use strict";

const {Page} = require("./Page.js");

class PuppeteerPage extends Page {
  constructor(engine, browser, page) {
    super(engine);
    this.browser = browser;
    this.page = page;
    page.on("console", (message) => this.consoleLines.push(message.text()));
    page.on("pageerror", (error) => this.consoleLines.push("page error: " + error.message));
  }

  async setViewport({width = 540, height = 960, scale = 1} = {}) {
    await this.page.setViewport({width, height, deviceScaleFactor: scale, hasTouch: true,
                                 isMobile: false});
  }

  addInitScript(fn) {
    return this.page.evaluateOnNewDocument(fn);
  }

  goto(url) {
    return this.page.goto(url, {waitUntil: "load"});
  }

  reload() {
    return this.page.reload({waitUntil: "load"});
  }

  evaluate(fn, ...args) {
    return this.page.evaluate(fn, ...args);
  }

  async pointer(kind, phase, [x, y]) {
    if (kind === "mouse") {
      if (phase === "down") {
        await this.page.mouse.move(x, y);
        return this.page.mouse.down();
      }
      return phase === "move" ? this.page.mouse.move(x, y) : this.page.mouse.up();
    }
    return this.engine === "chromium" ? this.cdpTouch(phase, x, y) : this.bidiTouch(phase, x, y);
  }

  async cdpTouch(phase, x, y) {
    if (!this.cdp) this.cdp = await this.page.createCDPSession();
    const type = {down: "touchStart", move: "touchMove", up: "touchEnd"}[phase];
    await this.cdp.send("Input.dispatchTouchEvent",
                        {type, touchPoints: phase === "up" ? [] : [{x, y, id: 1}]});
  }

  bidiTouch(phase, x, y) {
    const step = {
      down: [{type: "pointerMove", x: Math.round(x), y: Math.round(y)},
             {type: "pointerDown", button: 0}],
      move: [{type: "pointerMove", x: Math.round(x), y: Math.round(y)}],
      up: [{type: "pointerUp", button: 0}],
    }[phase];
    return this.page.mainFrame().browsingContext.performActions([
      {type: "pointer", id: "unpark-finger", parameters: {pointerType: "touch"}, actions: step},
    ]);
  }

  screenshot(clip) {
    return this.page.screenshot(clip ? {clip} : {});
  }

  async upload(selector, files) {
    const input = await this.page.$(selector);
    if (!input) throw new Error("no " + selector + " on the page");
    await input.uploadFile(...files);
  }

  async click(selector) {
    const node = await this.page.$(selector);
    if (!node) throw new Error("no " + selector + " on the page");
    await node.click();
  }

  // Another tab comes in front of this one, as when the player switches tabs.
  async hide() {
    if (!this.cover || this.cover.isClosed()) this.cover = await this.browser.newPage();
    await this.cover.bringToFront();
  }

  show() {
    return this.page.bringToFront();
  }

  async close() {
    if (this.cdp) await this.cdp.detach().catch(() => {});
    if (this.cover && !this.cover.isClosed()) await this.cover.close();
    await this.page.close();
  }
}

module.exports = {PuppeteerPage};
