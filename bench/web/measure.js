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
const h = require("../../tests/web/harness.js");

const nativeGame = process.argv[2] || path.join(h.root, "build", "unpark");

async function firstVisit(browser, url) {
  const page = await h.openPage(browser, null);
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  const sizes = new Map();
  cdp.on("Network.loadingFinished", (event) => sizes.set(event.requestId, event.encodedDataLength));
  const names = new Map();
  cdp.on("Network.responseReceived", (event) => names.set(event.requestId, event.response.url));
  await page.goto(url, {waitUntil: "load"});
  const s = await h.waitForState(page, (t) => t.started, 60, "the first frame");
  await new Promise((resolve) => setTimeout(resolve, 1500));  // the service worker's own fetches
  const files = {};
  let total = 0;
  for (const [id, bytes] of sizes) {
    const name = (names.get(id) || "?").replace(url, "/").replace(/\?v=\w+/, "");
    files[name] = (files[name] || 0) + bytes;
    total += bytes;
  }
  await page.close();
  return {total, files, firstFrameMs: s.firstFrameAt};
}

async function warmVisit(browser, url) {
  const page = await h.openPage(browser, url);
  const s = await h.waitForState(page, (t) => t.started, 30, "the first frame");
  await page.close();
  return s.firstFrameAt;
}

async function logicPerStep(browser, url) {
  const page = await h.openPage(browser, url + "?autoplay=10&fixed=1&seed=3");
  const s = await h.waitForState(page, (t) => t.ended !== null, 120, "the bot");
  await page.close();
  return {ms: s.logicMsPerStep, frames: s.frame, won: s.autoplay.won};
}

function nativeRun(frames) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), "unpark-bench-"));
  const start = process.hrtime.bigint();
  execFileSync(nativeGame, ["--headless", "--autoplay", "10", "--seed", "3", "--data-dir", data],
               {stdio: "ignore"});
  const ms = Number(process.hrtime.bigint() - start) / 1e6;
  h.removeFolder(data);
  return ms / frames;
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
    const visit = await firstVisit(browser, server.url);
    console.log("first visit: " + (visit.total / 1e6).toFixed(2) + " MB as sent (gzip)");
    for (const [name, bytes] of Object.entries(visit.files).sort((a, b) => b[1] - a[1]))
      console.log("  " + name + " " + (bytes / 1e3).toFixed(0) + " kB");
    console.log("navigation to the first frame, cold: " + visit.firstFrameMs.toFixed(0) + " ms");
    console.log("navigation to the first frame, warm: " +
                (await warmVisit(browser, server.url)).toFixed(0) + " ms");
    const logic = await logicPerStep(browser, server.url);
    console.log("logic per step in the browser: " + logic.ms.toFixed(3) + " ms over " +
                logic.frames + " steps (" + logic.won + " levels won)");
    if (fs.existsSync(nativeGame))
      console.log("native headless run of the same levels: " +
                  nativeRun(logic.frames).toFixed(3) + " ms per step (boot included)");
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
