# The two commands of the README. Both install what is missing, configure and build first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build setup bench fuzz contact-sheets screenshots clean test-sanitize

setup:
	@./scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD_DIR) -G Ninja >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@./scripts/run.sh $(BUILD_DIR)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600

# The unit, quick and app tests of a Debug build under AddressSanitizer and
# UndefinedBehaviorSanitizer, in a folder of its own. It takes the assets the release build
# generated (built here first if missing) rather than drawing the knots again, and builds no
# generators and no benchmarks. Any report ends the test that caused it. Leaks are not
# checked: Qt keeps some allocations until the process ends, by design. Tests that bound
# memory by the resident set are left out: the sanitizer's allocator changes it.
SANITIZE_DIR ?= build-sanitize
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=0:check_initialization_order=1:strict_init_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
test-sanitize: setup
	@cmake -S . -B $(BUILD_DIR) -G Ninja >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target assets
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVELLA_SANITIZE=ON \
		-DCORVELLA_ASSETS_FROM=$(abspath $(BUILD_DIR)) >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@cd $(SANITIZE_DIR) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS) --timeout 1200 \
		-L '^(unit|quick|app)$$' -LE '^rss$$'

bench: build
	@for b in $(BUILD_DIR)/bench/bench_* $(BUILD_DIR)/bench/viewer_bench; do [ -f "$$b" ] && [ -x "$$b" ] || continue; "$$b" || exit 1; done

# Runs each fuzz target for FUZZ_SECONDS (default 60) in a clang build of its own, build-fuzz.
FUZZ_SECONDS ?= 60
fuzz:
	@FUZZ_SECONDS=$(FUZZ_SECONDS) ./scripts/fuzz.sh

# One contact sheet per knot, to look at: every 6th tying frame and every 9th turn frame, on
# white and on #121212, taken from the sheets the build drew (or copied from its cache).
contact-sheets: setup
	@cmake -S . -B $(BUILD_DIR) -G Ninja >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target sprite_assets -- -k 0 || \
		echo "contact-sheets: the knots that failed above have no new sheets"
	@$(BUILD_DIR)/knot_sprites contact --knots content/knots --sprites $(BUILD_DIR)/assets/sprites \
		--out $(BUILD_DIR)/contact-sheets

# Renders every screen in both themes, four languages and both orientations, to look at.
SCREENSHOT_DIR ?= $(BUILD_DIR)/screenshots
screenshots: build
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/screenshot_driver $(SCREENSHOT_DIR)

clean:
	rm -rf $(BUILD_DIR)
