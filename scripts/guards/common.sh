# Sourced by the guard scripts: configuring a guard build folder with clang.
guards_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
guards_jobs=$(nproc)

# Time stamps for the CI log: "== name" at the start, "== name: N s" at the end.
guards_stage_start() {
    guards_stage_name=$1
    guards_stage_began=$(date +%s)
    echo "== $guards_stage_name"
}
guards_stage_end() {
    echo "== $guards_stage_name: $(($(date +%s) - guards_stage_began)) s"
}

# guards_configure FOLDER CMAKE-OPTIONS...: a clang build in FOLDER (ccache when present).
guards_configure() {
    local folder=$1
    shift
    local launcher=()
    if command -v ccache >/dev/null; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    # Line tables are all a sanitizer's stacks need (file and line); full debug information
    # made these builds a third slower.
    cmake -S "$guards_root" -B "$guards_root/$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" \
        "${launcher[@]}" "$@" >/dev/null
}

# The one address and undefined-behaviour build (build-asan/): the test suite and the fuzz
# targets (with the fuzzer's coverage in every library) come from it, so CI compiles the
# program under these checks once.
guards_configure_asan() {
    guards_configure build-asan -DSCALINDO_SANITIZE=address,undefined -DSCALINDO_FUZZ=ON
}

# Sanitizer reports shortened for a CI log: each report's headings and the first frames of
# each stack, without build ids. The whole reports stay in the file given.
guards_short_reports() {
    sed -e 's/ (BuildId: [0-9a-f]*)//' "$@" |
        awk '/^(WARNING|SUMMARY|ERROR)|^==/ { print; next }
             /^  [A-Z]/ { print; next }
             /^    #[0-5] / { print }'
}
