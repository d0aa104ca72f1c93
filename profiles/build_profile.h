#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "display/colour.h"
#include "display/colour_key.h"
#include "display/geometry.h"
#include "profiles/embedded_file.h"

namespace bounce {

// Full: stimulus kind, dot sizes and eight directions per side. Reduced: five directions
// per side and nothing else.
enum class DirectionSet { Full, Reduced };

struct Position {
    int x = 0;
    int y = 0;
};

// One number per side and axis, in the order in which the frame step tests them.
struct EdgeConstants {
    int rightX = 0;
    int rightY = 0;
    int leftX = 0;
    int leftY = 0;
};

// A control of a form: its place in the client area, its size and its place in the tab
// order (-1 for a control that takes no focus).
struct ControlLayout {
    std::string_view name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int tabOrder = -1;
};

struct FormLayout {
    int left = 0;
    int top = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    std::span<const ControlLayout> controls;

    // The control of that name, or nullptr where this deliverable has no such control.
    constexpr const ControlLayout* find(std::string_view name) const {
        for (const ControlLayout& control : controls) {
            if (control.name == name) {
                return &control;
            }
        }
        return nullptr;
    }
};

// One item of both picture lists of a deliverable: the built-in bitmap the list decodes, and
// how the item is drawn.
struct PictureItem {
    const EmbeddedFile* bitmap = nullptr;
    PictureDrawing drawing;
};

// What a deliverable calls itself: the version information and the program's messages.
struct VersionProfile {
    std::string_view name;
    std::array<std::uint16_t, 4> fileVersion{};
};

// Which option set and which optional controls a deliverable has. The engine, the forms,
// start-up and the tools that run the engine all go by them; profile_checks.h holds them to
// the layouts.
struct FeatureSwitches {
    DirectionSet directionSet = DirectionSet::Full;
    // The colour buttons with their dialogs, and the fill of both fields at a start.
    bool hasColourDialogs = false;
    // The "&Transfer-Test" check box, which makes a start read the second column's directions.
    bool hasTransferTest = false;
    // The empty form made after the calibration dialog.
    bool hasEmptyForm = false;
};

// Where a start puts the dots and where the frame step turns them.
struct MotionProfile {
    Position leftStart;
    Position rightStart;
    EdgeConstants bounceLower;
    EdgeConstants bounceMargin;
};

// The two stimulus fields: each drawing control's place and size at start-up, and the items
// that both picture lists hold.
struct FieldsProfile {
    ControlGeometry draw1;
    ControlGeometry draw2;
    std::span<const PictureItem> pictureSet;
};

// The places of the control panel, the properties dialog and their controls.
struct FormsProfile {
    FormLayout panel;
    FormLayout dialog;
};

// Everything in which the deliverables differ, in parts by who reads them. Each executable is
// built with exactly one.
struct BuildProfile {
    VersionProfile version;
    FeatureSwitches switches;
    MotionProfile motion;
    FieldsProfile fields;
    FormsProfile forms;
};

}  // namespace bounce
