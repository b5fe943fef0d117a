# Every target first installs what is missing (Debian 12, apt-get; npm for the browser tests),
# then configures and builds. Plain make builds the release preset and make run starts it; make
# windows and make web build the Windows installer and the browser site; make check runs the
# debug build's tests, the everyday loop; make test runs every test of all three, as CI does;
# make install, deb, bench, fuzz, screenshot and format do what they say.
.PHONY: all deps build run check test test-asan test-fuzz test-windows test-web bench bench-web fuzz \
	screenshot install uninstall deb format clean windows web serve-web

PREFIX ?= /usr/local
DESTDIR ?=
FUZZ_SECONDS ?= 60
# Another build's Draw click probe to compare with (bench/draw_click/build_other_probe.sh).
OTHER_PROBE ?=

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset release
	cmake --build --preset release

run: deps
	cmake --preset release
	cmake --build --preset release --target brelvane
	./build/release/app/brelvane

# Uninstall takes the same PREFIX and DESTDIR as the install it undoes.
install: build
	DESTDIR="$(DESTDIR)" bash scripts/installation.sh install build/release "$(PREFIX)"

uninstall:
	DESTDIR="$(DESTDIR)" bash scripts/installation.sh uninstall build/release "$(PREFIX)"

deb: build
	cd build/release && cpack -G DEB
	@ls build/release/*.deb

# The everyday loop, a few minutes: the debug build and every test that runs natively on this
# machine (the windows on Xvfb and offscreen, Orca, the installation and the package), without
# the sanitizers, the fuzzers, valgrind, wine or a browser. make test runs them all.
check: deps
	cmake --preset debug
	cmake --build --preset debug
	ctest --preset check

# Every test under AddressSanitizer and UndefinedBehaviorSanitizer, a few seconds of each
# fuzzer, the Windows build's tests under wine, the browser build's under node, in Chromium,
# Firefox and WebKitGTK and with Orca, then every test of the debug build with valgrind on the
# logic and the page compared with the desktop program: CTest's summary of that last run closes
# the output.
test: test-asan test-fuzz test-windows test-web
	cmake --preset debug
	cmake --build --preset debug
	ctest --preset debug

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

test-fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	ctest --preset fuzz

# Builds Qt for Windows first when ~/.cache/brelvane has no build of it (about 14 minutes on two
# cores), then the installer, and runs under wine the logic's and the platform's tests, the look
# tests in every language and the installer's end-to-end test.
test-windows: windows
	ctest --preset windows

# Builds Qt for WebAssembly first when ~/.cache/brelvane has no build of it, then the site, and
# runs the logic's tests under node and the site's end-to-end test in headless Chromium.
test-web: web
	ctest --preset wasm

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	bash scripts/fuzz.sh build/fuzz $(FUZZ_SECONDS)

bench: build
	./build/release/bench/brelvane_bench
	./build/release/bench/brelvane_window_bench 2>/dev/null
	bash bench/startup/startup.sh build/release
	./build/release/bench/brelvane_row_paint_probe 2>/dev/null
	bash bench/draw_click/draw_click.sh build/release/bench/brelvane_draw_click_probe $(OTHER_PROBE)
	bash bench/responsiveness/responsiveness.sh build/release/app/brelvane

# The site's bytes, its first and return visits against bare windows' (of this Qt and of the Qt
# the page was first built with), the Draw click and a megabyte pasted, in headless Chromium.
bench-web: web
	bash scripts/web-bench.sh

screenshot: deps
	cmake --preset release
	cmake --build --preset release --target brelvane
	bash scripts/screenshot.sh build/release/app/brelvane docs/main-window.png

format:
	bash scripts/format.sh

# The Windows installer, cross-built with Qt for Windows built once into ~/.cache/brelvane:
# build/windows/brelvane-<version>-windows-x64-setup.exe.
windows:
	bash scripts/windows-build.sh

# The browser build: build/web, a static site any web server can host as it is. Qt for
# WebAssembly is built first when ~/.cache/brelvane has none.
web:
	bash scripts/web-build.sh

# Serves build/web on 127.0.0.1 and prints the address to open; Ctrl+C stops it.
serve-web: web
	python3 scripts/serve_web.py build/web

clean:
	rm -rf build
