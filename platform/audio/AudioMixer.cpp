/*
 * Loads mixers from JSON resources, keeps one live mixer per path and turns mixer groups into JSON
 * fields and back. Load looks among the held mixers first, and otherwise parses the resource and
 * hands it to Create, which builds the groups and their parameters and records the mixer under its
 * path. Group volumes are not stored in the groups: each names a parameter of the mixer, so a
 * SetFloat shows in the next attenuationDb.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonCodec.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace engine {
namespace {

// Mixers held by someone, by resource path: a path names one mixer while it is in use, and a
// mixer nobody holds any more is loaded afresh (with its parameters at 0 dB).
std::map<std::string, std::weak_ptr<AudioMixer>, std::less<>>& liveMixers() {
    // Weak pointers, so this table keeps no mixer alive. An expired entry stays until Create
    // records a new mixer under its path.
    static std::map<std::string, std::weak_ptr<AudioMixer>, std::less<>> mixers;
    return mixers;
}

// Matches whole names only: in "Master/BGM", "BGM" matches because the character before it is '/',
// while "GM" does not because that character is 'B'.
bool EndsWithPath(std::string_view path, std::string_view subPath) {
    if (subPath.empty() || path.size() < subPath.size()) return false;
    if (path.substr(path.size() - subPath.size()) != subPath) return false;
    return path.size() == subPath.size() || path[path.size() - subPath.size() - 1] == '/';
}

}  // namespace

std::string AudioMixerGroup::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

// Decibels add where gains would multiply: a group at -6 under a parent at -10 gives -16. The sum
// is not clamped, so it can leave the range that holds for a single parameter.
float AudioMixerGroup::attenuationDb() const {
    float total = 0;
    for (const AudioMixerGroup* g = this; g; g = g->parent_) {
        float db = 0;
        if (!g->volumeParameter_.empty() && mixer_->GetFloat(g->volumeParameter_, db)) total += db;
    }
    return total;
}

std::shared_ptr<AudioMixer> AudioMixer::Load(std::string_view path) {
    auto& live = liveMixers();
    if (auto it = live.find(path); it != live.end())
        if (std::shared_ptr<AudioMixer> held = it->second.lock()) return held;
    std::optional<Json> description = Resources::LoadJson(path);
    if (!description || !description->is_object()) {
        Log::Error(std::string(Resources::Find(path) ? "audio mixer is not a JSON object: " : "audio mixer not found: ") +
                   std::string(path));
        return nullptr;
    }
    return Create(std::string(path), *description);
}

namespace {

// A mixer resource: {"groups": [{"name", "parent", "volume"}, ...]}, parents before children.
struct GroupEntry {
    std::string name;
    std::string parent;  // empty for the master group
    std::string volume;  // the exposed volume parameter, or empty
    static constexpr auto Fields() {
        return FieldList(F("name", &GroupEntry::name), F("parent", &GroupEntry::parent), F("volume", &GroupEntry::volume));
    }
};

struct MixerDescription {
    std::vector<GroupEntry> groups;
    static constexpr auto Fields() { return FieldList(F("groups", &MixerDescription::groups)); }
};

}  // namespace

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string path, const Json& description) {
    auto mixer = std::make_shared<AudioMixer>(path);
    MixerDescription read;
    LoadContext context{"audio mixer " + path};
    ReadFields(description, read, context);
    for (GroupEntry& g : read.groups) {
        if (g.name.empty()) {
            Log::Error("audio mixer group without a name in " + path);
            continue;
        }
        const AudioMixerGroup* parent = nullptr;
        if (!g.parent.empty()) {
            auto it = std::find_if(mixer->groups_.begin(), mixer->groups_.end(),
                                   [&](const AudioMixerGroup& x) { return x.name() == g.parent; });
            // The group is still added after this error, without a parent, so its path is its bare
            // name.
            if (it == mixer->groups_.end())
                Log::Error("audio mixer group " + g.name + " names an unknown parent (parents come first) in " + path);
            else
                parent = &*it;
        }
        // Groups naming the same parameter share it, as emplace keeps the one already there. This
        // copies the name, so it has to come before the move below.
        if (!g.volume.empty()) mixer->parameters_.emplace(g.volume, 0.0f);
        mixer->groups_.emplace_back(*mixer, g.name, parent, std::move(g.volume));
    }
    // Replaces an earlier mixer of this path for later Loads; holders of the earlier one keep it.
    liveMixers()[std::move(path)] = mixer;
    return mixer;
}

std::vector<AudioMixerGroupPtr> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroupPtr> found;
    for (const AudioMixerGroup& g : groups_)
        if (EndsWithPath(g.path(), subPath)) found.emplace_back(shared_from_this(), &g);
    return found;
}

AudioMixerGroupPtr AudioMixer::masterGroup() const {
    if (groups_.empty()) return nullptr;
    return AudioMixerGroupPtr(shared_from_this(), &groups_.front());
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto it = parameters_.find(name);
    // NaN is refused here because clamp would let it through; infinities end up at MinDb or MaxDb.
    if (it == parameters_.end() || std::isnan(value)) return false;
    it->second = std::clamp(value, MinDb, MaxDb);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto it = parameters_.find(name);
    // `value` is left untouched when the name is unknown.
    if (it == parameters_.end()) return false;
    value = it->second;
    return true;
}

void JsonCodec<AudioMixerGroupPtr>::Read(const Json& j, AudioMixerGroupPtr& v, LoadContext& ctx) {
    v = nullptr;
    if (j.is_null()) return;
    if (!j.is_object() || !j.contains("mixer") || !j["mixer"].is_string() || !j.contains("group") ||
        !j["group"].is_string()) {
        ctx.Error("expected an audio mixer group as {\"mixer\": path, \"group\": name}");
        return;
    }
    std::shared_ptr<AudioMixer> mixer = AudioMixer::Load(j["mixer"].get<std::string>());
    if (!mixer) {
        ctx.Error("audio mixer not loaded: " + j["mixer"].get<std::string>());
        return;
    }
    // A bare name can match several groups; the first one listed is taken.
    std::vector<AudioMixerGroupPtr> groups = mixer->FindMatchingGroups(j["group"].get<std::string>());
    if (groups.empty()) ctx.Error("audio mixer " + mixer->path() + " has no group " + j["group"].get<std::string>());
    else v = groups.front();
}

Json JsonCodec<AudioMixerGroupPtr>::Write(const AudioMixerGroupPtr& v, SaveContext&) {
    if (!v) return nullptr;
    // Writes the full path, not just the name, so that groups of the same name under different
    // parents stay apart when read.
    return Json{{"mixer", v->audioMixer().path()}, {"group", v->path()}};
}

}  // namespace engine
