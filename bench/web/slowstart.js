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

// A proxy that answers each request 150 ms after it came, through one link of 1.6 Mbit/s that
// the answers under way share in turns, as parallel downloads share a phone's connection.
async function throttlingProxy(upstream) {
  const target = new URL(upstream);
  const kPiece = 4096;
  const sending = [];  // answers under way: {response, body, at}
  const sent = [];     // [time the request came, bytes, path]
  let pumping = false;
  const pump = () => {
    if (!sending.length) { pumping = false; return; }
    pumping = true;
    const answer = sending.shift();
    const piece = answer.body.subarray(answer.at, answer.at + kPiece);
    answer.at += piece.length;
    sent.push([answer.asked, piece.length, answer.path]);
    if (answer.at >= answer.body.length) answer.response.end(piece);
    else { answer.response.write(piece); sending.push(answer); }
    setTimeout(pump, piece.length / kBytesPerMs);
  };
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
        sending.push({response, body, at: 0, path: request.url, asked});
        if (!pumping) pump();
      }, Math.max(0, asked + kLatencyMs - Date.now())));
    });
    ask.on("error", () => response.destroy());
    request.pipe(ask);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: "http://127.0.0.1:" + server.address().port + "/",
    // Bytes of the answers to the requests made until `time`.
    bytesUntil: (time) => sent.filter(([at]) => at <= time).reduce((sum, [, n]) => sum + n, 0),
    // kB by address for the requests made until `time`.
    byPath(time) {
      const paths = {};
      for (const [at, n, path] of sent) if (at <= time) paths[path] = (paths[path] || 0) + n;
      return Object.entries(paths).map(([path, n]) => path + " " + (n / 1e3).toFixed(1)).join(", ");
    },
    reset: () => { sent.length = 0; sending.length = 0; },
    stop: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}

async function slowFirstVisit(folder) {
  const site = await h.serve(folder);
  // web/serve.js itself, as a player's host sends the site (the tests' proxy before it sends
  // the page uncompressed).
  const proxy = await throttlingProxy("http://127.0.0.1:" + site.serve.port + "/");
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
        // The page's clock and this one may differ by a few ms, and the later packs are asked
        // for the moment the first frame is drawn: what was asked 100 ms before it counts.
        const before = origin + s.firstFrameAt - 100;
        results.push({ms: s.firstFrameAt, bytes: proxy.bytesUntil(before), phases,
                      files: proxy.byPath(before)});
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
  for (const result of results) {
    console.log("  stages (ms): " + JSON.stringify(result.phases));
    console.log("  kB by file: " + result.files);
  }
}

// A returning player after a deploy that changed one page file: the bytes the server sent
// from the reload after the deploy until the new version's worker has taken over.
async function oneFileDeployBytes() {
  const deployed = copySite();
  const site = await h.serve(deployed);
  // On the slow link too; what matters here is what it counts.
  const counted = await throttlingProxy("http://127.0.0.1:" + site.serve.port + "/");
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
                (counted.bytesUntil(Date.now()) / 1e3).toFixed(1) + " kB as sent: " +
                counted.byPath(Date.now()));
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
