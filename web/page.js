// The page around the game: starts it with the URL's options, keeps the save folder in
// IndexedDB (saves.js) for the one tab that plays the progress (progress-owner.js), turns the
// browser's back gesture into the game's back key, shows the download's progress, moves
// progress in and out as files, speaks the player's language (page-text.js), and offers
// window.unpark to the page's host and to tests.
(function () {
  "use strict";

  const version = window.UNPARK_VERSION || "dev";
  const params = new URLSearchParams(location.search);
  const $ = (id) => document.getElementById(id);
  const canvas = $("canvas");
  const dataFolder = "/data";
  const saveFiles = ["Car.bin", "House.bin"];
  const text = window.unparkText;

  const page = {
    started: false,  // the game's first frame has run
    ended: null,     // the game's exit code once it has ended
    failed: null,    // why the game could not start
    firstFrameAt: null,  // ms after navigation start
    // "playing", "elsewhere" (another tab plays the progress; this one waits to be asked),
    // "stopped" (the progress went to another tab)
    ownership: "pending",
    persistent: null,    // whether the browser keeps the site's storage for good, once known
  };

  function fail(message) {
    page.failed = message;
    $("loader").hidden = true;
    $("elsewhere").hidden = true;
    $("failure-text").textContent = message;
    $("failure").hidden = false;
    console.error("unpark: " + message);
  }

  let noticeTimer = 0;
  function notice(message, seconds) {
    const box = $("notice");
    box.textContent = message;
    box.hidden = false;
    clearTimeout(noticeTimer);
    if (seconds) noticeTimer = setTimeout(() => { box.hidden = true; }, seconds * 1000);
  }

  // A software WebGL (no graphics card) would lose its frame rate to smoothed edges.
  function softwareGl(gl) {
    const info = gl.getExtension("WEBGL_debug_renderer_info");
    const name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : "";
    return /SwiftShader|llvmpipe|softpipe|Software/i.test(name);
  }

  // ?level=N (with ?fixed=1 only) starts a test run on level N. It plays on a fresh progress
  // kept in memory, so whatever the player has saved in this browser stays as it was.
  function testLevel() {
    const value = params.get("level");
    return params.get("fixed") === "1" && value !== null && /^[1-9][0-9]{0,6}$/.test(value)
      ? value : null;
  }

  // The URL's options as the game's command line. The game checks each value and leaves out,
  // with a warning on the console, any it does not take, so a link never stops the game.
  function gameArguments() {
    const args = [];
    const number = (name) => {
      const value = params.get(name);
      if (value === null) return null;
      if (/^[0-9]+$/.test(value)) return value;
      console.warn("unpark: ?" + name + "=" + value + " is not a number; the option is ignored");
      return null;
    };
    if (number("autoplay")) args.push("--autoplay", number("autoplay"));
    if (testLevel()) args.push("--level", testLevel());
    if (number("seed")) args.push("--seed", number("seed"));
    if (number("frames")) args.push("--frames", number("frames"));
    if (params.get("fixed") === "1") args.push("--fixed-step");
    // The page and the game speak one language, the page's choice.
    args.push("--lang", text.language);
    return args;
  }

  // ---- Saves: the data folder lives in IndexedDB between visits, played by one tab at a time.

  const owner = window.unparkProgressOwner({onStop: stopPlaying});
  const saves = window.unparkSaves({
    folder: dataFolder,
    owner,
    onProblem: (key) => notice(text.get(key), 12),
    onSuperseded: () => stopPlaying("taken"),
  });

  function showElsewhere(title, body, button) {
    $("elsewhere-title").textContent = text.get(title);
    $("elsewhere-text").textContent = text.get(body);
    $("elsewhere-play").textContent = text.get(button);
    $("elsewhere-play").disabled = false;
    $("elsewhere").hidden = false;
    $("loader").hidden = true;
    $("menu").hidden = true;
    $("menu-button").hidden = true;
  }

  // Resolves once this tab plays the progress: at once when no other tab does, else when the
  // player chose to play here and the other tab has handed it over. A page reloaded from the
  // "Play here again" button takes it over straight away.
  async function ownProgress() {
    let takeOver = false;
    try {
      takeOver = sessionStorage.getItem("unpark-take-over") === "1";
      sessionStorage.removeItem("unpark-take-over");
    } catch (error) { /* no session storage: ask as on any start */ }
    if (takeOver) await owner.takeOver();
    else if (!(await owner.claim())) await playHereWhenAsked();
    page.ownership = "playing";
    $("elsewhere").hidden = true;
    if (!page.started && !page.failed) $("loader").hidden = false;
  }

  function playHereWhenAsked() {
    page.ownership = "elsewhere";
    showElsewhere("page.elsewhere.title", "page.elsewhere.text", "page.elsewhere.playHere");
    return new Promise((resolve) => {
      $("elsewhere-play").onclick = async () => {
        $("elsewhere-play").disabled = true;
        $("elsewhere-text").textContent = text.get("page.elsewhere.waiting");
        await owner.takeOver();
        resolve();
      };
    });
  }

  // Another tab plays the progress now: "handover" when it asked (this tab stores first), or
  // "taken" when it did not wait (this tab stores nothing over what it plays).
  async function stopPlaying(reason) {
    if (page.ownership === "stopped") return;
    page.ownership = "stopped";
    if (window.Module && Module.pauseMainLoop && page.started) Module.pauseMainLoop();
    // A tab that was frozen meanwhile finds its store refused: a newer progress is there.
    let stored = false;
    if (reason === "handover") {
      stored = await saves.store();
      owner.release();
    }
    showElsewhere("page.movedAway.title",
                  stored ? "page.movedAway.stored" : "page.movedAway.taken",
                  "page.movedAway.playHere");
    $("elsewhere-play").onclick = () => {
      try { sessionStorage.setItem("unpark-take-over", "1"); } catch (error) { /* asks again */ }
      location.reload();
    };
  }

  // The browser may clear a site's storage after a long time without a visit. Once a level is
  // won (or the game is installed) the player has something to lose: the page asks to keep it,
  // and where the browser will not, reminds the player once that progress can be saved to files.
  let askedToKeep = false;
  async function keepStorage(levelAtStart) {
    if (askedToKeep || saves.state !== "indexeddb") return;
    const installed = window.matchMedia && matchMedia("(display-mode: standalone)").matches;
    const game = window.unpark.state();
    if (!installed && !(game.level > levelAtStart)) return;
    askedToKeep = true;
    // A browser that cannot be asked may clear the storage as it likes.
    if (!navigator.storage || typeof navigator.storage.persist !== "function") {
      page.persistent = false;
      remindToExportOnce();
      return;
    }
    try {
      page.persistent = (await navigator.storage.persisted()) ||
                        (await navigator.storage.persist());
    } catch (error) {
      console.warn("unpark: the browser did not answer whether it keeps the progress: " + error);
      return;
    }
    if (!page.persistent) remindToExportOnce();
  }

  function remindToExportOnce() {
    try {
      if (localStorage.getItem("unpark-export-reminded")) return;
      localStorage.setItem("unpark-export-reminded", "1");
    } catch (error) {
      return;  // nowhere to remember it: better no reminder than one on every visit
    }
    notice(text.get("page.exportReminder"), 12);
  }

  async function showPersistence() {
    if (saves.state === "indexeddb" && page.persistent === null && navigator.storage &&
        typeof navigator.storage.persisted === "function") {
      try { page.persistent = await navigator.storage.persisted(); } catch (error) { /* unknown */ }
    }
    const key = saves.state === "test run" ? "page.menu.testRun"
      : saves.state !== "indexeddb" ? "page.menu.notStored"
      : page.persistent ? "page.menu.persistent" : "page.menu.notPersistent";
    $("menu-storage").textContent = text.get(key);
    $("menu-storage").className = page.persistent || saves.state === "test run" ? "" : "bad";
  }

  // ---- Export and import of the two save files.

  function menuStatus(text, bad) {
    const status = $("menu-status");
    status.textContent = text;
    status.className = bad ? "bad" : "";
  }

  function download(name, bytes) {
    const url = URL.createObjectURL(new Blob([bytes], {type: "application/octet-stream"}));
    const link = document.createElement("a");
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  function exportSaves() {
    const FS = Module.FS;
    const missing = saveFiles.filter((name) => !FS.analyzePath(dataFolder + "/" + name).exists);
    if (missing.length) {
      menuStatus(text.get("page.export.nothing"), true);
      return false;
    }
    // Both files as they are now. WebKit keeps only the last of two downloads started
    // together, so each starts a moment after the one before.
    const contents = saveFiles.map((name) => FS.readFile(dataFolder + "/" + name));
    saveFiles.forEach((name, i) => setTimeout(() => download(name, contents[i]), i * 1000));
    menuStatus(text.get("page.export.done"));
    return true;
  }

  // Calls an exported function with byte arrays copied into the game's memory.
  function withBytes(arrays, call) {
    const pointers = arrays.map((bytes) => {
      const at = Module._malloc(Math.max(bytes.length, 1));
      Module.HEAPU8.set(bytes, at);
      return at;
    });
    try {
      return call(pointers);
    } finally {
      pointers.forEach((at) => Module._free(at));
    }
  }

  function checkSave(bytes) {
    return JSON.parse(withBytes([bytes], ([at]) =>
      Module.UTF8ToString(Module._unpark_check_save(at, bytes.length))));
  }

  // Resolves with "" once both files are in place (the page then restarts the game on them),
  // or with the reason nothing was changed, in the player's words; the save reader's own
  // account of a refused file goes to the console.
  async function importSaves(files) {
    const chosen = {};
    for (const file of files) {
      if (file.size > 16 * 1024 * 1024) return text.get("page.import.tooLarge", file.name);
      const bytes = new Uint8Array(await file.arrayBuffer());
      const checked = checkSave(bytes);
      if (checked.error) {
        console.warn("unpark: " + file.name + " was refused: " + checked.error);
        return text.get(checked.damaged ? "page.import.damaged" : "page.import.notSave",
                        file.name);
      }
      if (chosen[checked.kind]) return text.get("page.import.sameKind", checked.kind);
      chosen[checked.kind] = bytes;
    }
    const missing = saveFiles.filter((name) => !chosen[name]);
    if (missing.length) return text.get("page.import.missing", missing.join(", "));
    // The game must not save over the loaded files before it restarts on them.
    Module.pauseMainLoop();
    const play = chosen["Car.bin"];
    const house = chosen["House.bin"];
    const error = withBytes([play, house], ([playAt, houseAt]) => Module.UTF8ToString(
      Module._unpark_import_saves(playAt, play.length, houseAt, house.length)));
    if (error) {
      console.warn("unpark: the imported files were not written: " + error);
      Module.resumeMainLoop();
      return text.get("page.import.failed");
    }
    if (saves.state === "indexeddb") {
      await saves.store();
      location.reload();
    } else {
      // Nowhere to keep them across a reload: the loaded progress plays until the page closes.
      Module.resumeMainLoop();
      return text.get("page.import.notStored");
    }
    return "";
  }

  function openMenu(open) {
    $("menu").hidden = !open;
    $("menu-button").setAttribute("aria-expanded", String(open));
    if (open) {
      menuStatus("");
      showPersistence();
    }
  }

  function wireMenu() {
    $("menu-button").addEventListener("click", () => openMenu($("menu").hidden));
    $("menu-close").addEventListener("click", () => openMenu(false));
    $("export").addEventListener("click", exportSaves);
    $("import").addEventListener("change", async (event) => {
      const files = Array.from(event.target.files || []);
      event.target.value = "";
      if (!files.length) return;
      menuStatus(text.get("page.import.checking"));
      const problem = await importSaves(files);
      if (problem) menuStatus(problem, true);
    });
  }

  // ---- The back gesture: one history entry of our own that a back press pops and we put back.

  // A reload finds its entry already there and adds none. Once the game has ended, a back
  // press is the browser's again and leaves the page.
  function wireBackGesture() {
    if (!history.state || history.state.unpark !== "game") {
      history.replaceState({unpark: "page"}, "");
      history.pushState({unpark: "game"}, "");
    }
    window.addEventListener("popstate", () => {
      if (page.ended !== null) return;
      if (!$("menu").hidden) openMenu(false);
      else if (page.started) Module._unpark_back();
      history.pushState({unpark: "game"}, "");
    });
  }

  // ---- Start.

  function progress(status) {
    const match = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(status || "");
    if (match) {
      const share = Math.min(100, Math.round(100 * Number(match[1]) / Math.max(1, Number(match[2]))));
      $("loader-bar").style.width = share + "%";
      $("loader").setAttribute("aria-valuenow", String(share));
      $("loader-text").textContent = text.get("page.downloading", share);
    } else if (status) {
      $("loader-text").textContent = text.get("page.loading");
    }
  }

  // The share of the first visit's download that has come, 0 to 1.
  function showProgress(share) {
    const percent = Math.round(100 * share);
    $("loader-bar").style.width = percent + "%";
    $("loader").setAttribute("aria-valuenow", String(percent));
    $("loader-text").textContent = text.get("page.downloading", percent);
  }

  // The progress the game started on, for the storage reminder and for tests.
  let levelAtStart = 0;
  let coinsAtStart = 0;
  function started() {
    if (page.failed) return;
    phase("firstFrame");
    unparkLoader.fetchBackground();
    if (firstVisit) registerServiceWorker();
    page.started = true;
    page.firstFrameAt = performance.now();
    $("loader").hidden = true;
    $("menu-button").hidden = false;
    canvas.focus();
    const game = window.unpark.state();
    levelAtStart = game.level || 0;
    coinsAtStart = game.coins || 0;
    keepStorage(levelAtStart);
    lendGameFont();
  }

  // The page's Chinese in the game's own font where the system has none (its characters are
  // all in the font the game ships), once the game's first resources are in.
  function lendGameFont() {
    if (typeof FontFace !== "function") return;
    try {
      const font = Module.FS.readFile("/assets/Fonts/WenQuanYiMicroHei.ttf");
      const face = new FontFace("Unpark Game", font);
      face.load().then(() => document.fonts.add(face), () => {});
    } catch (error) {
      console.warn("unpark: the page keeps the system's fonts: " + error);
    }
  }

  // The game changed its save folder.
  function dataWritten() {
    saves.changed();
    if (page.started) keepStorage(levelAtStart);
  }

  function ended(code) {
    page.ended = code;
    console.log("unpark: the game ended with code " + code);
    saves.storePending();
    // A test or demo run stops on its last frame; a player who quit sees a way back in.
    if (!params.has("autoplay") && !params.has("frames")) {
      $("ended").hidden = false;
      $("menu-button").hidden = true;
    }
  }

  // A returning player's worker is asked about a new version at once, so the notice comes
  // early. On the first visit the worker is registered once the game is drawn, so that its
  // install does not compete with the first frame's downloads; the loader keeps what the page
  // fetched in the worker's cache meanwhile, so nothing comes twice.
  const hasWorker = "serviceWorker" in navigator && location.protocol !== "file:";
  const firstVisit = hasWorker && !navigator.serviceWorker.controller;
  function registerServiceWorker() {
    if (!hasWorker) return;
    navigator.serviceWorker.addEventListener("controllerchange", () => {
      if (!firstVisit) notice(text.get("page.update"), 10);
    });
    navigator.serviceWorker.register("sw.js").catch((error) => {
      console.warn("unpark: no offline play: " + error);
    });
  }

  // When each stage of the start was reached (ms after navigation), for the measurements.
  const phases = window.unparkPhases = {};
  const phase = (name) => { phases[name] = Math.round(performance.now()); };

  // The game's code ended where it stood (an abort, or a trap of its WebAssembly thrown out of
  // main or a frame): the picture would freeze with no word, so the player is told to reload.
  // The save folder is written crash-safe, so what the game saved before is kept as usual.
  function stoppedUnexpectedly(what) {
    if (page.failed) return;
    console.error("unpark: the game stopped: " + what);
    if (window.Module && Module.pauseMainLoop) Module.pauseMainLoop();
    fail(text.get("page.stoppedUnexpectedly"));
  }

  function watchForTraps() {
    if (typeof WebAssembly !== "object" || !WebAssembly.RuntimeError) return;
    const trap = (error) => {
      if (error instanceof WebAssembly.RuntimeError)
        stoppedUnexpectedly(String(error) + (error.stack ? "\n" + error.stack : ""));
    };
    window.addEventListener("error", (event) => trap(event.error));
    // main runs from a promise's callback once the first files are in.
    window.addEventListener("unhandledrejection", (event) => trap(event.reason));
  }

  function noWebGl2() {
    fail(text.get("page.noWebGl"));
  }

  // The first WebGL context of a page is slow to make (tens of ms, hundreds on a busy
  // machine), so the trial one is made once the game's files are on their way: the browser
  // fetches and compiles them meanwhile. A browser that has switched WebGL 2 off is only found
  // out here; the game then does not start.
  function probeWebGl() {
    const gl = document.createElement("canvas").getContext("webgl2");
    if (!gl) {
      noWebGl2();
      Module.noInitialRun = true;
      return;
    }
    Module.unparkSoftwareGl = softwareGl(gl);
    const loseContext = gl.getExtension("WEBGL_lose_context");
    if (loseContext) loseContext.loseContext();
  }

  function start() {
    phase("start");
    if (typeof WebGL2RenderingContext === "undefined") {
      noWebGl2();
      return;
    }
    // The progress is read once this tab plays it and once the game's memory exists, whichever
    // comes last; the game's files download meanwhile.
    const testRun = testLevel() !== null;
    const ownership = testRun ? Promise.resolve() : ownProgress();
    window.Module = {
      canvas: canvas,
      arguments: gameArguments(),
      preInit: [() => {
        probeWebGl();
        unparkLoader.mountFirstPack(Module);
        saves.mount(Module, {testRun});
      }],
      preRun: [() => {
        saves.load(Module, ownership);
        phase("downloaded");
        // Nothing is left to show progress for; without a status callback the game also
        // starts at once instead of after two timer rounds.
        Module.setStatus = null;
      }],
      print: (line) => console.log(line),
      printErr: (line) => console.warn(line),
      setStatus: progress,
      locateFile: unparkLoader.locateFile,
      instantiateWasm: unparkLoader.instantiateWasm,
      unparkFailed: fail,
      unparkEnded: ended,
      unparkDataWritten: dataWritten,
      unparkStorePending: () => saves.storePending(),
      onRuntimeInitialized: () => {
        if (page.failed) return;
        phase("runtime");
        requestAnimationFrame(() => requestAnimationFrame(started));
      },
      onAbort: stoppedUnexpectedly,
    };
    unparkLoader.begin(showProgress);
    unparkLoader.loadScript(() => fail(text.get("page.downloadFailed")));
  }

  window.unpark = {
    version: version,
    // What the game shows now, for tests and the page's host.
    state() {
      const game = page.started && window.Module && Module._unpark_state
        ? JSON.parse(Module.UTF8ToString(Module._unpark_state())) : {};
      return Object.assign(game, {
        started: page.started, ended: page.ended, failed: page.failed, storage: saves.state,
        dataSaved: saves.dataSaved, unstored: saves.unstored(), firstFrameAt: page.firstFrameAt,
        levelAtStart, coinsAtStart, ownership: page.ownership,
        persistent: page.persistent,
      });
    },
    // The host's answer to a request, by the receiver's method name.
    answer(method, argument) {
      Module.ccall("unpark_answer", null, ["string", "string"],
                   [String(method), argument === undefined ? "" : String(argument)]);
    },
    back() { Module._unpark_back(); },
    exportSaves: exportSaves,
    importSaves: importSaves,
    // For tests: the next flick of a shortest way out, in CSS pixels of the canvas.
    nextFlick() { return JSON.parse(Module.UTF8ToString(Module._unpark_next_flick())); },
    // For tests: where a tap reaches the named button of the screen on top.
    tapPoint(control) {
      return JSON.parse(Module.UTF8ToString(
        Module.ccall("unpark_tap_point", "number", ["string"], [String(control)])));
    },
  };

  // The page may close without another chance to store what was saved.
  window.addEventListener("pagehide", () => { if (page.started) saves.storePending(); });
  // A page brought back from the browser's back-forward cache holds the progress as it was
  // when it was left, maybe older than what another visit stored since: it starts afresh.
  window.addEventListener("pageshow", (event) => { if (event.persisted) location.reload(); });
  document.addEventListener("contextmenu", (event) => event.preventDefault());
  document.addEventListener("gesturestart", (event) => event.preventDefault());
  $("play-again").addEventListener("click", () => location.reload());
  text.apply(document);
  watchForTraps();
  wireMenu();
  wireBackGesture();
  // ?host=example plays against the example host, to see the host contract at work.
  const host = params.get("host") === "example"
    ? new Promise((resolve) => {
      const script = document.createElement("script");
      script.src = unparkLoader.hostUrl();
      script.onload = script.onerror = resolve;
      document.head.appendChild(script);
    })
    : Promise.resolve();
  if (!firstVisit) registerServiceWorker();
  host.then(start);
})();
