// Copies the game's resources for the browser's preloaded data, with every PNG recompressed
// losslessly by optipng (the generators' PNG writer compresses lightly; the pixels stay
// exactly the same). Files that did not change since the last run are left as they are.
//   node stage-assets.js ASSETS_FOLDER STAGED_FOLDER STAMP_FILE
"use strict";

const {execFile, execFileSync} = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

const [source, staged, stamp] = process.argv.slice(2);
if (!source || !staged || !stamp) {
  console.error("usage: node stage-assets.js ASSETS_FOLDER STAGED_FOLDER STAMP_FILE");
  process.exit(2);
}

let optipng = null;
try {
  optipng = execFileSync("sh", ["-c", "command -v optipng"], {encoding: "utf8"}).trim() || null;
} catch (error) {
  console.warn("stage-assets: optipng is missing (scripts/setup installs it); PNGs go as they are");
}

const wanted = new Set();
const toOptimise = [];
function walk(dir) {
  for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
    const from = path.join(dir, entry.name);
    const to = path.join(staged, path.relative(source, from));
    wanted.add(to);
    if (entry.isDirectory()) {
      fs.mkdirSync(to, {recursive: true});
      walk(from);
      continue;
    }
    const sourceStat = fs.statSync(from);
    // A staged file carries its source's modification time, so an unchanged source is skipped.
    if (fs.existsSync(to) && fs.statSync(to).mtimeMs === sourceStat.mtimeMs) continue;
    fs.copyFileSync(from, to);
    if (optipng && entry.name.endsWith(".png")) toOptimise.push([to, sourceStat.mtime]);
    else fs.utimesSync(to, sourceStat.atime, sourceStat.mtime);
  }
}

// Files whose source is gone are removed, so the data holds exactly the assets.
function prune(dir) {
  for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
    const file = path.join(dir, entry.name);
    if (!wanted.has(file)) fs.rmSync(file, {recursive: true, force: true});
    else if (entry.isDirectory()) prune(file);
  }
}

fs.mkdirSync(staged, {recursive: true});
walk(source);
prune(staged);

const workers = Math.max(1, Math.min(4, os.cpus().length));
let next = 0;
let failed = false;
function work() {
  if (next >= toOptimise.length) return Promise.resolve();
  const [file, mtime] = toOptimise[next++];
  return new Promise((resolve) => {
    execFile(optipng, ["-quiet", "-o2", "-strip", "all", file], (error) => {
      if (error) {
        failed = true;
        console.error("stage-assets: optipng failed on " + file + ": " + error.message);
      }
      fs.utimesSync(file, mtime, mtime);
      resolve();
    });
  }).then(work);
}
Promise.all(Array.from({length: workers}, work)).then(() => {
  if (failed) process.exit(1);
  fs.writeFileSync(stamp, "staged " + toOptimise.length + " PNG files\n");
});
