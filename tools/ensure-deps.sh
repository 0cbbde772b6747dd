# Sourced by ./run and ./test: installs the Debian packages the build needs when
# running as root, otherwise prints the exact command and stops.
verda_missing=()
command -v cmake >/dev/null 2>&1 || verda_missing+=(cmake)
command -v g++ >/dev/null 2>&1 || verda_missing+=(g++)
command -v make >/dev/null 2>&1 || command -v ninja >/dev/null 2>&1 || verda_missing+=(make)
command -v pkg-config >/dev/null 2>&1 || verda_missing+=(pkg-config)
[ -f /usr/include/ncursesw/curses.h ] || [ -f /usr/include/ncursesw/ncurses.h ] || verda_missing+=(libncurses-dev)
[ -f /usr/include/gtest/gtest.h ] || verda_missing+=(libgtest-dev)
if [ ${#verda_missing[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ]; then
    echo "Installing: ${verda_missing[*]}" >&2
    DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2 &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${verda_missing[@]}" >&2 || exit 1
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${verda_missing[*]}" >&2
    exit 1
  fi
fi
verda_generator=()
command -v ninja >/dev/null 2>&1 && verda_generator=(-G Ninja)
verda_jobs=${VERDA_JOBS:-$(nproc 2>/dev/null || echo 2)}
