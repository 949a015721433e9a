#pragma once
#include <array>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Callback.h"
#include "core/formatting/CultureInfo.h"
#include "core/formatting/FormatArg.h"
#include "core/formatting/TextFormat.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/engine/Animation.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/Vector3.h"

// The system's static toolbox.
class Utility {
public:
    enum class StringConverts { None = 0, Lower = 1, Upper = 2 };
    enum class StringCompares { Equals = 0, Contains = 1 };

    static constexpr int c_KEY_SIZE = 24;

    // Set when the application is asked to quit; never cleared.
    static inline bool IsApplicationQuit = false;

    // --- Text ---------------------------------------------------------------------------
    // `msg` formatted with `objs` in the device's current culture; empty text on any failure.
    static std::string SafeStringFormat(std::string_view msg, std::span<const FormatArg> objs);
    template <class... Args>
    static std::string SafeStringFormat(std::string_view msg, const Args&... objs) {
        return TextFormat::Format(msg, CultureInfo::Current(), objs...).value_or(std::string());
    }
    static std::string GetNumberCommaText(int32_t data);  // "1,234,567"
    static std::string GetNumberCommaText(float data);    // "1,234.50"
    // Play time through the terms "Record_PlayTimeHour" (hours, minutes, seconds),
    // "Record_PlayTimeMin" (minutes, seconds) or "Record_PlayTimeSec" (seconds).
    static std::string GetTimeHMS(double timeInSeconds);

    // --- Deep copy and JSON --------------------------------------------------------------
    // A deep copy: values are copied, shared objects are copied rather than shared, and
    // containers copy each element, as do the fields of a type with a field list
    // (engine::VisitFields). An empty pointer stays empty. Defined in UtilityFields.h, which
    // the callers include.
    template <class T>
    static T CopyClassRecursive(const T& value);
    template <class T>
    static std::shared_ptr<T> CopyClassRecursive(const std::shared_ptr<T>& value) {
        return value ? std::make_shared<T>(CopyClassRecursive(*value)) : nullptr;
    }
    template <class T>
    static std::vector<T> CopyClassRecursive(const std::vector<T>& value) {
        std::vector<T> copy;
        copy.reserve(value.size());
        for (const T& item : value) copy.push_back(CopyClassRecursive(item));
        return copy;
    }
    template <class K, class V>
    static std::pair<K, V> CopyClassRecursive(const std::pair<K, V>& value) {
        return {CopyClassRecursive(value.first), CopyClassRecursive(value.second)};
    }
    template <class K, class V, class C>
    static std::map<K, V, C> CopyClassRecursive(const std::map<K, V, C>& value) {
        std::map<K, V, C> copy;
        for (const auto& [key, item] : value) copy.emplace(CopyClassRecursive(key), CopyClassRecursive(item));
        return copy;
    }
    template <class T>
    static std::shared_ptr<T> CopyClass(const std::shared_ptr<T>& value) {
        return CopyClassRecursive(value);
    }

    // The object as compact JSON text through its field table: members in field order, a
    // shared child as an object or null. Defined in UtilityJson.h, which the callers include.
    template <class T>
    static std::string SerializeObject(const T& obj);
    // nullopt when the text is not JSON of a T (a field whose value does not read is logged).
    template <class T>
    static std::optional<T> DeserializeObject(std::string_view data);

    // --- Scene objects and animation -------------------------------------------------------
    // A copy of the template at `path` under `parent` at local position `pos`, unit scale,
    // inactive; nullptr when there is no such template.
    static engine::GameObject* InstantiatePanel(std::string_view path, engine::Transform* parent,
                                                engine::Vector3 pos);
    // An active copy of `tfOrg` under `parent` at local position `vtPos`, unit scale; `tfOrg`
    // itself when no copy can be made.
    static engine::Transform* InstantiateGameObject(engine::Transform* tfOrg, engine::Transform* parent,
                                                    engine::Vector3 vtPos);
    // A new scene object "Editmode_<name>" carrying a new T.
    template <class T>
    static T* EditmodeCreateGameObject(std::string_view name) {
        return engine::GameObject::Create(SafeStringFormat("Editmode_{0}", name))->template AddComponent<T>();
    }
    // Shows the pose of clip `name` at `time` seconds (its end when negative), not playing.
    // Nothing when the component is missing or does not hold the clip.
    static void InitAnimation(engine::Animation* ani, std::string_view name, float time);
    static void InitAnimation(engine::Animation* ani, const engine::AnimationClip& clip, float time);
    // Samples `clip` directly on the object at `time` (its end when negative); the pose is
    // recorded on the object's animation component. Nothing when either is missing.
    static void InitAnimation(engine::GameObject* aniObject, const engine::AnimationClip& clip, float time);
    // Plays clip `clipName` by hand on real time at `speed`, firing its events as messages to
    // the object, until it ends (a looping clip: until stopped) or `endTime` seconds passed
    // (when above 0); then, a frame later, calls onComplete. Run it on the host's routines.
    static engine::Routine AnimationPlay(engine::Ref<engine::Animation> ani, std::string clipName,
                                         Callback<void()> onComplete, float endTime, float speed);
    // Calls onWait once per frame while it answers true, then onEnd.
    static engine::Routine CoWait(Callback<bool()> onWait, Callback<void()> onEnd);
    // Waits `time` seconds of game time, then calls onCallback.
    static engine::Routine CoDelay(float time, Callback<void()> onCallback);

