// Completes the site after the game is linked: the page and its files stamped with this
// build's version, the icons, and the service worker that keeps exactly this build.
//   node build-site.js WEB_SOURCE_FOLDER SITE_FOLDER
"use strict";

const crypto = require("crypto");
const fs = require("fs");
const path = require("path");
const {icons} = require("./icons.js");

const [source, site] = process.argv.slice(2);
if (!source || !site) {
  console.error("usage: node build-site.js WEB_SOURCE_FOLDER SITE_FOLDER");
  process.exit(2);
}

const gameFiles = ["unpark.js", "unpark.wasm", "unpark.data"];
const pageFiles = ["index.html", "page.js", "page.css", "manifest.webmanifest", "sw.js",
                   "host-example.js"];
for (const name of gameFiles) {
  if (!fs.existsSync(path.join(site, name))) {
    console.error("build-site: " + path.join(site, name) + " is missing: link the game first");
    process.exit(1);
  }
}

// The version: what every file of the build holds, so any change makes a new one.
const hash = crypto.createHash("sha256");
for (const name of gameFiles) hash.update(fs.readFileSync(path.join(site, name)));
for (const name of pageFiles) hash.update(fs.readFileSync(path.join(source, name)));
hash.update(fs.readFileSync(__filename));
hash.update(fs.readFileSync(path.join(__dirname, "icons.js")));
const version = hash.digest("hex").slice(0, 12);

const stamp = (text) => text.split("@VERSION@").join(version);
fs.mkdirSync(path.join(site, "icons"), {recursive: true});
const drawn = icons();
for (const [name, bytes] of Object.entries(drawn)) fs.writeFileSync(path.join(site, "icons", name), bytes);

for (const name of pageFiles.filter((n) => n !== "sw.js"))
  fs.writeFileSync(path.join(site, name), stamp(fs.readFileSync(path.join(source, name), "utf8")));

const shell = ["./", "page.js?v=" + version, "page.css?v=" + version, "manifest.webmanifest",
               ...Object.keys(drawn).map((name) => "icons/" + name)];
const worker = stamp(fs.readFileSync(path.join(source, "sw.js"), "utf8"))
  .replace("@SHELL@", JSON.stringify(shell));
fs.writeFileSync(path.join(site, "version.txt"), version + "\n");
// The large files compressed once here, for servers that send a file's .gz beside it
// (web/serve.js does, as do most static hosts' gzip_static settings).
const zlib = require("zlib");
for (const name of gameFiles)
  fs.writeFileSync(path.join(site, name + ".gz"),
                   zlib.gzipSync(fs.readFileSync(path.join(site, name)), {level: 9}));
// Written last: the build's output, so it is only there when everything before it is.
fs.writeFileSync(path.join(site, "sw.js"), worker);
console.log("site " + site + " version " + version);
