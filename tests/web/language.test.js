// The page and the game speak one language: ?lang when the game has it, else Chinese for a
// Chinese browser language and English for any other; <html lang> says which. A page option
// the game does not take is left out with a warning on the console, and the game starts.
"use strict";

const assert = require("node:assert/strict");
const {after, before} = require("node:test");
const h = require("./harness.js");

let server;
before(async () => { server = await h.serve(); });
after(async () => { if (server) await server.stop(); });

// Runs before the page's scripts: the browser's language as `asked` says.
function browserLanguage(asked) {
  // Where the prototype's property cannot be redefined (WebKit), the navigator's own one can.
  for (const target of [Navigator.prototype, navigator]) {
    try {
      Object.defineProperty(target, "language", {configurable: true, get: () => asked});
      Object.defineProperty(target, "languages", {configurable: true, get: () => [asked]});
    } catch (error) { /* the next one */ }
  }
  if (navigator.language !== asked) throw new Error("the browser's language cannot be set");
}

const cases = [
  {browser: "de-DE", query: "", language: "en", htmlLang: "en", title: "Your progress"},
  {browser: "fr-FR", query: "", language: "en", htmlLang: "en", title: "Your progress"},
  {browser: "zh-TW", query: "", language: "zh", htmlLang: "zh-Hans", title: "你的进度"},
  {browser: "zh", query: "", language: "zh", htmlLang: "zh-Hans", title: "你的进度"},
  {browser: "en-US", query: "?lang=zh", language: "zh", htmlLang: "zh-Hans", title: "你的进度"},
  {browser: "zh-CN", query: "?lang=de", language: "zh", htmlLang: "zh-Hans", title: "你的进度",
   warning: "?lang=de is not a language of the game"},
  {browser: "en-GB", query: "?autoplay=99999999999999999999", language: "en", htmlLang: "en",
   title: "Your progress",
   warning: "--autoplay expects a positive number of levels, got '99999999999999999999'; " +
            "the page option is ignored"},
  {browser: "de-DE", query: "?seed=-4&frames=x", language: "en", htmlLang: "en",
   title: "Your progress", warning: "?frames=x is not a number; the option is ignored"},
];

h.engineTest("the page and the game speak the browser's language, Chinese only for Chinese",
             {timeout: 180000}, async (t, engine) => {
  const browser = await h.launch(engine);
  try {
    for (const c of cases) {
      const what = c.browser + " " + c.query;
      // Test runs (a fresh progress in memory), so that the pages need not take the stored
      // progress from one another.
      const query = (c.query ? c.query + "&" : "?") + "fixed=1&level=1";
      const page = await browser.newPage(server.url + query, {
        initScript: new Function("(" + browserLanguage + ")(" + JSON.stringify(c.browser) + ");"),
      });
      const s = await h.waitForState(page, (u) => u.started, 40, "the game with " + what);
      assert.equal(await page.evaluate(() => navigator.language), c.browser,
                   "the browser's language as the test set it");
      assert.equal(s.failed, null, what);
      const shown = await page.evaluate(() => ({
        htmlLang: document.documentElement.lang,
        title: document.getElementById("menu-title").textContent,
        arguments: Module.arguments,
      }));
      assert.equal(shown.htmlLang, c.htmlLang, what);
      assert.equal(shown.title, c.title, what);
      const at = shown.arguments.indexOf("--lang");
      assert.equal(at >= 0 && shown.arguments[at + 1], c.language, what + ": the game's language");
      if (c.warning)
        await page.waitForConsole((lines) => lines.some((line) => line.includes(c.warning)), 5,
                                  what + ": the warning \"" + c.warning + "\"");
      await page.close();
    }
  } finally {
    await browser.close();
  }
});
