// The browser tests' one API over three engines: Chromium (puppeteer-core, DevTools
// protocol), Firefox ESR (puppeteer-core, WebDriver BiDi) and WebKit (WebKitGTK's
// MiniBrowser through WebKitWebDriver, plain WebDriver over HTTP); Firefox and WebKit run in
// windows on an Xvfb the tests start themselves. The site is served on 127.0.0.1 by
// web/serve.js behind the tests' proxy (TestServer.js).
//
//   const h = require("./harness.js");
//   h.eachEngine((engine) => {...})  calls back once per engine to test, in h.engines
//                      (UNPARK_WEB_ENGINES=firefox,webkit picks some; default all three);
//                      engine = {name, missing(capability), knownFaults(...names)}:
//                      missing() gives the reason an engine cannot do it (for t.skip) or
//                      null; knownFaults() test options that make a test a todo where the
//                      page has one of the named faults in this engine.
//   h.engineTest(name, options, async (t, engine) => {...})  one test per engine, named
//                      "name [engine]"; options.faults: the known faults it shows.
//   const server = await h.serve(folder?)  the built site (build-web/site by default):
//                      server.url, server.setOffline(bool) refuses every request while on,
//                      server.requests (the addresses asked for), server.stop().
//   const browser = await h.launch(engine, {profile, webgl2: false})  a fresh profile
//                      unless one is given; browser.profile, browser.downloads (where
//                      downloads land), browser.close() (also removes a fresh profile).
//   const page = await browser.newPage(url?, {width, height, scale, initScript})  a page
//                      on the browser's profile; initScript runs before the page's
//                      scripts in each of its documents. A second page is a second tab
//                      in Chromium and Firefox (the newest in front, the others hidden
//                      until their page.show()) and a second window in WebKit (both
//                      visible: its WebDriver cannot bring a tab to the front).
//   page.goto(url)  page.reload()  page.evaluate(fn, ...args)  page.waitFor(fn, s, what)
//   page.swipe(points, {pointer: "touch"|"mouse"})  page.screenshot(clip?) -> PNG bytes
//   page.hide()  page.show()  (another tab in front, and back)  page.click(selector)
//   page.upload(selector, files)  page.text(selector)  page.waitForVisible(selector)
//   page.expectNavigation(action)  page.consoleLines  page.waitForConsole(test(lines), s,
//   what)  (WebKit's lines come a moment late)  page.close()
//   h.state(page)  h.waitForState(page, test, s, what)  h.inLevel  h.canvasBox(page)
//   h.toLevel(page)  the in-level screen, past the daily sign-in
//   h.flick(page, from, to, {pointer})  h.tap(page, control, {pointer})  (touch by default)
//
// What an engine cannot do (see `missing` below) is skipped by the test that needs it, with
// the reason; bench/web keeps puppeteer's own Chromium pages through h.launchChromium and
// h.openPage.
"use strict";

const fs = require("fs");
const path = require("path");
const {test} = require("node:test");
const puppeteer = require("puppeteer-core");
const os = require("os");
const {PuppeteerBrowser, chromiumOptions} = require("./engines/PuppeteerBrowser.js");
const {WebKitBrowser} = require("./engines/WebKitBrowser.js");
const {TestServer} = require("./TestServer.js");

const root = path.resolve(__dirname, "..", "..");
const site = path.resolve(process.env.UNPARK_SITE || path.join(root, "build-web", "site"));

const allEngines = ["chromium", "firefox", "webkit"];

// What each engine's driver cannot do, and why.
const gaps = {
  webkit: {
    touchEvents: "WebKitGTK's WebDriver delivers W3C touch actions as mouse events: no " +
                 "TouchEvent reaches the page",
    deviceScale: "WebKitGTK's WebDriver cannot emulate a device pixel ratio",
    profileAcrossLaunches: "WebKitGTK's MiniBrowser under automation keeps its storage only " +
                           "for one WebDriver session",
    switchOffWebgl2: "WebKitGTK's MiniBrowser under automation takes no setting to switch off " +
                     "WebGL 2",
    pageOfItsOwn: "WebKitGTK's WebDriver runs one page at a time: while one page's script runs " +
                  "(as a frozen page's would), no other page can be driven",
  },
  firefox: {
    pageOfItsOwn: "Firefox runs the pages of one site in one content process here: a page whose " +
                  "script runs on (as a frozen page's would) holds the other page back too",
    audioOutput: "Firefox finds no audio device on this machine (no sound server): its " +
                 "AudioContext never leaves \"suspended\"",
  },
  chromium: {},
};

