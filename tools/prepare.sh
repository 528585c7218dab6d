# Shared by ./play and ./test: installs what is missing, then configures and builds a preset.

install_packages() {
    local package missing=()
    for package in $(sed 's/#.*//' tools/packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian: install the equivalents of tools/packages.txt yourself." >&2
        return 0
    fi
    echo "== Installing ${missing[*]}"
    local root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Installing needs root: run this as root once, or install sudo." >&2
            exit 1
        fi
        root=(sudo)
    fi
    "${root[@]}" apt-get update
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build_jobs: one compilation a core, but no more than the free memory holds at 2 GiB each: under the sanitizers
# the largest sources take that much, and a compiler that runs out of memory is killed without a word.
build_jobs() {
    local cores gib
    cores=$(nproc)
    gib=$(awk '/^MemAvailable:/ {print int($2 / 1048576)}' /proc/meminfo 2>/dev/null || echo 0)
    ((gib >= 2)) || gib=2
    echo $((gib / 2 < cores ? gib / 2 : cores))
}

# build_preset PRESET [TARGET...]
build_preset() {
    local preset=$1
    shift
    echo "== Building ($preset)"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$(build_jobs)" --target "${@:-all}"
    [[ -e compile_commands.json ]] || ln -sf "build/$preset/compile_commands.json" .
}

# fuzz_all SECONDS: builds the fuzzers into build/fuzz and runs each for SECONDS, new inputs going to
# build/fuzz/corpus/<name> beside the kept corpus. Stops at the first finding.
# Each fuzzer's seed is fixed, a checksum of its name, and each run starts from the kept corpus alone: a run then
# draws the same mutations in the same order as the last one (until the fuzzer's own timings part them), so that a
# stage that passed on a tree passes again on it, and a red stage is a finding of the tree, not of the draw, whose
# input in build/fuzz/findings repeats it. Longer runs by hand, with other seeds, look further.
fuzz_all() {
    local seconds=$1 name kept seed
    echo "== Building (fuzz)"
    [[ -f build/fuzz/build.ninja ]] || CC=clang CXX=clang++ cmake -S tests/fuzz -B build/fuzz -G Ninja
    cmake --build build/fuzz --parallel "$(build_jobs)"
    mkdir -p build/fuzz/findings
    while read -r name kept; do
        seed=$(cksum <<<"$name" | cut -d' ' -f1)
        echo "== Fuzzing $name for $seconds s, seed $seed"
        rm -rf "build/fuzz/corpus/$name"
        mkdir -p "build/fuzz/corpus/$name"
        # The dispatch fuzzer writes its seeds into the folder it is given.
        (cd build/fuzz/findings &&
            BRENMOOR_FUZZ_SEEDS="../corpus/$name" "../bin/${name}_fuzzer" -max_total_time="$seconds" \
                -seed="$seed" -print_final_stats=1 "../corpus/$name" "$kept")
    done <build/fuzz/fuzzers.txt
}
