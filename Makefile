# The two commands of the README. Both install what is missing first.
BUILD      := build
ASAN_BUILD := build-asan
JOBS       := $(shell nproc)

.PHONY: play test build setup asan web serve web-test wasm-test install

setup:
	@scripts/setup

build: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	@ninja -C $(BUILD)

play: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set): running headless."; \
	  scripts/headless-demo $(BUILD); \
	else \
	  ./$(BUILD)/unpark; \
	fi

# The plain run includes the save reader's one-minute fuzz test; the sanitizer run skips it
# (the fuzzer carries its own AddressSanitizer).
# UNPARK_REQUIRE_GL: a render test that finds no GL context fails instead of being skipped.
test: build
	@UNPARK_REQUIRE_GL=1 ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)
	@$(MAKE) --no-print-directory asan
	@$(MAKE) --no-print-directory wasm-test
	@$(MAKE) --no-print-directory web-test

# The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
asan: setup
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DUNPARK_SANITIZE=ON -DUNPARK_BENCH=OFF > /dev/null
	@ninja -C $(ASAN_BUILD)
	@scripts/sanitized-ctest $(ASAN_BUILD) $(JOBS)

# The browser build: the site under $(WEB_BUILD)/site, to be served as static files.
WEB_BUILD := build-web
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs
web: setup
	@$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  "-DCMAKE_CROSSCOMPILING_EMULATOR=node;--no-experimental-fetch" > /dev/null
	@$(EMSCRIPTEN_ENV) ninja -C $(WEB_BUILD)

# Serves the site on this machine (127.0.0.1) until stopped; PORT=0 picks any free port.
PORT ?= 8080
serve: web
	@node web/serve.js $(WEB_BUILD)/site $(PORT)

# The browser tests: Chromium plays the site served on 127.0.0.1; the screenshot test
# compares with the desktop build's picture of the same frame.
web-test: web build
	@node --test --test-concurrency=1 tests/web/

# Installs the game as a Linux program under PREFIX (bin/, share/unpark, the desktop entry and
# icons): make install PREFIX=$$HOME/.local
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD) --prefix "$(PREFIX)"

# The headless GoogleTest suites built for WebAssembly and run under node, one test per suite
# (cmake/UnparkWebTests.cmake); they share the site's compiled libraries.
wasm-test: web
	@$(EMSCRIPTEN_ENV) ninja -C $(WEB_BUILD) wasm_tests
	@ctest --test-dir $(WEB_BUILD) --output-on-failure -L wasm -j$(JOBS)
