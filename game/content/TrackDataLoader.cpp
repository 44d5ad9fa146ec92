/*
 * Turns a JSON document into checked tracks, or throws a DataError at the first fault, so a caller
 * never receives a partly read list. Read wraps the root in an Entry, ReadTrack wraps each track
 * and ReadItem takes each item, and the wrapped name grows on the way down so that an error can
 * give its full path. Order matters inside a track: the start is read before the items, whose z is
 * tested against it, and the arena's position is compared only after all items are in and exactly
 * one arena has been counted.
 */
#include "game/content/TrackDataLoader.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <set>

using engine::DataError;
using engine::Json;

namespace {

using Kind = TrackItem::Kind;

const std::map<std::string, Kind>& Kinds() {
    // Built once and returned by reference, so the iterators ReadItem gets from separate calls
    // belong to the same map and can be compared.
    static const std::map<std::string, Kind> kinds{
        {"Gate", Kind::Gate},         {"Ally", Kind::Ally}, {"Key", Kind::Key},    {"Enemy", Kind::Enemy},
        {"Obstacle", Kind::Obstacle}, {"Pad", Kind::Pad},   {"Arena", Kind::Arena}};
    return kinds;
}

// The fields each kind may carry besides Type, X and Z.
std::set<std::string> FieldsOf(Kind kind) {
    switch (kind) {
        case Kind::Gate:
            return {"Width", "Add", "Multiply", "Choice"};
        case Kind::Enemy:
            return {"Speed"};
        case Kind::Obstacle:
            return {"Width", "Abyss", "Hits", "MoveX", "MoveSeconds", "Spin"};
        case Kind::Pad:
            return {"Width", "Power", "Duration"};
        case Kind::Ally:
        case Kind::Key:
        case Kind::Arena:
            break;
    }
    return {};
}

// One JSON object, read field by field; every refusal names the file and the entry.
class Entry {
public:
    // Keeps references to the file name and the JSON, so both must outlive the entry; only the
    // name is owned. A value that is not an object is refused here, which lets the other methods
    // look up fields without checking again.
    Entry(const std::string& file, const Json& json, std::string name)
        : file_(file), json_(json), name_(std::move(name)) {
        if (!json_.is_object()) Fail("", "must be an object");
    }