    // --- Scene tree search (children in order, depth first) --------------------------------
    // `trans` for an empty name; else the first descendant (not `trans`) whose name matches.
    static engine::Transform* FindChildByName(engine::Transform* trans, std::string_view name,
                                              StringConverts convert = StringConverts::None,
                                              StringCompares compare = StringCompares::Equals);
    // The same, testing `trans` itself first.
    static engine::Transform* FindChildByNameRecursive(engine::Transform* trans, std::string_view name,
                                                       StringConverts convert = StringConverts::None,
                                                       StringCompares compare = StringCompares::Equals);
    static engine::Transform* FindRootTransform(engine::Transform* trans);
    // Every transform of the subtree, `trans` and inactive objects included.
    static std::vector<engine::Transform*> Traverse(engine::Transform* trans);
    // The T of `go`, else of its nearest ancestor that has one (inactive objects included).
    template <class T>
    static T* FindInParents(engine::GameObject* go) {
        for (; engine::IsAlive(go); go = go->parent())
            if (T* found = go->GetComponent<T>()) return found;
        return nullptr;
    }
    // Appends the T of `go` and of each object beneath it, in pre-order.
    template <class T>
    static void GetAllComponents(std::vector<T*>& components, engine::GameObject* go) {
        if (!engine::IsAlive(go)) return;
        if (T* found = go->GetComponent<T>()) components.push_back(found);
        for (const auto& child : go->children()) GetAllComponents(components, child.get());
    }
    // Every T in the loaded scenes, inactive ones included.
    template <class T>
    static std::vector<T*> FindCompomentAll() {
        return engine::FindObjectsOfType<T>(true);
    }

    // --- Predetermined random values and choice ------------------------------------------
    // Empties the value list; with a list, appends each entry / 10000 and rewinds the index.
    static void SetRandValueInfo(const std::vector<int32_t>* list);
    static void ClearRandomValue();
    static void SetRandomIndex(int index);
    static int GetRandomIndex();
    static int GetRandomCount();
    static float GetRandomValue(int id);
    // The value at the index (0 when out of range); the index moves on and wraps at the count.
    static float GetRandomValue();
    // Without predetermined values: the engine's draw in [min, max]; with them: the next value
    // scaled into the range.
    static float RandomRange(float min, float max);
    // Without predetermined values: the engine's draw in [min, max); with them: the next value
    // scaled to [min, max - 1], halves to even.
    static int32_t RandomRange(int32_t min, int32_t max);
    static float GetRandomDonut(float min, float max, bool isMinusInclude);
    // Index drawn with probability proportional to its weight; -1 when none qualifies.
    static int GetProbIndex(std::span<const float> values);
    static float Sum(std::span<const float> values);

    // --- Geometry ------------------------------------------------------------------------
    // |x| and |z| at most 0.001 (y is not tested).
    static bool V3ApproxiMateZero(engine::Vector3 v3);
    static bool V3Equal(engine::Vector3 a, engine::Vector3 b);
    // The sign (1, -1 or 0) of (fwd x targetDir) . up.
    static float AngleDir(engine::Vector3 fwd, engine::Vector3 targetDir, engine::Vector3 up);
    // The turn from fwd to targetDir about the world up axis, in degrees in [0, 360).
    static float CalculateAngle(engine::Vector3 fwd, engine::Vector3 targetDir);
    // Among to, to + 360 and to - 360 the one nearest to `from`.
    static float ClosestRot(float from, float to);
    static engine::Vector3 ClosestRot(engine::Vector3 from, engine::Vector3 to);

    // --- Fixed-point converters (halves to even, out-of-range values saturate) -------------
    static float FloatToPoint2(float f);
    static float FloatToPoint1(float f);
    static float FloatToNoPoint(float f);
    static float FloatToPoint1Truncate(float f);
    static int16_t FloatToShort(float f);
    static int16_t FloatToShortPoint1(float f);
    static int16_t FloatToShotNoPoint(float f);
    static float ShortToFloat(int16_t s);
    static float ShortToFloatPoint1(int16_t s);
    static float ShortToFloatNoPoint(int16_t s);
    static int32_t FloatToInt(float f);
    static int32_t FloatToInt4(float f);
    static float IntToFloat(int32_t n);
    static float IntToFloat4(int32_t n);
    static engine::Vector3 VectorToPoint2(engine::Vector3 v);
    static engine::Vector3 VectorToPoint1(engine::Vector3 v);
    static engine::Vector3 VectorToNoPoint(engine::Vector3 v);

