// Chromium (Debian's, headless, WebGL 2 from SwiftShader) and Firefox ESR (Debian's, in a
// window on the tests' Xvfb for WebGL 2 through Mesa), both launched by puppeteer-core.
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");
const {display} = require("./Display.js");
const {PuppeteerPage} = require("./PuppeteerPage.js");

function findOnPath(names, variable, what) {
  if (process.env[variable]) return process.env[variable];
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of names) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error("no " + what + " found: install it with scripts/setup, or set " + variable);
}

function chromiumOptions({webgl2, extraArgs}) {
  const args = [
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--no-first-run", "--disable-quic", "--no-default-browser-check",
    "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
    "--autoplay-policy=no-user-gesture-required",
    ...(webgl2 ? [] : ["--disable-webgl2"]),
    ...extraArgs,
  ];
  // Chromium refuses its sandbox to root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return {browser: "chrome", headless: true, args,
          executablePath: findOnPath(["chromium", "chromium-browser"], "UNPARK_CHROMIUM",
                                     "Chromium")};
}

async function firefoxOptions({webgl2, downloads}) {
  return {
    browser: "firefox",
    executablePath: findOnPath(["firefox-esr", "firefox"], "UNPARK_FIREFOX", "Firefox"),
    // Headless Firefox has no WebGL 2; a window on Xvfb has it through Mesa.
    headless: false,
    env: {...process.env, DISPLAY: await display()},
    extraPrefsFirefox: {
      "dom.w3c_touch_events.enabled": 1,  // a phone's page gets touch events
      "webgl.enable-webgl2": webgl2,
      // Sound starts without a gesture, as Chromium's --autoplay-policy flag has it.
      "media.autoplay.default": 0,
      "media.autoplay.block-webaudio": false,
      "browser.download.folderList": 2,
      "browser.download.dir": downloads,
      "browser.download.useDownloadDir": true,
      "browser.download.always_ask_before_handling_new_types": false,
      "browser.download.start_downloads_in_tmp_dir": false,
      "browser.helperApps.neverAsk.saveToDisk": "application/octet-stream",
      "browser.sessionstore.resume_from_crash": false,
    },
  };
}

class PuppeteerBrowser {
  // options: profile (a folder to keep or reuse), webgl2 (false switches it off), extraArgs
  // (Chromium's own flags).
  static async launch(engine, {profile, webgl2 = true, extraArgs = []} = {}) {
    const self = new PuppeteerBrowser(engine);
    self.ownProfile = !profile;
    self.profile = profile || fs.mkdtempSync(path.join(os.tmpdir(), "unpark-" + engine + "-"));
    self.downloads = fs.mkdtempSync(path.join(os.tmpdir(), "unpark-downloads-"));
    const options = engine === "chromium"
      ? chromiumOptions({webgl2, extraArgs})
      : await firefoxOptions({webgl2, downloads: self.downloads});
    self.browser = await puppeteer.launch({...options, userDataDir: self.profile,
                                           protocolTimeout: 60000});
    if (engine === "chromium") {
      const session = await self.browser.target().createCDPSession();
      await session.send("Browser.setDownloadBehavior",
                         {behavior: "allow", downloadPath: self.downloads});
    }
    return self;
  }

  constructor(engine) {
    this.engine = engine;
  }

  // A page on this browser's profile: viewport {width, height, scale}, initScript (run in
  // every document of the page before its own scripts), then url if given.
  async newPage(url, {initScript, ...viewport} = {}) {
    const page = new PuppeteerPage(this.engine, this.browser, await this.browser.newPage());
    await page.setViewport(viewport);
    if (initScript) await page.addInitScript(initScript);
    if (url) await page.goto(url);
    return page;
  }

  async close() {
    await this.browser.close();
    for (const folder of this.ownProfile ? [this.profile, this.downloads] : [this.downloads]) {
      try { fs.rmSync(folder, {recursive: true, force: true}); } catch (error) { /* in use */ }
    }
  }
}

module.exports = {PuppeteerBrowser, chromiumOptions};
