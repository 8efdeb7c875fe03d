# Set-up, build and test in one word each; see README.md.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build test run clean test-asan fuzz bench

deps:
	bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run: build
	./$(BUILD)/ui/orbisk

clean:
	rm -rf $(BUILD)

# AddressSanitizer and UndefinedBehaviorSanitizer over the whole test suite.
test-asan: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBISK_SANITIZE=ON \
	  -DORBISK_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build build-asan -j $(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# Each libFuzzer target for FUZZ_SECONDS, starting from its kept inputs; findings land in build-fuzz.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = fuzz_list_loader fuzz_number_tests fuzz_mask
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

# Whole runs against grep on generated lists (see bench/run_vs_grep.sh for the arguments).
bench: build
	bash scripts/install-deps.sh bench
	bash bench/run_vs_grep.sh $(BENCH_ARGS)
