// What the browser tests share: the site served on 127.0.0.1, Debian's Chromium driven through
// puppeteer-core with WebGL 2 from SwiftShader, and waits on the game's window.unpark.state().
"use strict";

const {spawn, execFileSync} = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const root = path.resolve(__dirname, "..", "..");
const site = path.resolve(process.env.UNPARK_SITE || path.join(root, "build-web", "site"));

function chromiumPath() {
  if (process.env.UNPARK_CHROMIUM) return process.env.UNPARK_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error("no Chromium found: install it with scripts/setup, or set UNPARK_CHROMIUM");
}

// Starts `node web/serve.js` on a free port; resolves with {url, stop()}.
function serve(folder = site) {
  if (!fs.existsSync(path.join(folder, "sw.js")))
    throw new Error(folder + " holds no built site: run `make web` first");
  const child = spawn(process.execPath, [path.join(root, "web", "serve.js"), folder, "0"],
                      {stdio: ["ignore", "pipe", "inherit"]});
  return new Promise((resolve, reject) => {
    let out = "";
    const timer = setTimeout(() => reject(new Error("the server did not start")), 10000);
    child.on("exit", (code) => reject(new Error("the server exited with " + code)));
    child.stdout.on("data", (chunk) => {
      out += chunk;
      const match = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(out);
      if (!match) return;
      clearTimeout(timer);
      resolve({
        url: match[0],
        stop: () => new Promise((done) => {
          if (child.exitCode !== null) return done();
          child.removeAllListeners("exit");
          child.on("exit", () => done());
          child.kill("SIGTERM");
        }),
      });
    });
  });
}

// A fresh profile in a temporary folder unless one is given (a reload keeps its profile).
async function launch({profile, extraArgs = []} = {}) {
  const userDataDir = profile || fs.mkdtempSync(path.join(os.tmpdir(), "unpark-chromium-"));
  const args = [
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--no-first-run", "--disable-quic", "--no-default-browser-check",
    "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
    "--autoplay-policy=no-user-gesture-required",
    ...extraArgs,
  ];
  // Chromium refuses its sandbox to root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    userDataDir,
    args,
    protocolTimeout: 60000,
  });
  return {browser, profile: userDataDir};
}

async function openPage(browser, url, {width = 540, height = 960, scale = 1} = {}) {
  const page = await browser.newPage();
  await page.setViewport({width, height, deviceScaleFactor: scale, hasTouch: true, isMobile: false});
  const lines = [];
  page.on("console", (message) => lines.push(message.text()));
  page.on("pageerror", (error) => lines.push("page error: " + error.message));
  page.consoleLines = lines;
  if (url) await page.goto(url, {waitUntil: "load"});
  return page;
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
    if (last.failed) break;
    if (test(last)) return last;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  const tail = (page.consoleLines || []).slice(-15).join("\n  ");
  throw new Error("waited " + seconds + " s for " + what + "; state " + JSON.stringify(last) +
                  "\n  console:\n  " + tail);
}

// The in-level screen is up with a level built and nothing over it.
const inLevel = (s) => s.started && s.topPanel === "HomePage" && s.level >= 1;

// A touch flick through the DevTools protocol, one step per animation frame as a finger moves.
async function flick(page, from, to, steps = 6) {
  const session = await page.createCDPSession();
  const touch = (type, [x, y]) => session.send("Input.dispatchTouchEvent", {
    type, touchPoints: type === "touchEnd" ? [] : [{x, y, id: 1}],
  });
  const frame = () => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
  await touch("touchStart", from);
  await frame();
  for (let k = 1; k <= steps; ++k) {
    const t = k / steps;
    await touch("touchMove", [from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t]);
    await frame();
  }
  await touch("touchEnd", to);
  await session.detach();
}

// A tap on the named button of the screen on top, found through the page's test query.
// A screen that is still coming in refuses taps for a moment; this waits up to 5 s for it.
async function tap(page, control) {
  let found = {};
  for (const deadline = Date.now() + 5000; Date.now() < deadline;) {
    found = await page.evaluate((name) => window.unpark.tapPoint(name), control);
    if (found.point) break;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  if (!found.point) throw new Error("cannot tap " + control + ": " + found.error);
  const box = await canvasBox(page);
  const at = [box.x + found.point[0], box.y + found.point[1]];
  await flick(page, at, at, 1);
}

// The canvas's box on the page, to turn canvas points into page points.
function canvasBox(page) {
  return page.evaluate(() => {
    const box = document.getElementById("canvas").getBoundingClientRect();
    return {x: box.left, y: box.top, width: box.width, height: box.height};
  });
}

function removeFolder(folder) {
  try { fs.rmSync(folder, {recursive: true, force: true}); } catch (error) { /* still in use */ }
}

module.exports = {root, site, serve, launch, openPage, state, waitForState, inLevel, flick, tap,
                  canvasBox, removeFolder, execFileSync};
