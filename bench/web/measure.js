// The browser build's figures, measured in one run on this machine (headless Chromium with
// SwiftShader, against the site served on 127.0.0.1):
//   - bytes before the first frame as sent (gzip), by file (bench/web/slowstart.js measures
//     them, and the first frame's time, on a slow phone network)
//   - navigation to the first drawn frame, cold (fresh profile) and warm (service worker),
//     the warm one several times (best and median: the machine is shared)
//   - game logic per step (drawing left out) for the bot's first ten levels at fixed steps,
//     and for the busiest level alone (?level=N), each beside the native headless run of the
//     same levels in this run
//   - frames per second at 390 x 844 CSS pixels, device pixel ratio 3
//   node bench/web/measure.js [path of the native unpark]   (UNPARK_RUNS=N: repeats, default 5)
"use strict";

const {execFileSync} = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const h = require("../../tests/web/harness.js");

const {readPng} = require("../../tests/web/png.js");

const nativeGame = (require.main === module && process.argv[2]) ||
                   path.join(h.root, "build", "unpark");
const runs = Math.max(1, Number(process.env.UNPARK_RUNS) || 5);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const spread = (values, digits = 0) =>
  values.map((v) => v.toFixed(digits)).join(", ") + " (best " +
  Math.min(...values).toFixed(digits) + ", median " + median(values).toFixed(digits) + ")";

// Cars take two cells in width and at least two in length, so the lit cells that are not
// fence (white), pedestrian path (red) or empty (black) tell how crowded a lot is.
function carCells(file) {
  const {rgba} = readPng(fs.readFileSync(file));
  let cells = 0;
  for (let i = 0; i + 3 < rgba.length; i += 4) {
    const [r, g, b] = [rgba[i], rgba[i + 1], rgba[i + 2]];
    const black = r === 0 && g === 0 && b === 0, white = r === 255 && g === 255 && b === 255;
    if (!black && !white && !(r === 255 && g === 0 && b === 0)) ++cells;
  }
  return cells;
}

// The level the game plays from the most crowded lot picture (levels 1-104 use pictures 1-104).
function busiestLevel() {
  const folder = path.join(h.root, "assets", "Level");
  let best = {level: 0, cells: -1};
  for (const name of fs.readdirSync(folder)) {
    const number = /^(\d+)\.png$/.exec(name);
    if (!number || Number(number[1]) > 104) continue;
    const cells = carCells(path.join(folder, name));
    if (cells > best.cells) best = {level: Number(number[1]), cells};
  }
  return best;
}

// What the server sends before the first frame (the page, its scripts and style, the game's
// code and the first pack of resources), each gzipped as web/serve.js (and most static hosts)
// send it, beside the whole site.
function firstVisitBytes() {
  const html = fs.readFileSync(path.join(h.site, "index.html"), "utf8");
  const described = /window\.UNPARK_SITE = (\{.*?\});(?=\s*(?:window\.|<\/script>))/s.exec(html);
  // A build from before the packs sends everything before its first frame.
  const site = described && JSON.parse(described[1]);
  const first = !site ? [] : ["index.html", site.files["loader.js"], site.files["page.js"],
                              site.files["page.css"], site.files["unpark.js"],
                              site.files["unpark.wasm"], site.packs[0].url];
  const gzipped = (name) => zlib.gzipSync(fs.readFileSync(path.join(h.site, name)), {level: 9}).length;
  const files = {};
  let total = 0;
  for (const name of first) total += files[name] = gzipped(name);
  let whole = 0;
  const walk = (dir) => {
    for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
      const file = path.join(dir, entry.name);
      if (entry.isDirectory()) walk(file);
      else if (!entry.name.endsWith(".gz") && entry.name !== "version.txt")
        whole += gzipped(path.relative(h.site, file));
    }
  };
  walk(h.site);
  return {total: site ? total : whole, files, whole};
}

// A closed page lets go of the progress (its Web Lock) a while after it closed; the next visit
// is measured once it has, or it would wait to be asked to play here.
async function untilProgressFree(browser, url) {
  const page = await h.openPage(browser, new URL("__harness/blank", url).href);
  await page.waitForFunction(async () => !navigator.locks ||
                                        (await navigator.locks.query()).held.length === 0,
                             {timeout: 60000, polling: 100});
  await page.close();
}

async function firstVisit(browser, url) {
  await untilProgressFree(browser, url);
  const page = await h.openPage(browser, url);
  const s = await h.waitForState(page, (t) => t.started, 60, "the first frame");
  const phases = await page.evaluate(() => window.unparkPhases || {});
  await page.close();
  return {firstFrameMs: s.firstFrameAt, phases};
}


