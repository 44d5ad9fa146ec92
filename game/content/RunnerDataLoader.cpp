/*
 * Turns the running stage's JSON into a RunnerData, throwing a DataError at the first bad entry.
 * Load reads the file and passes it to Read, which refuses unknown section names and then handles
 * the four sections one after another. For each, a Section object copies the fields present over
 * the defaults and remembers which names were asked for. RefuseUnknown closes the section by
 * comparing the file's fields with that list.
 */
#include "game/content/RunnerDataLoader.h"

#include <cmath>
#include <set>

#include "game/runner/managers/PopulationManagerBase.h"

using engine::DataError;
using engine::Json;

namespace {

// One section of the file, read field by field; a field read is checked off, so what is left over
// at the end is unknown.
class Section {
public:
    // A missing section is allowed: json_ stays null and the reads leave the defaults alone. The
    // section keeps a pointer into root and a reference to file, so both must outlive it.
    Section(const Json& root, const char* name, const std::string& file) : file_(file), name_(name) {
        auto it = root.find(name);
        if (it == root.end()) return;
        if (!it->is_object()) throw DataError(file_, name_, "must be an object");
        json_ = &*it;
    }

    void Int(const char* field, int& out, int min, int max) {
        const Json* v = Find(field);
        if (!v) return;
        if (!v->is_number_integer()) throw DataError(file_, Entry(field), "must be a whole number");
        // Read as long long so that a number too big for an int, such as 3000000000, is still
        // compared correctly and refused instead of being cut down first. Both limits are
        // themselves allowed.
        const auto value = v->get<long long>();
        if (value < min || value > max)
            throw DataError(file_, Entry(field),
                            "must lie between " + std::to_string(min) + " and " + std::to_string(max));
        out = static_cast<int>(value);
    }
    // A duration or a speed: finite and not negative.
    void NonNegative(const char* field, float& out) {
        // For an absent field this is the current value of out, which then passes through the same
        // checks and is written back unchanged.
        const double value = Number(field, out);
        // Needed beside the sign test, since neither infinity nor NaN counts as less than 0.
        if (!std::isfinite(value)) throw DataError(file_, Entry(field), "must be a finite number");
        if (value < 0) throw DataError(file_, Entry(field), "must not be negative");
        out = static_cast<float>(value);
    }
    void Fraction(const char* field, float& out) {
        const double value = Number(field, out);
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // too. The ends 0 and 1 are accepted; 1.01 is not.
        if (!(value >= 0 && value <= 1)) throw DataError(file_, Entry(field), "must lie between 0 and 1");
        out = static_cast<float>(value);
    }
    void Flag(const char* field, bool& out) {
        const Json* v = Find(field);
        if (!v) return;
        // Numbers are not converted: 0 or 1 in place of false or true is an error.
        if (!v->is_boolean()) throw DataError(file_, Entry(field), "must be true or false");
        out = v->get<bool>();
    }
    void Name(const char* field, std::string& out) {
        const Json* v = Find(field);
        if (!v) return;
        if (!v->is_string() || v->get<std::string>().empty())
            throw DataError(file_, Entry(field), "must be a non-empty name");
        out = v->get<std::string>();
    }
    // Call it after the last read of the section, since a field not yet asked for counts as
    // unknown. A misspelt name is thus reported instead of silently leaving the default in force.
    void RefuseUnknown() const {
        if (!json_) return;
        for (const auto& [field, value] : json_->items())
            if (!read_.count(field)) throw DataError(file_, Entry(field), "is not a field of " + name_);
    }

private:
    std::string Entry(const std::string& field) const { return name_ + "." + field; }
    const Json* Find(const char* field) {
        // Noted before the lookup, so the name counts as known whether or not the file has it. The
        // result is null both for a missing section and for a missing field.
        read_.insert(field);
        if (!json_) return nullptr;
        auto it = json_->find(field);
        return it == json_->end() ? nullptr : &*it;
    }
    // The value as a double, or the current one when the field is absent.
    double Number(const char* field, float current) {
        const Json* v = Find(field);
        if (!v) return current;
        if (!v->is_number()) throw DataError(file_, Entry(field), "must be a number");
        return v->get<double>();
    }

    // A reference, not a copy: the string belongs to the caller of Read.
    const std::string& file_;
    std::string name_;
    const Json* json_ = nullptr;
    std::set<std::string> read_;
};

}  // namespace

RunnerData RunnerDataLoader::Read(const Json& root, const std::string& file) {
    if (!root.is_object()) throw DataError(file, "", "must be an object");
    // Must match the sections read below. A name added only here would be accepted and its
    // contents ignored; a section read below but not listed here would be refused.
    static const std::set<std::string> sections = {"Crowd", "Member", "Joystick", "Relays"};
    for (const auto& [name, value] : root.items())
        if (!sections.count(name))
            throw DataError(file, name, "is not a section of the running stage's data");

    using Runner::Managers::PopulationManagerBase;
    // Starts with the defaults from the struct definitions, so an empty object {} yields exactly
    // those. An error leaves by exception, so half-read data is not returned.
    RunnerData data;
    Section crowd(root, "Crowd", file);
    // A new field needs a read like these before RefuseUnknown, or files that contain it are
    // refused.
    crowd.Int("maxPopulationCount", data.Crowd.maxPopulationCount, PopulationManagerBase::kMinPopulationCount,
              PopulationManagerBase::kMaxPopulationCount);
    crowd.Flag("_shouldSpawnEntitiesAsChild", data.Crowd._shouldSpawnEntitiesAsChild);
    crowd.NonNegative("_organizeDurationInSeconds", data.Crowd._organizeDurationInSeconds);
    crowd.NonNegative("_entityMoveSpeed", data.Crowd._entityMoveSpeed);
    crowd.RefuseUnknown();

    Section member(root, "Member", file);
    member.NonNegative("_visibilityChangeDuration", data.Member._visibilityChangeDuration);
    member.Flag("_disappearParticleEnabled", data.Member._disappearParticleEnabled);
    member.Flag("_appearParticleEnabled", data.Member._appearParticleEnabled);
    member.RefuseUnknown();

    Section joystick(root, "Joystick", file);
    joystick.Fraction("_pressedOpacity", data.Joystick._pressedOpacity);
    joystick.Fraction("_maxRange", data.Joystick._maxRange);
    joystick.Flag("_horizontalAxisEnabled", data.Joystick._horizontalAxisEnabled);
    joystick.Flag("_verticalAxisEnabled", data.Joystick._verticalAxisEnabled);
    joystick.Flag("_isCenterDynamic", data.Joystick._isCenterDynamic);
    joystick.RefuseUnknown();

    Section relays(root, "Relays", file);
    relays.Name("_idleAnimationName", data.Relays._idleAnimationName);
    relays.Name("_runAnimationName", data.Relays._runAnimationName);
    relays.Name("_jumpAnimationName", data.Relays._jumpAnimationName);
    relays.Name("_moveParameterName", data.Relays._moveParameterName);
    relays.Name("_jumpParameterName", data.Relays._jumpParameterName);
    relays.RefuseUnknown();
    return data;
}

RunnerData RunnerDataLoader::Load(const std::string& relative) {
    // The path serves twice: to find the file and to name it in error messages.
    return Read(engine::AssetFiles::ReadJson(relative), relative);
}
