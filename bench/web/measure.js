// The browser build's figures, measured in one run on this machine (headless Chromium with
// SwiftShader, against the site served on 127.0.0.1):
//   - bytes of the first visit as sent (gzip), by file
//   - navigation to the first drawn frame, cold (fresh profile) and warm (service worker)
//   - game logic per step (drawing left out) for the bot's first ten levels at fixed steps,
//     beside the native headless run of the same levels
//   - frames per second at 540 x 960 CSS pixels, device pixel ratio 2
//   node bench/web/measure.js [path of the native unpark]
"use strict";

const {execFileSync} = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const h = require("../../tests/web/harness.js");

const nativeGame = process.argv[2] || path.join(h.root, "build", "unpark");

// What the server sends on a first visit: every file of the site but the example host, each
// gzipped as web/serve.js (and most static hosts) send it. The service worker fetches the big
// files for the page, so the page's own network log does not see them.
function firstVisitBytes() {
  const files = {};
  let total = 0;
  const walk = (dir) => {
    for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
      const file = path.join(dir, entry.name);
      if (entry.isDirectory()) { walk(file); continue; }
      const name = path.relative(h.site, file);
      if (name === "host-example.js" || name === "version.txt" || name.endsWith(".gz")) continue;
      files[name] = zlib.gzipSync(fs.readFileSync(file), {level: 9}).length;
      total += files[name];
    }
  };
  walk(h.site);
  return {total, files};
}

async function firstVisit(browser, url) {
  const page = await h.openPage(browser, url);
  const s = await h.waitForState(page, (t) => t.started, 60, "the first frame");
  const phases = await page.evaluate(() => window.unparkPhases || {});
  await page.close();
  return {firstFrameMs: s.firstFrameAt, phases};
}

async function warmVisit(browser, url) {
  return firstVisit(browser, url);
}

async function logicPerStep(browser, url) {
  const page = await h.openPage(browser, url + "?autoplay=10&fixed=1&seed=3");
  const s = await h.waitForState(page, (t) => t.ended !== null, 120, "the bot");
  await page.close();
  return {ms: s.logicMsPerStep, frames: s.frame, won: s.autoplay.won};
}

function nativeMs(args) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), "unpark-bench-"));
  const start = process.hrtime.bigint();
  execFileSync(nativeGame, ["--headless", "--seed", "3", "--data-dir", data, ...args],
               {stdio: "ignore"});
  const ms = Number(process.hrtime.bigint() - start) / 1e6;
  h.removeFolder(data);
  return ms;
}

// The native run of the same levels, its boot (a one-frame run) taken off.
function nativeRun(frames) {
  const boot = nativeMs(["--frames", "1"]);
  return (nativeMs(["--autoplay", "10"]) - boot) / frames;
}

async function framesPerSecond(browser, url) {
  const page = await h.openPage(browser, null, {width: 540, height: 960, scale: 2});
  await page.goto(url, {waitUntil: "load"});
  await h.waitForState(page, (t) => t.started, 30, "the first frame");
  const fps = await page.evaluate(() => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const count = () => {
      ++frames;
      if (performance.now() - start < 5000) requestAnimationFrame(count);
      else resolve(frames / ((performance.now() - start) / 1000));
    };
    requestAnimationFrame(count);
  }));
  await page.close();
  return fps;
}

(async () => {
  const server = await h.serve();
  const {browser, profile} = await h.launch();
  try {
    const bytes = firstVisitBytes();
    console.log("first visit: " + (bytes.total / 1e6).toFixed(2) + " MB as sent (gzip)");
    for (const [name, size] of Object.entries(bytes.files).sort((a, b) => b[1] - a[1]))
      console.log("  " + name + " " + (size / 1e3).toFixed(0) + " kB");
    const visit = await firstVisit(browser, server.url);
    console.log("navigation to the first frame, cold: " + visit.firstFrameMs.toFixed(0) + " ms " +
                JSON.stringify(visit.phases));
    const warm = await warmVisit(browser, server.url);
    console.log("navigation to the first frame, warm: " + warm.firstFrameMs.toFixed(0) + " ms " +
                JSON.stringify(warm.phases));
    const logic = await logicPerStep(browser, server.url);
    console.log("logic per step in the browser: " + logic.ms.toFixed(3) + " ms over " +
                logic.frames + " steps (" + logic.won + " levels won)");
    if (fs.existsSync(nativeGame))
      console.log("native headless run of the same levels: " +
                  nativeRun(logic.frames).toFixed(3) + " ms per step");
    console.log("frames per second at 540 x 960, DPR 2: " +
                (await framesPerSecond(browser, server.url)).toFixed(1));
  } finally {
    await browser.close();
    await server.stop();
    h.removeFolder(profile);
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
