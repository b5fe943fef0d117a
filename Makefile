# Every target first installs what is missing (Debian 12, apt-get), then configures and builds.
.PHONY: all deps build run test bench screenshot install uninstall deb format clean

PREFIX ?= /usr/local
DESTDIR ?=

all: test

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset release
	cmake --build --preset release

run: build
	./build/release/app/brelvane

install: build
	DESTDIR="$(DESTDIR)" cmake --install build/release --prefix "$(PREFIX)"

uninstall:
	@test -f build/release/install_manifest.txt || { echo "Nothing was installed from this tree."; exit 1; }
	sed 's|^|$(DESTDIR)|' build/release/install_manifest.txt | xargs -d '\n' rm -f --

deb: build
	cd build/release && cpack -G DEB
	@ls build/release/*.deb

test: deps
	cmake --preset debug
	cmake --build --preset debug
	ctest --preset debug

bench: build
	./build/release/bench/brelvane_bench
	./build/release/bench/brelvane_window_bench 2>/dev/null
	bash bench/startup/startup.sh build/release

screenshot: deps
	cmake --preset release
	cmake --build --preset release --target brelvane
	bash scripts/screenshot.sh build/release/app/brelvane docs/main-window.png

format:
	find logic platform windows app tests bench \( -name '*.cpp' -o -name '*.h' \) \
		-exec clang-format -i {} +

clean:
	rm -rf build
