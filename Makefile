# Front door over CMake. `make play` and `make test` install what is missing first.
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
JOBS ?= $(shell nproc)
# CI treats warnings as errors.
WERROR := $(if $(CI),ON,OFF)
CMAKE_FLAGS ?=
ARGS ?=
FUZZ_SECONDS ?= 60
# make bench-compare BASE=<commit> [BENCH_FILTER=<regex>] [ROUNDS=<n>]
BASE ?=
BENCH_FILTER ?=
ROUNDS ?= 3
PREFIX ?= /usr/local
PACKAGE_DIR ?= build-package
DIST_DIR ?= build-dist
VERSION := $(shell awk '/^project/ { for (i = 1; i < NF; i++) if ($$i == "VERSION") print $$(i + 1) }' CMakeLists.txt)
# The web build (make web, serve-web, test-web).
WEB_DIR ?= build-web
WEB_PORT ?= 8031
PUPPETEER ?= puppeteer-core@24.43.1
# Emscripten's linker finds Debian's acorn only here.
WEB_ENV := NODE_PATH=/usr/share/nodejs

.PHONY: all deps configure build play test test-asan bench bench-compare fuzz install package dist format clean
.PHONY: web serve-web test-web

all: build

deps:
	@scripts/install-deps

CONFIGURE = cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DHARBOUR_WERROR=$(WERROR)

configure: deps
	$(CONFIGURE) -DHARBOUR_TESTS=ON -DHARBOUR_BENCH=ON $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Only what the game needs: the executable and its catalogs (`make test` builds the rest).
play:
	@scripts/install-deps --game
	$(CONFIGURE) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target harbour harbour_catalogs
	$(BUILD_DIR)/bin/harbour play $(ARGS)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DHARBOUR_SANITIZE=ON -DHARBOUR_TESTS=ON -DHARBOUR_BENCH=OFF -DHARBOUR_WERROR=$(WERROR) $(CMAKE_FLAGS)
	cmake --build $(ASAN_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		ctest --test-dir $(ASAN_DIR) --output-on-failure -j $(JOBS)

bench: build
	@set -e; for b in $(BUILD_DIR)/bin/*_bench; do echo "== $$b"; $$b; done

# The benchmarks of BASE (built in a scratch worktree under build-compare/) and of this tree,
# run in turns; prints each benchmark's time ratio and its spread over the rounds.
bench-compare: build
	@test -n "$(BASE)" || { echo "usage: make bench-compare BASE=<commit> [BENCH_FILTER=<regex>] [ROUNDS=<n>]" >&2; exit 2; }
	scripts/bench-compare --base '$(BASE)' --build-dir '$(BUILD_DIR)' --filter '$(BENCH_FILTER)' \
		--rounds '$(ROUNDS)' --jobs '$(JOBS)'

fuzz:
	@scripts/install-deps --fuzz
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
		-DHARBOUR_FUZZ=ON -DHARBOUR_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	@set -e; for f in $(FUZZ_DIR)/bin/fuzz_*; do echo "== $$f"; name=$$(basename $$f); mkdir -p $(FUZZ_DIR)/corpus/$$name; \
		for seed in $$(sed -n "s/^$$name //p" fuzz/seeds); do cp $$seed $(FUZZ_DIR)/corpus/$$name/; done; \
		$$f -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(FUZZ_DIR)/ $(FUZZ_DIR)/corpus/$$name; done

# `make install PREFIX=P` (DESTDIR is honoured for staging).
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The Debian package (harbour-town_<version>_<arch>.deb in the package folder), built for /usr.
package:
	@scripts/install-deps --game
	cmake -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DHARBOUR_TESTS=OFF \
		-DHARBOUR_BENCH=OFF -DHARBOUR_WERROR=$(WERROR) $(CMAKE_FLAGS)
	cmake --build $(PACKAGE_DIR) -j $(JOBS)
	cd $(PACKAGE_DIR) && cpack
	@ls $(PACKAGE_DIR)/harbour-town_*.deb

# The source archive harbour-town-<version>.tar.gz of the commit HEAD (not of uncommitted
# changes); a build from it prints the version and the commit.
dist:
	@mkdir -p $(DIST_DIR)
	git archive --format=tar.gz --prefix=harbour-town-$(VERSION)/ -o $(DIST_DIR)/harbour-town-$(VERSION).tar.gz HEAD
	@git diff --quiet HEAD -- || echo "make dist: the archive holds the commit $$(git rev-parse --short=12 HEAD), without the uncommitted changes"
	@echo $(DIST_DIR)/harbour-town-$(VERSION).tar.gz
# The game in a browser: build-web/ holds index.html, harbour.js, harbour.wasm and harbour.data,
# served as they are by any static file server.
web:
	@scripts/install-deps --web
	$(WEB_ENV) scripts/web-deps $(WEB_DIR)/deps $(JOBS)
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_DIR) -DCMAKE_BUILD_TYPE=Release -DHARBOUR_TESTS=ON -DHARBOUR_WERROR=$(WERROR) $(WEB_CMAKE_FLAGS)
	$(WEB_ENV) cmake --build $(WEB_DIR) -j $(JOBS)

serve-web: web
	@echo "serving $(WEB_DIR) on http://127.0.0.1:$(WEB_PORT)/ (Ctrl-C stops)"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_DIR)

# The base tests under node, then the page in headless Chromium (puppeteer-core installed into
# the build folder once); screenshots in $(WEB_DIR)/test-web/.
test-web: web
	ctest --test-dir $(WEB_DIR) --output-on-failure --no-tests=error -j $(JOBS)
	@test -d $(WEB_DIR)/puppeteer/node_modules/puppeteer-core || \
		npm install --no-audit --no-fund --prefix $(WEB_DIR)/puppeteer $(PUPPETEER)
	node tests/web/page/page_test.mjs $(WEB_DIR) $(WEB_DIR)/test-web $(WEB_DIR)/puppeteer

format:
	find src tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR) $(PACKAGE_DIR) $(DIST_DIR) $(WEB_DIR)
	git worktree remove --force build-compare/base 2>/dev/null || true
	rm -rf build-compare
