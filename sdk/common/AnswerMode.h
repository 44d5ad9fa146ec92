#pragma once

namespace sdk {

// How a scripted stand-in answers an asynchronous call: inside the call, later when a test (or the
// simulator's owner) releases it, or not at all because starting the call throws.
enum class AnswerMode { AtOnce = 0, Late = 1, Throw = 2 };

}  // namespace sdk