// Faults of today's page that one engine shows and the others do not: the test runs there as
// a todo, reported with the reason and not failing the run, until the page is fixed.
const faults = {
};

function chosenEngines() {
  const asked = process.env.UNPARK_WEB_ENGINES;
  if (!asked) return allEngines;
  const names = asked.split(",").map((name) => name.trim()).filter(Boolean);
  const unknown = names.filter((name) => !allEngines.includes(name));
  if (unknown.length || !names.length)
    throw new Error("UNPARK_WEB_ENGINES names " + (unknown.join(", ") || "no engine") +
                    "; the engines are " + allEngines.join(", "));
  return names;
}

const engines = chosenEngines();

function engine(name) {
  return {
    name,
    missing: (capability) => gaps[name][capability] || null,
    // Test options marking the named faults of this engine as a todo, with their reasons.
    knownFaults: (...names) => {
      const unknown = names.filter((n) => !faults[n]);
      if (unknown.length)
        throw new Error("no known fault " + unknown.join(", ") + " in harness.js");
      const reasons = names.filter((n) => faults[n].engines.includes(name))
        .map((n) => faults[n].why);
      return reasons.length ? {todo: reasons.join("; ")} : {};
    },
    toString: () => name,
  };
}

function eachEngine(body) {
  for (const name of engines) body(engine(name));
}

// WebKitGTK's JavaScriptCore now and then stops the game with "RuntimeError: Out of bounds
// memory access" inside main (and once in a frame loading the next level), only on a loaded
// machine and never in Chromium or Firefox. Caught once with function names: inside the C
// library's strtod, reading a number of a resource file that every start reads alike, and the
// same start did not trap again in 60 tries, which points at JavaScriptCore rather than the
// game. The page then says the game stopped; a test that meets exactly that runs once more in
// a new attempt, and says so with the first attempt's account.
const webKitStartFault = /RuntimeError: Out of bounds memory access/;

async function onceMoreAfterWebKitStartFault(t, e, attempt) {
  try {
    return await attempt();
  } catch (error) {
    if (e.name !== "webkit" || !webKitStartFault.test(String(error && error.message))) throw error;
    // The first attempt's account (the page logs the trap's stack) is kept for whoever looks
    // into it next.
    t.diagnostic("WebKit stopped the game with an out-of-bounds memory access; the test runs " +
                 "once more. The first attempt:\n" + error.message);
    return attempt();
  }
}

// options.faults names the faults of `faults` above that the test shows.
function engineTest(name, {faults: shown = [], ...options}, body) {
  eachEngine((e) => {
    // Room for the second attempt where there may be one.
    const room = options.timeout && e.name === "webkit" ? {timeout: 2 * options.timeout} : {};
    test(name + " [" + e.name + "]", {...options, ...room, ...e.knownFaults(...shown)},
         (t) => onceMoreAfterWebKitStartFault(t, e, () => body(t, e)));
  });
}

function serve(folder = site) {
  return new TestServer().start(folder);
}

function launch(e, options = {}) {
  const name = String(e);
  if (!allEngines.includes(name)) throw new Error("no engine " + name);
  return name === "webkit" ? WebKitBrowser.launch(options) : PuppeteerBrowser.launch(name, options);
}

function state(page) {
  return page.evaluate(() => window.unpark ? window.unpark.state() : {});
}

