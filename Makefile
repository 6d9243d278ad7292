# The two commands: `make run` and `make test`. Both install what is missing first.
# Also: `make package` (a .deb in build/dev), `make fuzz` (FUZZ_SECONDS=60 by default) and
# `make bench`.
.PHONY: run test deps build package fuzz bench

FUZZ_SECONDS ?= 60

deps:
	@scripts/install-deps

build: deps
	cmake --preset dev
	cmake --build --preset dev

run: build
	@if [ -z "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
	    echo "There is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set): run build/dev/app/koyomimaru from a desktop session, or under a virtual one with xvfb-run."; \
	    exit 1; \
	fi
	build/dev/app/koyomimaru

package: build
	cd build/dev && cpack -G DEB

# Warnings are errors here. Every test runs in the dev build and again under the sanitizers;
# the fuzz build replays the fuzzer's corpus and fuzzes for a short while.
test: deps
	cmake --preset dev -DKOYOMIMARU_WERROR=ON
	cmake --build --preset dev
	ctest --preset dev
	cmake --preset asan -DKOYOMIMARU_WERROR=ON
	cmake --build --preset asan
	ctest --preset asan
	cmake --preset fuzz -DKOYOMIMARU_WERROR=ON
	cmake --build --preset fuzz
	ctest --preset fuzz

bench:
	@scripts/install-deps libbenchmark-dev libxcb1-dev libxcb-damage0-dev
	cmake --preset bench
	cmake --build --preset bench
	bench/run

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	build/fuzz/fuzz/conversion_fuzzer -max_total_time=$(FUZZ_SECONDS) \
	    -artifact_prefix=build/fuzz/fuzz/ build/fuzz/fuzz/found fuzz/corpus
