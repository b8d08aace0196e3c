#!/usr/bin/env bash
# Refreshes the four translation sources from the code and fills in the
# translations kept in resources/translations/texts.tsv. The build compiles
# the .ts files into the .qm files beside the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)
cd "$root"

folders=()
for f in app settings device sensors themefile themebuild elements designer propertybrowser widgets; do
  [ -d "$f" ] && folders+=("$f")
done
ts_files=(resources/translations/zh_CN.ts resources/translations/zh_CN_Traditional.ts
          resources/translations/Korean.ts resources/translations/Japanese.ts)

"$lupdate" -silent -locations none -no-obsolete "${folders[@]}" -ts "${ts_files[@]}"
python3 scripts/fill-translations.py resources/translations/texts.tsv "${ts_files[@]}"
# lupdate once more, so the files keep the layout lupdate writes
"$lupdate" -silent -locations none -no-obsolete "${folders[@]}" -ts "${ts_files[@]}"
