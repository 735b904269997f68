// The page's own words in the player's language. The build puts the "page." texts of the game's
// string tables into the page as window.UNPARK_TEXTS ({language: {key: text}}), so the page
// speaks the language of the game's screens before the game has even downloaded.
//
// The language: ?lang when the game has it, else Chinese for a Chinese browser language
// (zh, zh-CN, zh-TW, ...) and English for any other. <html lang> follows it.
(function () {
  "use strict";

  const texts = window.UNPARK_TEXTS || {};
  const languages = Object.keys(texts).length ? Object.keys(texts) : ["zh", "en"];

  function browserLanguage() {
    const asked = String(navigator.language || "");
    return /^zh(?:[-_]|$)/i.test(asked) ? "zh" : "en";
  }

  function choose() {
    const asked = new URLSearchParams(location.search).get("lang");
    if (asked === null || asked === "") return browserLanguage();
    if (languages.includes(asked)) return asked;
    // A link a player was sent must still start the game.
    console.warn("unpark: ?lang=" + asked + " is not a language of the game (" +
                 languages.join(", ") + "); the browser's language is used");
    return browserLanguage();
  }

  const language = choose();
  // The Chinese texts are written in simplified characters, whatever the region asked for.
  document.documentElement.lang = language === "zh" ? "zh-Hans" : language;

  // The text of `key` with {0}, {1}, ... filled in; English where the language lacks it.
  function get(key, ...args) {
    const own = texts[language] && texts[language][key];
    const pattern = own !== undefined ? own : (texts.en && texts.en[key]);
    if (pattern === undefined) {
      console.error("unpark: the page has no text " + key);
      return key;
    }
    return pattern.replace(/\{(\d+)\}/g, (whole, n) => (n < args.length ? String(args[n]) : whole));
  }

  // Every element marked data-text="key" (its text) or data-label="key" (its aria-label).
  function apply(root) {
    for (const element of root.querySelectorAll("[data-text]"))
      element.textContent = get(element.dataset.text);
    for (const element of root.querySelectorAll("[data-label]"))
      element.setAttribute("aria-label", get(element.dataset.label));
  }

  window.unparkText = {language, languages, get, apply};
})();
