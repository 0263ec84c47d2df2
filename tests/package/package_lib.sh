# Shared by the package tests. Source it, then:
#   package_build BUILD_DIR OUT_DIR   builds the Debian package of a build tree with
#                                     cpack and prints the path of the one .deb

package_build() {
  local build=$1 out=$2 debs
  mkdir -p "$out"
  if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log" >&2
    echo "FAIL: cpack did not build the package" >&2
    return 1
  fi
  shopt -s nullglob
  debs=("$out"/ostrel-monitor_*.deb)
  shopt -u nullglob
  if [ ${#debs[@]} -ne 1 ]; then
    echo "FAIL: expected one ostrel-monitor_*.deb, found ${#debs[@]}" >&2
    return 1
  fi
  echo "${debs[0]}"
}
