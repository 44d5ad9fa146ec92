#pragma once

namespace engine {

// The global volume of everything heard, 0 to 1 (1 in a new world).
class AudioListener {
  public:
    static float GetVolume();
    static void SetVolume(float volume);
};

}  // namespace engine
