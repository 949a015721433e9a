#pragma once

namespace engine {

// Room made on the root of a new copy of a template for what its maker adds to it at once
// (components, and children such as an effect placed under it), so that the root's lists
// are allocated once, at their final size.
struct InstanceRoom {
    int components = 0;
    int children = 0;
};

}  // namespace engine
