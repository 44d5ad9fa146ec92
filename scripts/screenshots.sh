#!/usr/bin/env bash
# Pictures of the home screen (its native block filled) and its popups, the fighter collection, the win
# screen, the simulated interstitial, the native interstitial, the arena before a fight, a fight in progress and the running stage for docs/, taken from the game's window
# (under Xvfb when there is no display) with a little progress saved first, so the screens show what a
# player meets after a few levels. The window on a fresh install goes to docs/desktop-window.png.
# Usage: scripts/screenshots.sh [build-dir]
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
fresh="$(mktemp -d)"
trap 'rm -rf "$data" "$fresh"' EXIT
run "$game" --data-dir "$fresh" --seed 7 --frames 300 --screenshot docs/desktop-window.png >/dev/null 2>&1
echo docs/desktop-window.png
# An empty run creates the store; then the progress of a player at level 9 with a board of both
# families at several levels.
run "$game" --headless --frames 1 --data-dir "$data" >/dev/null 2>&1
board='[[{"ID":2},{"ID":3},{"ID":4},{"ID":3},{"ID":2}],[{"ID":11},{"ID":12},{"ID":13},{"ID":12},{"ID":11}],[null,null,null,null,null]]'
sqlite3 "$data/prefs.sqlite3" <<SQL
INSERT OR REPLACE INTO prefs (key, kind, int_value) VALUES
  ('playerpref_player_level', 0, 9),
  ('playerpref_player_coin', 0, 2450),
  ('playerpref_player_melee_unlock_lastest', 0, 4),
  ('playerpref_player_range_unlock_lastest', 0, 3),
  ('playerpref_player_first_merge_unit', 0, 0),
  ('playerpref_rating', 0, 1),
  ('playerpref_player_unlock_challenge', 0, 1);
INSERT OR REPLACE INTO prefs (key, kind, text_value) VALUES ('playerpref_player_matrix_unit', 1, '$board');
SQL

# A picture's own progress on top of the common one: a boss already fought today (its ad mark shows),
# and a ladder at level 10 with the lowest rungs claimed.
extra_progress() {
    case "$1" in
        boss)
            local today day
            today="$(date +%Y%m%d)"
            day="$((10#$(date +%j)))"
            echo "INSERT OR REPLACE INTO prefs (key, kind, text_value) VALUES ('playerpref_player_attack_boss', 1,
                  '{\"LastestDaySave\":$day,\"HasAttackBossToday\":[true,false,false,false,false,false],\"LastestDateSave\":\"$today\"}');
                  INSERT OR REPLACE INTO prefs (key, kind, int_value) VALUES ('playerpref_player_level', 0, 12);"
            ;;
        level-rewards)
            echo "INSERT OR REPLACE INTO prefs (key, kind, int_value) VALUES ('playerpref_player_level', 0, 10);
                  INSERT OR REPLACE INTO prefs (key, kind, text_value) VALUES
                    ('playerpref_player_level_rise_isClaimed_coin0', 1, '[3,6]'),
                    ('playerpref_player_level_rise_isClaimed_coin1', 1, '[3]');"
            ;;
    esac
}

# Each picture: its file and the frames it runs (counted so that the win screen's arrow stands over
# the x5 zone).
shots=(
    "home docs/home-screen.png 300"
    "collection docs/collection.png 300"
    "complete docs/complete-screen.png 255"
    "interstitial docs/simulated-interstitial.png 280"
    "native-interstitial docs/native-interstitial.png 280"
    "boss docs/boss-fights.png 300"
    "daily-challenge docs/daily-challenge.png 300"
    "level-rewards docs/level-rewards.png 300"
)
for shot in "${shots[@]}"; do
    read -r screen file frames <<<"$shot"
    own="$data/$screen"
    mkdir -p "$own"
    cp "$data/prefs.sqlite3" "$own/"
    extra="$(extra_progress "$screen")"
    [ -z "$extra" ] || sqlite3 "$own/prefs.sqlite3" <<<"$extra"
    run "$game" --data-dir "$own" --seed 7 --frames "$frames" --open-screen "$screen" --screenshot "$file" \
        >/dev/null 2>&1
    echo "$file"
done

# The arena of level 12 before its fight, and the same fight under way (it starts a second after the
# fighters stand).
run "$game" --data-dir "$data" --seed 7 --frames 120 --arena-level 12 --screenshot docs/arena-screen.png \
    >/dev/null 2>&1
echo docs/arena-screen.png
run "$game" --data-dir "$data" --seed 7 --frames 132 --arena-level 12 --fight --screenshot docs/fight.png \
    >/dev/null 2>&1
echo docs/fight.png
# Mid-track on level 5 with a crowd of about 50: labelled gates ahead, the counter above the crowd.
run "$game" --data-dir "$data" --seed 7 --run-level 5 --run-crowd 50 --frames 200 --screenshot docs/running-stage.png \
    >/dev/null 2>&1
echo docs/running-stage.png
