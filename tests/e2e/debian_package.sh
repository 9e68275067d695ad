#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# CPack builds a Debian package holding the installed files, with the
# dependencies that the game's shared libraries call for and the font of its
# windows, and the same files with Debian's modes whatever the umask of the
# packer: a new account's 0002 and a careful one's 0077. Without the tools
# that find the dependencies, it makes no package.
source "$(dirname "$0")/session.sh"

# Packs the build under a umask into a folder of the session; prints the
# package.
#   pack UMASK FOLDER
pack() {
    (umask "$1" && cpack --config "$SKITTERFALL_BUILD/CPackConfig.cmake" -G DEB -B "$session/$2") \
        >"$session/$2.log" 2>&1 || { cat "$session/$2.log" >&2; fail "cpack failed under umask $1"; }
    local debs=("$session/$2"/skitterfall_*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made: $(ls "$session/$2")"
    echo "${debs[0]}"
}

step build
deb=$(pack 0022 deb)

step control
[ "$(dpkg-deb -f "$deb" Package)" = skitterfall ] || fail "package name: $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section: $(dpkg-deb -f "$deb" Section)"
# Every shared library that the packaged programs link themselves is a
# dependency, by the name of the package that holds it on this system
# (libqt6core6 on Debian 12, libqt6core6t64 on 13), and so is the font.
dpkg-deb -x "$deb" "$session/unpacked"
# The package that installed a library, asked by each name the file goes by
# where /lib is /usr/lib.
owner_of() {
    [ -n "$1" ] || return 1
    local path
    for path in "$1" "$(realpath "$1")" "/usr$1" "${1#/usr}"; do
        dpkg-query -S "$path" 2>/dev/null | head -n1 | sed -E 's/:.*//' | grep . && return 0
    done
    return 1
}
needed=(fonts-liberation2)
for program in "$session"/unpacked/usr/libexec/skitterfall/*; do
    found=$(ldd "$program")
    for library in $(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }'); do
        path=$(awk -v library="$library" '$1 == library && $2 == "=>" { print $3 }' <<<"$found")
        owner=$(owner_of "$path") || fail "no package holds $library ($path), which $(basename "$program") links"
        needed+=("$owner")
    done
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in $(printf '%s\n' "${needed[@]}" | sort -u); do
    [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] || fail "Depends lacks $package: $depends"
done
# Qt's Wayland platform, so that a Wayland desktop runs the game natively.
[ "$(dpkg-deb -f "$deb" Recommends)" = "qt6-wayland, qt6-translations-l10n" ] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"

step contents
stage=$(stage_install)
installed=$(cd "$stage" && find . -not -type d -printf '%P\n' | LC_ALL=C sort)
packed=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort)
[ "$packed" = "$installed" ] || fail "the package holds other files than the install:
$(diff <(echo "$installed") <(echo "$packed"))"

# Lintian holds the package to Debian's policy: any error or warning fails,
# and in a hardened build so does any hardening tag, even an informational
# one. Everything it says is shown.
#   check_lintian PACKAGE
check_lintian() {
    lintian --info --pedantic "$1" >"$session/lintian.log" 2>&1 || true
    cat "$session/lintian.log"
    ! grep -q '^[EW]: ' "$session/lintian.log" || fail "lintian has errors or warnings"
    [ "$SKITTERFALL_HARDENING" = 1 ] && grep -q ' hardening-' "$session/lintian.log" \
        && fail "lintian finds the game less hardened than a Debian package"
    return 0
}
step lintian
check_lintian "$deb"

# Packed and installed under each umask, every folder and file has Debian's
# mode, the package is lintian-clean, and it packs the same files, byte for
# byte, as under the usual umask.
for mask in 0002 0077; do
    step "umask $mask"
    masked=$(pack "$mask" "deb-$mask")
    wrong=$(package_modes "$masked" | wrong_modes)
    [ -z "$wrong" ] || fail "packed under umask $mask:
$wrong"
    cmp -s <(dpkg-deb --fsys-tarfile "$deb") <(dpkg-deb --fsys-tarfile "$masked") \
        || fail "packed under umask $mask, the files differ: $(diff <(package_modes "$deb") <(package_modes "$masked"))"
    check_lintian "$masked"
    masked_stage=$(umask "$mask" && stage_install "$session/stage-$mask")
    wrong=$(find "$masked_stage" -printf '%M %P\n' | wrong_modes)
    [ -z "$wrong" ] || fail "installed under umask $mask:
$wrong"
done

# CPack without dpkg-shlibdeps would make a package that depends on the font
# alone, and without `file` it finds no programs to ask about: with either
# missing from the PATH, packing stops and names the package to install.
step tools
for tool in dpkg-shlibdeps:dpkg-dev file:file; do
    hidden=$session/path-without-${tool%%:*}
    mkdir "$hidden"
    for folder in ${PATH//:/ }; do
        [ -d "$folder" ] && find "$folder" -maxdepth 1 -mindepth 1 -not -name "${tool%%:*}" \
            -exec ln -sf -t "$hidden" {} +
    done
    ! PATH=$hidden cpack --config "$SKITTERFALL_BUILD/CPackConfig.cmake" -G DEB -B "$session/without" \
        >"$session/without.log" 2>&1 || fail "cpack made a package without ${tool%%:*}"
    grep -q "apt-get install --no-install-recommends.*${tool#*:}" "$session/without.log" \
        || fail "without ${tool%%:*}, cpack says: $(tail -n 5 "$session/without.log")"
    [ -z "$(find "$session/without" -name '*.deb')" ] || fail "a package was left behind without ${tool%%:*}"
done

[ "$SKITTERFALL_HARDENING" = 1 ] || exit 0

# The packaged game is built as Debian builds its packages. Debian 12's C
# library starts programs from files without the control-flow marking, so
# the linked program never carries it: that the game's own code is built
# for it shows in the landing instruction at the start of its functions.
step hardening
game=$session/unpacked/usr/libexec/skitterfall/skitterfall
# Debian 13's hardening-check also asks for arm64's branch protection,
# which an amd64 build cannot have; Debian 12's knows no such check.
skipped=(--nocfprotection)
# Its help ends with status 1, so it is read whole before it is searched.
help=$(hardening-check --help 2>&1 || true)
grep -q -- --nobranchprotection <<<"$help" && skipped+=(--nobranchprotection)
hardening-check "${skipped[@]}" "$game" || fail "hardening-check refuses the packaged game"
# The packaged copy is stripped: the build's own names the functions.
objdump -d --no-show-raw-insn "$SKITTERFALL" | grep -A1 '<main>:' | grep endbr64 >/dev/null \
    || fail "the game's code is not built for control-flow protection"
# Stack-clash probes appear only in frames larger than a page, which the game
# does not have, so the compiler's command lines show that protection.
commands=$SKITTERFALL_BUILD/compile_commands.json
unhardened=$(grep '"command"' "$commands" | grep -v -- '-D_FORTIFY_SOURCE=2 .*-fstack-protector-strong -fstack-clash-protection -fcf-protection' || true)
[ -z "$unhardened" ] || fail "files built without the hardening flags:
$unhardened"
