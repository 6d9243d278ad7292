# The two commands: `make run` and `make test`. Both install what is missing first.
.PHONY: run test deps build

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

# Warnings are errors here; the core's tests run a second time under the sanitizers.
test: deps
	cmake --preset dev -DKOYOMIMARU_WERROR=ON
	cmake --build --preset dev
	ctest --preset dev
	cmake --preset asan -DKOYOMIMARU_WERROR=ON
	cmake --build --preset asan
	ctest --preset asan
