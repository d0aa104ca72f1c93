#include "ui/application.h"

#include <QByteArray>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "display/steady_clock.h"
#include "display/window/calibration_dialog.h"
#include "display/window/display_check.h"
#include "display/window/error_box.h"
#include "display/window/projection_window.h"
#include "engine/stimulus_engine.h"
#include "ui/form5.h"
#include "ui/form_layout.h"
#include "ui/forms.h"
#include "ui/hauptformular.h"
#include "ui/ok_bottom_dlg.h"
#include "ui/tarvo_application.h"

namespace bounce {

int runApplication(int argc, char** argv, const BuildProfile& profile) {
    if (std::string reason; !displayAvailable(reason)) {
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(profile.version.name.size()),
                     profile.version.name.data(), reason.c_str());
        return 1;
    }
    // Stimulus geometry and the forms are in physical pixels: one pixel of a picture is one
    // pixel of the screen, whatever scaling the desktop asks for.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    TarvoApplication application(argc, argv);

    SteadyMillisecondClock clock;
    Forms forms;
    try {
        // Created in this order and destroyed in the reverse one when the loop has ended.
        THauptformular hauptformular(profile, forms, clock);
        forms.Hauptformular = &hauptformular;

        TProjektionsfenster projektionsfenster(profile);
        forms.Projektionsfenster = &projektionsfenster;
        projektionsfenster.showMaximisedAndSetUp();

        StimulusEngine engine(profile,
                              {projektionsfenster.DXDraw1(), projektionsfenster.DXDraw2(),
                               projektionsfenster.DXImageList1(), projektionsfenster.DXImageList2()},
                              hauptformular, hauptformular.DXTimer1);
        forms.engine = &engine;

        TOKBottomDlg okBottomDlg(profile, forms);
        forms.OKBottomDlg = &okBottomDlg;

        TMonitoreichen monitoreichen({projektionsfenster.DXDraw1(), projektionsfenster.DXDraw2()});
        forms.Monitoreichen = &monitoreichen;

        std::optional<TForm5> form5;
        if (profile.switches.hasEmptyForm) {
            form5.emplace();
            forms.Form5 = &*form5;
        }

        bringToFront(hauptformular);
        return TarvoApplication::exec();
    } catch (const std::exception& error) {
        // A form that cannot be made ends the program, after saying why.
        showErrorBox(nullptr, QString::fromLocal8Bit(error.what()));
        return 1;
    }
}

}  // namespace bounce
