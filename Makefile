# Two entry points on a fresh Debian 12 machine (run as root):
#   make run   builds and runs the program
#   make test  builds and runs every test, then again under the sanitizers
# Missing Debian packages are installed with apt-get first.

PACKAGES := g++ cmake make libgtest-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev \
            qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core xvfb xauth \
            clang-format
BUILD      := build
BUILD_SAN  := build-san
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CLI        := $(BUILD)/bin/tirvalde-cli

.PHONY: all deps build build-san run test test-san bench format clean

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

run: build
	@if [ -x $(BUILD)/bin/tirvalde ] && [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD)/bin/tirvalde; \
	else \
	  [ -x $(BUILD)/bin/tirvalde ] && echo "No display here: running the default study on the command line instead."; \
	  $(CLI) study --deals 200 --strain NT --declarer S; \
	fi

test: build build-san
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@cd $(BUILD_SAN) && TIRVALDE_TESTS_REDUITS=1 QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

format:
	@find model constraints dealing solver run results fenetres cli app tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

bench: build
	@$(BUILD)/bin/tirvalde_bench

clean:
	rm -rf $(BUILD) $(BUILD_SAN)
