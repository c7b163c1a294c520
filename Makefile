# Two entry points on a fresh Debian 12 machine (run as root):
#   make run   builds and runs the program
#   make test  builds and runs every test, then again under the sanitizers
# Missing Debian packages are installed with apt-get first.

PACKAGES := g++ cmake make libgtest-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev libopenmpi-dev openmpi-bin \
            qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core \
            clang-format
BUILD      := build
BUILD_SAN  := build-san
BUILD_TSAN := build-tsan
BUILD_FUZZ := build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := contraintes donne_pbn fichier_pbn options_deal
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CLI        := $(BUILD)/bin/tirvalde-cli

.PHONY: all deps build build-san build-tsan run test test-san bench format fuzz clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  export DEBIAN_FRONTEND=noninteractive; \
	  apt-get update -qq >/dev/null && apt-get install -y -qq --no-install-recommends $$missing >/dev/null; \
	fi

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

build-san: deps
	@cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIRVALDE_SANITIZE=ON >/dev/null
	@cmake --build $(BUILD_SAN) -j $(JOBS)

# ThreadSanitizer: the core and its tests only, to run the threaded tests
# (dealing and its cap, solving, the table and the leads, a whole study,
# cancelling and Ctrl-C in every phase).
TSAN_TESTS := Dealer|PlafondTest|Tranches|PhaseResolution|Annulation|Interruption|Interrupted|Signals|Threads|Etude

build-tsan: deps
	@cmake -S . -B $(BUILD_TSAN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIRVALDE_TSAN=ON -DTIRVALDE_WINDOWS=OFF >/dev/null
	@cmake --build $(BUILD_TSAN) -j $(JOBS) --target tirvalde_tests tirvalde-cli

run: build
	@if [ -x $(BUILD)/bin/tirvalde ] && [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD)/bin/tirvalde; \
	else \
	  [ -x $(BUILD)/bin/tirvalde ] && echo "No display here: running the default study on the command line instead."; \
	  $(CLI) study --deals 200 --strain NT --declarer S; \
	fi

test: build build-san build-tsan
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@cd $(BUILD_SAN) && TIRVALDE_TESTS_REDUITS=1 QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@cd $(BUILD_TSAN) && TIRVALDE_TESTS_REDUITS=1 TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j $(JOBS) -R '$(TSAN_TESTS)'

# Fuzzes each reader for FUZZ_SECONDS with libFuzzer (Debian's clang); an
# input that makes a target fail is kept under fuzz/regressions/<target>/,
# which `make test` replays from then on.
fuzz: deps
	@for p in clang-14 libclang-rt-14-dev; do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || \
	  (export DEBIAN_FRONTEND=noninteractive; apt-get install -y -qq --no-install-recommends $$p >/dev/null); done
	@CXX=clang++-14 cmake -S . -B $(BUILD_FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIRVALDE_FUZZ=ON >/dev/null
	@cmake --build $(BUILD_FUZZ) -j $(JOBS)
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(BUILD_FUZZ)/corpus/$$t fuzz/regressions/$$t; \
	  echo "== $$t ($(FUZZ_SECONDS) s)"; \
	  $(BUILD_FUZZ)/bin/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=fuzz/regressions/$$t/ $(BUILD_FUZZ)/corpus/$$t fuzz/corpus/$$t 2>&1 | \
	    grep -E "stat::number_of_executed_units|stat::new_units_added|ERROR|SUMMARY" || true; \
	done

format:
	@find model constraints dealing solver run results fenetres cli mpi app tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

bench: build
	@$(BUILD)/bin/tirvalde_bench

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_TSAN) $(BUILD_FUZZ)
