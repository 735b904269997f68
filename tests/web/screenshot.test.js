// The browser draws what the desktop draws: the same frame of the same seeded run, taken by
// the desktop game's --screenshot (Mesa under Xvfb) and from the page (SwiftShader in
// Chromium, Mesa in Firefox and WebKit), differs only by the rasterisers' rounding.
"use strict";

const assert = require("node:assert/strict");
const {execFileSync} = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const {after, before} = require("node:test");
const h = require("./harness.js");
const {readPng} = require("./png.js");

const desktop = process.env.UNPARK_DESKTOP || path.join(h.root, "build", "unpark");
const frames = 90;
const seed = 7;

// Mean difference per channel (0-255) and the share of pixels that differ by more than 64 in
// any channel.
function difference(a, b) {
  let sum = 0, far = 0;
  for (let i = 0; i < a.rgba.length; i += 4) {
    let most = 0;
    for (let k = 0; k < 3; ++k) {
      const d = Math.abs(a.rgba[i + k] - b.rgba[i + k]);
      sum += d;
      most = Math.max(most, d);
    }
    if (most > 64) ++far;
  }
  const pixels = a.rgba.length / 4;
  return {mean: sum / (pixels * 3), farShare: far / pixels};
}

// Why a frame cannot be the game's picture, or null: two blank (or one-colour) frames would
// match each other perfectly. The frame is the sign-in calendar over the lot: hundreds of
// colours, none covering most of it, bright panels and dark ground each over a good share.
function notAPicture(png) {
  const counts = new Map();
  let bright = 0, dark = 0;
  for (let i = 0; i < png.rgba.length; i += 4) {
    const [r, g, b] = [png.rgba[i], png.rgba[i + 1], png.rgba[i + 2]];
    const colour = ((r >> 4) << 8) | ((g >> 4) << 4) | (b >> 4);
    counts.set(colour, (counts.get(colour) || 0) + 1);
    const luma = 0.299 * r + 0.587 * g + 0.114 * b;
    if (luma > 200) ++bright;
    if (luma < 80) ++dark;
  }
  const pixels = png.rgba.length / 4;
  const commonest = Math.max(...counts.values()) / pixels;
  const percent = (share) => (100 * share).toFixed(1) + "%";
  if (counts.size < 100) return "only " + counts.size + " colours";
  if (commonest > 0.6) return "one colour covers " + percent(commonest);
  if (bright / pixels < 0.1) return "bright parts cover only " + percent(bright / pixels);
  if (dark / pixels < 0.05) return "dark parts cover only " + percent(dark / pixels);
  return null;
}

let server;
before(async () => { server = await h.serve(); });
after(async () => { if (server) await server.stop(); });

h.engineTest("a fixed frame in the browser matches the desktop's screenshot of it",
             {timeout: 90000}, async (t, engine) => {
  assert.ok(fs.existsSync(desktop), desktop + " is missing: build the desktop game first");
  const work = fs.mkdtempSync(path.join(os.tmpdir(), "unpark-shot-"));
  const browser = await h.launch(engine);
  try {
    const desktopShot = path.join(work, "desktop.png");
    execFileSync("xvfb-run", ["-a", "-s", "-screen 0 1280x1024x24", desktop,
                              "--screenshot", desktopShot, "--frames", String(frames),
                              "--seed", String(seed), "--size", "540x960", "--lang", "zh",
                              "--data-dir", path.join(work, "data")],
                 {stdio: ["ignore", "ignore", "pipe"], timeout: 40000});
    const page = await browser.newPage(server.url + "?fixed=1&lang=zh&seed=" + seed + "&frames=" +
                                       frames);
    await h.waitForState(page, (s) => s.ended !== null, 40, "the last frame");
    const webShot = path.join(work, "web.png");
    fs.writeFileSync(webShot, await page.screenshot(await h.canvasBox(page)));

    const a = readPng(fs.readFileSync(desktopShot));
    const b = readPng(fs.readFileSync(webShot));
    assert.deepEqual([b.width, b.height], [a.width, a.height]);
    for (const [name, shot] of [["desktop", a], ["browser", b]]) {
      const why = notAPicture(shot);
      assert.equal(why, null, "the " + name + "'s frame shows no game: " + why);
    }
    const d = difference(a, b);
    if (process.env.UNPARK_KEEP_SHOTS) fs.cpSync(work, process.env.UNPARK_KEEP_SHOTS, {recursive: true});
    t.diagnostic(engine + " frame difference: mean " + d.mean.toFixed(2) + ", far pixels " +
                 (100 * d.farShare).toFixed(2) + "%");
    assert.ok(d.mean < 6 && d.farShare < 0.02,
              "the frames differ: mean " + d.mean.toFixed(2) + ", far pixels " +
              (100 * d.farShare).toFixed(2) + "%");
  } finally {
    await browser.close();
    h.removeFolder(work);
  }
});
