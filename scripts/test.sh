#!/usr/bin/env bash
# Sets up and builds Quizmora, then runs every test: the plain build with all
# three test layers, the Debian package and its checks, the sanitizer build,
# bounded fuzzing runs, and the benchmarks.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_packages "${QUIZMORA_PACKAGES[@]}" "${QUIZMORA_TEST_PACKAGES[@]}"
jobs="$(nproc)"

# Every test must really run here: a test that skips (a program missing, say)
# fails its program, and so the run.
export QUIZMORA_NO_SKIPS="${QUIZMORA_NO_SKIPS:-1}"

# Each ctest run leaves its verdicts here; the last line of the script sums them.
verdicts="$(mktemp -d)"
run_ctest() {
    local build="$1"
    shift
    (cd "$build" && ctest --output-junit "$verdicts/$(basename "$build").xml" "$@")
}
# "412 passed, 0 failed, 0 skipped": every test of every ctest run, also when
# the script stops early. A test that did not run for any other reason than a
# skip (its program missing, say) counts as failed.
# How often the pattern occurs in the file; none at all is no error.
occurrences() { { grep -oE "$1" "$2" || true; } | wc -l; }
print_totals() {
    local total=0 passed=0 skipped=0 file
    for file in "$verdicts"/*.xml; do
        [[ -e "$file" ]] || continue
        total=$((total + $(occurrences '<testcase ' "$file")))
        passed=$((passed + $(occurrences '<testcase [^>]*status="run"' "$file")))
        skipped=$((skipped + $(occurrences '<skipped message="(SKIP_RETURN_CODE=|Disabled)' "$file")))
    done
    rm -rf "$verdicts"
    echo "$passed passed, $((total - passed - skipped)) failed, $skipped skipped"
}
trap print_totals EXIT

echo "== format"
# Every C++ file in the checkout keeps the project's .clang-format.
(cd "$QUIZMORA_ROOT" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror)
echo "every C++ file is formatted"

echo "== build and test"
build_quizmora "$QUIZMORA_ROOT/build"
run_ctest "$QUIZMORA_ROOT/build" --output-on-failure --parallel "$jobs"

echo "== Debian package"
bash "$QUIZMORA_ROOT/scripts/check_package.sh" "$QUIZMORA_ROOT/build"

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
build_quizmora "$QUIZMORA_ROOT/build-sanitize" -DQUIZMORA_SANITIZE=ON
# The sanitizers' options and leak suppressions come with the tests themselves
# (tests/sanitizer).
run_ctest "$QUIZMORA_ROOT/build-sanitize" --output-on-failure --parallel "$jobs" --label-exclude e2e

echo "== fuzzing"
CXX=clang++ build_quizmora "$QUIZMORA_ROOT/build-fuzz" -DQUIZMORA_FUZZ=ON
for fuzzer in fuzz_question_reader fuzz_question_diagnosis fuzz_wave_decoder fuzz_board_csv \
    fuzz_buzz_message fuzz_buzz_request fuzz_saved_night fuzz_xlsx_reader fuzz_number_format; do
    corpus="$(mktemp -d)"
    log="$(mktemp)"
    # Findings are written beside the scratch corpus, never into the checkout.
    if ! "$QUIZMORA_ROOT/build-fuzz/tests/fuzz/$fuzzer" -max_total_time="${QUIZMORA_FUZZ_SECONDS:-30}" \
        -artifact_prefix="$corpus/" -print_final_stats=1 \
        "$corpus" "$QUIZMORA_ROOT/tests/fuzz/seeds/${fuzzer#fuzz_}" > "$log" 2>&1; then
        tail -n 60 "$log"
        echo "$fuzzer found a fault"
        exit 1
    fi
    echo "$fuzzer: $(grep -E '^Done' "$log" || tail -n 1 "$log")"
    rm -rf "$corpus" "$log"
done

echo "== benchmarks"
# Programs that measure and print; their figures are read, never asserted.
"$QUIZMORA_ROOT/build/tests/bench/cue_latency_bench"
"$QUIZMORA_ROOT/build/tests/bench/wave_player_bench"
"$QUIZMORA_ROOT/build/tests/bench/latency_bench"
# The room's screen with the host's console on a second screen, and without.
"$QUIZMORA_ROOT/build/tests/bench/host_view_bench"
# Starts its own PulseAudio server with a null sink, and stops it.
"$QUIZMORA_ROOT/build/tests/bench/sound_latency_bench"
# A board table's time and peak memory, whatever it holds: from-csv and the
# editor's Import CSV and Paste Board.
"$QUIZMORA_ROOT/build/tests/bench/table_bench"
# A phone's and a controller's press to the team's name; key 5 with 64
# buzzer connections, one flooding, and without.
"$QUIZMORA_ROOT/build/tests/bench/buzz_bench"

echo "All tests passed."