// Polls the game's state until `test` holds; fails with the last state and the console's
// last lines after `seconds`.
async function waitForState(page, test, seconds, what) {
  const deadline = Date.now() + seconds * 1000;
  let last = {};
  while (Date.now() < deadline) {
    try {
      last = await state(page);
    } catch (error) {
      last = {error: String(error)};  // the page is navigating
    }
    if (last && last.failed) break;
    if (last && test(last)) return last;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error("waited " + seconds + " s in " + page.engine + " for " + what + "; state " +
                  JSON.stringify(last) + "\n  console:\n  " + page.consoleTail());
}

// The in-level screen is up with a level built and nothing over it.
const inLevel = (s) => s.started && s.topPanel === "HomePage" && s.level >= 1;

// The in-level screen, past the daily sign-in a day's first start opens (a tap while the
// sign-in is still coming in is refused, so it is tapped again until it goes; it may open a
// moment after the in-level screen, so that screen counts once it stayed up for a second).
async function toLevel(page) {
  let upSince = null;
  for (const until = Date.now() + 40000; Date.now() < until;) {
    const s = await state(page);
    if (inLevel(s)) {
      upSince = upSince || Date.now();
      if (Date.now() - upSince >= 1000) return s;
    } else {
      upSince = null;
    }
    if (s.started && s.topPanel === "SignPage") await tap(page, "CloseBtn").catch(() => {});
    await new Promise((resolve) => setTimeout(resolve, 500));
  }
  return waitForState(page, inLevel, 1, "the in-level screen");
}

// A touch flick (or with {pointer: "mouse"} a mouse drag) from one page point to another,
// one step per animation frame.
function flick(page, from, to, {steps = 6, pointer = "touch"} = {}) {
  const points = [from];
  for (let k = 1; k <= steps; ++k) {
    const t = k / steps;
    points.push([from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t]);
  }
  return page.swipe(points, {pointer});
}

// The canvas's box on the page, to turn canvas points into page points.
function canvasBox(page) {
  return page.evaluate(() => {
    const box = document.getElementById("canvas").getBoundingClientRect();
    return {x: box.left, y: box.top, width: box.width, height: box.height};
  });
}

// A tap on the named button of the screen on top, found through the page's test query.
// A screen that is still coming in refuses taps for a moment; this waits up to 5 s for it.
async function tap(page, control, {pointer = "touch"} = {}) {
  let found = {};
  for (const deadline = Date.now() + 5000; Date.now() < deadline;) {
    found = await page.evaluate((name) => window.unpark.tapPoint(name), control);
    if (found.point) break;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  if (!found.point) throw new Error("cannot tap " + control + " in " + page.engine + ": " +
                                    found.error);
  const box = await canvasBox(page);
  const at = [box.x + found.point[0], box.y + found.point[1]];
  await page.swipe([at, at], {pointer});
}

function removeFolder(folder) {
  try { fs.rmSync(folder, {recursive: true, force: true}); } catch (error) { /* still in use */ }
}

// Puppeteer's own Chromium and page, for bench/web's DevTools-protocol measures; the caller
// removes the profile.
async function launchChromium({profile, extraArgs = []} = {}) {
  const userDataDir = profile || fs.mkdtempSync(path.join(os.tmpdir(), "unpark-chromium-"));
  const browser = await puppeteer.launch({...chromiumOptions({webgl2: true, extraArgs}),
                                          userDataDir, protocolTimeout: 60000});
  return {browser, profile: userDataDir};
}

async function openPage(browser, url, {width = 540, height = 960, scale = 1} = {}) {
  const page = await browser.newPage();
  await page.setViewport({width, height, deviceScaleFactor: scale, hasTouch: true,
                          isMobile: false});
  const lines = [];
  page.on("console", (message) => lines.push(message.text()));
  page.on("pageerror", (error) => lines.push("page error: " + error.message));
  page.consoleLines = lines;
  page.consoleTail = (count = 15) => lines.slice(-count).join("\n  ");
  if (url) await page.goto(url, {waitUntil: "load"});
  return page;
}

module.exports = {root, site, engines, eachEngine, engineTest, onceMoreAfterWebKitStartFault,
                  serve, launch, state, waitForState, inLevel, toLevel, flick, tap, canvasBox,
                  removeFolder, launchChromium, openPage};
