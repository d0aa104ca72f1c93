/*
 * Plays a stimulus run without a window or timer and writes down what it shows. Two drawing
 * controls present into one shared canvas, and a callback on each present copies that canvas into
 * the optional video. The loop calls the engine's tick directly, then saves the canvas as a PNG
 * and the engine's positions as a CSV row. The output is kept only after the last step and the end
 * of the video, so an exception on the way skips that.
 */
#include "record/recorder.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "display/drawing_control.h"
#include "display/escaped_text.h"
#include "engine/stimulus_engine.h"
#include "profiles/picture_lists.h"
#include "record/canvas_output.h"
#include "record/field_canvas.h"
#include "record/output_files.h"
#include "record/png_encoder.h"
#include "record/progress_line.h"
#include "record/video_writer.h"

namespace bounce::record {

namespace {

// Pads to five digits, so step 7 gives "frame-00007.png" and names sort in step order up to 99999;
// step 100000 simply gets a sixth digit.
std::string frameName(int step) {
    std::array<char, 32> name{};
    std::snprintf(name.data(), name.size(), "frame-%05d.png", step);
    return name.data();
}

// The column order must match the header line that record() writes to the log.
std::string positionsRow(int step, const StimulusState& state) {
    return std::to_string(step) + "," + std::to_string(state.left.x) + "," +
           std::to_string(state.left.y) + "," + std::to_string(state.right.x) + "," +
           std::to_string(state.right.y) + "\n";
}

}  // namespace

void record(const Settings& settings, const std::function<bool()>& stopRequested) {
    const BuildProfile& profile = *settings.profile;
    OutputFiles output(settings.outDirectory, settings.video);
    output.openLog("positions.csv");
    output.appendToLog("step,left_x,left_y,right_x,right_y\n");

    // The fields in the order the projection window makes them; the right one lies above.
    const std::array<ControlGeometry, 2> places{profile.fields.draw1, profile.fields.draw2};
    FieldCanvas canvas(places);
    std::unique_ptr<VideoWriter> video;
    // The encoder and container say what failed; the user needs to hear which file it was.
    const auto videoStep = [&](const std::function<void()>& work) {
        // Dereferencing settings.video below relies on this being called only when a video was
        // asked for.
        try {
            work();
        } catch (const std::runtime_error& error) {
            throw OutputError("cannot write the video " + escapedText(settings.video->string()) +
                              ": " + error.what());
        }
    };
    if (settings.video) {
        videoStep([&] {
            video = std::make_unique<VideoWriter>(output.videoInProgress(), canvas.width(),
                                                  canvas.height(), settings.refresh);
        });
    }
    // Every present starts a display period, and the video shows each period's screen.
    const auto periodShown = [&] {
        // Null when no video was asked for; presents then only change the canvas.
        if (video) {
            videoStep([&] { video->addFrame(canvas.view()); });
        }
    };
    // The indices 0 and 1 follow the order of `places`, so draw1 must stay first in both.
    CanvasOutput screen1(canvas, 0, settings.format, periodShown);
    CanvasOutput screen2(canvas, 1, settings.format, periodShown);
    PictureList DXImageList1 = makePictureList(profile.fields);
    PictureList DXImageList2 = makePictureList(profile.fields);
    DrawingControl DXDraw1(screen1, DXImageList1, profile.fields.draw1);
    DrawingControl DXDraw2(screen2, DXImageList2, profile.fields.draw2);
    DXDraw1.setUp();
    DXDraw2.setUp();

    // The click of "&Start". Nobody hears the beep, and no timer runs: every tick below is
    // called directly.
    StimulusEngine engine(profile, {DXDraw1, DXDraw2, DXImageList1, DXImageList2});
    engine.ToggleRun(settings.choices);

    PngEncoder png;
    ProgressLine progress(stderr, settings.steps);
    for (int step = 1; step <= settings.steps; ++step) {
        // An empty function means nobody can stop the run, and calling it would throw. A stop
        // before the first tick reports step 1, though no step has run.
        if (stopRequested && stopRequested()) {
            throw Stopped("stopped at step " + std::to_string(step) + " of " +
                          std::to_string(settings.steps));
        }
        engine.DXTimer1Timer(1);
        // Must follow the tick, whose presents fill the canvas. The encoder's buffer is written
        // out before the next encode reuses it.
        output.write(frameName(step), png.encode(canvas.view()));
        output.appendToLog(positionsRow(step, engine.state()));
        progress.update(step);
    }
    // Finishing can still fail, so it comes before the output is kept.
    if (video) {
        videoStep([&] { video->finish(); });
    }
    output.keep();
}

}  // namespace bounce::record
