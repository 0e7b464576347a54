# The everyday commands. Each installs the Debian packages that it needs and leaves the building to CMake.

BUILD_PACKAGES := g++ cmake ninja-build ccache lld qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev libx11-dev \
                  fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev
INSTALL := scripts/install-packages
SOURCES = $(shell find src tests tools bench fuzz -name '*.cpp' -o -name '*.h')
CTEST := ctest --output-on-failure --no-tests=error --timeout 900 --parallel $(shell nproc) --test-dir
FUZZ_SECONDS ?= 600
TIDY_JOBS ?= $(shell nproc)
TIDY_FILES ?= $(shell find src -name '*.cpp')
PREFIX ?= $(HOME)/.local

.PHONY: program run install test desktop-test sanitize screenshots bench bench-start profile fuzz format check-format tidy \
        clean

# build(preset, target)
build = $(INSTALL) $(BUILD_PACKAGES) && cmake --preset $(1) --log-level=WARNING && cmake --build build/$(1) --target $(2)

program:
	@$(call build,release,kadenzo)

run: program
	build/release/kadenzo

install: program
	@$(INSTALL) shared-mime-info desktop-file-utils
	cmake --install build/release --prefix $(PREFIX)

test:
	@$(call build,release,all)
	$(CTEST) build/release

desktop-test: program
	@$(INSTALL) xvfb xauth openbox xdotool shared-mime-info desktop-file-utils xdg-utils libglib2.0-bin
	scripts/desktop-test build/release/kadenzo

sanitize:
	@$(call build,sanitize,all)
	$(CTEST) build/sanitize

screenshots:
	@$(call build,release,all)
	rm -rf build/screenshots
	KADENZO_SCREENSHOTS=$(CURDIR)/build/screenshots $(CTEST) build/release

# The start is measured on a virtual X display of its own, and its instructions are counted under valgrind.
# BENCH_ARGS adds the benchmark's own options, such as --start_figures=FILE.
ON_DISPLAY := xvfb-run --auto-servernum --server-args='-screen 0 1366x768x24'
bench:
	@$(INSTALL) xvfb xauth valgrind
	@$(call build,release,kadenzo_bench)
	$(ON_DISPLAY) build/release/kadenzo_bench $(BENCH_ARGS)

# The start's budgets alone, in few rounds: its counts hold still from round to round.
bench-start:
	@$(INSTALL) xvfb xauth valgrind
	@$(call build,release,kadenzo_bench)
	$(ON_DISPLAY) build/release/kadenzo_bench --benchmark_filter=Start --start_rounds=3 $(BENCH_ARGS)

# The program and the benchmark as optimised as released, with the symbols and lines that perf shows.
profile:
	@$(INSTALL) linux-perf
	@$(call build,profile,kadenzo kadenzo_bench)

fuzz:
	@$(INSTALL) clang libclang-rt-dev
	@$(call build,fuzz,fuzz_diary)
	mkdir -p build/fuzz/corpus
	cp tests/data/small*.KDZ $(wildcard tests/data/fuzz/*.KDZ) build/fuzz/corpus
	cd build/fuzz && ./fuzz_diary -max_total_time=$(FUZZ_SECONDS) -timeout=10 -malloc_limit_mb=64 -len_control=0 \
	    -entropic_scale_per_exec_time=1 corpus

format:
	@$(INSTALL) clang-format
	@clang-format -i $(SOURCES)

check-format:
	@$(INSTALL) clang-format
	@clang-format --dry-run --Werror $(SOURCES)

# Slow over everything; TIDY_FILES narrows it.
tidy:
	@$(INSTALL) $(BUILD_PACKAGES) clang clang-tidy
	@cmake --preset tidy --log-level=WARNING
	@printf '%s\n' $(TIDY_FILES) | xargs -n 1 -P $(TIDY_JOBS) clang-tidy --quiet -p build/tidy

clean:
	rm -rf build
