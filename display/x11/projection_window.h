#pragma once

#include <QWidget>

#include <functional>
#include <string>

#include "display/drawing_control.h"
#include "display/field_output.h"
#include "display/picture_list.h"
#include "display/present_log.h"
#include "display/stimulus_fields.h"
#include "display/x11/realtime.h"
#include "display/x11/x_field_output.h"
#include "display/x11/x_present.h"
#include "profiles/build_profile.h"

class QScrollArea;

namespace bounce {

// The projection window: a maximised black window holding the two stimulus fields, DXDraw1
// on the left and DXDraw2 on the right, each with its own picture list. Everything it shows
// comes from the drawing controls; the window itself only keeps its client area black. The
// controls stand where the deliverable's fields are at start-up, and both lists hold its
// picture set.
class TProjektionsfenster : public QWidget {
    Q_OBJECT

  public:
    explicit TProjektionsfenster(const FieldsProfile& fields, const PresentOptions& options = {},
                                 QWidget* parent = nullptr);
    ~TProjektionsfenster() override;

    DrawingControl& DXDraw1() { return DXDraw1_; }
    DrawingControl& DXDraw2() { return DXDraw2_; }
    PictureList& DXImageList1() { return DXImageList1_; }
    PictureList& DXImageList2() { return DXImageList2_; }
    // Both fields with their picture lists, for the engine and the calibration.
    StimulusFields fields() { return {DXDraw1_, DXDraw2_, DXImageList1_, DXImageList2_}; }

    // The area in which the controls' places count, (0, 0) being its top-left corner.
    QWidget& clientArea() const { return *documentArea_; }

    // Every present of both fields, and how they reach the screen.
    const PresentLog& presentLog() const { return connection_.log(); }
    PresentMethod presentMethod() const { return connection_.method(); }
    // The display under the window and the clock that paced the current run.
    const RunClock& runClock() const { return connection_.runClock(); }
    // Whether the server reads both fields from shared memory.
    bool sharedMemory() const { return output1_.sharedMemory() && output2_.sharedMemory(); }
    // The server's names of the pixmaps holding the fields, for tests that take them away.
    std::uint32_t pixmapOf(const DrawingControl& control) const;

    // A run starts: the clock that paces it is chosen for the display under the window, its
    // timing is counted afresh, and the presenting thread runs at real-time priority where
    // allowed.
    void startTimedRun();
    // The run has stopped: ordinary priority again, and one line on how it kept its timing.
    std::string endTimedRun();
    // The real-time scheduling the last run had.
    const RealtimeScheduling& realtimeScheduling() const { return realtime_.scheduling(); }

    // Shows the window maximised and sets up both drawing controls, as the window does when
    // it first comes on the screen at start-up. A control whose set-up fails stays not set up,
    // and the other one works on; `onFailure` hears why (app/set_up_texts.h words it for the
    // operator) before the next control is set up.
    using SetUpFailureHandler = std::function<void(const SetUpError& error)>;
    void showMaximisedAndSetUp(const SetUpFailureHandler& onFailure = {});

  protected:
    // Closing through the frame only hides the window; the program goes on.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    PictureList DXImageList1_;
    PictureList DXImageList2_;
    const bool realtimeRuns_;
    XPresentConnection connection_;
    RealtimeRun realtime_;
    QScrollArea* scrollArea_;
    QWidget* documentArea_;
    XFieldOutput output1_;
    XFieldOutput output2_;
    DrawingControl DXDraw1_;
    DrawingControl DXDraw2_;
};

}  // namespace bounce
