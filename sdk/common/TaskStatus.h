#pragma once

namespace sdk {

// The end state of an asynchronous SDK task.
enum class TaskStatus { RanToCompletion = 0, Faulted = 1, Canceled = 2 };

}  // namespace sdk
