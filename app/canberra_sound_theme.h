#pragma once

#include "app/sound_theme.h"

struct ca_context;

namespace bounce {

// The desktop's sound theme through libcanberra, which finds the sound in the theme the
// desktop has chosen (the freedesktop theme where none is) and plays it through the sound
// server, or straight through ALSA where there is none.
class CanberraSoundTheme : public SoundTheme {
  public:
    CanberraSoundTheme() = default;
    ~CanberraSoundTheme() override;
    CanberraSoundTheme(const CanberraSoundTheme&) = delete;
    CanberraSoundTheme& operator=(const CanberraSoundTheme&) = delete;

    void prepare() override;
    bool play(std::string_view eventId) override;

  private:
    ca_context* context_ = nullptr;
};

}  // namespace bounce
