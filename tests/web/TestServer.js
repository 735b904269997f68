// The site as the browser tests reach it: web/serve.js (what a player's host does) behind a
// small proxy of the tests' own on another port. The proxy is where a test takes the site
// offline without losing its address, and where an engine without preload scripts (WebKit's
// plain WebDriver) gets the harness's page script, placed before the page's own scripts: a
// console recorder that reports each line back here, and the page's registered init scripts.
// The script does nothing in a page the WebKit driver did not name.
"use strict";

const {spawn} = require("child_process");
const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");

const root = path.resolve(__dirname, "..", "..");
const HARNESS = "/__harness/";

function startServe(folder) {
  const child = spawn(process.execPath, [path.join(root, "web", "serve.js"), folder, "0"],
                      {stdio: ["ignore", "pipe", "inherit"]});
  return new Promise((resolve, reject) => {
    let out = "";
    const timer = setTimeout(() => reject(new Error("web/serve.js did not start in 10 s")), 10000);
    child.on("exit", (code) => reject(new Error("web/serve.js exited with " + code)));
    child.stdout.on("data", (chunk) => {
      out += chunk;
      const match = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(out);
      if (!match) return;
      clearTimeout(timer);
      child.removeAllListeners("exit");
      resolve({child, port: Number(match[1])});
    });
  });
}

// What runs first in a page the proxy marks: window.name names the page (the driver sets it
// on a harness page of the same origin before the first visit, and a reload keeps it).
function pageScript() {
  return "(" + function(harness) {
    // The harness's own blank page, which a service worker may answer with the cached game
    // page: nothing of the game runs there.
    if (location.pathname.startsWith("/__harness/")) {
      window.stop();
      return;
    }
    const name = window.name;
    if (!name.startsWith("unpark-page-")) return;
    const send = (text) => {
      try {
        navigator.sendBeacon(harness + "console", JSON.stringify({page: name, text}));
      } catch (error) { /* the page is going away */ }
    };
    for (const level of ["log", "info", "warn", "error", "debug"]) {
      const original = console[level].bind(console);
      console[level] = (...args) => {
        send(args.map((a) => (typeof a === "string" ? a : String(a))).join(" "));
        original(...args);
      };
    }
    window.addEventListener("error", (event) => send("page error: " + event.message));
    window.addEventListener("unhandledrejection",
                            (event) => send("page error: " + String(event.reason)));
    // Asked for at each load (a service worker may keep the page from an earlier visit).
    let sources = [];
    try {
      const request = new XMLHttpRequest();
      request.open("GET", harness + "init?page=" + encodeURIComponent(name), false);
      request.send();
      if (request.status === 200) sources = JSON.parse(request.responseText);
    } catch (error) {
      send("page error: the harness's init scripts could not be read: " + error);
    }
    for (const source of sources) (0, eval)("(" + source + ")()");
  } + ")(" + JSON.stringify(HARNESS) + ");";
}

// Shared by every server of this test process: a driver registers a page's scripts before its
// first visit and reads its console lines, whichever server the page visits.
const initScripts = {};   // page name -> [function source]
const consoleLines = {};  // page name -> [line]

function registerInitScript(page, source) {
  (initScripts[page] = initScripts[page] || []).push(source);
}

function linesOf(page) {
  if (!consoleLines[page]) consoleLines[page] = [];
  return consoleLines[page];
}

class TestServer {
  constructor() {
    this.offline = false;
    this.requests = [];  // every site address asked for, in order
  }

  // Starts serve.js on `folder` and the proxy before it; `url` is the proxy's.
  async start(folder) {
    if (!fs.existsSync(path.join(folder, "sw.js")))
      throw new Error(folder + " holds no built site: run `make web` first");
    this.serve = await startServe(folder);
    this.proxy = http.createServer((request, response) => this.handle(request, response));
    this.sockets = new Set();
    this.proxy.on("connection", (socket) => {
      this.sockets.add(socket);
      socket.on("close", () => this.sockets.delete(socket));
    });
    await new Promise((resolve) => this.proxy.listen(0, "127.0.0.1", resolve));
    this.url = "http://127.0.0.1:" + this.proxy.address().port + "/";
    return this;
  }

  // Refuses every site request (the connection is dropped, as with no network) while true.
  setOffline(offline) {
    this.offline = offline;
    if (offline) for (const socket of this.sockets) socket.destroy();
  }

  handle(request, response) {
    if (request.url.startsWith(HARNESS)) return this.harness(request, response);
    if (this.offline) return request.socket.destroy();
    this.requests.push(request.url);
    const upstream = http.request({host: "127.0.0.1", port: this.serve.port, path: request.url,
                                   method: request.method, headers: request.headers}, (answer) => {
      const type = answer.headers["content-type"] || "";
      if (!type.startsWith("text/html") || answer.statusCode !== 200) {
        response.writeHead(answer.statusCode, answer.headers);
        return answer.pipe(response);
      }
      const chunks = [];
      answer.on("data", (chunk) => chunks.push(chunk));
      answer.on("end", () => {
        let html = Buffer.concat(chunks);
        if (answer.headers["content-encoding"] === "gzip") html = zlib.gunzipSync(html);
        const body = Buffer.from(html.toString("utf8").replace(
          /<head>/i, "<head><script>" + pageScript() + "</script>"));
        const out = {...answer.headers, "content-length": body.length};
        delete out["content-encoding"];
        response.writeHead(answer.statusCode, out);
        response.end(request.method === "HEAD" ? undefined : body);
      });
    });
    upstream.on("error", () => response.destroy());
    request.pipe(upstream);
  }

  harness(request, response) {
    const address = new URL(request.url, this.url);
    if (address.pathname === HARNESS + "console" && request.method === "POST") {
      let body = "";
      request.on("data", (chunk) => { body += chunk; });
      request.on("end", () => {
        try {
          const {page, text} = JSON.parse(body);
          linesOf(String(page)).push(String(text));
        } catch (error) { /* not a line of ours */ }
        response.writeHead(204).end();
      });
      return;
    }
    if (address.pathname === HARNESS + "init") {
      const scripts = initScripts[address.searchParams.get("page")] || [];
      response.writeHead(200, {"Content-Type": "application/json", "Cache-Control": "no-store"})
        .end(JSON.stringify(scripts));
      return;
    }
    if (address.pathname === HARNESS + "blank") {
      response.writeHead(200, {"Content-Type": "text/html; charset=utf-8",
                               "Cache-Control": "no-store"}).end("<!doctype html><title>-</title>");
      return;
    }
    response.writeHead(404).end();
  }

  async stop() {
    if (!this.proxy) return;
    const proxy = this.proxy;
    this.proxy = null;
    for (const socket of this.sockets) socket.destroy();
    await new Promise((resolve) => proxy.close(() => resolve()));
    const child = this.serve.child;
    if (child.exitCode === null) {
      await new Promise((resolve) => {
        child.on("exit", () => resolve());
        child.kill("SIGTERM");
      });
    }
  }
}

// Starts a server on a built site (the build's own unless given).
function serve(folder) {
  return new TestServer().start(path.resolve(folder));
}

module.exports = {TestServer, serve, registerInitScript, linesOf};
