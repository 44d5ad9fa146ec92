/*
 * Loads the battle data once and uses simulated fights to judge it. Balance turns character IDs
 * into fighters and jumps from one strike time to the next until a side has fallen or time runs
 * out. The tests put armies on both sides and use the verdict to compare merged fighters,
 * successive levels, bosses and the armies a challenge can produce. The order of IDs in an army
 * matters, since it decides who is struck first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AssetFiles.h"
#include "game/battle/BattleExtensions.h"
#include "game/battle/UnitSave.h"
#include "game/content/BattleDataLoader.h"

// Checks the shipped numbers with a simplified fight: no movement, every fighter strikes the first
// live opponent of the other side's list, the first strike lands after the 0.5 s wind-up, then one
// per attack period (melee: wind-up + cooldown; ranged: cooldown). Strikes of the same instant land
// together, so two fighters can kill each other. Damage per period against hit points decides it.
namespace {

// Times are whole milliseconds so that strikes of the same instant compare equal, which
// floating-point seconds would not guarantee. A fighter lives while hp is above 0; hp may drop
// below it.
struct Fighter {
    int hp = 0;
    int atk = 0;
    int periodMs = 0;
    int nextMs = 500;
};

class Balance {
  public:
    explicit Balance(const BattleData& data) {
        for (const auto& d : data.CharacterDatas) stats_[d->ID] = d;
    }

    // Throws when the loaded data has no entry for the ID.
    Fighter Make(CharacterID id) const {
        const CharacterDataSO& d = *stats_.at(id);
        const int cooldownMs = static_cast<int>(std::lround(d.Cooldown * 1000.0f));
        // A cooldown of 1.2 s gives a ranged fighter a period of 1200 ms and a melee fighter 1700.
        // The lower bound keeps a ranged period above zero; with zero, nextMs would not advance
        // and the loop in PlayerWins could stand still.
        const int period = BattleExtensions::IsRange(id) ? std::max(cooldownMs, 17) : 500 + cooldownMs;
        return {d.Hp, d.Atk, period, 500};
    }

    // True only if the enemy side has fallen and a player fighter still stands; mutual death, an
    // empty player side and a timeout all give false. With atk 5 and a period of 1500 ms, a lone
    // fighter strikes at 500 and 2000 ms, so an opponent with 10 hp falls at 2000.
    bool PlayerWins(const std::vector<CharacterID>& playerKinds,
                    const std::vector<CharacterID>& enemyKinds) const {
        std::array<std::vector<Fighter>, 2> sides;
        for (CharacterID id : playerKinds) sides[0].push_back(Make(id));
        for (CharacterID id : enemyKinds) sides[1].push_back(Make(id));
        // Gives the index of the first fighter still alive, or the size of the side when none is
        // left.
        auto firstAlive = [](const std::vector<Fighter>& side) {
            return std::find_if(side.begin(), side.end(), [](const Fighter& f) { return f.hp > 0; }) -
                   side.begin();
        };
        // Ends fights that neither side can finish, for instance when the attacks do no damage.
        constexpr int kGiveUpMs = 10 * 60 * 1000;
        for (;;) {
            // Both targets are fixed before any damage of this instant. Fighters striking together
            // hit the same opponent, and damage beyond its hp is lost.
            const auto playerTarget = firstAlive(sides[0]);
            const auto enemyTarget = firstAlive(sides[1]);
            if (enemyTarget == static_cast<long>(sides[1].size()))
                return playerTarget < static_cast<long>(sides[0].size());
            if (playerTarget == static_cast<long>(sides[0].size())) return false;
            // Starts one past the limit, so the value stays there unless a living fighter strikes
            // in time.
            int now = kGiveUpMs + 1;
            for (const auto& side : sides)
                for (const Fighter& f : side)
                    if (f.hp > 0) now = std::min(now, f.nextMs);
            if (now > kGiveUpMs) return false;
            // Damage is gathered for both sides first and subtracted afterwards. Subtracting at
            // once would let side 0 kill a fighter before its own strike of the same instant.
            std::array<std::vector<int>, 2> damage{std::vector<int>(sides[0].size()),
                                                   std::vector<int>(sides[1].size())};
            // Indexed by the striking side: entry 0 is the enemy that the player's fighters hit.
            const std::array<long, 2> targets{enemyTarget, playerTarget};
            for (int s = 0; s < 2; ++s)
                for (Fighter& f : sides[static_cast<size_t>(s)])
                    if (f.hp > 0 && f.nextMs == now) {
                        damage[static_cast<size_t>(1 - s)]
                              [static_cast<size_t>(targets[static_cast<size_t>(s)])] += f.atk;
                        f.nextMs += f.periodMs;
                    }
            for (size_t s = 0; s < 2; ++s)
                for (size_t i = 0; i < sides[s].size(); ++i) sides[s][i].hp -= damage[s][i];
        }
    }

  private:
    std::map<CharacterID, std::shared_ptr<CharacterDataSO>> stats_;
};

// Keeps the list order, because PlayerWins strikes the first living fighter of a side.
std::vector<CharacterID> Kinds(const std::vector<CharacterLevelData>& side) {
    std::vector<CharacterID> out;
    for (const auto& f : side) out.push_back(f.ID);
    return out;
}

// Kind('M', 3) looks up "M3". The pair must name an existing character, since the result is
// dereferenced directly.
CharacterID Kind(char family, int level) {
    std::string name(1, family);
    name += std::to_string(level);
    return *CharacterIDFromName(name);
}

// Every army a challenge's line merge can leave: the path's fighters go, and a melee fighter of the
// path's length (at most level 10) stands at the path's middle slot; the rest keep their slots.
std::vector<std::vector<CharacterID>> LineMergeArmies(const std::vector<CharacterLevelData>& players) {
    // Slots are numbered row by row, and the map keeps them sorted, so each army lists its
    // fighters in board order.
    std::map<int, CharacterID> bySlot;
    for (const auto& p : players) bySlot[p.Row * kBoardColumns + p.Col] = p.ID;
    // Keyed by the slots used and the middle slot, so lines that leave the same army count once.
    // Walking 0, 1, 2 or 2, 1, 0 gives middle 1 both times. With four slots the direction matters:
    // 0, 1, 2, 3 has its middle at 2, the reverse at 1.
    std::map<std::pair<int, int>, std::vector<CharacterID>> armies;
    std::vector<int> path;
    // Extends the path one slot at a time, depth first. The lambda receives itself as self in
    // order to recurse. The bits of used mark the slots already on the path, so slot numbers must
    // fit into an int.
    auto visit = [&](auto&& self, int used) -> void {
        // A single slot is no merge yet, but the search still continues from it.
        if (path.size() >= 2) {
            const int centre = path[path.size() / 2];
            auto key = std::make_pair(used, centre);
            if (!armies.count(key)) {
                std::vector<CharacterID> army;
                for (const auto& [slot, id] : bySlot) {
                    if (slot == centre)
                        army.push_back(Kind('M', std::min<int>(static_cast<int>(path.size()), 10)));
                    else if (!((used >> slot) & 1))
                        army.push_back(id);
                }
                armies[key] = army;
            }
        }
        const int last = path.back();
        const int row = last / kBoardColumns, col = last % kBoardColumns;
        const std::array<std::pair<int, int>, 4> steps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
        for (auto [dr, dc] : steps) {
            const int r = row + dr, c = col + dc;
            // Rows and columns are checked before they become a slot number; otherwise a step left
            // from column 0 would land at the end of the previous row.
            if (r < 0 || r >= kBoardRows || c < 0 || c >= kBoardColumns) continue;
            const int next = r * kBoardColumns + c;
            if (!bySlot.count(next) || ((used >> next) & 1)) continue;
            path.push_back(next);
            self(self, used | (1 << next));
            // Restores the path for the next direction. The mask needs no undoing because it was
            // passed by value.
            path.pop_back();
        }
    };
    for (const auto& entry : bySlot) {
        path = {entry.first};
        visit(visit, 1 << entry.first);
    }
    std::vector<std::vector<CharacterID>> out;
    for (auto& [key, army] : armies) out.push_back(std::move(army));
    return out;
}

class BattleBalanceTest : public ::testing::Test {
  protected:
    // Runs once for the whole suite, so the tests share one loaded set of data and must not change
    // it.
    static void SetUpTestSuite() {
        // The asset root is global state. It is put back after loading so that other tests find it
        // as it was.
        const std::string previous = engine::AssetFiles::Root();
        engine::AssetFiles::SetRoot(MB_ASSET_DIR);
        data_ = new BattleData(BattleDataLoader::LoadAll());
        engine::AssetFiles::SetRoot(previous);
    }
    static void TearDownTestSuite() {
        delete data_;
        data_ = nullptr;
    }
    static BattleData* data_;
};

BattleData* BattleBalanceTest::data_ = nullptr;

TEST_F(BattleBalanceTest, TheModelSeesTheObviousResults) {
    const Balance balance(*data_);
    EXPECT_TRUE(balance.PlayerWins({CharacterID::M1, CharacterID::M1}, {CharacterID::M1}));
    EXPECT_FALSE(balance.PlayerWins({CharacterID::M1}, {CharacterID::M1, CharacterID::M1}));
    // Equal fighters trade their last blows in the same instant: nobody wins.
    EXPECT_FALSE(balance.PlayerWins({CharacterID::M3}, {CharacterID::M3}));
    EXPECT_FALSE(balance.PlayerWins({}, {CharacterID::M1}));
}

TEST_F(BattleBalanceTest, AMergedFighterBeatsTheTwoItWasMadeFrom) {
    const Balance balance(*data_);
    for (char family : {'M', 'R', 'B'})
        for (int level = 1; level <= 9; ++level) {
            // Level runs to 9, so the merged fighter goes up to level 10.
            const CharacterID lower = Kind(family, level), higher = Kind(family, level + 1);
            EXPECT_TRUE(balance.PlayerWins({higher}, {lower, lower}))
                << ToString(higher) << " against two " << ToString(lower);
            EXPECT_FALSE(balance.PlayerWins({lower, lower}, {higher})) << "two " << ToString(lower);
        }
}

TEST_F(BattleBalanceTest, NormalLevelsGetHarderStepByStep) {
    const Balance balance(*data_);
    const auto& levels = data_->NormalLevels;
    for (size_t i = 1; i < levels.size(); ++i) {
        // The enemies of the later level take the player's seat. A draw counts as not winning, so
        // two equal levels in a row fail.
        EXPECT_TRUE(balance.PlayerWins(Kinds(levels[i]->Enemies), Kinds(levels[i - 1]->Enemies)))
            << "level " << i + 1 << " is not harder than level " << i;
    }
}

TEST_F(BattleBalanceTest, EachBossIsHarderThanTheOneBeforeAndLeadsItsArmy) {
    const Balance balance(*data_);
    const auto& bosses = data_->BossLevels;
    for (size_t i = 0; i < bosses.size(); ++i) {
        const auto enemies = Kinds(bosses[i]->Enemies);
        EXPECT_TRUE(std::any_of(enemies.begin(), enemies.end(), BattleExtensions::IsBoss)) << "boss " << i;
        if (i > 0) {
            EXPECT_TRUE(balance.PlayerWins(enemies, Kinds(bosses[i - 1]->Enemies))) << "boss " << i;
        }
    }
    // Equal rewards fail too: the coins must strictly rise from boss to boss.
    for (size_t i = 1; i < data_->CoinWinBosses.size(); ++i)
        EXPECT_GT(data_->CoinWinBosses[i], data_->CoinWinBosses[i - 1]);
}

TEST_F(BattleBalanceTest, EveryChallengeIsWonBySomeLineMergeButNotByAny) {
    const Balance balance(*data_);
    const auto& ladder = data_->ChallengeLevels;
    for (size_t i = 0; i < ladder.size(); ++i) {
        const auto enemies = Kinds(ladder[i]->Enemies);
        const auto armies = LineMergeArmies(ladder[i]->Players);
        const auto wins = std::count_if(armies.begin(), armies.end(),
                                        [&](const auto& army) { return balance.PlayerWins(army, enemies); });
        // Counts distinct armies rather than drawn lines. A board on which no merge is possible
        // yields no armies and fails here as well.
        EXPECT_GT(wins, 0) << "challenge " << i + 1 << " cannot be won";
        // The first challenge teaches the line; from then on the choice of line matters.
        if (i > 0) {
            EXPECT_LT(wins, static_cast<long>(armies.size()))
                << "challenge " << i + 1 << " is won by any line";
        }
    }
}

}  // namespace
