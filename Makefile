# The two commands a newcomer needs: `make run` and `make test`. Every build variant is a preset of
# CMakePresets.json, so `cmake --preset <name>` builds the same without make.

# WERROR=ON turns every warning of the program's own code into an error (CI does so).
WERROR ?= OFF
CONFIGURE = -DVARELO_WERROR=$(WERROR)

# Varelo keeps its entries, captions and report in the folder it runs in.
RUN_DIR ?= $(HOME)/Varelo
# How long `make fuzz` runs each fuzz target (make test runs each for 15 seconds).
FUZZ_SECONDS ?= 600

.PHONY: all deps build translations test test-sanitize test-flightgear run bench package fuzz-build fuzz format-check clean

all: build

deps:
	@tools/install-deps.sh

build: deps
	cmake --preset default $(CONFIGURE) >/dev/null
	cmake --build --preset default

# Gathers the texts marked for translation into translations/*.ts, keeping what is translated.
translations: build
	cmake --build --preset default --target update_translations

test: build fuzz-build
	ctest --preset default
	ctest --preset fuzz

# The link against a real FlightGear (Debian's, installed on first use) and the real program on a
# private X display: several minutes, mostly FlightGear starting, twice.
test-flightgear: build
	@tools/install-flightgear.sh
	tests/desktop/flightgear.sh build/varelo

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake --preset sanitize $(CONFIGURE) >/dev/null
	cmake --build --preset sanitize
	ctest --preset sanitize

fuzz-build: deps
	cmake --preset fuzz $(CONFIGURE) -Dfuzz_seconds=15 >/dev/null
	cmake --build --preset fuzz

# Each target for FUZZ_SECONDS, growing its corpus in the fuzz tree.
fuzz: deps
	cmake --preset fuzz $(CONFIGURE) -Dfuzz_seconds=$(FUZZ_SECONDS) >/dev/null
	cmake --build --preset fuzz
	ctest --preset fuzz

run: build
	tools/run.sh build/varelo "$(RUN_DIR)"

bench: build
	build/bench/descent_bench

# A .deb installing under /usr, built from a tree of its own.
package: deps
	cmake --preset package >/dev/null
	cmake --build --preset package
	cpack --preset package
	@ls build-package/varelo_*.deb

# The tracked sources as clang-format would write them, the scripts as shellcheck wants them and
# the program's own code free of clang-tidy's findings (.clang-tidy says which checks).
format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
	git ls-files '*.sh' | xargs shellcheck -x
	cmake --preset default $(CONFIGURE) >/dev/null
	run-clang-tidy -quiet -p build -j $$(nproc) '$(CURDIR)/(core|link|ui)/.*\.cpp$$' >build/clang-tidy.log 2>&1 || \
	  { grep -E 'warning:|error:' -A3 build/clang-tidy.log; exit 1; }

clean:
	rm -rf build build-package build-fuzz build-sanitize
