# The two commands of the README. Both install what is missing, configure and build first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build setup bench contact-sheets clean

setup:
	@./scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD_DIR) -G Ninja >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@./scripts/run.sh $(BUILD_DIR)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do "$$b"; done

# Renders the knots' sheets and one contact sheet per knot, to look at.
contact-sheets: build
	@$(BUILD_DIR)/rope_render $(BUILD_DIR)/contact-sheets && echo "contact sheets in $(BUILD_DIR)/contact-sheets/"

clean:
	rm -rf $(BUILD_DIR)
