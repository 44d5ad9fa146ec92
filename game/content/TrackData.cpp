/*
 * Finds where a track ends, from its first Arena item.
 */
#include "game/content/TrackData.h"

float TrackData::ArenaZ() const {
    for (const TrackItem& item : Items)
        if (item.Type == TrackItem::Kind::Arena) return item.Z;
    return 0;
}
