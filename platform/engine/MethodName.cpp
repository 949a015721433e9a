/*
 * Forwards to a name table of its own, so these ids are unrelated to those of other tables, such
 * as material property ids.
 */
#include "platform/engine/MethodName.h"

#include "platform/engine/NameTable.h"

namespace engine {
namespace {
NameTable& methodNames() {
    static NameTable table;
    return table;
}
}  // namespace

uint32_t MethodName::Intern(std::string_view name) { return methodNames().Intern(name); }
uint32_t MethodName::Lookup(std::string_view name) { return methodNames().Lookup(name); }
const std::string& MethodName::Text(uint32_t id) { return methodNames().Text(id); }

}  // namespace engine
