# Sourced by the scripts that run Windows programs under Wine (scripts/wine-run and the Windows
# tests): a private prefix and X server, nothing of the caller's session. Needs session.sh.

# start_wine_session WORK: in the folder WORK, a home and runtime folder, a copy of the booted
# prefix $KOYOMIMARU_WINE_PREFIX (from scripts/wine-prefix; booted here where unset) and an
# X server of 2048 x 1536 at $KOYOMIMARU_WINE_DPI dots per inch (96 by default), in the locale
# $KOYOMIMARU_WINE_LOCALE (C.UTF-8 by default), a temporary folder; exports what Wine needs to
# use them.
start_wine_session() {
    local work=$1 file
    unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS LANGUAGE
    export LANG=${KOYOMIMARU_WINE_LOCALE:-C.UTF-8} LC_ALL=${KOYOMIMARU_WINE_LOCALE:-C.UTF-8}
    # Wine keeps its server's socket in a folder of TMPDIR's: in WORK, so that it goes with it.
    export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime TMPDIR=$work/tmp
    mkdir -p "$HOME" "$TMPDIR" && mkdir -m 700 "$XDG_RUNTIME_DIR"
    export WINEARCH=win64 WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    if [ -n "${KOYOMIMARU_WINE_PREFIX:-}" ]; then
        # Linked, not copied: the prefix is large, and Wine replaces rather than rewrites all
        # but its registry and settings files, which are copied. The copy stands beside the
        # booted prefix, on its file system, where links can be made (WORK may be on another,
        # such as a /tmp in memory); stop_wine_session removes it.
        WINEPREFIX=$(mktemp -d "$KOYOMIMARU_WINE_PREFIX.XXXXXX")
        export WINEPREFIX
        cp -al "$KOYOMIMARU_WINE_PREFIX/." "$WINEPREFIX"
        for file in "$WINEPREFIX"/*.reg "$WINEPREFIX"/drive_c/windows/*.ini; do
            if [ -f "$file" ]; then
                cp --remove-destination "$KOYOMIMARU_WINE_PREFIX/${file#"$WINEPREFIX"/}" "$file"
            fi
        done
    else
        export WINEPREFIX=$work/prefix
        "$(dirname "${BASH_SOURCE[0]}")/wine-prefix" "$WINEPREFIX" >/dev/null
    fi

    local dpi=${KOYOMIMARU_WINE_DPI:-96}
    start_x_server "$work" 2048x1536 "$dpi"
    # The session's first Wine program. Once in several whole test runs it ended at once, its
    # output unknown: it is started once more, and a failure's status and output are printed,
    # so that the cause shows where it happens again.
    local attempt status
    for attempt in 1 2; do
        status=0
        timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
            /d "$dpi" /f >"$work/reg.log" 2>&1 || status=$?
        [ "$status" -eq 0 ] && return 0
        echo "Wine could not set the density (attempt $attempt, status $status): $(cat "$work/reg.log")" >&2
    done
    fail "could not set the density"
}

# start_private_wine_session: start_wine_session in a new temporary folder, $work, which is
# removed with the session when the script ends.
start_private_wine_session() {
    work=$(mktemp -d)
    trap 'stop_wine_session; rm -rf "$work"' EXIT
    trap 'exit 1' INT TERM
    start_wine_session "$work"
}

# stop_wine_session: ends the prefix's programs and the X server, and removes the prefix's copy.
stop_wine_session() {
    timeout 20 wineserver -k 2>/dev/null || true
    kill $(jobs -p) 2>/dev/null || true
    if [ -n "${KOYOMIMARU_WINE_PREFIX:-}" ] && [ "${WINEPREFIX:-}" != "$KOYOMIMARU_WINE_PREFIX" ]; then
        rm -rf "${WINEPREFIX:?}"
    fi
}
