#!/usr/bin/env bash
# Cross-checks the save file with the .NET binary formatter on Mono, for each sample of the
# C++ helper: .NET reads our file with the same fields, we read .NET's file with the same
# fields, and both files are the same bytes; then we read .NET's files of a GameStatus with one
# member fewer (its last building takes a new game's values) and one more (ignored). Exits 77
# (skipped) when mcs or mono is missing.
# usage: run_save_interop.sh SAVE_INTEROP SaveInterop.cs WORK_DIR
set -euo pipefail
helper=$1
source=$2
work=$3

if ! command -v mcs >/dev/null 2>&1 || ! command -v mono >/dev/null 2>&1; then
  echo "save interop: mcs or mono is not installed; skipped"
  exit 77
fi

rm -rf "$work"
mkdir -p "$work"
mcs -nologo -r:System.Numerics "$source" -out:"$work/HarbourTown.exe"
dotnet() { mono "$work/HarbourTown.exe" "$@"; }
for variant in FEWER MORE; do
  mkdir -p "$work/$variant"
  mcs -nologo -r:System.Numerics -define:$variant "$source" -out:"$work/$variant/HarbourTown.exe"
done

for n in 1 2 3; do
  "$helper" sample "$n" >"$work/sample$n.txt"
  "$helper" write "$n" "$work/ours$n.save"
  dotnet read "$work/ours$n.save" >"$work/dotnet-read$n.txt"
  diff -u "$work/sample$n.txt" "$work/dotnet-read$n.txt"

  dotnet write "$work/dotnet$n.save" <"$work/sample$n.txt" >/dev/null
  "$helper" print "$work/dotnet$n.save" >"$work/ours-read$n.txt"
  diff -u "$work/sample$n.txt" "$work/ours-read$n.txt"

  cmp "$work/ours$n.save" "$work/dotnet$n.save"

  mono "$work/FEWER/HarbourTown.exe" write "$work/fewer$n.save" <"$work/sample$n.txt" >/dev/null
  "$helper" print "$work/fewer$n.save" >"$work/ours-fewer$n.txt"
  sed -E 's/^(Windmill\.[A-Za-z]+)=.*/\1=0/' "$work/sample$n.txt" | diff -u - "$work/ours-fewer$n.txt"

  mono "$work/MORE/HarbourTown.exe" write "$work/more$n.save" <"$work/sample$n.txt" >/dev/null
  "$helper" print "$work/more$n.save" >"$work/ours-more$n.txt"
  diff -u "$work/sample$n.txt" "$work/ours-more$n.txt"
done
echo "save interop: 3 samples read both ways and written alike, and read from a GameStatus with a member fewer and one more"
