// The first visit on a phone's slow network, measured against the built site behind a
// throttling proxy of this script's own (the page's own throttling would miss the service
// worker's requests): 1.6 Mbit/s down shared by every response, 150 ms before each response,
// the processor slowed 4 times (Chromium's CPU throttling). Prints the bytes that came before
// the first game frame and its time; with UNPARK_OLD_SITE=FOLDER the same for another build in
// the same run. Then the bytes a returning player fetches after a deploy that changed one
// page file (on localhost, unthrottled).
//   node bench/web/slowstart.js        (UNPARK_RUNS=N: repeats, default 3)
"use strict";

const fs = require("fs");
const http = require("http");
const path = require("path");
const h = require("../../tests/web/harness.js");
const {copySite, deployNewVersion} = require("../../tests/web/deploy.js");

const runs = Math.max(1, Number(process.env.UNPARK_RUNS) || 3);
const kBytesPerMs = 1.6e6 / 8 / 1000;
const kLatencyMs = 150;

// A proxy that sends each answer 150 ms after it was asked for, through one shared link.
async function throttlingProxy(upstream) {
  const target = new URL(upstream);
  let linkFreeAt = 0;
  const sent = [];  // [time the bytes left, bytes]
  const server = http.createServer((request, response) => {
    const asked = Date.now();
    const ask = http.request({host: target.hostname, port: target.port, path: request.url,
                              method: request.method, headers: request.headers}, (answer) => {
      const chunks = [];
      answer.on("data", (chunk) => chunks.push(chunk));
      answer.on("end", () => setTimeout(() => {
        response.writeHead(answer.statusCode, answer.headers);
        const body = Buffer.concat(chunks);
        if (!body.length) return response.end();
        for (let at = 0; at < body.length; at += 16384) {
          const piece = body.subarray(at, at + 16384);
          linkFreeAt = Math.max(Date.now(), linkFreeAt) + piece.length / kBytesPerMs;
          const leaves = linkFreeAt;
          const last = at + 16384 >= body.length;
          setTimeout(() => {
            sent.push([Date.now(), piece.length]);
            if (last) response.end(piece); else response.write(piece);
          }, leaves - Date.now());
        }
      }, Math.max(0, asked + kLatencyMs - Date.now())));
    });
    ask.on("error", () => response.destroy());
    request.pipe(ask);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: "http://127.0.0.1:" + server.address().port + "/",
    bytesUntil: (time) => sent.filter(([at]) => at <= time).reduce((sum, [, n]) => sum + n, 0),
    reset: () => { sent.length = 0; linkFreeAt = 0; },
    stop: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}

async function slowFirstVisit(folder) {
  const site = await h.serve(folder);
  const proxy = await throttlingProxy(site.url);
  const results = [];
  try {
    for (let i = 0; i < runs; ++i) {
      proxy.reset();
      const {browser, profile} = await h.launchChromium();
      try {
        const page = await h.openPage(browser, null, {width: 390, height: 844, scale: 3});
        const session = await page.createCDPSession();
        await session.send("Emulation.setCPUThrottlingRate", {rate: 4});
        await page.goto(proxy.url, {waitUntil: "load", timeout: 120000});
        const s = await h.waitForState(page, (t) => t.started, 120, "the first frame");
        const origin = await page.evaluate(() => performance.timeOrigin);
        const phases = await page.evaluate(() => window.unparkPhases || {});
        results.push({ms: s.firstFrameAt, bytes: proxy.bytesUntil(origin + s.firstFrameAt),
                      phases});
      } finally {
        await browser.close();
        h.removeFolder(profile);
      }
    }
  } finally {
    await proxy.stop();
    await site.stop();
  }
  return results;
}

function report(name, results) {
  const ms = results.map((r) => r.ms.toFixed(0)).join(", ");
  const kb = results.map((r) => (r.bytes / 1e3).toFixed(0)).join(", ");
  console.log(name + ": first game frame after " + ms + " ms; " + kb +
              " kB came before it (1.6 Mbit/s, 150 ms a response, CPU 4x slower)");
  for (const result of results) console.log("  stages (ms): " + JSON.stringify(result.phases));
}

// A returning player after a deploy that changed one page file: the bytes the server sent
// from the reload after the deploy until the new version's worker has taken over.
async function oneFileDeployBytes() {
  const deployed = copySite();
  const site = await h.serve(deployed);
  const counted = await throttlingProxy(site.url);  // unthrottled enough on this size; counts
  const {browser, profile} = await h.launchChromium();
  try {
    const page = await h.openPage(browser, counted.url);
    await h.waitForState(page, (s) => s.started, 60, "the first version");
    await page.waitForFunction(() => navigator.serviceWorker.controller &&
                                      Module.unparkAssets.allKept,
                               {timeout: 120000});
    deployNewVersion(deployed, (source) => fs.appendFileSync(
      path.join(source, "page.css"), "\n#notice { letter-spacing: 0.01em; }\n"));
    counted.reset();
    await page.reload({waitUntil: "load"});
    await page.waitForFunction(
      () => document.getElementById("notice").innerText.includes("new version"), {timeout: 60000});
    console.log("after a one-file deploy a returning player fetched " +
                (counted.bytesUntil(Date.now()) / 1e3).toFixed(1) + " kB as sent");
  } finally {
    await browser.close();
    h.removeFolder(profile);
    await counted.stop();
    await site.stop();
    h.removeFolder(deployed);
  }
}

(async () => {
  report("this build", await slowFirstVisit(h.site));
  if (process.env.UNPARK_OLD_SITE)
    report("the other build (" + process.env.UNPARK_OLD_SITE + ")",
           await slowFirstVisit(path.resolve(process.env.UNPARK_OLD_SITE)));
  await oneFileDeployBytes();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
