#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks it with the tools of the desktop and of
# Debian: desktop-file-validate, appstreamcli, update-mime-database, the installed programs
# themselves, and a Debian package built by cpack.
# Usage: InstalledProgramTest.sh BUILD_DIR VERSION
set -euo pipefail
build="$(cd "$1" && pwd)"
version="$2"
# In the build tree, by its full path: the tests run the installed programs from other working
# folders, and they start their PDF helper and load their HTTP module only from folders no other
# user may write.
scratch="$(mktemp -d -p "$build")"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$scratch/usr" >/dev/null
root="$scratch/usr"

desktop="$root/share/applications/example.zelmora.sqrt.desktop"
report="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate: $report"
[[ -z "$report" ]] || fail "desktop-file-validate has remarks: $report"
grep -qx 'Exec=zelmora-sqrt %f' "$desktop" || fail "Exec line"
grep -qx 'MimeType=application/x-zelmora-sqrt;' "$desktop" || fail "MimeType line"
grep -qx 'Categories=Education;Math;' "$desktop" || fail "Categories line"
for key in Name GenericName Comment; do
  for lang in "" "[es]" "[pt]"; do
    cut -d= -f1 "$desktop" | grep -qxF "$key$lang" || fail "$key$lang missing"
  done
done

metainfo=("$root"/share/metainfo/*.metainfo.xml)
[[ "${metainfo[*]}" == "$root/share/metainfo/example.zelmora.sqrt.metainfo.xml" ]] || fail "metainfo file: ${metainfo[*]}"
appstreamcli validate --pedantic --no-net "${metainfo[@]}" >/dev/null ||
  fail "appstreamcli: $(appstreamcli validate --pedantic --no-net "${metainfo[@]}")"
grep -q '<launchable type="desktop-id">example.zelmora.sqrt.desktop</launchable>' "${metainfo[@]}" || fail "launchable"
grep -qx 'Icon=example.zelmora.sqrt' "$desktop" || fail "the desktop entry's icon is not named after the component"
for rating in money-advertising social-info; do
  grep -q "<content_attribute id=\"$rating\">" "${metainfo[@]}" || fail "content rating $rating"
done
# Every screenshot is a picture the package holds.
for shot in $(grep -o 'screenshots/[A-Za-z]*\.png' "${metainfo[@]}"); do
  [[ -s "$root/share/zelmora-sqrt/help/img/${shot#screenshots/}" ]] || fail "screenshot $shot not in the package"
done
# A software centre's catalogue made from the installed tree holds the component, its icon found.
compose="$(appstreamcli compose --no-net --no-color --origin=zelmora --result-root="$scratch/catalogue" \
  --prefix=/usr "$scratch" 2>&1)" || fail "appstreamcli compose: $compose"
catalogue="$(zcat "$scratch"/catalogue/usr/share/swcatalog/xml*/zelmora.xml.gz 2>/dev/null ||
  zcat "$scratch"/catalogue/usr/share/app-info/xmls/zelmora.xml.gz)"
grep -q '<id>example.zelmora.sqrt</id>' <<<"$catalogue" || fail "compose left out the component: $compose"
grep -q '<icon type="cached"' <<<"$catalogue" || fail "compose found no icon: $compose"

update-mime-database "$root/share/mime" >/dev/null 2>&1 || fail "update-mime-database"
grep -qx 'application/x-zelmora-sqrt:\*.zlr_sqr' "$root/share/mime/globs" || fail "document glob"
for lang in es pt; do
  grep -q "<comment xml:lang=\"$lang\">" "$root/share/mime/packages/zelmora-sqrt.xml" || fail "MIME comment $lang"
done

for size in 16 22 32 48 64 128 256; do
  file "$root/share/icons/hicolor/${size}x${size}/apps/example.zelmora.sqrt.png" | grep -q "$size x $size" || fail "icon $size"
done
svg="$root/share/icons/hicolor/scalable/apps/example.zelmora.sqrt.svg"
[[ -s "$svg" ]] && ! grep -q '<text' "$svg" || fail "scalable icon with text elements"

