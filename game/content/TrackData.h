#pragma once

#include <vector>

// One normal level's track as its data file gives it, checked by TrackDataLoader. The runner runs
// toward -z from Start to the arena trigger; x runs across the lane, -2.5 to 2.5.
struct TrackItem {
    enum class Kind { Gate, Ally, Key, Enemy, Obstacle, Pad, Arena };
    Kind Type = Kind::Gate;
    float X = 0;
    float Z = 0;
    // Gates, obstacles and pads: the width across the lane.
    float Width = 0;
    // Gates: members added (negative removes), or the factor when Multiply is set.
    int Add = 0;
    bool Multiply = false;
    float Ratio = 1;
    // Gates with the same group, 0 for none, form a choice of which one can be taken.
    int Choice = 0;
    // Enemies: the pull's speed.
    float Speed = 5;
    // Obstacles: a hole the members fall into, kills before it wears out (0: never), a slide across
    // the lane of MoveX over MoveSeconds and back (0: still), a turning roller.
    bool Abyss = false;
    int Hits = 0;
    float MoveX = 0;
    float MoveSeconds = 2;
    bool Spin = false;
    // Pads: the hop's height and duration.
    float Power = 4;
    float Duration = 1.5f;
};

struct TrackData {
    float Start = 14;
    std::vector<TrackItem> Items;

    // The arena trigger's z (every loaded track has exactly one).
    float ArenaZ() const;
};
