# The two commands a newcomer needs: `make run` and `make test`.
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Varelo keeps its entries, captions and report in the folder it runs in.
RUN_DIR ?= $(HOME)/Varelo

.PHONY: all deps build test run bench package clean

all: build

deps:
	@tools/install-deps.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure

run: build
	tools/run.sh $(BUILD_DIR)/ui/varelo "$(RUN_DIR)"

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
	rm -rf $(BUILD_DIR) build-package