[[ "$("$root/bin/zelmora-sqrt" --version)" == "zelmora-sqrt (Zelmora - Square Root) $version" ]] || fail "program --version"
[[ "$("$root/bin/zelmora-sqrt-cli" --version)" == "zelmora-sqrt-cli (Zelmora - Square Root) $version" ]] || fail "tool --version"
zcat "$root/share/man/man1/zelmora-sqrt-cli.1.gz" | grep -qF -- '\-\-stdin' || fail "man page"
for section in SYNOPSIS 'NUMBER FORMAT' 'EXIT STATUS' FILES ENVIRONMENT; do
  zcat "$root/share/man/man1/zelmora-sqrt-cli.1.gz" | grep -q "^\.SH \"\?$section" || fail "man page section $section"
done
zcat "$root/share/man/man1/zelmora-sqrt.1.gz" | grep -qx '.B zelmora-sqrt' || fail "man page of the program"
for section in FILES ENVIRONMENT 'SEE ALSO'; do
  zcat "$root/share/man/man1/zelmora-sqrt.1.gz" | grep -q "^\.SH \"\?$section" || fail "program's man page section $section"
done
completion="$root/share/bash-completion/completions/zelmora-sqrt-cli"
offered="$(PATH="$root/bin:$PATH" bash -c "source '$completion'; COMP_WORDS=(zelmora-sqrt-cli --li); COMP_CWORD=1; _zelmora_sqrt_cli; echo \"\${COMPREPLY[*]}\"")"
[[ "$offered" == "--line-ends" ]] || fail "completion offered '$offered'"
# Values after "--perfect " and after "--perfect=", which bash splits at "=".
for words in "--perfect s" "--perfect = s"; do
  offered="$(PATH="$root/bin:$PATH" bash -c "source '$completion'; COMP_WORDS=(zelmora-sqrt-cli $words); COMP_CWORD=\$((\${#COMP_WORDS[@]} - 1)); _zelmora_sqrt_cli; echo \"\${COMPREPLY[*]}\"")"
  [[ "$offered" == "some" ]] || fail "completion of '$words' offered '$offered'"
done

mkdir -p "$scratch/work"
# The completions as a user meets them: typed into an interactive bash on a terminal, each line
# sent once the prompt is there, TAB TAB listing what is offered.
terminal_listing() {  # COMPLETION WORDS: prints what the terminal shows after WORDS and TAB TAB
  local seen
  printf "PS1='ready> '\nsource '%s'\n" "$1" >"$scratch/completion-rc"
  coproc TERMINAL { cd "$scratch/work" && PATH="$root/bin:$PATH" TERM=xterm \
    script -q -c "bash --noprofile --rcfile '$scratch/completion-rc' -i" /dev/null 2>&1; }
  wait_prompt() {
    seen=""
    local c
    while IFS= read -r -t 20 -n 1 -u "${TERMINAL[0]}" c; do
      seen+="$c"
      [[ "$seen" == *"ready> "* ]] && return 0
    done
    return 1
  }
  wait_prompt && printf '%s\t\t' "$2" >&"${TERMINAL[1]}" && wait_prompt
  local listing="$seen"
  printf '\025exit\n' >&"${TERMINAL[1]}"
  wait "$TERMINAL_PID" 2>/dev/null || true
  printf '%s' "$listing"
}
while read -r option values; do
  listing="$(terminal_listing "$completion" "zelmora-sqrt-cli $option ")"
  for value in ${values//|/ }; do
    grep -qw -- "$value" <<<"$listing" || fail "completion after $option did not list $value: $listing"
  done
done < <("$root/bin/zelmora-sqrt-cli" --help | sed -n 's/^  \(--[a-z-]*\) \([^ ]*|[^ ]*\).*/\1 \2/p')
touch "$scratch/work/class.zlr_sqr" "$scratch/work/picture.svg" "$scratch/work/notes.txt"
mkdir "$scratch/work/slides"
listing="$(terminal_listing "$completion" "zelmora-sqrt-cli 2 --svg ")"
grep -q 'picture.svg' <<<"$listing" && ! grep -q 'notes.txt' <<<"$listing" || fail "--svg offered: $listing"
listing="$(terminal_listing "$root/share/bash-completion/completions/zelmora-sqrt" "zelmora-sqrt ")"
grep -q 'class.zlr_sqr' <<<"$listing" && ! grep -q 'picture.svg' <<<"$listing" || fail "the window offered: $listing"

# The installed tool and program use the user's XDG folders, not the working folder.
mkdir -p "$scratch/config/zelmora-sqrt" "$scratch/work"
printf 'ES\r\nAR\r\n' >"$scratch/config/zelmora-sqrt/LC.INI"
printf 'PT\r\nBR\r\n' >"$scratch/work/LC.INI"
first="$(cd "$scratch/work" && XDG_CONFIG_HOME="$scratch/config" "$root/bin/zelmora-sqrt-cli" 4 | head -n 1)"
[[ "$first" == "Nº[1] Extracción de raíz cuadrada" ]] || fail "installed tool read '$first'"
(cd "$scratch/work" && "$root/bin/zelmora-sqrt-cli" 2 --pdf root.pdf) || fail "the installed tool's PDF"
[[ -s "$scratch/work/root.pdf" && ! -e "$root/bin/zelmora-sqrt-cli-pdf" ]] || fail "PDF helper not in libexec"
# libcurl is no part of the program's start; its first request loads the installed HTTP module,
# through the file it opened and checked, which the loader sees as /proc/self/fd/N.
! readelf -d "$root/bin/zelmora-sqrt" | grep -q 'libcurl' || fail "the program links libcurl"
(cd "$scratch/work" && XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache" QT_QPA_PLATFORM=offscreen \
  LD_DEBUG=files timeout 3 "$root/bin/zelmora-sqrt" >/dev/null 2>"$scratch/loaded") || true
grep -Eq "file=/proc/self/fd/[0-9]+ .*dynamically loaded" "$scratch/loaded" ||
  fail "the installed program did not load its HTTP module"
[[ -d "$scratch/cache/zelmora-sqrt/Publ/TMP" && -d "$scratch/cache/zelmora-sqrt/help" ]] || fail "cache folder"
[[ ! -e "$scratch/work/Publ" && ! -e "$scratch/work/help" ]] || fail "the program wrote into the working folder"
# Without HOME the installed program takes the home of the password entry, never "/". Run as
# root, a scratch folder lies over root's home in a mount namespace of its own.
home="$(getent passwd "$(id -u)" | cut -d: -f6)"
if [[ "$(id -u)" == 0 && -n "$home" && "$home" != / ]] && unshare --mount true 2>/dev/null; then
  mkdir -p "$scratch/home"
  before="$(ls -d /.config /.cache 2>/dev/null || true)"
  (cd "$scratch/work" && unshare --mount --propagation private sh -c \
    'mount --bind "$1" "$2" && exec env -u HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME QT_QPA_PLATFORM=offscreen \
      timeout 3 "$3"' sh "$scratch/home" "$home" "$root/bin/zelmora-sqrt" >/dev/null 2>&1) || true
  [[ -d "$scratch/home/.config/zelmora-sqrt" && -d "$scratch/home/.cache/zelmora-sqrt/Publ/TMP" ]] ||
    fail "without HOME the program did not use the home of the password entry"
  [[ "$(ls -d /.config /.cache 2>/dev/null || true)" == "$before" ]] || fail "without HOME the program wrote into /"
else
  echo "without HOME: not checked (needs root and a mount namespace)"
fi

(cd "$build" && cpack -G DEB -B "$scratch/deb" >/dev/null) || fail "cpack"
deb=("$scratch"/deb/*.deb)
contents="$(dpkg-deb -c "${deb[0]}")"
for file in usr/bin/zelmora-sqrt usr/bin/zelmora-sqrt-cli usr/share/applications/example.zelmora.sqrt.desktop \
            usr/share/mime/packages/zelmora-sqrt.xml usr/share/metainfo/example.zelmora.sqrt.metainfo.xml \
            usr/share/zelmora-sqrt/help/Topics.INI usr/share/man/man1/zelmora-sqrt-cli.1.gz \
            usr/share/man/man1/zelmora-sqrt.1.gz usr/libexec/zelmora-sqrt/zelmora-sqrt-cli-pdf; do
  grep -q " \./$file\$" <<<"$contents" || fail "$file not in the package"
done
grep -q ' \./usr/lib/.*zelmora-sqrt/zelmora-sqrt-http\.so$' <<<"$contents" || fail "the HTTP module is not in the package"
depends="$(dpkg-deb -f "${deb[0]}" Depends)"
for file in usr/share/doc/zelmora-sqrt/copyright usr/share/doc/zelmora-sqrt/changelog.Debian.gz; do
  grep -q " \./$file\$" <<<"$contents" || fail "$file not in the package"
done
[[ "$(dpkg-deb -f "${deb[0]}" Recommends)" == "qt6-translations-l10n" ]] || fail "Recommends"
(( $(dpkg-deb -f "${deb[0]}" Description | wc -l) > 1 )) || fail "no extended description"
[[ "$(dpkg-deb -f "${deb[0]}" Version)" == "$version-1" ]] || fail "package version"
dpkg-deb -f "${deb[0]}" Maintainer | grep -Eqx '[^<]+ <[^@ ]+@[a-z0-9-]+(\.[a-z0-9-]+)+>' || fail "Maintainer"
dpkg-deb -x "${deb[0]}" "$scratch/unpacked"
dpkg-deb -e "${deb[0]}" "$scratch/control"
! grep -qs ldconfig "$scratch"/control/post* || fail "a maintainer script calls ldconfig"
# Every program stripped and hardened as Debian's own: PIE, full RELRO. Where the build
# optimises, glibc's checked functions are in use (a program whose calls are all proven safe
# has none, so the tool, which copies the most, is the one asked).
for program in usr/bin/zelmora-sqrt usr/bin/zelmora-sqrt-cli usr/libexec/zelmora-sqrt/zelmora-sqrt-cli-pdf; do
  binary="$scratch/unpacked/$program"
  ! file "$binary" | grep -q 'not stripped' || fail "$program is not stripped"
  readelf -d "$binary" | grep -q 'FLAGS_1.*PIE' || fail "$program is not a PIE"
  readelf -lW "$binary" | grep -q GNU_RELRO || fail "$program has no RELRO"
  readelf -d "$binary" | grep -Eq 'BIND_NOW|FLAGS_1.* NOW' || fail "$program is not bound now"
  ! readelf -S "$binary" | grep -q '\.comment' || fail "$program keeps the compiler's .comment"
done
! readelf -S "$(find "$scratch/unpacked" -name 'zelmora-sqrt-http.so')" | grep -q '\.comment' ||
  fail "the HTTP module keeps the compiler's .comment"
# Reproducible: packed again, with the man pages' files dated otherwise, the package is the same
# bytes, every date in it being the source date (the last commit's); so is the man pages' date.
touch -d @0 "$build"/packaging/*.1.gz
(cd "$build" && cpack -G DEB -B "$scratch/deb-again" >/dev/null) || fail "cpack again"
cmp -s "${deb[0]}" "$scratch"/deb-again/*.deb || fail "two packings of one build differ: $(cmp "${deb[0]}" "$scratch"/deb-again/*.deb)"
source_date="$(sed -n 's/^ZELMORA_SOURCE_DATE_EPOCH:INTERNAL=//p' "$build/CMakeCache.txt")"
if [[ -n "$source_date" ]]; then
  dpkg-deb --fsys-tarfile "${deb[0]}" | tar -tv --full-time | awk '{print $4" "$5}' | sort -u >"$scratch/dates"
  [[ "$(cat "$scratch/dates")" == "$(date -u -d "@$source_date" '+%Y-%m-%d %H:%M:%S')" ]] ||
    fail "the package's files are not dated $source_date: $(head -3 "$scratch/dates")"
  zcat "$scratch/unpacked/usr/share/man/man1/zelmora-sqrt-cli.1.gz" | grep -q "^\.TH .*\"$(LC_ALL=C date -u -d "@$source_date" '+%B %Y')\"" ||
    fail "the man page is not dated from the source date"
fi
if ! grep -qx 'CMAKE_BUILD_TYPE:STRING=Debug' "$build/CMakeCache.txt"; then
  symbols="$(readelf --dyn-syms -W "$scratch/unpacked/usr/bin/zelmora-sqrt-cli")"
  grep -Eq '__[a-z]+_chk@' <<<"$symbols" || fail "the tool calls none of glibc's checked functions"
fi
# lintian as the archive runs it: any error or warning fails.
report="$(lintian --fail-on error,warning "${deb[0]}" 2>&1)" || fail "lintian: $report"
for library in libc6 libqt6widgets6 libcurl4; do
  grep -q "$library" <<<"$depends" || fail "$library not among the dependencies: $depends"
done
echo "installed files, programs and Debian package checked"
