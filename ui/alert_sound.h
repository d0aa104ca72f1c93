#pragma once

namespace bounce {

// The short alert sound of every click of the Start button. Asking for it returns at once;
// the sound is made elsewhere and is never waited for.
class AlertSound {
  public:
    virtual ~AlertSound() = default;
    virtual void play() = 0;
};

}  // namespace bounce
