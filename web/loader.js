// Brings the game's files in: the code and the first pack of resources before the first frame
// (the wasm compiled while it downloads, the progress bar following the bytes as they come),
// then the other packs behind the game in the order a player reaches them, sooner when the
// game waits for one (a screen opened before its pictures came). The game asks through
// Module.unparkAssets which files are still coming and counts the packs that landed.
(function () {
  "use strict";

  const site = window.UNPARK_SITE;
  const assetsRoot = "/assets/";

  let onProgress = () => {};
  const transfer = {loaded: 0, total: 0};
  function reportProgress() {
    onProgress(transfer.total ? Math.min(1, transfer.loaded / transfer.total) : 0);
  }

  // A fetch whose body is counted into the progress as it streams in.
  function countedFetch(url, expected) {
    transfer.total += expected;
    return fetch(url).then((response) => {
      if (!response.ok) throw new Error(url + " answered " + response.status);
      if (!response.body || typeof TransformStream === "undefined") {
        response.clone().arrayBuffer().then((bytes) => {
          transfer.loaded += bytes.byteLength;
          reportProgress();
        }, () => {});
        return response;
      }
      const counter = new TransformStream({
        transform(chunk, controller) {
          transfer.loaded += chunk.byteLength;
          reportProgress();
          controller.enqueue(chunk);
        },
      });
      // The body as it came, decoded: only its type goes with it.
      return new Response(response.body.pipeThrough(counter), {
        headers: {"Content-Type": response.headers.get("Content-Type") || ""},
      });
    });
  }

  // Every file here is named by its content, so the service worker's cache of such files
  // (sw.js) may keep it for good; done here too, because on a first visit the worker does not
  // run the page yet.
  const kKept = "unpark-files";
  const keeping = [];
  function keep(url, response) {
    if (typeof caches === "undefined") return;
    keeping.push(caches.open(kKept).then((cache) => cache.match(url).then((found) => found ||
      cache.put(url, response))).catch(() => { /* no storage: nothing kept, the game plays */ }));
  }

  // ---- The packs.

  const packs = site.packs.map((pack) => Object.assign({landed: false, fetching: null}, pack));
  let coming = [];  // paths of files still to come, sorted, for prefix look-ups
  function updateComing() {
    coming = packs.filter((pack) => !pack.landed)
      .flatMap((pack) => pack.files.map(([file]) => file)).sort();
  }
  updateComing();

  const assets = {
    landed: 0,  // packs written into the file system; the game looks again when this moves
    allKept: false,  // every file of this version fetched and kept for offline play
    coming(prefix) {
      let low = 0, high = coming.length;
      while (low < high) {
        const mid = (low + high) >> 1;
        if (coming[mid] < prefix) low = mid + 1; else high = mid;
      }
      return low < coming.length && coming[low].startsWith(prefix);
    },
    // The game waits for a file starting with prefix: its pack is fetched next.
    hurry(prefix) {
      const pack = packs.find((p) => !p.landed && p.files.some(([file]) => file.startsWith(prefix)));
      if (!pack || queue[0] === pack) return;
      queue.splice(queue.indexOf(pack), 1);
      queue.unshift(pack);
    },
  };

  function fetchPack(pack, counted) {
    if (!pack.fetching) {
      const response = counted ? countedFetch(pack.url, pack.bytes) : fetch(pack.url).then((r) => {
        if (!r.ok) throw new Error(pack.url + " answered " + r.status);
        return r;
      });
      pack.fetching = response.then((r) => r.arrayBuffer()).then((buffer) => {
        if (buffer.byteLength !== pack.bytes)
          throw new Error(pack.url + " holds " + buffer.byteLength + " bytes, not " + pack.bytes);
        keep(pack.url, new Response(buffer.slice(0),
                                    {headers: {"Content-Type": "application/octet-stream"}}));
        return new Uint8Array(buffer);
      });
      pack.fetching.catch(() => { pack.fetching = null; });  // the next try fetches again
    }
    return pack.fetching;
  }

  function writePack(FS, pack, bytes) {
    let at = 0;
    for (const [file, size] of pack.files) {
      const full = assetsRoot + file;
      FS.mkdirTree(full.slice(0, full.lastIndexOf("/")));
      FS.writeFile(full, bytes.subarray(at, at + size));
      at += size;
    }
    pack.landed = true;
    updateComing();
    assets.landed += 1;
  }

  // The packs after the first, one at a time so that the one needed next gets the line.
  const queue = packs.slice(1);
  let backgroundStarted = false;
  function fetchBackground(FS) {
    if (backgroundStarted) return;
    backgroundStarted = true;
    let delay = 1000;
    const next = () => {
      const pack = queue[0];
      if (!pack) return keepShellForOffline();
      fetchPack(pack, false).then((bytes) => {
        if (!pack.landed) writePack(FS, pack, bytes);
        queue.splice(queue.indexOf(pack), 1);
        delay = 1000;
        next();
      }, (error) => {
        // Offline or a failing server: the screens that need the pack wait; try again later.
        console.warn("unpark: " + error.message + "; trying again in " + delay / 1000 + " s");
        setTimeout(next, delay);
        delay = Math.min(delay * 2, 30000);
      });
    };
    next();
  }

  // The icons and the manifest are not needed for play: fetched last and kept, so that an
  // installed game has them offline. Then everything of this version is here (allKept).
  function keepShellForOffline() {
    const files = [...(site.icons || []), site.files["manifest.webmanifest"]].filter(Boolean);
    Promise.all(files.map((file) => fetch(file).then((response) => {
      if (response.ok) keep(file, response);
    }, () => {}))).then(() => Promise.all(keeping)).then(() => { assets.allKept = true; });
  }

  // ---- The game's code.

  let wasmResponse = null;
  // The file system writes through the game's memory, which exists once the wasm is running.
  let memoryReady;
  const memory = new Promise((resolve) => { memoryReady = resolve; });
  function instantiateWasm(imports, receive) {
    const url = site.files["unpark.wasm"];
    const response = (wasmResponse || countedFetch(url, site.sizes["unpark.wasm"])).then((r) => {
      keep(url, r.clone());
      return r;
    });
    wasmResponse = null;
    const fallback = () => response.then((r) => r.arrayBuffer())
      .then((bytes) => WebAssembly.instantiate(bytes, imports));
    // Compiled while it downloads; a server that sends the wrong type gets the slow way.
    const instantiated = WebAssembly.instantiateStreaming
      ? WebAssembly.instantiateStreaming(response.then((r) => r.clone()), imports)
        .catch((error) => {
          console.warn("unpark: compiling the game while it downloads failed (" + error + ")");
          return fallback();
        })
      : fallback();
    instantiated.then((result) => {
      receive(result.instance, result.module);
      memoryReady();
    }, (error) => {
      if (window.Module && Module.unparkFailed)
        Module.unparkFailed("The game's files could not be downloaded (" + error.message +
                            "). Check the connection and reload.");
    });
    return {};
  }

  window.unparkLoader = {
    assets,
    // Starts the downloads of what the first frame needs; progress(share 0..1) follows them.
    begin(progress) {
      onProgress = progress;
      wasmResponse = countedFetch(site.files["unpark.wasm"], site.sizes["unpark.wasm"]);
      if (packs[0]) fetchPack(packs[0], true);
      reportProgress();
    },
    // The game's script, counted and kept like the other files, then run.
    loadScript(failed) {
      const url = site.files["unpark.js"];
      countedFetch(url, site.sizes["unpark.js"]).then((response) => {
        keep(url, response.clone());
        return response.blob();
      }).then((code) => {
        const script = document.createElement("script");
        script.src = URL.createObjectURL(code);
        script.onerror = failed;
        document.body.appendChild(script);
      }, failed);
    },
    locateFile: (name) => site.files[name] || name,
    instantiateWasm,
    // Holds the game's start until the first pack is in the file system.
    mountFirstPack(Module) {
      Module.unparkAssets = assets;
      const first = packs[0];
      if (!first) return;
      Module.addRunDependency("unpark-first-pack");
      Promise.all([fetchPack(first, true), memory]).then(([bytes]) => {
        writePack(Module.FS, first, bytes);
        Module.removeRunDependency("unpark-first-pack");
      }, (error) => {
        if (Module.unparkFailed)
          Module.unparkFailed("The game's files could not be downloaded (" + error.message +
                              "). Check the connection and reload.");
      });
    },
    // After the first frame: the other packs, in order.
    fetchBackground: () => fetchBackground(window.Module.FS),
    hostUrl: () => site.files["host-example.js"],
  };
})();