    [[noreturn]] void Fail(const std::string& field, const std::string& reason) const {
        // An empty field blames the entry itself and an empty name leaves just the field, as at
        // the root. Otherwise they are joined: "Tracks[0].Items[2]" and "Z" give
        // "Tracks[0].Items[2].Z".
        throw DataError(file_, field.empty() ? name_ : name_.empty() ? field : name_ + "." + field, reason);
    }
    void RefuseUnknown(const std::set<std::string>& known) const {
        for (const auto& [field, value] : json_.items())
            if (!known.count(field)) Fail(field, "is not a field here");
    }
    bool Has(const char* field) const { return json_.contains(field); }
    const Json& Get(const char* field) const {
        auto it = json_.find(field);
        if (it == json_.end()) Fail(field, "is missing");
        return *it;
    }
    double Number(const char* field) const {
        const Json& v = Get(field);
        if (!v.is_number()) Fail(field, "must be a number");
        const double value = v.get<double>();
        // NaN compares false with everything, so it would slip through range tests such as the one
        // on Z.
        if (!std::isfinite(value)) Fail(field, "must be a finite number");
        return value;
    }
    float Number(const char* field, float fallback) const {
        return Has(field) ? static_cast<float>(Number(field)) : fallback;
    }
    // Above 0: a speed, a duration, a hop, a width.
    float Positive(const char* field, float fallback) const {
        const float value = Number(field, fallback);
        // The fallback is tested too, so a fallback of 0 makes the field required.
        if (!(value > 0)) Fail(field, "must be greater than 0");
        return value;
    }
    int Int(const char* field, int fallback, int minimum) const {
        if (!Has(field)) return fallback;
        const Json& v = Get(field);
        if (!v.is_number_integer()) Fail(field, "must be a whole number");
        // Read wider than int so that the range test comes before the narrowing: 3000000000 is
        // refused instead of turning into some other int.
        const auto value = v.get<long long>();
        if (value < minimum || value > std::numeric_limits<int>::max())
            Fail(field, "must be a whole number of at least " + std::to_string(minimum));
        return static_cast<int>(value);
    }
    bool Flag(const char* field) const {
        if (!Has(field)) return false;
        const Json& v = Get(field);
        if (!v.is_boolean()) Fail(field, "must be true or false");
        return v.get<bool>();
    }
    const Json& List(const char* field) const {
        const Json& v = Get(field);
        if (!v.is_array()) Fail(field, "must be a list");
        return v;
    }
    const std::string& Name() const { return name_; }

private:
    const std::string& file_;
    const Json& json_;
    std::string name_;
};

TrackItem ReadItem(const Entry& e, float start) {
    TrackItem item;
    const Json& type = e.Get("Type");
    // A type that is not a string takes the same path as an unknown name, and both get the message
    // below.
    auto kind = type.is_string() ? Kinds().find(type.get<std::string>()) : Kinds().end();
    if (kind == Kinds().end()) e.Fail("Type", "must be one of Gate, Ally, Key, Enemy, Obstacle, Pad, Arena");
    item.Type = kind->second;
    std::set<std::string> known = FieldsOf(item.Type);
    known.insert({"Type", "X", "Z"});
    // Done before any value is read, so a field of another kind, such as Speed on a Gate, is
    // refused rather than ignored.
    e.RefuseUnknown(known);

    item.X = static_cast<float>(e.Number("X"));
    item.Z = static_cast<float>(e.Number("Z"));
    // The start itself is allowed and 0 is not: with a start of 14, z 14 passes and z 0 fails.
    if (item.Z <= 0 || item.Z > start)
        e.Fail("Z", "lies outside the run (0 to the start, " + std::to_string(start) + ")");
    switch (item.Type) {
        case Kind::Gate:
            // Without a Width the gate spans the whole lane, 5 units, and the lane test below then
            // leaves room only for an X of about 0.
            item.Width = e.Positive("Width", 2 * TrackDataLoader::kLaneHalfWidth);
            // The two are equal when both fields are present or both are missing, so this demands
            // exactly one.
            if (e.Has("Add") == e.Has("Multiply")) e.Fail("", "a gate needs either Add or Multiply");
            // The lowest int as minimum lets negative amounts through, which remove members.
            if (e.Has("Add")) item.Add = e.Int("Add", 0, std::numeric_limits<int>::min());
            if (e.Has("Multiply")) {
                item.Multiply = true;
                item.Ratio = static_cast<float>(e.Number("Multiply"));
                if (item.Ratio < 0) e.Fail("Multiply", "must not be below 0");
            }
            item.Choice = e.Int("Choice", 0, 0);
            break;
        case Kind::Enemy:
            item.Speed = e.Positive("Speed", item.Speed);
            break;
        case Kind::Obstacle:
            item.Width = e.Positive("Width", 1);
            item.Abyss = e.Flag("Abyss");
            item.Hits = e.Int("Hits", 0, 0);
            // May be negative, for a slide toward lower x.
            item.MoveX = e.Number("MoveX", 0);
            item.MoveSeconds = e.Positive("MoveSeconds", item.MoveSeconds);
            item.Spin = e.Flag("Spin");
            break;
        case Kind::Pad:
            item.Width = e.Positive("Width", 1.5f);
            item.Power = e.Positive("Power", item.Power);
            item.Duration = e.Positive("Duration", item.Duration);
            break;
        case Kind::Arena:
            item.Width = 2 * TrackDataLoader::kLaneHalfWidth;
            break;
        case Kind::Ally:
        case Kind::Key:
            break;
    }
    // A moving hazard must stay on the lane at both ends of its slide.
    const float half = item.Width / 2;
    // The small margin keeps float rounding from refusing an item that exactly touches the edge.
    const float lane = TrackDataLoader::kLaneHalfWidth + 1e-4f;
    // Testing both ends is enough, since every point between them is no farther out. With X 1.5
    // and Width 2, the near end reaches 2.5; a MoveX of -3 reaches 2.5 on the other side and
    // passes, while -3.5 reaches 3 and fails. Allies, keys and enemies keep a width of 0, so just
    // their centre is tested.
    if (std::fabs(item.X) + half > lane ||
        std::fabs(item.X + item.MoveX * (item.Type == Kind::Obstacle)) + half > lane)
        e.Fail("X", "puts the item off the lane (x from -2.5 to 2.5)");
    return item;
}

TrackData ReadTrack(const Entry& e, const std::string& file) {
    e.RefuseUnknown({"Start", "Items"});
    TrackData track;
    // The fallback of 0 is itself refused, so a track without a Start fails.
    track.Start = e.Positive("Start", 0);
    const Json& items = e.List("Items");
    int arenas = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const Entry item(file, items[i], e.Name() + ".Items[" + std::to_string(i) + "]");
        track.Items.push_back(ReadItem(item, track.Start));
        if (track.Items.back().Type == Kind::Arena) ++arenas;
    }
    if (arenas != 1)
        e.Fail("Items", arenas == 0 ? "has no arena trigger" : "has more than one arena trigger");
    // A second pass is needed because the arena may stand anywhere in the list. Items were
    // appended one for one, so index i names the same entry in both lists. With the arena at z 2,
    // another item at 2 is refused and one at 2.5 passes.
    const float arenaZ = track.ArenaZ();
    for (size_t i = 0; i < track.Items.size(); ++i)
        if (track.Items[i].Type != Kind::Arena && track.Items[i].Z <= arenaZ)
            Entry(file, items[i], e.Name() + ".Items[" + std::to_string(i) + "]")
                .Fail("Z", "lies past the end (the arena trigger at " + std::to_string(arenaZ) + ")");
    return track;
}

}  // namespace

std::vector<TrackData> TrackDataLoader::Read(const Json& root, const std::string& file) {
    const Entry top(file, root, "");
    top.RefuseUnknown({"Tracks"});
    const Json& list = top.List("Tracks");
    if (list.empty()) throw DataError(file, "Tracks", "must hold at least one track");
    std::vector<TrackData> tracks;
    for (size_t i = 0; i < list.size(); ++i)
        tracks.push_back(ReadTrack(Entry(file, list[i], "Tracks[" + std::to_string(i) + "]"), file));
    return tracks;
}

// The path doubles as the file name shown in errors.
std::vector<TrackData> TrackDataLoader::Load(const std::string& relative) {
    return Read(engine::AssetFiles::ReadJson(relative), relative);
}
