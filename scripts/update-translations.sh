#!/usr/bin/env bash
# Brings resources/translations/*.ts up to date with the texts in the sources (Qt's lupdate,
# from qt6-l10n-tools): new texts come in unfinished for the translators, gone ones leave.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=lupdate
"$lupdate" -no-obsolete -locations none -extensions cpp,h ui resources app \
    -ts resources/translations/scalindo_*.ts
