/*
 * Turns the home popups' JSON into a checked HomeRewards. Load reads the data file and passes it
 * to Read, which goes through the bosses, the free plays and the reward ladder in that order. Each
 * JSON object is wrapped in a DataRecord with the field names it may hold, and the record supplies
 * the values and the error text. The first fault ends the read, so a partly filled result is not
 * returned.
 */
#include "game/content/HomeRewardsLoader.h"

#include <map>

#include "game/battle/BossSaveData.h"
#include "game/content/BattleDataLoader.h"
#include "game/content/DataRecord.h"

using engine::Json;

namespace {

// Each level once in a list: the entry that had it first, else none.
class LevelsSeen {
public:
    // emplace leaves an existing level untouched and returns its place, so the message can name
    // both sides. If entries 0 and 2 both have level 5, the failure is reported on entry 2 and
    // names entry 0.
    void Add(const DataRecord& entry, const char* field, int level) {
        auto [it, fresh] = seen_.emplace(level, entry.Entry());
        if (!fresh)
            entry.Fail(entry.Entry(field),
                       "level " + std::to_string(level) + " is already taken by " + it->second);
    }

private:
    // Level to the name of the entry that had it first.
    std::map<int, std::string> seen_;
};

}  // namespace

std::shared_ptr<HomeRewards> HomeRewardsLoader::Read(const Json& root, const std::string& file,
                                                     size_t bossLayouts) {
    const DataRecord top(file, root, "", {"Bosses", "MaxFreePlays", "LevelRise"});
    auto rewards = std::make_shared<HomeRewards>();
    HomeRewards& out = *rewards;

    const Json& bosses = top.Array("Bosses");
    // The daily boss record keeps one flag per boss.
    if (bosses.size() > static_cast<size_t>(BossSaveData::kBossCount))
        top.Fail("Bosses", "holds " + std::to_string(bosses.size()) +
                               " bosses; the daily boss record has room for " +
                               std::to_string(BossSaveData::kBossCount));
    // Bosses and layouts are paired by index, so the counts must be equal; an empty list passes
    // only when there are no layouts.
    if (bosses.size() != bossLayouts)
        top.Fail("Bosses", "holds " + std::to_string(bosses.size()) + " bosses but " +
                               BattleDataLoader::kBossLevelsFile + " has " + std::to_string(bossLayouts));
    // Unlock levels must differ but may come in any order, unlike the rungs below.
    LevelsSeen unlocks;
    for (size_t i = 0; i < bosses.size(); ++i) {
        const DataRecord entry(file, bosses[i], DataRecord::Indexed("Bosses", i), {"LevelUnlock", "Picture"});
        HomeRewards::Boss boss;
        boss.LevelUnlock = entry.Int("LevelUnlock", std::nullopt, 1);
        unlocks.Add(entry, "LevelUnlock", boss.LevelUnlock);
        boss.Picture = entry.Kind("Picture");
        out.Bosses.push_back(boss);
    }

    // The default in HomeRewards is the fallback, and 0 is accepted.
    out.MaxFreePlays = top.Int("MaxFreePlays", out.MaxFreePlays, 0);

    const Json& rungs = top.Array("LevelRise");
    // A record of its own, so a rung may share its level with a boss unlock.
    LevelsSeen levels;
    for (size_t i = 0; i < rungs.size(); ++i) {
        const DataRecord entry(file, rungs[i], DataRecord::Indexed("LevelRise", i),
                               {"Level", "CoinClaimedNormal", "CoinClaimedByAds"});
        LevelRiseData rung;
        rung.Level = entry.Int("Level", std::nullopt, 1);
        // Runs before the order check, so equal levels are already refused and that check only has
        // to look for a lower one.
        levels.Add(entry, "Level", rung.Level);
        // The ladder shows its rungs top down from the last entry.
        if (!out.LevelRise.empty() && rung.Level < out.LevelRise.back().Level)
            entry.Fail(entry.Entry("Level"), "level " + std::to_string(rung.Level) +
                                                 " comes after the higher level " +
                                                 std::to_string(out.LevelRise.back().Level));
        rung.CoinClaimedNormal = entry.Int("CoinClaimedNormal", std::nullopt, 0);
        rung.CoinClaimedByAds = entry.Int("CoinClaimedByAds", std::nullopt, 0);
        out.LevelRise.push_back(rung);
    }
    return rewards;
}

std::shared_ptr<HomeRewards> HomeRewardsLoader::Load(size_t bossLayouts) {
    return Read(engine::AssetFiles::ReadJson(kFile), kFile, bossLayouts);
}
