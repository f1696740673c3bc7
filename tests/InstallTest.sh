#!/usr/bin/env bash
# Label: whole
# Installs the program into a temporary prefix, checks what lands where, and starts the installed copy from an empty
# folder against the simulator: it must find its data beside itself, and neither in the build nor in the current folder.
# Usage: InstallTest.sh <build folder>
set -euo pipefail
build=$(readlink -f "$1")
work=$(mktemp -d)
trap 'kill $(jobs -p) ${server-} 2>/dev/null || true; wait 2>/dev/null; rm -rf "$work"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
    bin/qyx
    share/applications/qyx.desktop
    share/icons/hicolor/scalable/apps/qyx.svg
    share/qyx/XML/project/version3_073.xml
    share/qyx/XML/project/version3_016.xml
    share/qyx/XML/project/V2/version2_174.xml
    share/qyx/XML/log/version3_073.xml
    share/qyx/XML/sensors.xml
    share/qyx/icons/app.svg
    share/qyx/Resources/Help/EN/TOC.xml
    share/qyx/Desktops/Tuning.qyxglayout
    share/qyx/Desktops/Tuning.qyxflayout
    "share/qyx/BaseMaps/glorn/4 cyl turbocharged.qyxg3"
    "share/qyx/BaseMaps/fernlow/4 cyl naturally aspirated.qyx3"
)
for file in "${expected[@]}"; do
    [[ -s $prefix/$file ]] || fail "The install lacks $file"
done
[[ -x $prefix/bin/qyx ]] || fail "bin/qyx is not executable"
# Neither the sources of the data nor what only tests use.
for folder in desktop translations XML/source BaseMaps/source; do
    [[ ! -e $prefix/share/qyx/$folder ]] || fail "The install holds share/qyx/$folder"
done
[[ ! -e $prefix/share/fixtures ]] || fail "The install holds the test fixtures"
[[ $(ls "$prefix/bin") == qyx ]] || fail "bin holds more than the program: $(ls "$prefix/bin")"

entry=$prefix/share/applications/qyx.desktop
desktop-file-validate "$entry" || fail "The desktop entry is not valid"
grep -qx 'Exec=qyx %F' "$entry" || fail "The desktop entry does not start bin/qyx"
grep -qx 'Icon=qyx' "$entry" || fail "The desktop entry does not name the installed icon"

# A display of our own; Xvfb picks a free number.
exec {numbers}< <(exec Xvfb -displayfd 1 -nolisten tcp -screen 0 1280x800x24 -dpi 96 2>/dev/null)
server=$!
read -r -t 30 number <&"$numbers" || fail "Xvfb did not start"
export DISPLAY=:$number

export HOME=$work/home
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
mkdir -p "$HOME" "$work/elsewhere"
cd "$work/elsewhere"
"$build/bin/ecusim" --register --furnish --link "$work/ecu" >/dev/null &
simulator=$!
for _ in $(seq 600); do
    [[ ! -e $work/ecu ]] && kill -0 $simulator 2>/dev/null || break
    sleep 0.05
done
[[ -e $work/ecu ]] || fail "The simulator did not start"
# Autosaved, the recorded log is kept without a question of its own at the exit.
config=$(find "$HOME" -name config.xml)
[[ -n $config ]] || fail "The simulator wrote no settings"
sed -i 's/autosaveLog="0"/autosaveLog="1"/' "$config"

touch "$work/starting"
QYX_PORT=$work/ecu NO_AT_BRIDGE=1 timeout 120 "$prefix/bin/qyx" -glorn &
program=$!
# The title names the firmware once the definitions of the ECU's version have been loaded.
window=$(timeout 60 xdotool search --sync --limit 1 --name 'Simulator \(FW 3\.073\)') ||
    fail "The installed program did not connect"
# The simulator has written settings of its own: only a newer file shows that the program saved them.
touch "$work/quitting"
xdotool windowfocus --sync "$window" key alt+x
question=$(timeout 60 xdotool search --sync --onlyvisible --limit 1 --name 'Please confirm') ||
    fail "Quitting asked nothing"
xdotool windowfocus --sync "$question" key Return
wait $program || fail "The installed program ended with status $?"

find "$HOME" -name config.xml -newer "$work/quitting" | grep -q . || fail "The installed program saved no settings"
find "$HOME" -name 'autosave_*.qyxglog3' | grep -q . || fail "The installed program kept no log"
[[ -z $(ls -A "$work/elsewhere") ]] || fail "The installed program wrote into the current folder"
# Installed for everyone, its folders are read-only.
[[ -z $(find "$prefix" -newer "$work/starting") ]] || fail "The installed program wrote into its own folders"
echo "The installed program found its data and connected."
