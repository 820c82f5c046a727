#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree a desktop expects: the
# program, its launcher, a valid desktop entry that names the launcher, and the icons.
set -euo pipefail

build=$1
configured_prefix=$2
hardened=${3:-OFF}
libdir=${4:-lib}
command -v desktop-file-validate >/dev/null || { echo "SKIP: desktop-file-validate missing"; exit 77; }

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*"; exit 1; }
expected="bin/varelo
$libdir/varelo/libvarelo_print.so
libexec/varelo/varelo-start
share/applications/varelo.desktop
share/icons/hicolor/128x128/apps/varelo.png
share/icons/hicolor/16x16/apps/varelo.png
share/icons/hicolor/256x256/apps/varelo.png
share/icons/hicolor/32x32/apps/varelo.png
share/icons/hicolor/48x48/apps/varelo.png
share/icons/hicolor/64x64/apps/varelo.png
share/icons/hicolor/scalable/apps/varelo.svg"
expected=$(sort <<<"$expected")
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
# The program opens its print module through its run path, relative to where it is installed.
runpath=$(readelf -dW "$prefix/bin/varelo" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]$/\1/p')
reached=no
IFS=: read -ra entries <<<"$runpath"
for entry in "${entries[@]}"; do
  [ -n "$entry" ] || fail "the program's run path ($runpath) has an empty entry: the working folder"
  [ -f "${entry//\$ORIGIN/$prefix/bin}/libvarelo_print.so" ] && reached=yes
done
[ "$reached" = yes ] || fail "the program's run path ($runpath) does not reach its print module"
for size in 16 32 48 64 128 256; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/varelo.png" | grep -q "$size x $size" ||
    fail "icon ${size}x${size} has another size"
done
if [ "$hardened" = ON ]; then
  program=$prefix/bin/varelo
  readelf -h "$program" | grep -q 'Type:.*DYN' || fail "the program is not position independent"
  readelf -lW "$program" | grep -q GNU_RELRO || fail "the program has no RELRO segment"
  readelf -dW "$program" | grep -qE 'FLAGS.*\bNOW\b' || fail "the program binds lazily"
  symbols=$(readelf --dyn-syms -W "$program")
  grep -q __stack_chk_fail <<<"$symbols" || fail "the program has no stack protector"
  grep -qE '__[a-z_]+_chk@' <<<"$symbols" || fail "the program calls no fortified function"
fi
[ "$hardened" = ON ] && hardening=", hardened" || hardening=""
echo "PASS: installed tree, desktop entry and icons$hardening"
