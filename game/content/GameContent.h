#pragma once

namespace content {

// Registers what an editor would have made: the object layers the board casts rays against, the sound
// clips, the object templates and the scenes. Safe to call again: each call registers the same things
// anew. Bad data files throw engine::DataError.
void RegisterGameContent();

}  // namespace content
