// Deploys of the built site for the update tests: a copy of the site to serve, and a new
// version of it built into that copy from a changed page source (the same game and resources).
"use strict";

const {execFileSync} = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

const h = require("./harness.js");

const gameBuild = path.join(h.site, "..", "game");
const stagedAssets = path.join(h.site, "..", "staged-assets");

// A copy of the built site in a temporary folder.
function copySite() {
  const deployed = fs.mkdtempSync(path.join(os.tmpdir(), "unpark-deployed-"));
  fs.cpSync(h.site, deployed, {recursive: true});
  return deployed;
}

// Builds the next version into `deployed` with `change(sourceFolder)` applied to the page's
// sources; returns the new version.
function deployNewVersion(deployed, change) {
  const source = fs.mkdtempSync(path.join(os.tmpdir(), "unpark-web-source-"));
  try {
    fs.cpSync(path.join(h.root, "web"), source, {recursive: true});
    change(source);
    execFileSync(process.execPath, [path.join(source, "tools", "build-site.js"), source,
                                    gameBuild, stagedAssets, deployed], {stdio: "ignore"});
  } finally {
    h.removeFolder(source);
  }
  return fs.readFileSync(path.join(deployed, "version.txt"), "utf8").trim();
}

module.exports = {copySite, deployNewVersion};
