# The two commands a newcomer needs: `make run` (the demo office) and `make test`.
# Both install missing build dependencies first (Debian packages, when run as root).

BUILD      ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
BENCH_TARGETS := permpay subpay calc_bench payroll_bench dos_path_bench exports_bench amount_bench payroll_floor
JOBS       ?= $(shell nproc)
DEMO       ?= demo
PACKAGES   := g++ cmake make pkg-config libncurses-dev libgtest-dev libgmock-dev \
              libbenchmark-dev libxml2-utils tmux libsodium-dev locales \
              libpango1.0-dev libcairo2-dev zlib1g-dev fonts-dejavu-core poppler-utils

.PHONY: run test build programs deps clean bench

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null \
	    | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing: $$missing"; \
	    (apt-get install -y --no-install-recommends $$missing || \
	     (apt-get update && apt-get install -y --no-install-recommends $$missing)); \
	  else \
	    echo "Missing packages; run: sudo apt-get install -y $$missing"; exit 1; \
	  fi; \
	fi
	@# A decimal-comma locale lets the tests show that amounts never depend on the C locale.
	@if ! locale -a 2>/dev/null | grep -qi '^el_GR.utf8$$' && [ "$$(id -u)" = 0 ]; then \
	  sed -i 's/^# *el_GR.UTF-8 UTF-8/el_GR.UTF-8 UTF-8/' /etc/locale.gen && locale-gen >/dev/null || true; \
	fi

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAYROLL_WERROR=ON

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# Only what `make run` starts: the two programs, not the tests and benchmarks.
programs: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target permpay subpay

run: programs
	@[ -d $(DEMO) ] || $(BUILD)/permpay --init $(DEMO) --demo
	cd $(DEMO) && $(CURDIR)/$(BUILD)/permpay

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPAYROLL_WERROR=ON \
	      -DPAYROLL_SANITIZE=ON -DPAYROLL_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --output-on-failure -j $(JOBS)

# The benchmarks, then the programs timed in batch mode beside the floor (the same file
# bytes by plain buffered I/O), an office's month after month and the peak memory of the
# commands that read a whole service. They measure a release build with link-time
# optimisation, kept apart from the tests' build.
$(BENCH_BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DPAYROLL_WERROR=ON -DPAYROLL_LTO=ON

bench: deps $(BENCH_BUILD)/CMakeCache.txt
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target $(BENCH_TARGETS)
	@for b in $(BENCH_BUILD)/bench/*_bench; do [ -x "$$b" ] && "$$b"; done
	bench/batch_payroll.sh $(BENCH_BUILD) 50000 5
	bench/services_month.sh $(BENCH_BUILD) 500 200
	bench/startup.py $(BENCH_BUILD)
	bench/peak_memory.sh $(BENCH_BUILD) 50000 5000

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD)
