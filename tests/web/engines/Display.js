// One X display for the engines that need a window for WebGL 2 through Mesa (Firefox and
// WebKitGTK): an Xvfb started on first use by this test process and stopped when it exits.
"use strict";

const {spawn} = require("child_process");

let started = null;

// The children of the tests' own go with the test process, also when a signal stops it.
const children = new Set();

function stopChildren() {
  for (const child of children) child.kill("SIGTERM");
}

function stopOnExit(child) {
  if (children.size === 0 && !stopOnExit.hooked) {
    stopOnExit.hooked = true;
    process.on("exit", stopChildren);
    for (const signal of ["SIGINT", "SIGTERM"]) {
      process.once(signal, () => {
        stopChildren();
        process.kill(process.pid, signal);
      });
    }
  }
  children.add(child);
  child.once("exit", () => children.delete(child));
}

function startXvfb() {
  return new Promise((resolve, reject) => {
    // -displayfd picks a free display number and writes it to the given descriptor.
    const child = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten",
                                 "tcp"], {stdio: ["ignore", "ignore", "pipe", "pipe"]});
    let number = "";
    let errors = "";
    const timer = setTimeout(() => fail("Xvfb gave no display number in 10 s"), 10000);
    function fail(why) {
      clearTimeout(timer);
      child.kill("SIGTERM");
      reject(new Error(why + (errors ? ":\n" + errors.trim() : "") +
                       " (Xvfb comes with scripts/setup)"));
    }
    child.on("error", (error) => fail("cannot start Xvfb: " + error.message));
    child.on("exit", (code) => fail("Xvfb exited with " + code));
    child.stderr.on("data", (chunk) => { errors = (errors + chunk).slice(-2000); });
    child.stdio[3].on("data", (chunk) => {
      number += chunk;
      if (!number.includes("\n")) return;
      clearTimeout(timer);
      child.removeAllListeners("exit");
      child.unref();
      child.stdio[3].destroy();
      child.stderr.destroy();
      stopOnExit(child);
      resolve(":" + number.trim());
    });
  });
}

// Resolves with the DISPLAY value of this process's Xvfb.
function display() {
  if (!started) started = startXvfb();
  return started;
}

module.exports = {display, stopOnExit};
