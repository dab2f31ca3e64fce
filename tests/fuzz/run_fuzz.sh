#!/usr/bin/env bash
# Runs one fuzz target for a bounded time: its committed corpus first (every
# input there must pass: the regression inputs), then new inputs mutated from
# it with the dictionary, for TESMARYN_FUZZ_SECONDS seconds (60 by default).
# New inputs go to WORK_DIR/corpus, never into the source tree. A finding
# fails the test and says where its input is and how to replay it.
# Usage: run_fuzz.sh FUZZER CORPUS_DIR DICTIONARY WORK_DIR [libFuzzer flags…]
set -euo pipefail
fuzzer=$1
seeds=$2
dict=$3
work=$4
shift 4
seconds=${TESMARYN_FUZZ_SECONDS:-60}
name=$(basename "$fuzzer")

export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$0")/leaks.supp"

rm -rf "$work"
mkdir -p "$work/corpus" "$work/findings"
# -timeout makes a hang of one input a finding.
set +e
"$fuzzer" "$work/corpus" "$seeds" -dict="$dict" -max_total_time="$seconds" -timeout=20 -max_len=4096 \
    -artifact_prefix="$work/findings/" -print_final_stats=1 "$@" > "$work/log" 2>&1
status=$?
set -e
# The log without the progress lines: the start, the coverage when the corpus
# was read (INITED) and at the end (DONE), the statistics, any report.
grep -Ev '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse|RELOAD)' "$work/log" || true
found=$(ls "$work/findings")
if [ "$status" -ne 0 ] || [ -n "$found" ]; then
    echo
    echo "== $name: a finding (exit $status)"
    for f in $found; do
        echo "input:  $work/findings/$f"
        echo "replay: $fuzzer $* $work/findings/$f"
        echo "keep it as a regression input once fixed: cp $work/findings/$f $seeds/"
    done
    [ -n "$found" ] || echo "no single input: the report above came at the end of the run (a leak)"
    exit 1
fi
echo "== $name: no finding in ${seconds} s; $(ls "$work/corpus" | wc -l) new inputs in $work/corpus"
