#!/bin/sh
# usage: install_test.sh install BUILD_DIR WORKDIR | install_test.sh package PACKAGE_DIR WORKDIR
# Installs the build into a scratch prefix (install), or unpacks the Debian package that the
# package_build test made into a scratch root and runs its desktop entry's command in a private
# X display (package); then checks the installed files and plays a minute of the town from an
# unrelated folder, without HARBOUR_ASSETS_DIR.
set -eu
mode=$1 from=$2 work=$3
rm -rf "$work"
mkdir -p "$work/elsewhere"
case $mode in
  install)
    cmake --install "$from" --prefix "$work/prefix" > "$work/install.log"
    root=$work/prefix
    program=bin/harbour
    ;;
  package)
    deb=$(ls "$from"/harbour-town_*.deb)
    echo "package $(basename "$deb")"
    depends=$(dpkg-deb -f "$deb" Depends)
    for needed in libsdl2 libepoxy libfreetype libfontconfig libpng libgmp fonts-wqy-microhei; do
      case $depends in
        *"$needed"*) ;;
        *) echo "the package does not declare $needed: $depends"; exit 1 ;;
      esac
    done
    dpkg -x "$deb" "$work/root"
    root=$work/root/usr
    program=games/harbour
    test -f "$root/share/doc/harbour-town/changelog.Debian.gz" || { echo "missing the Debian changelog"; exit 1; }
    # The software centre's view: the metainfo, its desktop entry and icon agree.
    appstreamcli validate-tree --no-net "$work/root" > "$work/appstream.log" 2>&1 ||
      { echo "appstreamcli validate-tree failed:"; cat "$work/appstream.log"; exit 1; }
    ;;
  *) echo "unknown mode $mode"; exit 2 ;;
esac
for file in $program share/harbour-town/Config/GameConfig.json share/harbour-town/Layout/Town.json \
            share/applications/io.github.harbourtown.HarbourTown.desktop share/icons/hicolor/48x48/apps/io.github.harbourtown.HarbourTown.png \
            share/icons/hicolor/256x256/apps/io.github.harbourtown.HarbourTown.png share/icons/hicolor/scalable/apps/io.github.harbourtown.HarbourTown.svg \
            share/metainfo/io.github.harbourtown.HarbourTown.metainfo.xml share/locale/zh_CN/LC_MESSAGES/harbour-town.mo \
            share/locale/zh_CN/LC_MESSAGES/harbour-town-config.mo share/man/man6/harbour.6.gz \
            share/doc/harbour-town/copyright; do
  test -f "$root/$file" || { echo "missing $file"; exit 1; }
done
cd "$work/elsewhere"
if [ "$mode" = package ] && command -v xvfb-run > /dev/null; then
  # The desktop entry's command, as a desktop starts it, finds the program on the PATH.
  exec_line=$(sed -n "s/^Exec=//p" "$root/share/applications/io.github.harbourtown.HarbourTown.desktop")
  PATH="$root/games:$PATH" HARBOUR_DATA_DIR="$work/data" env -u HARBOUR_ASSETS_DIR xvfb-run -a sh -c "$exec_line --frames 5" > "$work/play.log" 2>&1 ||
    { echo "the desktop entry's command \"$exec_line\" failed:"; cat "$work/play.log"; exit 1; }
  echo "the desktop entry's command ran"
fi
env -u HARBOUR_ASSETS_DIR "$root/$program" --version
env -u HARBOUR_ASSETS_DIR "$root/$program" simulate --minutes 1 --seed 3
