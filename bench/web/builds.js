// Compares browser builds of the game (other optimisation settings, say) on the busiest
// level's logic per step, beside the native headless run, all in one run and in turns
// (A, B, ..., native, A, B, ...), so that a busy machine weighs on each alike.
//   node bench/web/builds.js SITE_FOLDER... [--native PATH]   (UNPARK_RUNS=N rounds, default 7)
"use strict";

const path = require("path");
const h = require("../../tests/web/harness.js");
const {busiestLevel, logicPerStep, nativeRun, median} = require("./measure.js");

const args = process.argv.slice(2);
const nativeAt = args.indexOf("--native");
const nativeGame = nativeAt >= 0 ? args.splice(nativeAt, 2)[1] : path.join(h.root, "build", "unpark");
const sites = args.map((folder) => path.resolve(folder));
const rounds = Math.max(1, Number(process.env.UNPARK_RUNS) || 7);
if (!sites.length) {
  console.error("usage: node bench/web/builds.js SITE_FOLDER... [--native PATH]");
  process.exit(2);
}

(async () => {
  const busiest = busiestLevel();
  const servers = [];
  for (const site of sites) servers.push(await h.serve(site));
  const {browser, profile} = await h.launchChromium();
  const web = sites.map(() => []);
  const native = [];
  let steps = 0;
  try {
    for (let round = 0; round < rounds; ++round) {
      for (let i = 0; i < sites.length; ++i) {
        const logic = await logicPerStep(browser, servers[i].url,
                                         "level=" + busiest.level + "&autoplay=1");
        if (logic.won !== 1) throw new Error(sites[i] + " did not win level " + busiest.level);
        web[i].push(logic.ms);
        steps = logic.frames;
      }
      native.push(nativeRun(steps, ["--autoplay", "1"], ["--level", String(busiest.level)],
                            nativeGame));
    }
  } finally {
    await browser.close();
    for (const server of servers) await server.stop();
    h.removeFolder(profile);
  }
  const nativeMedian = median(native);
  console.log("busiest level " + busiest.level + ", " + steps + " steps, " + rounds + " rounds");
  console.log("native: median " + nativeMedian.toFixed(3) + " ms per step");
  sites.forEach((site, i) => {
    const m = median(web[i]);
    console.log(path.relative(h.root, site) + ": median " + m.toFixed(3) + " ms, best " +
                Math.min(...web[i]).toFixed(3) + " ms; median over native " +
                (m / nativeMedian).toFixed(2) + "x");
  });
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
