// The beep of the Start button: each click asks for one alert sound, the desktop's bell plays
// the sound theme's "bell" without ever holding up the click, and rings the X bell instead
// where the theme cannot sound.
#include <QtTest>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/desktop_bell.h"
#include "panel_rig.h"
#include "profiles/bounce9.h"
#include "profiles/bouncewide.h"

// Lets a profile pointer travel through the QVariant-like test data table, which addColumn and
// QFETCH need; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(const bounce::BuildProfile*)

namespace bounce {

namespace {

// A sound theme that records what it is asked to play, answers as told, and can be held up
// to stand for a sound server that is slow to answer.
class RecordingSoundTheme : public SoundTheme {
  public:
    // Kept apart from the theme because the bell takes ownership of the theme, while the test
    // still has to steer it and read its record. The mutex guards all the other fields, since the
    // theme may be called on another thread than the test's.
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        bool heldUp = false;
        bool answers = true;
        bool prepared = false;
        std::vector<std::string> played;
    };

    explicit RecordingSoundTheme(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

    void prepare() override {
        std::unique_lock lock(shared_->mutex);
        shared_->changed.wait(lock, [this] { return !shared_->heldUp; });
        shared_->prepared = true;
    }

    // The event is recorded only after the wait, so a sound that is held up does not show in
    // played yet.
    bool play(std::string_view eventId) override {
        std::unique_lock lock(shared_->mutex);
        shared_->changed.wait(lock, [this] { return !shared_->heldUp; });
        shared_->played.emplace_back(eventId);
        return shared_->answers;
    }

  private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace

class AlertSoundTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before each test function and each data row. A new Shared means that
    // nothing recorded through an earlier theme can show up in the next test.
    void init() {
        shared_ = std::make_shared<RecordingSoundTheme::Shared>();
        xBells_ = 0;
        xBellThreads_.clear();
    }

    void everyClickOfTheStartButtonAsksForOneSound_data() {
        QTest::addColumn<const BuildProfile*>("profile");
        QTest::newRow("bounce9") << &bounce9Profile;
        QTest::newRow("bouncewide") << &bouncewideProfile;
    }
    // The clicks start, stop and start again, giving 1, 2 and 3 requests. Button4 then ends the
    // third run, so the caption is back to "&Start" while the count stays at 3.
    void everyClickOfTheStartButtonAsksForOneSound() {
        QFETCH(const BuildProfile*, profile);
        testing::PanelRig rig(*profile);
        rig.panel.show();
        QCOMPARE(rig.alertSound.requests, 0);
        QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        QCOMPARE(rig.alertSound.requests, 1);
        QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        QCOMPARE(rig.alertSound.requests, 2);
        // "Eigenschaften" stops a run without a sound.
        QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        QTest::mouseClick(rig.panel.Button4, Qt::LeftButton);
        QCOMPARE(rig.alertSound.requests, 3);
        QCOMPARE(rig.panel.StartButton->text(), QStringLiteral("&Start"));
    }

    void aStoppingClickIsHeardBeforeTheFieldsGoBlack_data() {
        everyClickOfTheStartButtonAsksForOneSound_data();
    }
    // Screens and sound write into one journal, so their order relative to each other can be
    // compared. A starting click leaves only "beep"; the stopping click must put "beep" ahead of
    // both presents.
    void aStoppingClickIsHeardBeforeTheFieldsGoBlack() {
        QFETCH(const BuildProfile*, profile);
        testing::PanelRig rig(*profile);
        std::vector<std::string> journal;
        rig.screen1.name = "DXDraw1";
        rig.screen2.name = "DXDraw2";
        rig.screen1.journal = &journal;
        rig.screen2.journal = &journal;
        rig.alertSound.journal = &journal;
        rig.panel.show();
        QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        QCOMPARE(journal, (std::vector<std::string>{"beep"}));
        journal.clear();
        QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        QCOMPARE(journal, (std::vector<std::string>{"beep", "present DXDraw1", "present DXDraw2"}));
    }

    void theBellPlaysTheThemesBellEventOncePerRequest() {
        DesktopBell bell = makeBell();
        bell.play();
        bell.play();
        QTRY_COMPARE(played().size(), std::size_t{2});
        QCOMPARE(played(), (std::vector<std::string>{"bell", "bell"}));
        // A ring of the X bell may still be waiting in this thread's event queue; without this the
        // zero below could pass too early.
        QCoreApplication::processEvents();
        QCOMPARE(xBells_, 0);
    }

    // A sound server that does not answer, while connecting or while playing, holds up
    // neither the first click nor a later one.
    void aSoundServerThatDoesNotAnswerHoldsUpNoClick() {
        holdUp(true);
        DesktopBell bell = makeBell();
        bell.play();
        bell.play();
        bell.play();
        QVERIFY(played().empty());
        holdUp(false);
        QTRY_COMPARE(played().size(), std::size_t{3});

        holdUp(true);
        bell.play();
        QCOMPARE(played().size(), std::size_t{3});
        holdUp(false);
        QTRY_COMPARE(played().size(), std::size_t{4});
    }

    void theContextIsMadeBeforeTheFirstClick() {
        DesktopBell bell = makeBell();
        // Polled, since the preparation may still be running when the constructor returns. No
        // play() has been called, so it cannot be a request that triggers it.
        QTRY_VERIFY(prepared());
        QVERIFY(played().empty());
    }

    void whereTheThemeCannotSoundTheXBellRingsOnTheUserInterfaceThread() {
        {
            const std::lock_guard lock(shared_->mutex);
            shared_->answers = false;
        }
        DesktopBell bell = makeBell();
        bell.play();
        // The wait also runs the event loop, which a ring handed over to this thread needs in
        // order to arrive.
        QTRY_COMPARE(xBells_, 1);
        QCOMPARE(played(), (std::vector<std::string>{"bell"}));
        QCOMPARE(xBellThreads_, (std::vector<std::thread::id>{std::this_thread::get_id()}));
    }

  private:
    DesktopBell makeBell() {
        // The callback holds a bare this, so a bell must not outlive the test object; each test
        // keeps its bell as a local. The counters it changes have no lock and rely on the callback
        // running on the test's thread.
        return DesktopBell(std::make_unique<RecordingSoundTheme>(shared_), [this] {
            ++xBells_;
            xBellThreads_.push_back(std::this_thread::get_id());
        });
    }

    // The flag changes under the mutex so that a waiting theme cannot miss it between its check
    // and its sleep.
    void holdUp(bool heldUp) {
        {
            const std::lock_guard lock(shared_->mutex);
            shared_->heldUp = heldUp;
        }
        shared_->changed.notify_all();
    }

    // Returns a copy, so callers compare it without holding the lock.
    std::vector<std::string> played() {
        const std::lock_guard lock(shared_->mutex);
        return shared_->played;
    }

    bool prepared() {
        const std::lock_guard lock(shared_->mutex);
        return shared_->prepared;
    }

    std::shared_ptr<RecordingSoundTheme::Shared> shared_;
    int xBells_ = 0;
    std::vector<std::thread::id> xBellThreads_;
};

}  // namespace bounce

QTEST_MAIN(bounce::AlertSoundTest)
#include "alert_sound_test.moc"
