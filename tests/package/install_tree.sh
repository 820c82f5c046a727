#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree a desktop expects: the
# program, its two modules (the simulator link and printing), its launcher, a valid desktop
# entry that names the launcher, and the icons; and that the installed program finds its module
# folder and links to a fake X-Plane. Called with the build folder, the configured prefix,
# whether the build is hardened, the two modules' paths in the installed tree and the fake
# X-Plane.
set -euo pipefail

build=$1
configured_prefix=$2
hardened=$3
module=$4
print_module=$5
fake_xplane=$6
command -v desktop-file-validate >/dev/null || { echo "SKIP: desktop-file-validate missing"; exit 77; }

prefix=$(mktemp -d)
fake=""
app=""
cleanup() {
  [ -z "$app" ] || kill "$app" 2>/dev/null || true
  [ -z "$fake" ] || kill "$fake" 2>/dev/null || true
  rm -rf "$prefix"
}
trap cleanup EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*"; exit 1; }
expected=$(sort <<<"bin/varelo
$module
$print_module
libexec/varelo/varelo-start
share/applications/varelo.desktop
share/icons/hicolor/128x128/apps/varelo.png
share/icons/hicolor/16x16/apps/varelo.png
share/icons/hicolor/256x256/apps/varelo.png
share/icons/hicolor/32x32/apps/varelo.png
share/icons/hicolor/48x48/apps/varelo.png
share/icons/hicolor/64x64/apps/varelo.png
share/icons/hicolor/scalable/apps/varelo.svg")
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
[ "$actual" = "$expected" ] || fail "installed tree differs:"$'\n'"$actual"

entry=$prefix/share/applications/varelo.desktop
desktop-file-validate "$entry" || fail "desktop entry does not validate"
grep -qx "Exec=$configured_prefix/libexec/varelo/varelo-start" "$entry" || fail "Exec names no launcher"
grep -qx "Icon=varelo" "$entry" || fail "Icon is not the installed icon name"

launcher=$prefix/libexec/varelo/varelo-start
[ -x "$launcher" ] || fail "launcher is not executable"
target=$(sed -n 's|^exec "$(dirname "$0")/\(.*\)" "$@"$|\1|p' "$launcher")
[ -x "$prefix/libexec/varelo/$target" ] || fail "launcher does not reach the program ($target)"
for size in 16 32 48 64 128 256; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/varelo.png" | grep -q "$size x $size" ||
    fail "icon ${size}x${size} has another size"
done
# What Debian hardens its packages with, in the program and in the modules it loads. The
# modules' copies all take sizes known only at run time, which leaves glibc nothing to fortify
# there (the link's imports plain memcpy, memmove and strlen, printing's strcmp alone): fortified
# calls are looked for in the program alone.
check_hardened() {
  local file=$1 what=$2 symbols
  readelf -h "$file" | grep -q 'Type:.*DYN' || fail "$what is not position independent"
  ! grep -q TEXTREL <<<"$(readelf -dW "$file")" || fail "$what has text relocations"
  readelf -lW "$file" | grep -q GNU_RELRO || fail "$what has no RELRO segment"
  readelf -dW "$file" | grep -qE 'FLAGS.*\bNOW\b' || fail "$what binds lazily"
  symbols=$(readelf --dyn-syms -W "$file")
  grep -q __stack_chk_fail <<<"$symbols" || fail "$what has no stack protector"
}
if [ "$hardened" = ON ]; then
  check_hardened "$prefix/bin/varelo" "the program"
  grep -qE '__[a-z_]+_chk@' <<<"$(readelf --dyn-syms -W "$prefix/bin/varelo")" ||
    fail "the program calls no fortified function"
  check_hardened "$prefix/$module" "the simulator link module"
  check_hardened "$prefix/$print_module" "the print module"
fi
[ "$hardened" = ON ] && hardening=", hardened" || hardening=""

# The installed program, started in a folder that keeps a link to the fake X-Plane, loads its
# module from the installed tree and subscribes.
folder=$prefix/folder
mkdir "$folder"
"$fake_xplane" --port-file "$folder/fake.port" --subscribed-file "$folder/fake.subscribed" &
fake=$!
wait_for() { for _ in $(seq 100); do [ -s "$1" ] && return 0; sleep 0.1; done; return 1; }
wait_for "$folder/fake.port" || fail "the fake X-Plane did not start"
printf 'X-Plane 127.0.0.1 %s\r\n' "$(cat "$folder/fake.port")" >"$folder/SimulatorLink.txt"
(cd "$folder" && QT_QPA_PLATFORM=offscreen exec "$prefix/bin/varelo" 2>/dev/null) &
app=$!
wait_for "$folder/fake.subscribed" || fail "the installed program did not link to the simulator"
grep -q " $prefix/$module\$" "/proc/$app/maps" || fail "the module linked is not the installed one"
# The program needs Qt Print Support only from its module.
! grep -q PrintSupport <<<"$(readelf -dW "$prefix/bin/varelo")" || fail "the program links Qt Print Support"
readelf -dW "$prefix/$print_module" | grep -q 'NEEDED.*libQt6PrintSupport' ||
  fail "the print module does not hold Qt Print Support"
echo "PASS: installed tree, desktop entry, icons and the two modules$hardening"
