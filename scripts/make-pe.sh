#!/usr/bin/env bash
# Builds a tiny Windows console program (a real PE file) whose version
# resource carries the given version and description:
#   scripts/make-pe.sh NAME MAJOR.MINOR.RELEASE.BUILD "Description" OUT.exe [--32] [--no-translation | --no-version]
# The string table is Italian / windows-1252 ("041004E4"), as the maker's
# programs have it. --32 makes a 32-bit (PE32) program, as the maker's are,
# instead of a 64-bit one; --no-translation leaves out \VarFileInfo\Translation,
# --no-version leaves out the version resource altogether.
# Needs mingw-w64 (g++-mingw-w64-x86-64, binutils-mingw-w64-x86-64, and
# binutils-mingw-w64-i686 for --32).
set -euo pipefail

if [ $# -lt 4 ]; then
  echo "usage: $0 NAME MAJOR.MINOR.RELEASE.BUILD \"Description\" OUT.exe [--32] [--no-translation|--no-version]" >&2
  exit 2
fi
name=$1 version=$2 description=$3 out=$4
shift 4
option="" bits=64
for a in "$@"; do
  case $a in
    --32) bits=32 ;;
    --no-translation|--no-version) option=$a ;;
    "") ;;
    *) echo "unknown option $a" >&2; exit 2 ;;
  esac
done

if ! [[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ ]]; then
  echo "version must be MAJOR.MINOR.RELEASE.BUILD" >&2
  exit 2
fi
for n in ${version//./ }; do
  if [ "$n" -gt 65535 ]; then echo "version numbers go up to 65535" >&2; exit 2; fi
done

# Resource-script strings: backslashes doubled, quotes doubled.
rc_text() { local s=${1//\\/\\\\}; printf '%s' "${s//\"/\"\"}"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'int main() { return 0; }\n' > "$work/main.cpp"
{
  if [ "$option" != "--no-version" ]; then
    echo "1 VERSIONINFO"
    echo "FILEVERSION ${version//./,}"
    echo "PRODUCTVERSION ${version//./,}"
    echo "FILEOS 0x40004"
    echo "FILETYPE 0x1"
    echo "BEGIN"
    echo "  BLOCK \"StringFileInfo\""
    echo "  BEGIN"
    echo "    BLOCK \"041004E4\""
    echo "    BEGIN"
    echo "      VALUE \"CompanyName\", \"Quorvane test\""
    echo "      VALUE \"FileDescription\", \"$(rc_text "$description")\""
    echo "      VALUE \"FileVersion\", \"$version\""
    echo "      VALUE \"InternalName\", \"$(rc_text "$name")\""
    echo "      VALUE \"OriginalFilename\", \"$(rc_text "$name").exe\""
    echo "      VALUE \"ProductName\", \"$(rc_text "$name")\""
    echo "    END"
    echo "  END"
    if [ "$option" != "--no-translation" ]; then
      echo "  BLOCK \"VarFileInfo\""
      echo "  BEGIN"
      echo "    VALUE \"Translation\", 0x410, 1252"
      echo "  END"
    fi
    echo "END"
  fi
} > "$work/version.rc"

# windres needs the 64-bit toolchain's preprocessor in both cases.
resources=()
if [ -s "$work/version.rc" ]; then
  target=pe-x86-64
  [ $bits = 32 ] && target=pe-i386
  x86_64-w64-mingw32-windres -F $target --codepage=65001 -O coff -i "$work/version.rc" -o "$work/version.o"
  resources+=("$work/version.o")
fi
mkdir -p "$(dirname "$out")"
if [ $bits = 32 ]; then
  # No C runtime for i686 here: an entry point that returns 0 is the whole program.
  printf '.text\n.globl _start\n_start:\n  xorl %%eax, %%eax\n  ret\n' > "$work/main.s"
  i686-w64-mingw32-as -o "$work/main.o" "$work/main.s"
  i686-w64-mingw32-ld -e _start --subsystem console -s -o "$work/out.exe" "$work/main.o" "${resources[@]}"
else
  x86_64-w64-mingw32-g++ -O1 -s -o "$work/out.exe" "$work/main.cpp" "${resources[@]}"
fi
mv -f "$work/out.exe" "$out"
