#!/usr/bin/env bash
# The style gates CI runs after the test command; run them before pushing too.
#   scripts/check-style.sh [--base REF] [--format-only]
# Format: every C++ file git knows must be as clang-format 14 writes it, except the files listed
# in scripts/format-pending.txt, which drifted before the check existed. That list only shrinks:
# a listed file that is formatted, or gone, must leave it, and nothing may join it. Against a
# base (--base, $ZELMORA_STYLE_BASE, or the merge-base with origin/main when HEAD is ahead of
# it) the lines a change touches in a listed file must be formatted as well, so touching a file
# never needs a mass reformat of it.
# Tidy: .clang-tidy's checks over the GUI-free rooms, from build-tests/compile_commands.json
# (scripts/build.sh tests writes it). ZELMORA_STYLE_JOBS sets the parallel jobs (all cores).
set -euo pipefail
cd "$(dirname "$0")/.."

base="${ZELMORA_STYLE_BASE:-}"
tidy=true
while (($#)); do
    case "$1" in
        --base) base="$2"; shift 2 ;;
        --format-only) tidy=false; shift ;;
        *) echo "usage: scripts/check-style.sh [--base REF] [--format-only]" >&2; exit 2 ;;
    esac
done

format=clang-format-14
command -v "$format" >/dev/null || format=clang-format
pending_list=scripts/format-pending.txt
tidy_rooms=(base engine i18n settings document pictures teaching exercises calculator helpview ads)
jobs="${ZELMORA_STYLE_JOBS:-$(nproc)}"
failed=0

fail() { echo "check-style: $*" >&2; failed=1; }

cxx_files() { git ls-files -- '*.cpp' '*.h' ':!:web/node_modules/**'; }
pending() { grep -v '^#' "$pending_list" | grep -v '^$' || true; }

if [[ -z "$base" ]] && git rev-parse -q --verify origin/main >/dev/null; then
    merge_base="$(git merge-base origin/main HEAD)"
    [[ "$merge_base" != "$(git rev-parse HEAD)" ]] && base="$merge_base"
fi

check_whole_files() {
    local listed
    listed="$(pending | sort)"
    local files
    files="$(comm -23 <(cxx_files | sort) <(echo "$listed"))"
    [[ -z "$files" ]] && return 0
    echo "$files" | xargs -P "$jobs" -n 20 "$format" --dry-run --Werror || fail "files above are not formatted: run $format -i on them"
}

check_pending_list() {
    local file
    while read -r file; do
        [[ -z "$file" ]] && continue
        if [[ ! -f "$file" ]]; then
            fail "$file is gone: remove it from $pending_list"
        elif "$format" --dry-run --Werror "$file" >/dev/null 2>&1; then
            fail "$file is formatted now: remove it from $pending_list"
        fi
    done < <(pending)
    if [[ -n "$base" ]] && git cat-file -e "$base:$pending_list" 2>/dev/null; then
        local added
        added="$(comm -13 <(git show "$base:$pending_list" | grep -v '^#' | sort) <(pending | sort) | grep -v '^$' || true)"
        [[ -n "$added" ]] && fail "$pending_list only shrinks; added: $added"
    fi
    return 0
}

check_changed_lines() {
    [[ -z "$base" ]] && return 0
    local changed
    changed="$(comm -12 <(git diff --name-only "$base" -- | sort) <(pending | sort))"
    [[ -z "$changed" ]] && return 0
    local diff
    # shellcheck disable=SC2086
    diff="$(git clang-format-14 --binary "$(command -v "$format")" --diff "$base" -- $changed 2>&1 || true)"
    if [[ -n "$diff" && "$diff" != *"no modified files to format"* && "$diff" != *"did not modify any files"* ]]; then
        echo "$diff" >&2
        fail "lines changed since $base are not formatted: git clang-format-14 $base"
    fi
}

check_tidy() {
    local database=build-tests
    if [[ ! -f "$database/compile_commands.json" ]]; then
        fail "no $database/compile_commands.json: run scripts/build.sh tests first"
        return 0
    fi
    local rooms
    rooms="$(IFS='|'; echo "${tidy_rooms[*]}")"
    local started=$SECONDS
    local log="$database/clang-tidy.log"
    if ! run-clang-tidy-14 -p "$database" -j "$jobs" -quiet "$PWD/src/($rooms)/.*\\.cpp\$" >"$log" 2>&1; then
        grep -E -A3 '(warning|error): ' "$log" >&2 || tail -20 "$log" >&2
        fail "clang-tidy found the above (whole log: $log)"
    fi
    echo "check-style: clang-tidy over src/{$(IFS=,; echo "${tidy_rooms[*]}")} in $((SECONDS - started)) s"
}

check_whole_files
check_pending_list
check_changed_lines
$tidy && check_tidy
if ((failed)); then exit 1; fi
what="format${base:+ (and changes since $base)}"
$tidy && what="$what and tidy"
echo "check-style: $what clean"
