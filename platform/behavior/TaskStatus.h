#pragma once

namespace behavior {

// What one step of a task or composite answers.
enum class TaskStatus { Failure, Success, Running };

}  // namespace behavior
