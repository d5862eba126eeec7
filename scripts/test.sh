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

# Each stage's time, printed as it ends and once more, all together, at the
# end: "== build and test took 12m03s".
stage_name=""
stage_start=0
stage_times=()
minutes() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }
end_stage() {
    [[ -n "$stage_name" ]] || return 0
    local line
    line="$stage_name took $(minutes $((SECONDS - stage_start)))"
    stage_times+=("$line")
    echo "== $line"
    stage_name=""
}
stage() {
    end_stage
    stage_name="$1"
    stage_start=$SECONDS
    echo "== $1"
}
print_stage_times() {
    end_stage
    echo "== stage times"
    local line
    for line in "${stage_times[@]}"; do
        echo "$line"
    done
    echo "all took $(minutes "$SECONDS")"
}
trap 'print_stage_times; print_totals' EXIT

# LLVM's linker: on two cores the GNU linker took four of a build's ten
# minutes, linking the hundred-odd programs with their debug information;
# lld links the same objects in under a minute.
fast_link=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld
    -DCMAKE_MODULE_LINKER_FLAGS=-fuse-ld=lld)

stage "format"
# Every C++ file in the checkout keeps the project's .clang-format.
(cd "$QUIZMORA_ROOT" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror)
echo "every C++ file is formatted"

stage "build and test"
# Packaging comes after the whole build: its targets need not check every
# other target again, twice (once for the package, once for CPack's install).
build_quizmora "$QUIZMORA_ROOT/build" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "${fast_link[@]}"
run_ctest "$QUIZMORA_ROOT/build" --output-on-failure --parallel "$jobs"

stage "Debian package"
bash "$QUIZMORA_ROOT/scripts/check_package.sh" "$QUIZMORA_ROOT/build"

stage "AddressSanitizer and UndefinedBehaviorSanitizer"
# Light optimisation and line tables alone: the sanitizers find the same
# faults, and their reports still name each frame's file and line.
build_quizmora "$QUIZMORA_ROOT/build-sanitize" -DQUIZMORA_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" "${fast_link[@]}"
# The sanitizers' options and leak suppressions come with the tests themselves
# (tests/sanitizer).
run_ctest "$QUIZMORA_ROOT/build-sanitize" --output-on-failure --parallel "$jobs" --label-exclude e2e

stage "fuzzing"
# Light optimisation, as libFuzzer itself advises, and line tables: all a
# finding's report needs.
CXX=clang++ build_quizmora "$QUIZMORA_ROOT/build-fuzz" -DQUIZMORA_FUZZ=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" "${fast_link[@]}"
# As many fuzzers run at once as there are cores, each for a time scaled to
# the cores there are: 30 s each with 8 cores or more, down to 10 s each on
# 2, so that the stage takes about the same time on any machine.
# QUIZMORA_FUZZ_SECONDS sets each one's time instead.
fuzz_seconds=$((30 * jobs / 8))
((fuzz_seconds >= 10)) || fuzz_seconds=10
((fuzz_seconds <= 30)) || fuzz_seconds=30
fuzz_seconds="${QUIZMORA_FUZZ_SECONDS:-$fuzz_seconds}"
echo "each fuzzer runs for ${fuzz_seconds} s, ${jobs} at a time"
fuzz_logs="$(mktemp -d)"
run_fuzzer() {
    local fuzzer="$1" corpus
    corpus="$(mktemp -d)"
    # Findings are written beside the scratch corpus, never into the checkout.
    if "$QUIZMORA_ROOT/build-fuzz/tests/fuzz/$fuzzer" -max_total_time="$fuzz_seconds" \
        -artifact_prefix="$corpus/" -print_final_stats=1 \
        "$corpus" "$QUIZMORA_ROOT/tests/fuzz/seeds/${fuzzer#fuzz_}" > "$fuzz_logs/$fuzzer.log" 2>&1; then
        rm -rf "$corpus"
    else
        echo "$corpus" > "$fuzz_logs/$fuzzer.fault"
    fi
}
fuzzers=()
for fuzzer in fuzz_question_reader fuzz_question_diagnosis fuzz_wave_decoder fuzz_board_csv \
    fuzz_buzz_message fuzz_buzz_request fuzz_saved_night fuzz_xlsx_reader fuzz_number_format fuzz_night_file \
    fuzz_picture_decoder fuzz_sound_decoder fuzz_night_archive; do
    while (($(jobs -rp | wc -l) >= jobs)); do
        wait -n || true
    done
    run_fuzzer "$fuzzer" &
    fuzzers+=("$fuzzer")
done
wait
faults=0
for fuzzer in "${fuzzers[@]}"; do
    log="$fuzz_logs/$fuzzer.log"
    if [[ -e "$fuzz_logs/$fuzzer.fault" ]]; then
        tail -n 60 "$log"
        echo "$fuzzer found a fault (its findings are in $(cat "$fuzz_logs/$fuzzer.fault"))"
        faults=$((faults + 1))
    else
        echo "$fuzzer: $(grep -E '^Done' "$log" || tail -n 1 "$log")"
    fi
done
rm -rf "$fuzz_logs"
((faults == 0)) || exit 1

stage "benchmarks"
# Programs that measure and print; their figures are read, never asserted.
# CI measures fewer rounds of the games started again and again;
# QUIZMORA_BENCH_FULL=1 measures as many as the programs do by themselves.
game_rounds=(--runs 5)
view_rounds=(--runs 3)
if [[ "${QUIZMORA_BENCH_FULL:-0}" == 1 ]]; then
    game_rounds=()
    view_rounds=()
fi
"$QUIZMORA_ROOT/build/tests/bench/cue_latency_bench"
"$QUIZMORA_ROOT/build/tests/bench/wave_player_bench"
"$QUIZMORA_ROOT/build/tests/bench/latency_bench" "${game_rounds[@]}"
# The room's screen with the host's console on a second screen, and without.
"$QUIZMORA_ROOT/build/tests/bench/host_view_bench" "${view_rounds[@]}"
# Starts its own PulseAudio server with a null sink, and stops it.
"$QUIZMORA_ROOT/build/tests/bench/sound_latency_bench"
# A board table's time and peak memory, whatever it holds: from-csv and the
# editor's Import CSV and Paste Board.
"$QUIZMORA_ROOT/build/tests/bench/table_bench"
# A round of 32 pictures of 4000x3000: decode time and the memory they are
# held in for a 1920x1080 room.
"$QUIZMORA_ROOT/build/tests/bench/media_bench"
# A phone's and a controller's press to the team's name; key 5 with 64
# buzzer connections, one flooding, and without.
"$QUIZMORA_ROOT/build/tests/bench/buzz_bench"

echo "All tests passed."
