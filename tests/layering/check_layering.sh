#!/bin/bash
# The layering, checked on the sources: every #include of ours points down
# the library graph of CMakeLists.txt (verda_library ... DEPS), only ui/term
# includes curses, and panel flags are written by name, never as raw hex.
#
#   check_layering.sh ROOT      exit 1 and one line per fault
#   check_layering.sh --self-test   shows that each kind of fault is caught
set -u

# The folders of ours an include in a file of FOLDER may name (a file's own
# folder is always allowed; an include without '/' is a file beside it).
allowed_prefixes() {
    case "$1" in
    stats/*) echo "stats/" ;;
    datafile/*) echo "datafile/" ;;
    ui/term/*) echo "ui/term/ datafile/" ;;
    ui/config/*) echo "ui/config/" ;;
    ui/*) echo "ui/ datafile/" ;;
    services/*) echo "services/ ui/ datafile/ stats/" ;;
    analyses/* | datamgmt/* | design/* | breeding/*) echo "${1%%/*}/ services/ ui/ datafile/ stats/" ;;
    shell/*) echo "shell/ analyses/ datamgmt/ design/ breeding/ services/ ui/ datafile/ stats/" ;;
    esac
}

re_quoted='#[[:space:]]*include[[:space:]]*"([^"]+)"'
re_curses='#[[:space:]]*include[[:space:]]*[<]((n?curses|term|termcap|panel|menu|form)[.]h|ncursesw?/[^>]*)[>]'

check() {
    local root=$1 faults=0 dirs=()
    for d in stats datafile ui services analyses datamgmt design breeding shell; do
        [ -d "$root/$d" ] && dirs+=("$d")
    done
    [ ${#dirs[@]} -gt 0 ] || { echo "no sources under $root"; return 1; }
    while IFS= read -r hit; do
        local file=${hit%%:*} rest=${hit#*:}
        local line=${rest%%:*} text=${rest#*:}
        if [[ $text =~ $re_quoted ]]; then
            local inc=${BASH_REMATCH[1]} ok=0
            [[ $inc != */* ]] && continue
            for p in $(allowed_prefixes "$file"); do
                [[ $inc == "$p"* ]] && ok=1
            done
            if [ $ok -eq 0 ]; then
                echo "$file:$line: includes \"$inc\", which its library does not depend on"
                faults=$((faults + 1))
            fi
        elif [[ $text =~ $re_curses ]]; then
            if [[ $file != ui/term/* ]]; then
                echo "$file:$line: includes <${BASH_REMATCH[1]}>; only ui/term talks to curses"
                faults=$((faults + 1))
            fi
        fi
    done < <(cd "$root" && grep -rnE --include='*.cpp' --include='*.h' --include='*.inc' \
                 '^[[:space:]]*#[[:space:]]*include' "${dirs[@]}")
    while IFS= read -r hit; do
        echo "${hit%%:*}:$(cut -d: -f2 <<<"$hit"): panel flags as raw hex; use ui::field_role or ui::field_flag names"
        faults=$((faults + 1))
    done < <(cd "$root" && grep -rnE --include='*.cpp' --include='*.h' \
                 '(\.flags|[[:space:]]flags|std::uint16_t k[A-Za-z]*) = 0x[0-9a-fA-F]+' "${dirs[@]}" |
                 grep -v '^ui/kit/field\.h:')
    [ $faults -eq 0 ]
}

self_test() {
    local tmp failed=0
    tmp=$(mktemp -d) || return 1
    trap 'rm -rf "$tmp"' RETURN
    put() { mkdir -p "$(dirname "$1")" && printf '%s\n' "$2" >"$1"; }
    # A tree that keeps every rule.
    put "$tmp/good/stats/a.cpp" '#include "stats/b.h"'
    put "$tmp/good/ui/term/a.cpp" '#include <ncursesw/curses.h>'
    put "$tmp/good/ui/kit/a.cpp" $'#include "ui/config/c.h"\n#include "datafile/d.h"\n#include <string>'
    put "$tmp/good/services/a.cpp" '#include "stats/kernels/k.h"'
    put "$tmp/good/analyses/x/a.cpp" $'#include "analyses/y/b.h"\n#include "services/s.h"\n#include "a.h"'
    put "$tmp/good/shell/a.cpp" '#include "breeding/x/b.h"'
    put "$tmp/good/ui/kit/f.cpp" '    f.flags = field_role::panel;'
    if ! check "$tmp/good" >/dev/null; then
        echo "self-test: a tree that keeps the rules was refused"
        failed=1
    fi
    # Each fault alone in a tree of its own.
    local n=0
    while IFS='|' read -r path text; do
        n=$((n + 1))
        put "$tmp/bad$n/$path" "$text"
        if check "$tmp/bad$n" >/dev/null; then
            echo "self-test: not caught: $path: $text"
            failed=1
        fi
    done <<'EOF'
stats/a.cpp|#include "datafile/data_file.h"
datafile/a.cpp|#include "ui/kit/kit.h"
ui/term/a.cpp|#include "ui/kit/kit.h"
ui/config/a.cpp|#include "datafile/errors.h"
ui/kit/a.cpp|#include "services/panels.h"
ui/select/a.h|#include "shell/entry.h"
ui/output/a.cpp|#include "analyses/stat/stat.h"
ui/dialogs/a.cpp|#include "stats/gausin.h"
services/a.cpp|#include "analyses/stat/stat.h"
services/a.cpp|#include "shell/catalogue.h"
analyses/x/a.cpp|#include "shell/entry.h"
design/x/a.cpp|#include "datamgmt/files/files.h"
ui/kit/a.cpp|#include "../../shell/entry.h"
ui/kit/a.cpp|#include <ncurses.h>
analyses/x/a.cpp|  #  include <curses.h>
shell/a.cpp|#include <term.h>
services/a.cpp|    .flags = 0x8640,
datamgmt/x/a.cpp|constexpr std::uint16_t kFrame = 0x4274;
EOF
    [ $failed -eq 0 ] && echo "self-test: $n faults caught, the good tree passed"
    return $failed
}

if [ "${1:-}" = "--self-test" ]; then
    self_test
else
    check "${1:?usage: check_layering.sh ROOT | --self-test}"
fi
