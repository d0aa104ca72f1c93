#pragma once

#include <string_view>

namespace bounce {

// A player of the desktop's sound theme (the freedesktop.org sound theme), asked
// for a sound by its event id, such as "bell".
class SoundTheme {
  public:
    virtual ~SoundTheme() = default;

    // Makes ready what later plays need, so that they start quickly.
    virtual void prepare() = 0;

    // Starts the sound of the event without waiting for it to end. Answers whether it is
    // being played; no when there is no sound server or device, or the theme lacks the sound.
    virtual bool play(std::string_view eventId) = 0;
};

}  // namespace bounce
