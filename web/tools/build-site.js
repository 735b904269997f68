// Completes the site after the game is linked. Every large file is named by a hash of its own
// content (page.3f2a….js, unpark.9c1e….wasm, packs/start.51d0….pack), so a deploy changes
// the names of exactly the files that changed and a returning player's service worker keeps
// the others. The page (index.html) carries the names and the packs' file lists; the service
// worker carries the list of files to keep.
//   node build-site.js WEB_SOURCE_FOLDER GAME_FOLDER STAGED_ASSETS SITE_FOLDER
"use strict";

const crypto = require("crypto");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const {icons} = require("./icons.js");
const {packAssets} = require("./pack-assets.js");
const {subsetFont, gameCodepoints} = require("./subset-font.js");

const [source, game, staged, site] = process.argv.slice(2);
if (!source || !game || !staged || !site) {
  console.error("usage: node build-site.js WEB_SOURCE_FOLDER GAME_FOLDER STAGED_ASSETS SITE_FOLDER");
  process.exit(2);
}
for (const name of ["unpark.js", "unpark.wasm"]) {
  if (!fs.existsSync(path.join(game, name))) {
    console.error("build-site: " + path.join(game, name) + " is missing: link the game first");
    process.exit(1);
  }
}

const kFont = "Fonts/WenQuanYiMicroHei.ttf";
const contentHash = (bytes) => crypto.createHash("sha256").update(bytes).digest("hex").slice(0, 12);
const written = new Set();

function write(name, bytes) {
  fs.mkdirSync(path.dirname(path.join(site, name)), {recursive: true});
  fs.writeFileSync(path.join(site, name), bytes);
  written.add(name);
}
// name.ext -> name.<hash>.ext, written with its .gz beside it for servers that send that.
function writeHashed(name, bytes) {
  const dot = name.lastIndexOf(".");
  const file = name.slice(0, dot) + "." + contentHash(bytes) + name.slice(dot);
  write(file, bytes);
  write(file + ".gz", zlib.gzipSync(bytes, {level: 9}));
  return file;
}

// Every character the game's texts and templates hold: the font keeps only those outlines.
function shippedFont() {
  const texts = [];
  const walk = (dir) => {
    for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
      const full = path.join(dir, entry.name);
      if (entry.isDirectory()) walk(full);
      else if (entry.name.endsWith(".json")) texts.push(fs.readFileSync(full, "utf8"));
    }
  };
  walk(staged);
  return subsetFont(fs.readFileSync(path.join(staged, kFont)), gameCodepoints(texts)).font;
}

const rules = JSON.parse(fs.readFileSync(path.join(source, "packs.json"), "utf8"));
const packs = packAssets(staged, rules, new Map([[kFont, shippedFont()]])).map((pack) => ({
  name: pack.name,
  url: writeHashed("packs/" + pack.name + ".pack", pack.bytes),
  bytes: pack.bytes.length,
  files: pack.files,
}));

const gameJs = fs.readFileSync(path.join(game, "unpark.js"));
const gameWasm = fs.readFileSync(path.join(game, "unpark.wasm"));
const files = {
  "unpark.js": writeHashed("unpark.js", gameJs),
  "unpark.wasm": writeHashed("unpark.wasm", gameWasm),
};
// The page's own scripts, in the order index.html runs them, its style and the example host.
const pageScripts = ["page-text.js", "progress-owner.js", "saves.js", "loader.js", "page.js"];
for (const name of [...pageScripts, "page.css", "host-example.js"])
  files[name] = writeHashed(name, fs.readFileSync(path.join(source, name)));

// The page speaks the language of the game's screens before the game has downloaded: the
// "page." texts of the game's string tables go into index.html, by language.
function pageTexts() {
  const folder = path.join(staged, "Lang");
  const texts = {};
  for (const name of fs.readdirSync(folder).filter((n) => n.endsWith(".json")).sort()) {
    const table = JSON.parse(fs.readFileSync(path.join(folder, name), "utf8"));
    texts[path.basename(name, ".json")] = Object.fromEntries(
      Object.entries(table).filter(([key]) => key.startsWith("page.")));
  }
  if (!texts.en || !Object.keys(texts.en).length)
    throw new Error(folder + " holds no English texts of the page");
  return texts;
}
const texts = pageTexts();

// The icons and the manifest that names them are named by their content too, so that an
// update keeps them unless they changed.
for (const [name, bytes] of Object.entries(icons())) files["icons/" + name] = writeHashed("icons/" + name, bytes);
const iconFiles = Object.keys(files).filter((name) => name.startsWith("icons/")).map((name) => files[name]);
const manifest = fs.readFileSync(path.join(source, "manifest.webmanifest"), "utf8")
  .replace(/"(icons\/[^"]+)"/g, (whole, icon) => {
    if (!files[icon]) throw new Error("the manifest names " + icon + ", which the site does not have");
    return JSON.stringify(files[icon]);
  });
files["manifest.webmanifest"] = writeHashed("manifest.webmanifest", Buffer.from(manifest));

// The version names this build: any change of any file makes a new one.
const description = {files, packs, sizes: {"unpark.js": gameJs.length, "unpark.wasm": gameWasm.length},
                     icons: iconFiles, texts};
const version = contentHash(Buffer.from(JSON.stringify(description) +
                                        fs.readFileSync(path.join(source, "index.html")) +
                                        fs.readFileSync(path.join(source, "sw.js"))));
const stamp = (text) => text.split("@VERSION@").join(version)
  .replace(/@FILE:([A-Za-z0-9./-]+)@/g, (_, name) => {
    if (!files[name]) throw new Error("index.html names " + name + ", which the site does not have");
    return files[name];
  })
  .replace(/@PACK:([0-9]+)@/g, (_, index) => {
    if (!packs[index]) throw new Error("index.html names pack " + index + ", which is not there");
    return packs[index].url;
  });
// Inside a <script>: "</" would end it early.
const inScript = (value) => JSON.stringify(value).replace(/<\//g, "<\\/");
const {texts: pageTextsInPage, ...siteDescription} = description;
write("index.html", stamp(fs.readFileSync(path.join(source, "index.html"), "utf8"))
  .replace("@SITE@", () => inScript(Object.assign({version}, siteDescription)))
  .replace("@TEXTS@", () => inScript(pageTextsInPage)));

// The worker keeps the page per version, the named files across versions.
const shell = ["./"];
const kept = [...Object.values(files).filter((name) => name !== files["host-example.js"]),
              ...packs.map((pack) => pack.url)];
const worker = fs.readFileSync(path.join(source, "sw.js"), "utf8").split("@VERSION@").join(version)
  .replace("@SHELL@", JSON.stringify(shell)).replace("@FILES@", JSON.stringify(kept))
  .replace("@PAGE_FILES@", JSON.stringify([...pageScripts, "page.css"].map((n) => files[n])));
write("version.txt", version + "\n");

// Files of earlier builds go, so the folder holds exactly this site.
const prune = (dir) => {
  for (const entry of fs.readdirSync(path.join(site, dir), {withFileTypes: true})) {
    const name = path.posix.join(dir, entry.name);
    if (entry.isDirectory()) prune(name);
    else if (!written.has(name) && name !== "sw.js") fs.rmSync(path.join(site, name));
  }
};
prune(".");
// Written last: the build's output, so it is only there when everything before it is.
write("sw.js", worker);
console.log("site " + site + " version " + version + ": " +
            packs.map((pack) => pack.name + " " + pack.files.length + " files").join(", "));
