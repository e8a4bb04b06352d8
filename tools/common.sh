# Shared by ./play and ./check, which source it from the root of the checkout.

# Paths are hashed from the checkout's root, so that another clone of the same sources finds its objects in the cache.
export CCACHE_BASEDIR=$PWD

# Installs whatever of tools/packages.txt is missing.
install_packages() {
  local wanted installed missing sudo=
  wanted=$(grep -vE '^(#|$)' tools/packages.txt | sort)
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package} ${Provides}\n' | sed -n 's/^installed //p' |
    tr -s ' ,' '\n' | sort -u)
  missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
  [ -n "$missing" ] || return 0
  echo "Installing:" $missing >&2
  [ "$(id -u)" = 0 ] || sudo=sudo
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >&2
}

# build PRESET [TARGET...]; JOBS, when set, caps how many compilers run at once.
build() {
  local preset=$1
  shift
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null
  if [ -t 2 ]; then
    ninja -C "build/$preset" ${JOBS:+-j "$JOBS"} "$@" >&2
  else
    ninja -C "build/$preset" ${JOBS:+-j "$JOBS"} --quiet "$@" >&2
  fi
}
