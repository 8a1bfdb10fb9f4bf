# The two commands of the README. Both install what is missing, configure and build first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build setup bench clean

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

clean:
	rm -rf $(BUILD_DIR)
