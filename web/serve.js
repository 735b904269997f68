// Serves the built site on this machine only, as any static host would, sending what it
// sends gzipped when the browser accepts that.
//   node serve.js SITE_FOLDER [PORT]     (PORT 0: any free port; the address is printed)
"use strict";

const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");

const site = path.resolve(process.argv[2] || "build-web/site");
const port = Number(process.argv[3] === undefined ? 8080 : process.argv[3]);
if (!fs.existsSync(path.join(site, "index.html"))) {
  console.error("serve: " + site + " holds no site; build it with `make web`");
  process.exit(1);
}
if (!Number.isInteger(port) || port < 0 || port > 65535) {
  console.error("serve: the port must be a number from 0 to 65535");
  process.exit(2);
}

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8", ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json", ".json": "application/json",
  ".png": "image/png", ".txt": "text/plain; charset=utf-8", ".data": "application/octet-stream",
};
const compressed = new Map();  // path -> {mtime, bytes}

// The build's own .gz beside a file when it is as new as the file, else compressed here once.
function gzipped(file, stat) {
  try {
    const beside = fs.statSync(file + ".gz");
    if (beside.mtimeMs >= stat.mtimeMs) return fs.readFileSync(file + ".gz");
  } catch (error) { /* none beside it */ }
  const kept = compressed.get(file);
  if (kept && kept.mtime === stat.mtimeMs) return kept.bytes;
  const bytes = zlib.gzipSync(fs.readFileSync(file), {level: 9});
  compressed.set(file, {mtime: stat.mtimeMs, bytes});
  return bytes;
}

const server = http.createServer((request, response) => {
  if (request.method !== "GET" && request.method !== "HEAD") {
    response.writeHead(405, {Allow: "GET, HEAD"}).end();
    return;
  }
  let name;
  try {
    name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
  } catch (error) {
    response.writeHead(400).end("bad address");
    return;
  }
  if (name.endsWith("/")) name += "index.html";
  const file = path.join(site, path.normalize(name));
  // Nothing outside the site, whatever the address says.
  if (file !== site && !file.startsWith(site + path.sep)) {
    response.writeHead(403).end("forbidden");
    return;
  }
  fs.stat(file, (error, stat) => {
    if (error || !stat.isFile()) {
      response.writeHead(404, {"Content-Type": "text/plain"}).end("not found");
      return;
    }
    const headers = {
      "Content-Type": types[path.extname(file)] || "application/octet-stream",
      // Every visit asks whether a file changed; the service worker does the keeping.
      "Cache-Control": "no-cache",
    };
    let body;
    if (/\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
      body = gzipped(file, stat);
      headers["Content-Encoding"] = "gzip";
      headers["Vary"] = "Accept-Encoding";
    } else {
      body = fs.readFileSync(file);
    }
    headers["Content-Length"] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === "HEAD" ? undefined : body);
  });
});

server.listen(port, "127.0.0.1", () => {
  console.log("Unpark is served at http://127.0.0.1:" + server.address().port + "/ (Ctrl+C stops)");
});
