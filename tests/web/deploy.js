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

// The game's code with a section of its own appended to the wasm (which the game ignores), so
// that its address changes as a new build's would and a returning page downloads it anew.
function changedGame(folder) {
  fs.copyFileSync(path.join(gameBuild, "unpark.js"), path.join(folder, "unpark.js"));
  const name = Buffer.from("unpark-deploy");
  const payload = Buffer.from(String(Date.now()));
  const body = Buffer.concat([Buffer.from([name.length]), name, payload]);
  if (body.length > 127) throw new Error("the marker section needs a longer size field");
  fs.writeFileSync(path.join(folder, "unpark.wasm"), Buffer.concat([
    fs.readFileSync(path.join(gameBuild, "unpark.wasm")), Buffer.from([0, body.length]), body]));
}

// Builds the next version into `deployed` with `change(sourceFolder)` applied to the page's
// sources, and with {newGame: true} a changed game's code too; returns the new version.
function deployNewVersion(deployed, change, {newGame = false} = {}) {
  const source = fs.mkdtempSync(path.join(os.tmpdir(), "unpark-web-source-"));
  const game = newGame ? fs.mkdtempSync(path.join(os.tmpdir(), "unpark-game-")) : gameBuild;
  try {
    fs.cpSync(path.join(h.root, "web"), source, {recursive: true});
    change(source);
    if (newGame) changedGame(game);
    execFileSync(process.execPath, [path.join(source, "tools", "build-site.js"), source,
                                    game, stagedAssets, deployed], {stdio: "ignore"});
  } finally {
    h.removeFolder(source);
    if (newGame) h.removeFolder(game);
  }
  return fs.readFileSync(path.join(deployed, "version.txt"), "utf8").trim();
}

module.exports = {copySite, deployNewVersion};
