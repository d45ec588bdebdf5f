#!/bin/sh
# The Debian package of the desktop game, as a player's machine would get it: CPack builds it from
# the build tree, it is unpacked into a temporary root, and the program installed there runs
# headless from its title to the main screen on the assets installed beside it. The desktop entry
# and the AppStream metainfo are validated by the distribution's own tools, and every icon and
# program they name must be in the package.
# Usage: package-installs.sh BUILD_DIR
set -eu
build=$1
here=$(cd "$(dirname "$0")" && pwd)
app=com.tilo.Vestiro
work=$(mktemp -d /tmp/vestiro-package-XXXXXX)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack could not make the package"; }
set -- "$work"/out/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "cpack made no single .deb: $*"
deb=$1

# The package's control data: its name and the libraries it needs, found by dpkg-shlibdeps.
dpkg-deb -f "$deb" Package | grep -qx vestiro || fail "the package is not named vestiro"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0 libsdl2-ttf libsdl2-mixer libsdl2-image libtinyxml2; do
  echo "$depends" | grep -q "$lib" || fail "the package does not depend on $lib: $depends"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
usr=$root/usr
[ -x "$usr/bin/vestiro" ] || fail "no program in usr/bin"
[ -f "$usr/share/vestiro/B_biaotijiemian-hd.jpg" ] || fail "no assets in usr/share/vestiro"
for size in 32 48 64 128 256 512; do
  icon=$usr/share/icons/hicolor/${size}x${size}/apps/$app.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon in the hicolor theme"
  file "$icon" | grep -q "$size x $size" || fail "the ${size}x${size} icon is $(file -b "$icon")"
done

# The desktop entry and the metainfo, and what they name.
entry=$usr/share/applications/$app.desktop
metainfo=$usr/share/metainfo/$app.metainfo.xml
desktop-file-validate "$entry" || fail "desktop-file-validate refuses the desktop entry"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli refuses the metainfo"
grep -qx "Exec=vestiro" "$entry" || fail "the desktop entry does not start vestiro"
grep -qx "Icon=$app" "$entry" || fail "the desktop entry does not name the icon $app"
grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch the desktop entry"
grep -q '<release version="[0-9]' "$metainfo" || fail "the metainfo's release has no version"

# The installed program reads the installed assets, not the build tree's.
assets=$("$usr/bin/vestiro" --help | sed -n 's/^Assets are read from \(.*\)\.$/\1/p')
[ "$assets" = "$usr/share/vestiro" ] || fail "the installed program reads its assets from '$assets'"

# Title, main screen and banner (the base phone has a band for it), headless, with a data folder
# of its own; the banner's picture comes from the installed assets.
sed "s|@OUT@|$work/shots|g" "$here/main-screen.txt" >"$work/main-screen.txt"
mkdir "$work/shots"
"$usr/bin/vestiro" --headless --size 640x960 --data-dir "$work/data" --now "2024-03-01 09:05" --seed 7 \
  --script "$work/main-screen.txt" >"$work/run.log" 2>&1 ||
  { cat "$work/run.log" >&2; fail "the installed program failed its script"; }
grep -qx "reached the main screen" "$work/run.log" || fail "the script did not run to its end"
grep -q '"type": *"MainLayer"' "$work/shots/main.json" || fail "the script did not reach the main screen"
grep -q '"host": *{"type": *"DesktopBanner"' "$work/shots/main.json" ||
  fail "the installed program drew no banner in the band"
[ -s "$work/shots/main.png" ] || fail "no shot of the main screen"
[ -n "$(ls -A "$work/data")" ] || fail "nothing saved in the data folder"
echo "the package installs and runs: $(basename "$deb")"
