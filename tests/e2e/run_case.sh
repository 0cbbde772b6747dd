#!/usr/bin/env bash
# Runs one end-to-end case headless and compares what it left with expected/.
#   run_case.sh VERDA MKDATA CASE_DIR
# A case folder holds:
#   keys         the key script (required)
#   data.tab     optional table, built with mkdata into DATA.DAT/DATA.TXT and
#                passed as the data file argument
#   files/       optional files copied into the working folder first
#   args         optional arguments, one per line (used instead of "DATA")
#   expected/    files the run must leave byte for byte; "screen.txt" is the
#                --screen output and "status" the exit status (0 if absent)
# VERDA_E2E_UPDATE=1 copies the run's files over expected/ instead of comparing
# (for screens that were checked by eye; never for computed figures).
#                In screen.txt the working folder's path reads /WORK, the
#                blanks after it keeping the line's width, so that screens
#                showing paths compare alike.
set -u
verda=$1 mkdata=$2 case_dir=$3
# Always under /tmp: a path of fixed length keeps screens that show part of it alike.
work=$(mktemp -d /tmp/verda-e2e.XXXXXX)
trap 'rm -rf "$work"' EXIT

[ -d "$case_dir/files" ] && cp -r "$case_dir/files/." "$work/"
args=()
if [ -f "$case_dir/data.tab" ]; then
  "$mkdata" "$case_dir/data.tab" "$work/DATA" || { echo "mkdata failed"; exit 1; }
  args=(DATA)
fi
if [ -f "$case_dir/args" ]; then
  args=()
  while IFS= read -r a || [ -n "$a" ]; do [ -n "$a" ] && args+=("$a"); done < "$case_dir/args"
fi

cd "$work"
VERDAPRINTER="$work/PRINTER.OUT" HOME="$work" LC_ALL=C.UTF-8 \
  "$verda" --keys="$case_dir/keys" --screen="$work/screen.txt" "${args[@]}" \
  > "$work/.stdout" 2> "$work/.stderr" < /dev/null
status=$?
if [ -f "$work/screen.txt" ]; then
  real=$(pwd -P)
  perl -i -pe 'BEGIN { @p = (shift @ARGV, shift @ARGV) }
    for my $p (@p) { s{\Q$p\E(\S*)}{"/WORK" . $1 . (" " x (length($p) - 5))}ge }
    s/ +$//' "$real" "$work" "$work/screen.txt"
fi

# A saved VERDA.CFG names the working folder as its default path: /WORK.
if [ -f "$work/VERDA.CFG" ]; then
  real=$(pwd -P)
  perl -i -pe 'BEGIN { @p = (shift @ARGV, shift @ARGV) } for my $p (@p) { s{\Q$p\E}{/WORK}g }' \
    "$real" "$work" "$work/VERDA.CFG"
fi

fail=0
want_status=0
[ -f "$case_dir/expected/status" ] && want_status=$(tr -d ' \n' < "$case_dir/expected/status")
if [ "$status" != "$want_status" ]; then
  echo "exit status $status, expected $want_status"; cat "$work/.stderr"; fail=1
fi
if [ -d "$case_dir/expected" ]; then
  for f in "$case_dir"/expected/*; do
    name=$(basename "$f")
    [ "$name" = status ] && continue
    if [ ! -e "$work/$name" ]; then
      echo "missing output file: $name"; fail=1; continue
    fi
    if [ -n "${VERDA_E2E_UPDATE:-}" ] && [ -e "$work/$name" ]; then
      cp "$work/$name" "$f"; continue   # rewrite what was looked at and found right
    fi
    if ! cmp -s "$f" "$work/$name"; then
      echo "--- $name differs (expected vs actual):"
      diff -u "$f" "$work/$name" | head -80
      fail=1
    fi
  done
fi
exit $fail
