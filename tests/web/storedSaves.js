// Runs in a page of the game (page.evaluate(storedAndSaved)): whether IndexedDB holds both save
// files, and whether they are byte for byte the game's folder's. IndexedDB keeps what the page
// stored there; the folder is what the game saved.
"use strict";

function storedAndSaved() {
  return new Promise((resolve, reject) => {
    const opening = indexedDB.open("/data");
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const files = opening.result.transaction("FILE_DATA").objectStore("FILE_DATA");
      const names = ["/data/Car.bin", "/data/House.bin"];
      const reads = names.map((name) => files.get(name));
      reads[1].onsuccess = () => {
        const stored = reads.every((read) => read.result && read.result.contents);
        const same = stored && reads.every((read, i) => {
          const saved = Module.FS.readFile(names[i]);
          const contents = read.result.contents;  // kept as signed bytes
          const kept = new Uint8Array(contents.buffer, contents.byteOffset, contents.length);
          return kept.length === saved.length && kept.every((byte, k) => byte === saved[k]);
        });
        opening.result.close();
        resolve({stored: !!stored, same: !!same});
      };
    };
  });
}

module.exports = {storedAndSaved};
