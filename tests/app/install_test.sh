#!/bin/sh
# usage: install_test.sh install|package BUILD_DIR WORKDIR
# Installs the build into a scratch prefix (install), or builds the Debian package and unpacks it
# into a scratch root (package); then checks the installed files and plays a minute of the town
# from an unrelated folder, without HARBOUR_ASSETS_DIR.
set -eu
mode=$1 build=$2 work=$3
rm -rf "$work"
mkdir -p "$work/elsewhere"
case $mode in
  install)
    cmake --install "$build" --prefix "$work/prefix" > "$work/install.log"
    root=$work/prefix
    ;;
  package)
    (cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/package" > "$work/cpack.log")
    deb=$(ls "$work"/package/harbour-town_*.deb)
    echo "package $(basename "$deb")"
    depends=$(dpkg-deb -f "$deb" Depends)
    for needed in libsdl2 libepoxy libfreetype libfontconfig libpng libgmp fonts-wqy-microhei; do
      case $depends in
        *"$needed"*) ;;
        *) echo "the package does not declare $needed: $depends"; exit 1 ;;
      esac
    done
    dpkg -x "$deb" "$work/root"
    prefix=$(dpkg-deb -c "$deb" | sed -n 's|.*\./\(.*\)/bin/harbour$|\1|p')
    root=$work/root/$prefix
    ;;
  *) echo "unknown mode $mode"; exit 2 ;;
esac
for file in bin/harbour share/harbour-town/Config/GameConfig.json share/harbour-town/Layout/Town.json \
            share/applications/harbour-town.desktop share/icons/hicolor/48x48/apps/harbour-town.png \
            share/icons/hicolor/256x256/apps/harbour-town.png share/locale/zh_CN/LC_MESSAGES/harbour-town.mo \
            share/locale/zh_CN/LC_MESSAGES/harbour-town-config.mo; do
  test -f "$root/$file" || { echo "missing $file"; exit 1; }
done
cd "$work/elsewhere"
env -u HARBOUR_ASSETS_DIR "$root/bin/harbour" --version
env -u HARBOUR_ASSETS_DIR "$root/bin/harbour" simulate --minutes 1 --seed 3
