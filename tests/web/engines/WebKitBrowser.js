// WebKit, Safari's engine: WebKitGTK's MiniBrowser on the tests' Xvfb (WebGL 2 through Mesa),
// driven by WebKitWebDriver as plain WebDriver over HTTP. Each browser is one WebDriver
// session with its own home folder: the session's storage lasts as long as the session (the
// browser under automation keeps none on disk), and downloads land in that folder.
"use strict";

const {spawn} = require("child_process");
const fs = require("fs");
const net = require("net");
const os = require("os");
const path = require("path");
const {display, stopOnExit} = require("./Display.js");
const {WebDriverSession} = require("./WebDriverSession.js");
const {WebKitPage} = require("./WebKitPage.js");
const {registerInitScript} = require("../TestServer.js");
const {sleep} = require("./Page.js");

const miniBrowser = process.env.UNPARK_MINIBROWSER ||
  ["webkit2gtk-4.1", "webkit2gtk-4.0", "webkitgtk-6.0"]
    .map((api) => path.join("/usr/lib/x86_64-linux-gnu", api, "MiniBrowser"))
    .find((candidate) => fs.existsSync(candidate));

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

class WebKitBrowser {
  static async launch({profile, webgl2 = true} = {}) {
    if (profile) throw new Error("WebKit keeps no profile across WebDriver sessions");
    if (!webgl2)
      throw new Error("WebKitGTK's automation mode takes no setting to switch off WebGL 2");
    if (!miniBrowser) throw new Error("no MiniBrowser found: install webkit2gtk-driver with " +
                                      "scripts/setup, or set UNPARK_MINIBROWSER");
    const self = new WebKitBrowser();
    self.profile = fs.mkdtempSync(path.join(os.tmpdir(), "unpark-webkit-"));
    self.downloads = self.profile;
    await self.startDriver();
    try {
      await self.session.create({"webkitgtk:browserOptions": {binary: miniBrowser,
                                                              args: ["--automation"]}});
      await self.session.command(null, "POST", "/timeouts", {script: 60000, pageLoad: 60000});
    } catch (error) {
      await self.close();
      throw error;
    }
    self.freeWindow = self.session.window;
    return self;
  }

  constructor() {
    this.engine = "webkit";
    this.pages = new Set();
  }

  async startDriver() {
    const port = await freePort();
    const home = this.profile;
    const env = {...process.env, DISPLAY: await display(), HOME: home,
                 XDG_DATA_HOME: path.join(home, "data"), XDG_CACHE_HOME: path.join(home, "cache"),
                 XDG_CONFIG_HOME: path.join(home, "config")};
    this.driver = spawn(process.env.UNPARK_WEBKIT_DRIVER || "WebKitWebDriver",
                        ["--port=" + port], {env, stdio: ["ignore", "ignore", "pipe"]});
    stopOnExit(this.driver);
    let errors = "";
    this.driver.stderr.on("data", (chunk) => { errors = (errors + chunk).slice(-2000); });
    const exited = new Promise((resolve) => this.driver.on("exit", resolve));
    this.session = new WebDriverSession("http://127.0.0.1:" + port);
    for (const deadline = Date.now() + 10000; Date.now() < deadline;) {
      if (this.driver.exitCode !== null) break;
      try {
        const status = await this.session.raw("GET", "/status");
        if (status.ready) return;
      } catch (error) { /* not listening yet */ }
      await Promise.race([sleep(100), exited]);
    }
    throw new Error("WebKitWebDriver did not start" + (errors ? ":\n" + errors : ""));
  }

  async newPage(url, {initScript, ...viewport} = {}) {
    let window = this.freeWindow;
    this.freeWindow = null;
    if (!window) window = (await this.session.command(null, "POST", "/window/new",
                                                      {type: "window"})).handle;
    const page = new WebKitPage(this.session, window);
    const close = page.close.bind(page);
    // The session ends with its last window, so the last page leaves its window blank.
    page.close = async () => {
      this.pages.delete(page);
      if (this.pages.size > 0) return close();
      await page.run("POST", "/url", {url: "about:blank"});
      this.freeWindow = window;
    };
    this.pages.add(page);
    await page.setViewport(viewport);
    if (initScript) registerInitScript(page.name, initScript.toString());
    if (url) await page.goto(url);
    return page;
  }

  async close() {
    if (this.session) await this.session.delete();
    if (this.driver && this.driver.exitCode === null) {
      const exited = new Promise((resolve) => this.driver.on("exit", resolve));
      this.driver.kill("SIGTERM");
      await Promise.race([exited, sleep(5000)]);
    }
    try { fs.rmSync(this.profile, {recursive: true, force: true}); } catch (error) { /* in use */ }
  }
}

module.exports = {WebKitBrowser};
