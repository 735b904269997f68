// The page around the game: starts it with the URL's options, keeps the save folder in
// IndexedDB, turns the browser's back gesture into the game's back key, shows the download's
// progress, moves progress in and out as files, and offers window.unpark to the page's host
// and to tests.
(function () {
  "use strict";

  const version = window.UNPARK_VERSION || "dev";
  const params = new URLSearchParams(location.search);
  const $ = (id) => document.getElementById(id);
  const canvas = $("canvas");
  const dataFolder = "/data";
  const saveFiles = ["Car.bin", "House.bin"];

  const page = {
    started: false,  // the game's first frame has run
    ended: null,     // the game's exit code once it has ended
    failed: null,    // why the game could not start
    storage: "pending",  // "indexeddb", "unavailable" (progress lasts until the page closes),
                         // or "test run" (?level: a fresh progress in memory)
    dataSaved: null,     // when the save folder last reached IndexedDB (ms since 1970)
    firstFrameAt: null,  // ms after navigation start
  };

  function fail(text) {
    page.failed = text;
    $("loader").hidden = true;
    $("failure-text").textContent = text;
    $("failure").hidden = false;
    console.error("unpark: " + text);
  }

  let noticeTimer = 0;
  function notice(text, seconds) {
    const box = $("notice");
    box.textContent = text;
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

  function gameArguments() {
    const args = [];
    const number = (name) => {
      const value = params.get(name);
      return value !== null && /^[0-9]+$/.test(value) ? value : null;
    };
    if (number("autoplay")) args.push("--autoplay", number("autoplay"));
    if (testLevel()) args.push("--level", testLevel());
    if (number("seed")) args.push("--seed", number("seed"));
    if (number("frames")) args.push("--frames", number("frames"));
    if (params.get("fixed") === "1") args.push("--fixed-step");
    // The game names the languages it has; without ?lang it follows the browser's.
    const lang = params.get("lang");
    if (lang) args.push("--lang", lang);
    return args;
  }

  // ---- Saves: the data folder lives in IndexedDB between visits.

  function storageUnavailable(why) {
    page.storage = "unavailable";
    console.warn("unpark: progress cannot be stored in this browser: " + why);
    notice("This browser does not let the game store anything (private browsing?): you can " +
           "play, but your progress is lost when the page closes.", 12);
  }

  // Runs as soon as the game's script has run, so that IndexedDB is read while the game's
  // files are still coming (the game starts once both are there).
  function mountDataFolder() {
    if (page.failed) return;
    const FS = Module.FS;
    FS.mkdir(dataFolder);
    if (testLevel()) {
      page.storage = "test run";
      return;
    }
    let indexedDbThere = false;
    try { indexedDbThere = !!window.indexedDB; } catch (error) { indexedDbThere = false; }
    if (!indexedDbThere) {
      storageUnavailable("there is no IndexedDB");
      return;
    }
    FS.mount(Module.IDBFS, {}, dataFolder);
    Module.addRunDependency("unpark-saves");
    let answered = false;
    const done = (error) => {
      if (answered) return;
      answered = true;
      if (error) storageUnavailable(String(error && (error.message || error.name) || error));
      else page.storage = "indexeddb";
      Module.removeRunDependency("unpark-saves");
    };
    // Some browsers never answer in private mode: the game starts without storage then.
    setTimeout(() => done("IndexedDB did not answer"), 5000);
    try { FS.syncfs(true, done); } catch (error) { done(error); }
  }

  let writing = false;
  let writeAgain = false;
  function writeBack() {
    if (page.storage !== "indexeddb") return;
    if (writing) { writeAgain = true; return; }
    writing = true;
    Module.FS.syncfs(false, (error) => {
      writing = false;
      if (error) {
        notice("Your progress could not be stored in this browser: " + error, 8);
        console.error("unpark: storing the save folder failed: " + error);
      } else {
        page.dataSaved = Date.now();
      }
      if (writeAgain) { writeAgain = false; writeBack(); }
    });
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
      menuStatus("Nothing is saved yet (" + missing.join(", ") + " missing): play a level first.",
                 true);
      return false;
    }
    for (const name of saveFiles) download(name, FS.readFile(dataFolder + "/" + name));
    menuStatus("Saved Car.bin and House.bin to your downloads.");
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
  // or with the reason nothing was changed.
  async function importSaves(files) {
    const chosen = {};
    for (const file of files) {
      if (file.size > 16 * 1024 * 1024) return file.name + " is far too large to be a save file.";
      const bytes = new Uint8Array(await file.arrayBuffer());
      const checked = checkSave(bytes);
      if (checked.error) return file.name + " was refused: " + checked.error + ".";
      if (chosen[checked.kind]) return "Two of the files are " + checked.kind + " files.";
      chosen[checked.kind] = bytes;
    }
    const missing = saveFiles.filter((name) => !chosen[name]);
    if (missing.length)
      return "Choose both files, Car.bin and House.bin (missing: " + missing.join(", ") + ").";
    // The game must not save over the loaded files before it restarts on them.
    Module.pauseMainLoop();
    const play = chosen["Car.bin"];
    const house = chosen["House.bin"];
    const error = withBytes([play, house], ([playAt, houseAt]) => Module.UTF8ToString(
      Module._unpark_import_saves(playAt, play.length, houseAt, house.length)));
    if (error) {
      Module.resumeMainLoop();
      return "Nothing was changed: " + error + ".";
    }
    if (page.storage === "indexeddb") {
      await new Promise((resolve) => Module.FS.syncfs(false, (e) => {
        if (!e) page.dataSaved = Date.now();
        resolve();
      }));
      location.reload();
    } else {
      // Nowhere to keep them across a reload: the loaded progress plays until the page closes.
      Module.resumeMainLoop();
      return "Loaded, but this browser cannot store them: restart the game from this page " +
             "and the progress is gone.";
    }
    return "";
  }

  function openMenu(open) {
    $("menu").hidden = !open;
    $("menu-button").setAttribute("aria-expanded", String(open));
    if (open) menuStatus("");
  }

  function wireMenu() {
    $("menu-button").addEventListener("click", () => openMenu($("menu").hidden));
    $("menu-close").addEventListener("click", () => openMenu(false));
    $("export").addEventListener("click", exportSaves);
    $("import").addEventListener("change", async (event) => {
      const files = Array.from(event.target.files || []);
      event.target.value = "";
      if (!files.length) return;
      menuStatus("Checking the files…");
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

  function progress(text) {
    const match = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
    if (match) {
      const share = Math.min(100, Math.round(100 * Number(match[1]) / Math.max(1, Number(match[2]))));
      $("loader-bar").style.width = share + "%";
      $("loader").setAttribute("aria-valuenow", String(share));
      $("loader-text").textContent = "Downloading the car park… " + share + "%";
    } else if (text) {
      $("loader-text").textContent = text.replace(/\.\.\.$/, "…");
    }
  }

  // The share of the first visit's download that has come, 0 to 1.
  function showProgress(share) {
    const percent = Math.round(100 * share);
    $("loader-bar").style.width = percent + "%";
    $("loader").setAttribute("aria-valuenow", String(percent));
    $("loader-text").textContent = "Downloading the car park… " + percent + "%";
  }

  function started() {
    phase("firstFrame");
    unparkLoader.fetchBackground();
    if (firstVisit) registerServiceWorker();
    page.started = true;
    page.firstFrameAt = performance.now();
    $("loader").hidden = true;
    $("menu-button").hidden = false;
    canvas.focus();
  }

  function ended(code) {
    page.ended = code;
    console.log("unpark: the game ended with code " + code);
    writeBack();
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
      if (!firstVisit) notice("A new version of Unpark is ready: reload the page to play it.", 10);
    });
    navigator.serviceWorker.register("sw.js").catch((error) => {
      console.warn("unpark: no offline play: " + error);
    });
  }

  // When each stage of the start was reached (ms after navigation), for the measurements.
  const phases = window.unparkPhases = {};
  const phase = (name) => { phases[name] = Math.round(performance.now()); };

  function noWebGl2() {
    fail("Unpark draws with WebGL 2, which this browser does not offer or has switched off. " +
         "Try an up-to-date Chrome, Firefox, Safari or Edge, and check that hardware " +
         "acceleration is on.");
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
    window.Module = {
      canvas: canvas,
      arguments: gameArguments(),
      preInit: [() => {
        probeWebGl();
        unparkLoader.mountFirstPack(Module);
        mountDataFolder();
      }],
      preRun: [() => {
        phase("downloaded");
        // Nothing is left to show progress for; without a status callback the game also
        // starts at once instead of after two timer rounds.
        Module.setStatus = null;
      }],
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      setStatus: progress,
      locateFile: unparkLoader.locateFile,
      instantiateWasm: unparkLoader.instantiateWasm,
      unparkFailed: fail,
      unparkEnded: ended,
      unparkWriteBack: writeBack,
      onRuntimeInitialized: () => {
        if (page.failed) return;
        phase("runtime");
        requestAnimationFrame(() => requestAnimationFrame(started));
      },
      onAbort: (what) => fail("The game stopped unexpectedly (" + what + "). Reload to play on."),
    };
    unparkLoader.begin(showProgress);
    unparkLoader.loadScript(() => fail("The game's files could not be downloaded. Check the " +
                                       "connection and reload."));
  }

  window.unpark = {
    version: version,
    // What the game shows now, for tests and the page's host.
    state() {
      const game = page.started && window.Module && Module._unpark_state
        ? JSON.parse(Module.UTF8ToString(Module._unpark_state())) : {};
      return Object.assign(game, {
        started: page.started, ended: page.ended, failed: page.failed, storage: page.storage,
        dataSaved: page.dataSaved, firstFrameAt: page.firstFrameAt,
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
  window.addEventListener("pagehide", () => { if (page.started) writeBack(); });
  document.addEventListener("contextmenu", (event) => event.preventDefault());
  document.addEventListener("gesturestart", (event) => event.preventDefault());
  $("play-again").addEventListener("click", () => location.reload());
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
