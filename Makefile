# The two commands of the README. Both install what is missing first.
BUILD      := build
ASAN_BUILD := build-asan
JOBS       := $(shell nproc)

.PHONY: play test build setup asan fuzz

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

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)
	@$(MAKE) --no-print-directory asan
	@$(MAKE) --no-print-directory fuzz

# The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
asan: setup
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DUNPARK_SANITIZE=ON -DUNPARK_BENCH=OFF > /dev/null
	@ninja -C $(ASAN_BUILD)
	@ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS)

fuzz: setup
	@if [ -x scripts/fuzz-save ]; then scripts/fuzz-save 60; fi
