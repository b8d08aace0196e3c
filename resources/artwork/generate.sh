#!/usr/bin/env bash
# Redraws the interface pictures under resources/images/ from drawartwork.cpp
# and rewrites resources/images.qrc to list them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
resources=$(cd "$here/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

g++ -std=c++17 -O1 -fPIC "$here/drawartwork.cpp" -o "$work/drawartwork" \
    $(pkg-config --cflags --libs Qt5Gui)
rm -rf "$resources/images"
QT_QPA_PLATFORM=offscreen "$work/drawartwork" "$resources/images"

{
    echo '<!DOCTYPE RCC><RCC version="1.0">'
    echo '<qresource prefix="/">'
    (cd "$resources" && find images -type f | LC_ALL=C sort) | while read -r f; do
        echo "    <file>$f</file>"
    done
    echo '</qresource>'
    echo '</RCC>'
} > "$resources/images.qrc"
echo "images.qrc: $(grep -c '<file>' "$resources/images.qrc") files"
