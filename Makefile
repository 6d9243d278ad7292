# The two commands: `make run` and `make test`. Both install what is missing first: `make run`
# only what building and running the program needs, `make test` also the test tools.
# Also: `make package` (a .deb in build/package), `make windows` (the Windows program, its
# installer and zip in build/windows/dist), `make web` (the browser's program in
# build/web/dist), `make fuzz` (FUZZ_SECONDS=60 by default) and `make bench`.
.PHONY: run test package windows web fuzz bench

FUZZ_SECONDS ?= 60

# The program alone, optimised: no test is built. Without a display, nothing is installed or
# built: it says so at once.
run:
	@if [ -z "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
	    echo "There is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)."; \
	    echo "Run make run in a terminal of a desktop session; or, to see the window from here, run"; \
	    echo "scripts/screenshot linux window.png, which draws it in a virtual display into window.png."; \
	    exit 1; \
	fi
	@scripts/install-deps --for run
	cmake --preset release
	cmake --build --preset release
	build/release/qt/koyomimaru

# Warnings are errors here, in build folders of the test run's own. Every test runs in the test
# build and again under the sanitizers; the fuzz build replays the fuzzer's corpus and fuzzes
# for a short while; the Windows program and its tests are cross-built and run under Wine; the
# browser's program is compiled to WebAssembly, its core's tests run under node and its page in
# Chromium and Firefox.
test:
	@scripts/install-deps --for test
	cmake --preset test
	cmake --build --preset test
	ctest --preset test
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan
	cmake --preset fuzz
	cmake --build --preset fuzz
	ctest --preset fuzz
	cmake --preset windows-test
	cmake --build --preset windows-test
	ctest --preset windows-test
	cmake --preset web-test
	cmake --build --preset web-test
	ctest --preset web-test

# The browser's program: build/web/dist, to serve from any static HTTPS host.
web:
	@scripts/install-deps --for web
	cmake --preset web
	cmake --build --preset web

# The Windows program, cross-built: koyomimaru.exe, the MSI and the zip in build/windows/dist.
# A release manager with a code-signing certificate signs the program file and the MSI:
#     make windows SIGN_PKCS12=cert.p12 SIGN_PASSWORD_FILE=password.txt [SIGN_TIMESTAMP=URL]
windows:
	@scripts/install-deps --for windows $(if $(SIGN_PKCS12),osslsigncode)
	cmake --preset windows -DKOYOMIMARU_SIGN_PKCS12="$(SIGN_PKCS12)" \
	    -DKOYOMIMARU_SIGN_PASSWORD_FILE="$(SIGN_PASSWORD_FILE)" -DKOYOMIMARU_SIGN_TIMESTAMP="$(SIGN_TIMESTAMP)"
	cmake --build --preset windows

# The Debian package, in its own preset, with nothing of the tests.
package:
	@scripts/install-deps --for run dpkg-dev file git
	scripts/make-package

bench:
	@scripts/install-deps --for run libbenchmark-dev libxcb1-dev libxcb-damage0-dev xvfb xauth valgrind locales
	@scripts/install-deps --for windows wine wine64 fonts-wine
	@scripts/install-deps --for web chromium
	cmake --preset bench
	cmake --build --preset bench
	cmake --preset windows-bench
	cmake --build --preset windows-bench
	cmake --preset web
	cmake --build --preset web
	bench/run

fuzz:
	@scripts/install-deps --for test
	cmake --preset fuzz
	cmake --build --preset fuzz
	build/fuzz/fuzz/conversion_fuzzer -max_total_time=$(FUZZ_SECONDS) \
	    -artifact_prefix=build/fuzz/fuzz/ build/fuzz/fuzz/found fuzz/corpus
