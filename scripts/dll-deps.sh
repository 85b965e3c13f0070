#!/usr/bin/env bash
# Prints the full path of every DLL that the given Windows programs and DLLs
# need, found from their import tables and then those of each DLL found, the
# way windeployqt does: one path a line, each once, the system's own DLLs left
# out. A DLL found neither in the search folders nor among the system's fails
# the script, so that a package never ships without one.
# Usage: dll-deps.sh [-L folder]... file.exe|file.dll...
#   -L folder  a folder to look for DLLs in (in the order given); the mingw
#              runtime's folders are searched after them.
set -euo pipefail
OBJDUMP=${OBJDUMP:-x86_64-w64-mingw32-objdump}
# What Windows itself has: Wine ships a builtin for each of them.
SYSTEM_DLLS=${QV_SYSTEM_DLLS:-/usr/lib/x86_64-linux-gnu/wine/x86_64-windows}

folders=()
while [ $# -gt 0 ] && [ "$1" = -L ]; do
  folders+=("$2")
  shift 2
done
[ $# -gt 0 ] || { echo "usage: $0 [-L folder]... file.exe|file.dll..." >&2; exit 2; }
gxx=$(command -v x86_64-w64-mingw32-g++-posix)
folders+=("$(dirname "$("$gxx" -print-libgcc-file-name)")" /usr/x86_64-w64-mingw32/lib /usr/x86_64-w64-mingw32/bin)

imports() { "$OBJDUMP" -p "$1" | sed -n 's/^\s*DLL Name: \(.*\)$/\1/p' | tr -d '\r'; }

# Finds a DLL by name in the folders, ignoring case as Windows does.
find_dll() {
  local folder found
  for folder in "${folders[@]}"; do
    [ -d "$folder" ] || continue
    found=$(find "$folder" -maxdepth 1 -iname "$1" -print -quit)
    if [ -n "$found" ]; then echo "$found"; return 0; fi
  done
  return 1
}

declare -A seen=()
queue=("$@")
missing=0
while [ ${#queue[@]} -gt 0 ]; do
  file=${queue[0]}
  queue=("${queue[@]:1}")
  while read -r dll; do
    [ -n "$dll" ] || continue
    key=${dll,,}
    [ -z "${seen[$key]:-}" ] || continue
    seen[$key]=1
    if path=$(find_dll "$dll"); then
      echo "$path"
      queue+=("$path")
    elif [ -n "$(find "$SYSTEM_DLLS" -maxdepth 1 -iname "$dll" -print -quit)" ] || [[ $key == api-ms-win-* ]]; then
      :
    else
      echo "dll-deps: $dll (needed by $file) not found" >&2
      missing=1
    fi
  done < <(imports "$file")
done
exit $missing
