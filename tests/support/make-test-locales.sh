#!/bin/sh
# Compiles the locales the paper tests read into FOLDER (for LOCPATH), whether or not the machine
# has generated them. localedef works offline from the sources of Debian's "locales" package; a
# locale it cannot make is left out, and the tests that need it say so.
folder="$1"
shift
mkdir -p "$folder"
for locale in "$@"; do
  [ -d "$folder/$locale" ] && continue
  localedef -i "${locale%%.*}" -f "${locale#*.}" "$folder/$locale" >"$folder/$locale.log" 2>&1 || rm -rf "${folder:?}/$locale"
done
touch "$folder/made"
