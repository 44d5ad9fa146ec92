#!/usr/bin/env bash
# Pictures of the consent form, the loading screen, the home screen, the fighter collection, the win
# screen and the simulated interstitial for docs/, taken from the
# game's window (under Xvfb when there is no display) with a little progress saved first, so the
# screens show what a player meets after a few levels. Usage: scripts/screenshots.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
game="$build/app/merge-battle"
[ -x "$game" ] || { echo "No game at $game; build it first." >&2; exit 1; }
command -v sqlite3 >/dev/null || { echo "sqlite3 is needed to seed the progress." >&2; exit 1; }

run() {
    if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x1280x24" "$@"; fi
}

data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
# A first run meets the consent form over the loading screen.
fresh="$(mktemp -d)"
run "$game" --data-dir "$fresh" --seed 7 --frames 60 --screenshot docs/consent-form.png >/dev/null 2>&1
rm -rf "$fresh"
echo docs/consent-form.png

# A run that answers the form in advance creates the store and keeps the answer; then the progress
# of a player at level 9. The start-up ad stays off, so no run waits for one, and so do the medium
# rectangles, which would cover the screens once the ads have loaded.
run "$game" --headless --frames 30 --consent accept --data-dir "$data" >/dev/null 2>&1
echo '{"open_ad_startup_on_off": false, "mrec_ad_on_off": false, "mrec_collap_ad_on_off": false}' \
    >"$data/remote_config.json"
sqlite3 "$data/prefs.sqlite3" <<'SQL'
INSERT OR REPLACE INTO prefs (key, kind, int_value) VALUES
  ('playerpref_player_level', 0, 9),
  ('playerpref_player_coin', 0, 2450),
  ('playerpref_player_melee_unlock_lastest', 0, 3),
  ('playerpref_player_range_unlock_lastest', 0, 2),
  ('playerpref_player_first_merge_unit', 0, 0),
  ('playerpref_rating', 0, 1);
SQL

# The loading screen with its bar partway.
run "$game" --data-dir "$data" --seed 7 --frames 240 --screenshot docs/loading-screen.png >/dev/null 2>&1
echo docs/loading-screen.png

# Each screen opens once the loading screen has made way for the home screen (loading frames later);
# the frames are counted so that the win screen's arrow stands over the x5 zone.
loading=672
for screen in home collection complete interstitial; do
    case "$screen" in
        home) file=docs/home-screen.png frames=$((loading + 300)) ;;
        collection) file=docs/collection.png frames=$((loading + 300)) ;;
        complete) file=docs/complete-screen.png frames=$((loading + 255)) ;;
        interstitial) file=docs/simulated-interstitial.png frames=$((loading + 280)) ;;
    esac
    run "$game" --data-dir "$data" --seed 7 --frames "$frames" --open-screen "$screen" --screenshot "$file" \
        >/dev/null 2>&1
    echo "$file"
done
