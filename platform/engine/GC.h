#pragma once

namespace engine {

// Memory is freed as objects go; there is no collector to run.
class GC {
public:
    static void Collect() {}
};

}  // namespace engine
