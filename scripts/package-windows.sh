#!/usr/bin/env bash
# Makes build/win64/Quorvane-win64.zip: Quorvane.exe and its console companion
# Quorvane.com for the command line (scripts/build-windows.sh),
# every DLL it and its plugins need (scripts/dll-deps.sh reads their import
# tables), Qt's platform, style, image-format, icon and TLS plugins, and Qt's
# own Italian and English translations (the interface's are in the program).
# Unpacked anywhere, the folder runs as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
PREFIX=${QV_WIN64_PREFIX:-$PWD/../shared/win64}
bash scripts/build-windows.sh --target Quorvane --target QuorvaneConsole
PREFIX=$(cd "$PREFIX" && pwd)

out=build/win64/package
dir=$out/Quorvane
rm -rf "$out"
mkdir -p "$dir"
cp build/win64/bin/Quorvane.exe build/win64/bin/Quorvane.com "$dir/"
plugins=(platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qgif.dll imageformats/qico.dll
  imageformats/qjpeg.dll imageformats/qsvg.dll iconengines/qsvgicon.dll tls/qschannelbackend.dll
  tls/qcertonlybackend.dll)
for p in "${plugins[@]}"; do
  mkdir -p "$dir/$(dirname "$p")"
  cp "$PREFIX/plugins/$p" "$dir/$p"
done
deps=$(cd "$dir" && bash "$OLDPWD/scripts/dll-deps.sh" -L "$PREFIX/bin" Quorvane.exe "${plugins[@]}")
for dll in $deps; do cp "$dll" "$dir/"; done
mkdir -p "$dir/translations"
for lingua in it en; do cp "/usr/share/qt6/translations/qtbase_$lingua.qm" "$dir/translations/"; done
x86_64-w64-mingw32-strip "$dir"/*.dll "$dir"/*/*.dll "$dir/Quorvane.exe" "$dir/Quorvane.com"

rm -f build/win64/Quorvane-win64.zip
(cd "$out" && zip -q -r -X ../Quorvane-win64.zip Quorvane)
echo "build/win64/Quorvane-win64.zip: $(find "$dir" -type f | wc -l) files, $(du -h build/win64/Quorvane-win64.zip | cut -f1)"
