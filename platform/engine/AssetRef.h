#pragma once
// Asset references in data: one codec for every field that names an asset (a template, an
// audio clip, an audio mixer, ...). In JSON such a field is the asset's name (its resource
// path, or the name its type finds it by), or null for none.
//
// An asset type T makes itself referable by specialising AssetTraits:
//   template <> struct engine::AssetTraits<AudioClip> {
//       static constexpr std::string_view kind = "audio clip";             // for messages
//       static std::shared_ptr<const AudioClip> Load(std::string_view name);   // nothing when unknown
//       static const std::string& NameOf(const AudioClip& clip);
//   };
// Two field forms share the one codec:
//   AssetRef<T>               the name, resolved on use (Get()); reading never loads
//   std::shared_ptr<const T>  (or shared_ptr<T> when Load gives one) resolved while reading; an
//                             unknown name is a load error
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/JsonCodecFwd.h"
#include "platform/engine/LoadContext.h"

namespace engine {

template <class T>
struct AssetTraits;

template <class T>
concept Asset = requires { AssetTraits<T>::kind; };

// A field naming an asset of type T, resolved when used.
template <Asset T>
struct AssetRef {
    std::string path;
    auto Get() const -> decltype(AssetTraits<T>::Load(path)) {
        return path.empty() ? nullptr : AssetTraits<T>::Load(path);
    }
    explicit operator bool() const { return !path.empty(); }
};

// The name in the JSON value: true with `name` set for a text, true with it empty for null;
// false, with an error naming the asset's kind, for anything else.
bool ReadAssetName(const Json& j, std::string& name, std::string_view kind, LoadContext& ctx);
// The name as a JSON value: null for none.
Json WriteAssetName(const std::string* name);

template <Asset T>
struct JsonCodec<AssetRef<T>> {
    static void Read(const Json& j, AssetRef<T>& v, LoadContext& ctx) { ReadAssetName(j, v.path, AssetTraits<T>::kind, ctx); }
    static JsonOf<T> Write(const AssetRef<T>& v, SaveContext&) {
        return WriteAssetName(v.path.empty() ? nullptr : &v.path);
    }
};

template <class P>
    requires Asset<std::remove_const_t<P>>
struct JsonCodec<std::shared_ptr<P>> {
    using T = std::remove_const_t<P>;
    static void Read(const Json& j, std::shared_ptr<P>& v, LoadContext& ctx) {
        v = nullptr;
        std::string name;
        if (!ReadAssetName(j, name, AssetTraits<T>::kind, ctx) || name.empty()) return;
        v = AssetTraits<T>::Load(name);
        if (!v) ctx.Error("unknown " + std::string(AssetTraits<T>::kind) + ": " + name);
    }
    static JsonOf<T> Write(const std::shared_ptr<P>& v, SaveContext&) {
        return WriteAssetName(v ? &AssetTraits<T>::NameOf(*v) : nullptr);
    }
};

}  // namespace engine
