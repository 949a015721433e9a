#pragma once
#include <cstdint>

namespace behavior {

// What one step of a task or composite answers.
enum class TaskStatus { Failure, Success, Running };

// What one stop of a tree's evaluation answers, and the stop the evaluation goes on to
// (TreeStop::kEnd: the answer is the evaluation's).
struct StopOutcome {
    uint32_t next;
    TaskStatus status;
};

}  // namespace behavior
