// A window of WebKitGTK's MiniBrowser, driven through the session's plain WebDriver commands.
// Its console lines come back through the test server's page script (TestServer.js), since
// plain WebDriver has no console log.
"use strict";

const {Page} = require("./Page.js");
const {readPng, writePng, crop} = require("../png.js");
const {linesOf} = require("../TestServer.js");

let pages = 0;

class WebKitPage extends Page {
  constructor(session, window) {
    super("webkit");
    this.session = session;
    this.window = window;
    this.name = "unpark-page-" + process.pid + "-" + ++pages;
    this.consoleLines = linesOf(this.name);
    this.pointers = {};
  }

  run(method, address, body) {
    return this.session.command(this.window, method, address, body);
  }

  // The window is sized so that its viewport is width × height CSS pixels.
  async setViewport({width = 540, height = 960, scale = 1} = {}) {
    if (scale !== 1) throw new Error("WebKitGTK's WebDriver cannot emulate a device pixel ratio");
    let rect = {width, height};
    let inner = null;
    for (let attempt = 0; attempt < 6; ++attempt) {
      await this.run("POST", "/window/rect", rect);
      inner = await this.settledViewport();
      if (inner[0] === width && inner[1] === height) return;
      rect = {width: rect.width + width - inner[0], height: rect.height + height - inner[1]};
    }
    throw new Error("WebKit's viewport cannot be made " + width + "x" + height + " (it stays " +
                    inner.join("x") + "; the window is at least 447 CSS px wide: see " +
                    "narrowViewport in harness.js)");
  }

  // The window manager resizes after the command has answered, later on a loaded machine: the
  // viewport's size once it has stood still for a moment (or after 3 s).
  async settledViewport() {
    let last = await this.evaluate(() => [innerWidth, innerHeight]);
    for (let waited = 0; waited < 3000; waited += 100) {
      await new Promise((resolve) => setTimeout(resolve, 100));
      const now = await this.evaluate(() => [innerWidth, innerHeight]);
      if (now[0] === last[0] && now[1] === last[1]) return now;
      last = now;
    }
    return last;
  }

  // A page of the test server's own names the window; the name survives its navigations and
  // reloads, and tells the server's page script whose lines and init scripts they are.
  async nameAt(url) {
    await this.run("POST", "/url", {url: new URL("/__harness/blank", url).href});
    await this.evaluate((name) => { window.name = name; }, this.name);
  }

  async goto(url) {
    const now = await this.evaluate(() => location.href).catch(() => "");
    if (!now.startsWith(new URL(url).origin)) await this.nameAt(url);
    await this.run("POST", "/url", {url});
  }

  reload() {
    return this.run("POST", "/refresh", {});
  }

  async evaluate(fn, ...args) {
    const script = "const done = arguments[arguments.length - 1];" +
      "Promise.resolve().then(() => (" + fn.toString() + ")(..." + JSON.stringify(args) + "))" +
      ".then((value) => done({value: value === undefined ? null : value})," +
      " (error) => done({error: String(error && error.stack || error)}));";
    const answer = await this.run("POST", "/execute/async", {script, args: []});
    if (answer && answer.error) throw new Error("in the page: " + answer.error);
    return answer ? answer.value : null;
  }

  // W3C pointer actions; WebKitGTK delivers a "touch" pointer to the page as mouse events.
  pointer(kind, phase, [x, y]) {
    const at = {type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport"};
    const actions = {down: [at, {type: "pointerDown", button: 0}], move: [at],
                     up: [{type: "pointerUp", button: 0}]}[phase];
    return this.run("POST", "/actions", {actions: [
      {type: "pointer", id: "unpark-" + kind, parameters: {pointerType: kind}, actions},
    ]});
  }

  async screenshot(clip) {
    const shot = Buffer.from(await this.run("GET", "/screenshot"), "base64");
    return clip ? writePng(crop(readPng(shot), clip)) : shot;
  }

  async upload(selector, files) {
    const element = await this.session.findElement(this.window, selector);
    await this.run("POST", "/element/" + element + "/value", {text: files.join("\n")});
  }

  async click(selector) {
    const element = await this.session.findElement(this.window, selector);
    await this.run("POST", "/element/" + element + "/click", {});
  }

  // Minimised, the window's page is hidden; its rect brings it back.
  async hide() {
    this.rect = await this.run("GET", "/window/rect");
    await this.run("POST", "/window/minimize", {});
  }

  show() {
    const {width, height} = this.rect || {width: 540, height: 960};
    return this.run("POST", "/window/rect", {width, height});
  }

  close() {
    return this.run("DELETE", "/window");
  }
}

module.exports = {WebKitPage};
