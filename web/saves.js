// The save folder between visits. Emscripten's IDBFS keeps the folder's files in IndexedDB (a
// database named after the folder, as every earlier version of the page stored them), and a
// count of the stores is kept beside them: each tab that takes the progress over, and each
// store, moves the count on, and a tab stores only while the count is still the one it last
// saw, so a tab that was hidden or frozen meanwhile never writes an older state over a newer.
// A store checks the count and writes the files in one transaction, and a claim moves the
// count on before the claiming tab reads: a store that began before a claim is wholly in what
// the claiming tab reads, and one that began after it writes nothing.
//
//   const saves = unparkSaves({folder, owner, onProblem(textKey), onSuperseded()});
//   saves.mount(Module, {testRun})   before the game's runtime exists: the folder, its IndexedDB opened
//   saves.load(Module, ownership)   once the runtime's memory exists: the files read in
//                                    (after `ownership` resolves), the game waits for them
//   saves.changed()       the game changed the folder: store it
//   saves.storePending()  the page may go away: store what is not stored yet, if anything
//   saves.store()         store the folder now (a store on its way is followed by one more);
//                         resolves with whether the folder reached IndexedDB
//
// A page that goes away starts no store it does not need: a transaction left open by a page
// that the browser suspends on the way out (WebKit does) holds the next page's reads back.
(function () {
  "use strict";

  // The count's record among the folder's files: no path looks like its key, and it has no
  // timestamp, so IDBFS's listing of the stored files (an index over their timestamps) never
  // sees it and earlier pages read the folder as they always did.
  const countKey = "unpark:stores";
  // Earlier pages kept the count in a database of its own. A claim still moves that one on,
  // so that a tab of an earlier page, frozen across an update, finds its store refused too.
  const earlierCounter = {database: "unpark-progress", store: "counter", key: "stores"};
  // Some browsers never answer IndexedDB in private mode: the game starts without storage then.
  const answerMs = 5000;
  // Once open, the read may wait behind another page's transaction: a frozen tab's store ends
  // when the tab runs again, but a page the browser keeps suspended on its way out may never
  // end its own (WebKit). The player is told what the game waits for after waitNoticeMs, and
  // after heldBackMs the game starts without the stored progress, storing nothing over it.
  const waitNoticeMs = 5000;
  const heldBackMs = 30000;

  // IndexedDB refusing to work (private mode, storage switched off, a full disk, a broken
  // profile) reports a DOMException; anything else is a fault in the page, not the browser.
  function browserRefused(error) {
    return typeof DOMException === "function" && error instanceof DOMException;
  }

  const describe = (error) => String(error && (error.message || error.name) || error);

  function request(operation) {
    return new Promise((resolve, reject) => {
      operation.onsuccess = () => resolve(operation.result);
      operation.onerror = (event) => {
        if (event && event.preventDefault) event.preventDefault();
        reject(operation.error);
      };
    });
  }

  function openEarlierCounter() {
    const opening = indexedDB.open(earlierCounter.database, 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore(earlierCounter.store);
    return request(opening);
  }

  // One readwrite transaction over `store`: reads the count at `key` and, when `expected` is
  // null or the count is still `expected`, moves it on by one and runs write(store, guard) in
  // the same transaction. Readwrite transactions over one object store run one at a time, in
  // the order they were asked for, whichever tab asked. Resolves with the new count, or null
  // when another tab moved it meanwhile. The write runs its own event handlers through
  // guard(handler): one that throws undoes the whole transaction, which rejects with its error.
  function advanceCount(database, {store: storeName, key}, expected, write = null) {
    return new Promise((resolve, reject) => {
      const transaction = database.transaction(storeName, "readwrite");
      const store = transaction.objectStore(storeName);
      let result = null;
      let failure = null;
      const guard = (handler) => (...args) => {
        try {
          handler(...args);
        } catch (error) {
          failure = failure || error;
          transaction.abort();
        }
      };
      // Plain event handlers, not promises: each request must be asked for while the
      // transaction is still active, in every engine.
      const reading = store.get(key);
      reading.onsuccess = guard(() => {
        const now = Number.isInteger(reading.result) ? reading.result : 0;
        if (expected !== null && now !== expected) return;
        result = now + 1;
        store.put(result, key);
        if (write) write(store, guard);
      });
      transaction.oncomplete = () => resolve(result);
      transaction.onerror = () => reject(failure || transaction.error);
      transaction.onabort = () => reject(failure || transaction.error);
    });
  }

  function create({folder, owner, onProblem, onSuperseded}) {
    const saves = {
      // "pending", "indexeddb", "unavailable" (the browser stores nothing: progress lasts until
      // the page closes), "unreadable" (the stored progress could not be read: it is left as it
      // was and nothing is stored) or "test run" (a fresh progress kept in memory).
      state: "pending",
      dataSaved: null,  // when the folder last reached IndexedDB (ms since 1970)
      unstored: () => unstored || !!storing,  // whether a change has not reached it yet
      // Set once another tab has stored a newer progress than this tab's.
      superseded: false,
    };
    let Module = null;
    let opened = null;  // Promise of [IDBFS's database, the earlier pages' counter database]
    let count = null;   // the store count this tab loaded at or last stored
    let unstored = false;  // the folder changed since the last store began
    let storing = null;
    let storeAgain = false;

    function unavailable(why) {
      saves.state = "unavailable";
      console.warn("unpark: progress cannot be stored in this browser: " + why);
      onProblem("page.noStorage");
    }

    function unreadable(error) {
      saves.state = "unreadable";
      console.error("unpark: the stored progress could not be read: " + describe(error) +
                    (error && error.stack ? "\n" + error.stack : ""));
      onProblem("page.unreadable");
    }

    function failedToLoad(error) {
      if (browserRefused(error)) unavailable(describe(error));
      else unreadable(error);
    }

    // IDBFS reads the stored files into the folder.
    function readFolder() {
      return new Promise((resolve, reject) => {
        try {
          Module.FS.syncfs(true, (error) => (error ? reject(error) : resolve()));
        } catch (error) {
          reject(error);
        }
      });
    }

    saves.mount = (module, {testRun}) => {
      Module = module;
      Module.FS.mkdir(folder);
      if (testRun) {
        saves.state = "test run";
        return;
      }
      let there = false;
      try { there = !!window.indexedDB; } catch (error) { there = false; }
      if (!there) {
        unavailable("there is no IndexedDB");
        return;
      }
      Module.FS.mount(Module.IDBFS, {}, folder);
      // Opened while the game's files download; reading into the folder waits for the
      // runtime's memory.
      const idbfs = new Promise((resolve, reject) => {
        try {
          Module.IDBFS.getDB(folder, (error, database) => (error ? reject(error) : resolve(database)));
        } catch (error) {
          reject(error);
        }
      });
      opened = Promise.all([idbfs, openEarlierCounter()]);
      opened.catch(() => {});  // reported by load()
    };

    saves.load = (module, ownership) => {
      if (!opened) return;
      Module = module;
      Module.addRunDependency("unpark-saves");
      let answered = false;
      const answer = (settle) => {
        if (answered) return;
        answered = true;
        settle();
        Module.removeRunDependency("unpark-saves");
      };
      ownership.then(() => {
        // The opening may go unanswered (private modes do that): no storage then.
        const timer = setTimeout(() => answer(() => unavailable("IndexedDB did not answer")),
                                 answerMs);
        opened.finally(() => clearTimeout(timer)).catch(() => {});
        const heldBack = [];
        opened
          .then(([files, earlier]) => {
            heldBack.push(setTimeout(() => onProblem("page.elsewhere.waiting"), waitNoticeMs),
                          setTimeout(() => answer(() => unreadable(new Error(
                            "another page's transaction held the stored progress back for " +
                            heldBackMs / 1000 + " s"))), heldBackMs));
            return Promise.all([advanceCount(files, folderCount(), null),
                                advanceCount(earlier, earlierCounter, null)]);
          })
          .then(([now]) => {
            // Given up on meanwhile: the game runs on without these files, storing nothing.
            // Once the reading has begun it is waited for: a half-read folder never runs.
            if (answered) return;
            heldBack.forEach(clearTimeout);
            count = now;
            return readFolder();
          })
          .then(() => answer(() => { saves.state = "indexeddb"; }),
                (error) => answer(() => failedToLoad(error)))
          .finally(() => heldBack.forEach(clearTimeout));
      });
    };

    // Where the count is kept among the folder's files.
    const folderCount = () => ({store: Module.IDBFS.DB_STORE_NAME, key: countKey});

    // In the store's transaction: writes the folder's files that changed since they were
    // stored (by their times, as IDBFS compares them) and deletes the stored ones the folder
    // no longer has, as IDBFS's own entries, so that IDBFS reads them back.
    function writeFolder(store, guard) {
      const stored = new Map();
      const listing = store.index("timestamp").openKeyCursor();
      listing.onsuccess = guard(() => {
        const cursor = listing.result;
        if (cursor) {
          stored.set(cursor.primaryKey, cursor.key.getTime());
          cursor.continue();
          return;
        }
        const local = folderTimes();
        for (const [path, time] of local) {
          if (stored.get(path) !== time) store.put(localEntry(path), path);
        }
        for (const path of stored.keys()) {
          if (!local.has(path)) store.delete(path);
        }
      });
    }

    // The folder's files and directories by path, with their times in ms.
    function folderTimes() {
      const times = new Map();
      Module.IDBFS.getLocalSet({mountpoint: folder}, (error, local) => {
        if (error) throw error;
        for (const path of Object.keys(local.entries))
          times.set(path, local.entries[path].timestamp.getTime());
      });
      return times;
    }

    function localEntry(path) {
      let entry = null;
      Module.IDBFS.loadLocalEntry(path, (error, loaded) => {
        if (error) throw error;
        entry = loaded;
      });
      return entry;
    }

    async function storeOnce() {
      const [files] = await opened;
      const wasUnstored = unstored;
      unstored = false;
      let now = null;
      try {
        now = await advanceCount(files, folderCount(), count, writeFolder);
      } catch (error) {
        unstored = true;
        throw error;
      }
      if (now === null) {
        unstored = unstored || wasUnstored;
        saves.superseded = true;
        console.warn("unpark: another tab stored a newer progress; this tab's is not stored");
        onSuperseded();
        return false;
      }
      count = now;
      saves.dataSaved = Date.now();
      return true;
    }

    async function storeQueued() {
      let stored = false;
      do {
        storeAgain = false;
        if (saves.state !== "indexeddb" || saves.superseded || !owner.owns()) return false;
        try {
          stored = await storeOnce();
        } catch (error) {
          console.error("unpark: storing the save folder failed: " + describe(error));
          onProblem("page.storeFailed");
          return false;
        }
      } while (storeAgain);
      return stored;
    }

    saves.changed = () => {
      unstored = true;
      return saves.store();
    };

    saves.storePending = () => (unstored ? saves.store() : storing || Promise.resolve(true));

    saves.store = () => {
      if (storing) {
        storeAgain = true;
        return storing;
      }
      storing = storeQueued().finally(() => { storing = null; });
      return storing;
    };

    return saves;
  }

  window.unparkSaves = create;
})();
