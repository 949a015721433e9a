#pragma once
// Operations that can be called by name (delayed calls, messages to a scene object), listed
// once per type like its fields:
//
//   static constexpr auto Methods() {
//       return engine::MethodList(engine::M("Refresh", &PanelMain::Refresh));
//   }
#include <string_view>
#include <tuple>

namespace engine {

template <class Owner>
struct Method {
    std::string_view name;
    void (Owner::*call)();
};

template <class Owner>
constexpr Method<Owner> M(std::string_view name, void (Owner::*call)()) {
    return {name, call};
}

template <class... Parts>
constexpr auto MethodList(Parts... parts) {
    return std::tuple_cat(std::tuple<Parts>{parts}...);
}

template <class T>
concept HasMethods = requires { T::Methods(); };

}  // namespace engine
