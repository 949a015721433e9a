#pragma once
// Math values in scene and template JSON are number arrays: [x, y], [x, y, z], [x, y, z, w],
// rotations as Euler degrees [x, y, z], colours as [r, g, b] or [r, g, b, a] in 0..1, and
// rectangles as [x, y, width, height].
#include <array>

#include "platform/engine/Color.h"
#include "platform/engine/JsonCodec.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace engine {
namespace detail {
// Reads between min and N numbers into out; false (with an error) otherwise.
template <size_t N>
bool ReadNumbers(const Json& j, std::array<float, N>& out, size_t min, LoadContext& ctx) {
    if (!j.is_array() || j.size() < min || j.size() > N) {
        ctx.Error("expected a list of " + std::to_string(min) + " to " + std::to_string(N) + " numbers");
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            ctx.Error("expected a number in a list");
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
}
}  // namespace detail

template <>
struct JsonCodec<Vector2> {
    static void Read(const Json& j, Vector2& v, LoadContext& ctx) {
        std::array<float, 2> n{};
        if (detail::ReadNumbers(j, n, 2, ctx)) v = {n[0], n[1]};
    }
    static Json Write(const Vector2& v, SaveContext&) { return Json::array({v.x, v.y}); }
};

template <>
struct JsonCodec<Vector3> {
    static void Read(const Json& j, Vector3& v, LoadContext& ctx) {
        std::array<float, 3> n{};
        if (detail::ReadNumbers(j, n, 3, ctx)) v = {n[0], n[1], n[2]};
    }
    static Json Write(const Vector3& v, SaveContext&) { return Json::array({v.x, v.y, v.z}); }
};

template <>
struct JsonCodec<Vector4> {
    static void Read(const Json& j, Vector4& v, LoadContext& ctx) {
        std::array<float, 4> n{};
        if (detail::ReadNumbers(j, n, 4, ctx)) v = {n[0], n[1], n[2], n[3]};
    }
    static Json Write(const Vector4& v, SaveContext&) { return Json::array({v.x, v.y, v.z, v.w}); }
};

template <>
struct JsonCodec<Quaternion> {
    static void Read(const Json& j, Quaternion& q, LoadContext& ctx) {
        std::array<float, 3> n{};
        if (detail::ReadNumbers(j, n, 3, ctx)) q = Quaternion::Euler(n[0], n[1], n[2]);
    }
    static Json Write(const Quaternion& q, SaveContext&) {
        Vector3 e = q.eulerAngles();
        return Json::array({e.x, e.y, e.z});
    }
};

template <>
struct JsonCodec<Color> {
    static void Read(const Json& j, Color& c, LoadContext& ctx) {
        std::array<float, 4> n{0, 0, 0, 1};
        if (detail::ReadNumbers(j, n, 3, ctx)) c = {n[0], n[1], n[2], n[3]};
    }
    static Json Write(const Color& c, SaveContext&) { return Json::array({c.r, c.g, c.b, c.a}); }
};

template <>
struct JsonCodec<Rect> {
    static void Read(const Json& j, Rect& r, LoadContext& ctx) {
        std::array<float, 4> n{};
        if (detail::ReadNumbers(j, n, 4, ctx)) r = {n[0], n[1], n[2], n[3]};
    }
    static Json Write(const Rect& r, SaveContext&) { return Json::array({r.x, r.y, r.width, r.height}); }
};

}  // namespace engine