async function logicPerStep(browser, url, options = "autoplay=10") {
  const page = await h.openPage(browser, url + "?" + options + "&fixed=1&seed=3");
  const s = await h.waitForState(page, (t) => t.ended !== null, 120, "the bot");
  await page.close();
  return {ms: s.logicMsPerStep, frames: s.frame, won: s.autoplay.won, level: s.level};
}

function nativeMs(args, game = nativeGame) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), "unpark-bench-"));
  const start = process.hrtime.bigint();
  execFileSync(game, ["--headless", "--seed", "3", "--data-dir", data, ...args],
               {stdio: "ignore"});
  const ms = Number(process.hrtime.bigint() - start) / 1e6;
  h.removeFolder(data);
  return ms;
}

// The native run of the same levels, its boot (a one-frame run) taken off.
function nativeRun(frames, args = ["--autoplay", "10"], start = [], game = nativeGame) {
  const boot = nativeMs([...start, "--frames", "1"], game);
  return (nativeMs([...start, ...args], game) - boot) / frames;
}

// The busiest level alone, in the page and natively, `runs` times each in turn.
async function busiestLevelRuns(browser, url) {
  const busiest = busiestLevel();
  const level = ["--level", String(busiest.level)];
  const web = [], native = [], ratio = [];
  let steps = 0;
  for (let i = 0; i < runs; ++i) {
    const logic = await logicPerStep(browser, url, "level=" + busiest.level + "&autoplay=1");
    if (logic.won !== 1 || logic.level !== busiest.level + 1)
      throw new Error("the bot did not win level " + busiest.level + " (" + JSON.stringify(logic) +
                      ")");
    web.push(logic.ms);
    steps = logic.frames;
    if (!fs.existsSync(nativeGame)) continue;
    native.push(nativeRun(logic.frames, ["--autoplay", "1"], level));
    ratio.push(web[i] / native[i]);
  }
  return {busiest, steps, web, native, ratio};
}

// A phone's screen: 390 x 844 CSS pixels at 3 device pixels each.
async function framesPerSecond(browser, url) {
  const page = await h.openPage(browser, null, {width: 390, height: 844, scale: 3});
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

async function main() {
  const server = await h.serve();
  const {browser, profile} = await h.launchChromium();
  try {
    const bytes = firstVisitBytes();
    console.log("before the first frame: " + (bytes.total / 1e3).toFixed(0) +
                " kB as sent (gzip); the whole site " + (bytes.whole / 1e6).toFixed(2) + " MB");
    for (const [name, size] of Object.entries(bytes.files).sort((a, b) => b[1] - a[1]))
      console.log("  " + name + " " + (size / 1e3).toFixed(0) + " kB");
    const visit = await firstVisit(browser, server.url);
    console.log("navigation to the first frame, cold: " + visit.firstFrameMs.toFixed(0) + " ms " +
                JSON.stringify(visit.phases));
    const warm = [];
    for (let i = 0; i < runs; ++i) {
      const visit = await firstVisit(browser, server.url);
      warm.push(visit.firstFrameMs);
      console.log("  warm visit " + (i + 1) + ": " + JSON.stringify(visit.phases));
    }
    console.log("navigation to the first frame, warm: " + spread(warm) + " ms");
    const logic = await logicPerStep(browser, server.url);
    console.log("logic per step in the browser: " + logic.ms.toFixed(3) + " ms over " +
                logic.frames + " steps (" + logic.won + " levels won)");
    if (fs.existsSync(nativeGame))
      console.log("native headless run of the same levels: " +
                  nativeRun(logic.frames).toFixed(3) + " ms per step");
    const busy = await busiestLevelRuns(browser, server.url);
    console.log("busiest level " + busy.busiest.level + " (" + busy.busiest.cells + " car cells), " +
                busy.steps + " steps: logic per step in the browser " + spread(busy.web, 3) + " ms");
    if (busy.native.length)
      console.log("  natively in the same run " + spread(busy.native, 3) + " ms; ratio " +
                  spread(busy.ratio, 2));
    console.log("frames per second at 390 x 844, DPR 3: " +
                (await framesPerSecond(browser, server.url)).toFixed(1));
  } finally {
    await browser.close();
    await server.stop();
    h.removeFolder(profile);
  }
}

module.exports = {busiestLevel, logicPerStep, nativeRun, median};
if (require.main === module) {
  main().catch((error) => {
    console.error(error);
    process.exit(1);
  });
}
