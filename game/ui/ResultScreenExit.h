#pragma once

// Where both result screens go when they close: a normal level loads (the next one after a win, the
// same one after a loss: the level number says which) behind the home screen; a challenge or boss
// result goes back to the scene "Game".
class ResultScreenExit {
public:
    static void Leave();
};
