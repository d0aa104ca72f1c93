#pragma once

#include <QObject>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "app/sound_theme.h"
#include "ui/alert_sound.h"

namespace bounce {

// The alert sound as a desktop makes it: the "bell" event of the desktop's sound theme, and,
// where no sound comes of it, the X bell instead.
//
// A sound server may be slow to answer or not answer at all, so the theme is worked from a
// thread of its own: a click only notes that a sound is wanted and returns. The X bell, which
// belongs to the display connection of the user-interface thread, is rung there.
class DesktopBell : public QObject, public AlertSound {
    Q_OBJECT

  public:
    // `xBell` runs on the thread that made the bell, from its event loop.
    DesktopBell(std::unique_ptr<SoundTheme> theme, std::function<void()> xBell);
    ~DesktopBell() override;

    void play() override;

  private:
    void work();

    std::unique_ptr<SoundTheme> theme_;
    std::function<void()> xBell_;
    std::mutex mutex_;
    std::condition_variable wanted_;
    int pending_ = 0;
    bool ending_ = false;
    std::thread worker_;
};

// The desktop's bell for the program: libcanberra with the freedesktop sound theme, falling
// back to the X bell of the application's display.
std::unique_ptr<AlertSound> makeDesktopBell();

}  // namespace bounce
