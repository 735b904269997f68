// Groups the staged resources into the packs the page fetches (web/packs.json says which
// files go where): the first before the game starts, the others in the background.
//   const {packAssets} = require("./pack-assets.js");
//   packAssets(STAGED_FOLDER, RULES, OVERRIDES)   (OVERRIDES: path -> the bytes to ship instead)
//     -> [{name, files: [[path, size], ...], bytes}]   (bytes: the files one after another)
"use strict";

const fs = require("fs");
const path = require("path");

// "*" stays within a folder, "**" crosses folders.
function matcher(pattern) {
  const source = pattern.split("**").map((part) => part.split("*").map(
    (piece) => piece.replace(/[.+?^${}()|[\]\\]/g, "\\$&")).join("[^/]*")).join(".*");
  const expression = new RegExp("^" + source + "$");
  return (file) => expression.test(file);
}

function listFiles(root) {
  const files = [];
  const walk = (dir) => {
    for (const entry of fs.readdirSync(dir, {withFileTypes: true}).sort((a, b) =>
      a.name < b.name ? -1 : a.name > b.name ? 1 : 0)) {
      const full = path.join(dir, entry.name);
      if (entry.isDirectory()) walk(full);
      else files.push(path.relative(root, full).split(path.sep).join("/"));
    }
  };
  walk(root);
  return files;
}

// The files a JSON resource names, as the game's loader finds them: a string "X" is X.png,
// X.sprite.json, X.json, X.ogg, X.wav or X.txt, whichever exist.
const kExtensions = [".png", ".sprite.json", ".json", ".ogg", ".wav", ".txt"];
function namedFiles(root, file, present) {
  const named = new Set();
  let json;
  try {
    json = JSON.parse(fs.readFileSync(path.join(root, file), "utf8"));
  } catch (error) {
    return named;  // not JSON: names nothing (the game reports a malformed file itself)
  }
  const visit = (value) => {
    if (typeof value === "string") {
      for (const extension of kExtensions)
        if (present.has(value + extension)) named.add(value + extension);
    } else if (Array.isArray(value)) {
      value.forEach(visit);
    } else if (value && typeof value === "object") {
      for (const [key, item] of Object.entries(value)) {
        if (key === "waitsFor" && Array.isArray(item)) {
          for (const folder of item)
            for (const candidate of present) if (candidate.startsWith(folder)) named.add(candidate);
        } else {
          visit(item);
        }
      }
    }
  };
  visit(json);
  return named;
}

function packAssets(root, rules, overrides = new Map()) {
  const files = listFiles(root);
  const present = new Set(files);
  const last = rules.packs.length - 1;
  const matchers = rules.packs.map((pack) => pack.files.map(matcher));
  // Each file's pack by the rules; a file only the catch-all last pack takes goes with the
  // first pack that names it instead.
  const packOf = new Map();
  for (const file of files) {
    const index = matchers.findIndex((tests) => tests.some((test) => test(file)));
    if (index < 0) throw new Error("no pack takes " + file + " (web/packs.json)");
    packOf.set(file, index);
  }
  const claimedByRule = new Map(packOf);
  for (let index = 0; index < last; ++index) {
    const queue = files.filter((file) => packOf.get(file) === index && file.endsWith(".json"));
    while (queue.length) {
      for (const named of namedFiles(root, queue.pop(), present)) {
        if (claimedByRule.get(named) !== last || packOf.get(named) <= index) continue;
        packOf.set(named, index);
        if (named.endsWith(".json")) queue.push(named);
      }
    }
  }
  return rules.packs.map((pack, index) => {
    const members = files.filter((file) => packOf.get(file) === index);
    const contents = members.map(
      (file) => overrides.get(file) || fs.readFileSync(path.join(root, file)));
    return {
      name: pack.name,
      files: members.map((file, i) => [file, contents[i].length]),
      bytes: Buffer.concat(contents),
    };
  }).filter((pack) => pack.files.length);
}

module.exports = {packAssets, matcher};
