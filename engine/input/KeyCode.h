#pragma once

namespace engine {

// The keys the engine knows: those that edit a text field. Typed characters come as text.
enum class KeyCode { Backspace, Return, Escape };

}  // namespace engine
