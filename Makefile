# Every target first installs what is missing (Debian 12, apt-get), then configures and builds.
.PHONY: all deps run test bench screenshot format clean

all: test

deps:
	@bash scripts/install-deps.sh

run: deps
	cmake --preset release
	cmake --build --preset release --target brelvane
	./build/release/app/brelvane

test: deps
	cmake --preset debug
	cmake --build --preset debug
	ctest --preset debug

bench: deps
	cmake --preset release
	cmake --build --preset release --target brelvane_bench
	./build/release/bench/brelvane_bench

screenshot: deps
	cmake --preset release
	cmake --build --preset release --target brelvane
	bash scripts/screenshot.sh build/release/app/brelvane docs/main-window.png

format:
	find logic platform windows app tests bench \( -name '*.cpp' -o -name '*.h' \) \
		-exec clang-format -i {} +

clean:
	rm -rf build
