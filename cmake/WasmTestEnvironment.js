// Run before a wasm test suite starts under node: the suite sees the process's environment
// (UNPARK_ASSETS, TMPDIR, HOME, ...) through getenv, as a native test does.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  for (var name in process.env) ENV[name] = process.env[name];
});