    // --- Text comparison (ASCII letters change case) -------------------------------------
    static std::string ConvertString(std::string_view source, StringConverts convert);
    static bool CompareString(std::string_view source, std::string_view destination, StringCompares compare);

    template <class List>
    static bool IsOutOfRange(const List& list, int index) {
        return index < 0 || static_cast<std::size_t>(index) >= std::size(list);
    }

    // 20 log10(v) decibels.
    static float NormalizedToMixerVolume(float normalizedVolume);

    // --- Sound ----------------------------------------------------------------------------
    // Sets the exposed parameter `param` of the group's mixer to the level of `volume` (0..1):
    // 20·log10(volume) dB, and -80 dB for 0 or less. Nothing without a group.
    static void ChangeVolume(const engine::AudioMixerGroupPtr& group, std::string_view param, float volume);

    // --- Local reset and quit ----------------------------------------------------------------
    // Wipes what the game keeps on the device: every preference, the version-file cache folder,
    // the save files and the analytics cache. False when something could not be deleted (the
    // rest is still deleted).
    static bool DeleteAll();
    // Deletes the folder "SaveData" and the file "log.txt" of the persistent data folder.
    static bool DeleteSaveData();
    // Marks the quit and asks the platform to quit.
    static void OnAppQuit();

    // --- Sharing ---------------------------------------------------------------------------
    // Opens the Android share sheet with a plain text; false (and a logged error) when a call
    // to Android fails.
    static bool Share(const std::string& subject, const std::string& text);

    // --- Folders (false when something could not be deleted) -----------------------------
    // Deletes the files directly in the folder, then the folder, which must then be empty.
    static bool DeleteFolderFile(const std::string& path);
    // Deletes the whole tree.
    static bool DeleteFolderOpt(const std::string& path);
    // Deletes exactly the folders of the tree that have no subfolders.
    static bool DeleteFolder(const std::string& path);
    static bool DeleteFolderAndFilesOpt(const std::string& path);

    // --- Converters ------------------------------------------------------------------------
    // One byte per character code; nullopt when a character is above 255.
    static std::optional<std::vector<uint8_t>> ToByteArray(std::string_view str);
    // The bytes as UTF-8 text (invalid sequences become U+FFFD).
    static std::string ToString(std::span<const uint8_t> byteArray);
    static std::string ToHexString(int32_t intValue);
    static std::string ToHexString(uint32_t uintValue);
    static std::string DeleteHexPrefix(std::string_view hexString);
    // Hex digits (a "0x" anywhere is dropped, spaces around allowed) in 32 bits; nullopt for
    // anything else.
    static std::optional<int32_t> ToInt(std::string_view hexString);
    static std::optional<uint32_t> ToUInt(std::string_view hexString);
    // 1970-01-01 00:00:00 plus that many seconds, of no kind.
    static engine::DateTime ToDateTime(double unixTimeStamp);
    static engine::DateTime ToDateTime(int64_t unixTimeStamp);
    // Seconds from 1970-01-01 UTC to `time` (a time not marked UTC is local), in 32 bits.
    static int32_t ToUtcTime(engine::DateTime time);
    static int32_t CurrentUtcTime();
    // Whole days from 1970-01-01 to the local clock's now.
    static int32_t DayCount();

    // --- Text cipher (TripleDES, keyed from the device identifier) -------------------------
    // Byte i is character i mod n of the device identifier; nullopt when the identifier is
    // empty or has a character above 255.
    static std::optional<std::vector<uint8_t>> GetKey();
    // The first min(n, 24) bytes of the identifier in UTF-16 little-endian, zero-filled.
    static std::vector<uint8_t> GetKeyOpt();
    // Encrypts the UTF-8 bytes of the text; `key` is the 8-byte initialisation vector.
    // nullopt on any failure.
    static std::optional<std::vector<uint8_t>> EncryptTextToMemory(std::string_view Data, std::span<const uint8_t> key);
    // Encrypts the UTF-8 bytes of `data` on a worker thread.
    static std::future<std::optional<std::vector<uint8_t>>> EncryptTextToMemoryAsync(std::string data,
                                                                                     std::vector<uint8_t> key);
    static std::optional<std::string> DecryptTextFromMemory(std::span<const uint8_t> Data, std::span<const uint8_t> key);
    static std::optional<std::string> DecryptTextFromMemoryOpt(std::span<const uint8_t> data,
                                                               std::span<const uint8_t> key);

    // Each UTF-16 code unit combined with the low 16 bits of `key`; its own inverse.
    static std::u16string XOR_EncryptDecrypt(std::u16string_view str, int32_t key);

private:
    static inline std::vector<float> m_listRandomValueInfos;
    static inline uint8_t m_RandomIndex = 0;
};
