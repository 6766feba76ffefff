#pragma once

// Hands the benches and drying boxes the sequences that walk the figure onto and off them: the
// spots stand below the sequences. The game manager registers them when a level starts and clears
// them when it ends.
class SpotSequences {
public:
    static void Register();
    static void Clear();
};
