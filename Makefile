# The two commands a newcomer needs: `make run` and `make test`.
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Varelo keeps its entries, captions and report in the folder it runs in.
RUN_DIR ?= $(HOME)/Varelo

# The fuzz targets build with clang, AddressSanitizer and UBSan in a tree of their own.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 600
FUZZ_TARGETS = parse_number format_fixed value_file_read
SANITIZE = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer

SANITIZE_DIR ?= build-sanitize
ASAN_OPTIONS = detect_stack_use_after_return=1:strict_init_order=1
LSAN_OPTIONS = suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0:fast_unwind_on_malloc=0

.PHONY: all deps build test test-sanitize run bench package fuzz-build fuzz clean

all: build

deps:
	@tools/install-deps.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR)

test: build fuzz-build
	cd $(BUILD_DIR) && ctest --output-on-failure
	cd $(FUZZ_DIR) && ctest --output-on-failure -j2

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE)" -DVARELO_BUILD_BENCHMARKS=OFF
	cmake --build $(SANITIZE_DIR)
	cd $(SANITIZE_DIR) && ASAN_OPTIONS=$(ASAN_OPTIONS) LSAN_OPTIONS=$(LSAN_OPTIONS) \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure

fuzz-build: deps
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DVARELO_FUZZ=ON \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE) -fsanitize=fuzzer-no-link"
	cmake --build $(FUZZ_DIR)

# Each target for FUZZ_SECONDS, growing its corpus in the fuzz tree.
fuzz: fuzz-build
	for t in $(FUZZ_TARGETS); do \
	  $(FUZZ_DIR)/fuzz/$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    $(FUZZ_DIR)/fuzz/corpus/$$t fuzz/corpus/$$t || exit 1; \
	done

run: build
	tools/run.sh $(BUILD_DIR)/varelo "$(RUN_DIR)"

bench: build
	$(BUILD_DIR)/bench/descent_bench

# A .deb installing under /usr, built from a tree of its own.
package: deps
	cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	  -DVARELO_BUILD_TESTS=OFF -DVARELO_BUILD_BENCHMARKS=OFF
	cmake --build build-package
	cd build-package && cpack
	@ls build-package/varelo_*.deb

clean:
	rm -rf $(BUILD_DIR) build-package $(FUZZ_DIR) $(SANITIZE_DIR)
