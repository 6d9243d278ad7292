# The two commands: `make run` and `make test`. Both install what is missing first.
.PHONY: run test deps build

deps:
	@scripts/install-deps

build: deps
	cmake --preset dev
	cmake --build --preset dev

run: build
	@echo "The core is built; the window does not exist yet."

# Warnings are errors here; the core's tests run a second time under the sanitizers.
test: deps
	cmake --preset dev -DKOYOMIMARU_WERROR=ON
	cmake --build --preset dev
	ctest --preset dev
	cmake --preset asan -DKOYOMIMARU_WERROR=ON
	cmake --build --preset asan
	ctest --preset asan
