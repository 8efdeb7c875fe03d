# Set-up, build and test in one word each; see README.md.
BUILD ?= build
JOBS ?= $(shell nproc)
# ORBISK_SKIP_DEPS=1: no Debian packages are installed, for a system whose Qt and tools come from
# elsewhere (scripts/install-deps.sh reads it).
export ORBISK_SKIP_DEPS

.PHONY: deps build test run clean format check-format test-asan test-tsan fuzz bench test-windows \
	package package-windows

# Each target configures the build for what it makes: make run and make package leave the tests
# and benchmarks out (and need neither GoogleTest nor Google Benchmark), make test builds them.
CONFIGURE = cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release
WITHOUT_TESTS = -DBUILD_TESTING=OFF -DORBISK_BUILD_BENCH=OFF
WITH_TESTS = -DBUILD_TESTING=ON -DORBISK_BUILD_BENCH=ON

deps:
	bash scripts/install-deps.sh build test

build: deps
	$(CONFIGURE) $(WITH_TESTS) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run:
	bash scripts/install-deps.sh build
	$(CONFIGURE) $(WITHOUT_TESTS) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target orbisk
	./$(BUILD)/qt/orbisk

# The .deb of both programs with the desktop entry, metadata, icons, man pages, shell completions
# and Debian's documents, in $(BUILD), checked by lintian: any error or warning fails.
package:
	bash scripts/install-deps.sh build package
	$(CONFIGURE) $(WITHOUT_TESTS) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && cpack -G DEB
	lintian --fail-on error,warning --tag-display-limit 0 $(BUILD)/orbisk_*.deb

clean:
	rm -rf $(BUILD)

# Every C++ file formatted with the repository's .clang-format; check-format only reports.
SOURCES = $(shell git ls-files '*.h' '*.cpp')
format:
	bash scripts/install-deps.sh format
	clang-format -i $(SOURCES)

check-format:
	bash scripts/install-deps.sh format
	clang-format --dry-run --Werror $(SOURCES)

# AddressSanitizer and UndefinedBehaviorSanitizer over the whole test suite.
test-asan: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBISK_SANITIZE=ON \
	  -DORBISK_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build build-asan -j $(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# ThreadSanitizer over the engine and command-line tests: loading reads ahead on a second thread,
# and the result files are synced on threads of their own while they are written.
TSAN_TESTS = engine_tests cli_tests run_cases_tests
test-tsan: deps
	cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBISK_TSAN=ON \
	  -DORBISK_BUILD_QT=OFF -DORBISK_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build build-tsan -j $(JOBS) --target $(TSAN_TESTS)
	cd build-tsan && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j $(JOBS) \
	  -R "^($$(echo $(TSAN_TESTS) | tr ' ' '|'))$$"

# Each libFuzzer target for FUZZ_SECONDS, starting from its kept inputs; findings land in build-fuzz.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = fuzz_list_loader fuzz_number_tests fuzz_mask fuzz_pair_search
fuzz:
	bash scripts/install-deps.sh fuzz
	CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBISK_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)
	for target in $(FUZZ_TARGETS); do \
	  mkdir -p build-fuzz/corpus/$$target build-fuzz/findings/$$target && \
	  ./build-fuzz/tests/fuzz/$$target -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=4096 \
	    -artifact_prefix=build-fuzz/findings/$$target/ \
	    build-fuzz/corpus/$$target tests/fuzz/regressions/$$target || exit 1; \
	done

# Whole runs against grep, then against cat, on generated lists (see bench/run_vs_grep.sh and
# bench/run_vs_cat.sh for the arguments).
bench: build
	bash scripts/install-deps.sh bench
	bash bench/run_vs_grep.sh $(BENCH_ARGS)
	bash bench/run_vs_cat.sh $(BENCH_ARGS)

# The engine, orbisk-cli, the Win32 window (orbisk.exe) and their tests cross-built for 64-bit
# Windows and run under Wine (the window's on a private Xvfb display), the zip among them; then
# orbisk-cli of both builds on the same lists, compared byte for byte. Wine gives a program a
# console only when it starts from a terminal: script lends ctest one, and ctest's output goes on
# to this make's own.
WINDOWS_BUILD ?= build-windows
WINE_ENV = WINEPREFIX=$(abspath $(WINDOWS_BUILD))/wine-prefix WINEDEBUG=-all DISPLAY= \
  WINEDLLOVERRIDES=mscoree,mshtml=
CONFIGURE_WINDOWS = cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DORBISK_BUILD_BENCH=OFF
test-windows: deps
	bash scripts/install-deps.sh windows
	$(CONFIGURE_WINDOWS) -DBUILD_TESTING=ON $(CMAKE_FLAGS)
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	test -f $(WINDOWS_BUILD)/wine-prefix/system.reg || $(WINE_ENV) wineboot --init >/dev/null 2>&1
	cd $(WINDOWS_BUILD) && script -qec "ctest --output-on-failure -j $(JOBS) 1>&3 2>&3" /dev/null \
	  3>&1 </dev/null
	$(CONFIGURE) $(WITH_TESTS) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target orbisk-cli make_list
	bash tests/windows/compare_builds.sh $(BUILD) $(WINDOWS_BUILD)

# The .zip of orbisk.exe and orbisk-cli.exe with a read-me and the licences, and the .msi that
# installs them for one user (made by the build, with wixl), in $(WINDOWS_BUILD).
package-windows:
	bash scripts/install-deps.sh windows
	$(CONFIGURE_WINDOWS) -DBUILD_TESTING=OFF $(CMAKE_FLAGS)
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	cd $(WINDOWS_BUILD) && cpack -G ZIP
	ls $(WINDOWS_BUILD)/orbisk-*-windows-x64.zip $(WINDOWS_BUILD)/orbisk-*-windows-x64.msi
