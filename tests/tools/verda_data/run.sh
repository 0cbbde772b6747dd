#!/usr/bin/env bash
# verda-data end to end: CSV written by R's write.csv(row.names = FALSE) and
# one in a spreadsheet's style (BOM, CRLF, every field quoted) imported into
# the pair expected_pair.py lays out independently, exported back to
# expected.csv (which R's read.csv reads as the same data frame as
# r_style.csv), the refusals leaving no file or the old pair unchanged.
#   run.sh VERDA_DATA
set -u
tool=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/verda-data.XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail=0
check() { if ! "$@"; then echo "FAILED: $*"; fail=1; fi; }
status_is() { local want=$1; shift; "$@" >/dev/null 2>"$work/err"; local got=$?; [ "$got" = "$want" ] || { echo "exit $got, expected $want: $* ($(cat "$work/err"))"; return 1; }; }

for style in r_style sheet_style; do
  rm -f PLOTS.DAT PLOTS.TXT
  check status_is 0 "$tool" import "$here/$style.csv" PLOTS --title="Plot yields"
  check cmp PLOTS.TXT "$here/expected/PLOTS.TXT"
  check cmp PLOTS.DAT "$here/expected/PLOTS.DAT"
  "$tool" export PLOTS > out.csv
  check cmp out.csv "$here/expected.csv"
done

# info
"$tool" info PLOTS.TXT > info.txt
check grep -q '^Title: Plot yields$' info.txt
check grep -q '^Cases: 4$' info.txt
check grep -q $'^3\ttext\t14\t14.0\tvariety$' info.txt

# A subset of variables and cases.
"$tool" export PLOTS --vars=3,1 --cases=2-3 > part.csv
check cmp part.csv <(printf 'variety,plot\n"Sanilac, early",2\n"She said ""go""",3\n')

# Append by position, then refusals that leave the pair as it was.
printf '5,2.5,Bonus\n' > more.csv
check status_is 0 "$tool" import more.csv PLOTS --no-header --append
check grep -q '^Cases: 5$' <("$tool" info PLOTS)
cp PLOTS.DAT keep.DAT; cp PLOTS.TXT keep.TXT
printf 'a,b\n1,2,3\n' > ragged.csv
printf 'x,1.5,ok\n' > text_in_number.csv
printf '6,1.5,a variety name far too wide\n' > too_wide.csv
printf '6,1e39,ok\n' > too_large.csv
printf '6,1,\xe2\x82\xac\n' > no_cp437.csv
for bad in ragged text_in_number too_wide too_large no_cp437; do
  check status_is 1 "$tool" import $bad.csv PLOTS --no-header --append
  check cmp PLOTS.DAT keep.DAT
  check cmp PLOTS.TXT keep.TXT
done
check status_is 1 "$tool" import "$here/r_style.csv" PLOTS
check cmp PLOTS.TXT keep.TXT
check status_is 1 "$tool" import ragged.csv NEW
check test ! -e NEW.TXT -a ! -e NEW.DAT
check status_is 2 "$tool" export
check status_is 2 "$tool" export PLOTS --vars=9
check status_is 0 "$tool" --help
ls VDTMP* >/dev/null 2>&1 && { echo "temporary files left"; fail=1; }
exit $fail
