#pragma once

// What each deliverable must show and do, written out here by hand rather than read from the
// build profiles, so that a wrong number in a profile fails the tests instead of passing them.
// The three full builds share their forms and fields; each table is written once.

#include <array>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string_view>

#include "display/geometry.h"
#include "profiles/bounce15.h"
#include "profiles/bounce3.h"
#include "profiles/bounce9.h"
#include "profiles/bouncewide.h"

namespace bounce::testing {

struct ExpectedControl {
    std::string_view name;
    int left;
    int top;
    int width;
    int height;
    int tabOrder;  // -1: the control takes no focus
};

struct ExpectedForm {
    int left;  // the frame's top-left corner on the screen
    int top;
    int clientWidth;
    int clientHeight;
    std::span<const ExpectedControl> controls;

    const ExpectedControl& control(std::string_view name) const {
        for (const ExpectedControl& c : controls) {
            if (c.name == name) {
                return c;
            }
        }
        throw std::out_of_range("no control of that name in this form");
    }
};

struct ExpectedPoint {
    int x;
    int y;
};

struct ExpectedDeliverable {
    std::string_view name;
    const BuildProfile* profile;  // the deliverable under test, never a source of expectations
    bool full;                    // bounce9, bounce15, bounce3; not bouncewide
    ExpectedPoint leftStart;
    ExpectedPoint rightStart;
    ControlGeometry DXDraw1;  // place in the projection window's client area, and size
    ControlGeometry DXDraw2;
    ExpectedForm panel;
    ExpectedForm dialog;
};

// ---- The control panel ----

inline constexpr std::array<ExpectedControl, 8> kFullPanelControls{{
    {"Button1", 8, 16, 153, 41, 0},
    {"Button2", 8, 80, 153, 41, 1},
    {"Button3", 8, 128, 153, 41, 2},
    {"Button4", 8, 184, 153, 41, 3},
    {"StartButton", 8, 240, 73, 41, 4},
    {"Button8", 8, 344, 153, 41, 5},
    {"WechselButton", 88, 240, 73, 41, 6},
    {"CheckBox1", 16, 296, 137, 17, 7},
}};

inline constexpr std::array<ExpectedControl, 5> kWidePanelControls{{
    {"Button1", 8, 8, 153, 41, 0},
    {"Button4", 8, 56, 153, 41, 1},
    {"StartButton", 8, 104, 73, 41, 2},
    {"Button8", 8, 152, 153, 41, 3},
    {"WechselButton", 88, 104, 73, 41, 4},
}};

// ---- The properties dialog ----

inline constexpr std::array<ExpectedControl, 11> kFullDialogControls{{
    {"OKBtn", 7, 532, 114, 25, 0},
    {"CancelBtn", 136, 532, 114, 25, 1},
    {"RadioGroup2", 8, 112, 241, 121, 2},
    {"RadioGroup1", 8, 8, 241, 97, 3},
    {"GroupBox1", 8, 368, 241, 57, 4},
    {"RadioGroup4", 8, 240, 241, 121, 5},
    {"RadioGroup3", 264, 112, 241, 121, 6},
    {"RadioGroup5", 264, 240, 241, 121, 7},
    {"RadioGroup7", 8, 432, 113, 89, 8},
    {"RadioGroup8", 136, 432, 113, 89, 9},
    {"Label1", 288, 48, 192, 37, -1},
}};

inline constexpr std::array<ExpectedControl, 8> kWideDialogControls{{
    {"OKBtn", 7, 364, 114, 25, 0},
    {"CancelBtn", 136, 364, 114, 25, 1},
    {"RadioGroup2", 8, 8, 241, 137, 2},
    {"GroupBox1", 8, 296, 241, 57, 3},
    {"RadioGroup4", 8, 152, 241, 137, 4},
    {"RadioGroup3", 264, 112, 241, 121, 5},
    {"RadioGroup5", 264, 240, 241, 121, 6},
    {"Label1", 288, 48, 192, 37, -1},
}};

inline constexpr ExpectedForm kFullPanel{836, 201, 170, 396, kFullPanelControls};
inline constexpr ExpectedForm kWidePanel{849, 32, 169, 205, kWidePanelControls};
inline constexpr ExpectedForm kFullDialog{241, 77, 256, 570, kFullDialogControls};
inline constexpr ExpectedForm kWideDialog{249, 232, 256, 397, kWideDialogControls};

// ---- The stimulus fields ----

inline constexpr ControlGeometry kFullDXDraw1{297, 450, 165, 165};
inline constexpr ControlGeometry kFullDXDraw2{600, 450, 165, 165};

// ---- The deliverables ----

inline const std::array<ExpectedDeliverable, 4> kExpectedDeliverables{{
    {"bounce9",
     &bounce9Profile,
     true,
     {64, 65},
     {64, 65},
     kFullDXDraw1,
     kFullDXDraw2,
     kFullPanel,
     kFullDialog},
    {"bounce15",
     &bounce15Profile,
     true,
     {64, 65},
     {64, 65},
     kFullDXDraw1,
     kFullDXDraw2,
     kFullPanel,
     kFullDialog},
    {"bounce3",
     &bounce3Profile,
     true,
     {80, 80},
     {80, 80},
     kFullDXDraw1,
     kFullDXDraw2,
     kFullPanel,
     kFullDialog},
    {"bouncewide",
     &bouncewideProfile,
     false,
     {340, 420},
     {170, 420},
     {0, 8, 513, 705},
     {512, 8, 508, 705},
     kWidePanel,
     kWideDialog},
}};

// Test failures name the deliverable rather than dumping its bytes.
inline void PrintTo(const ExpectedDeliverable& deliverable, std::ostream* out) {
    *out << deliverable.name;
}

inline const ExpectedDeliverable& expectedDeliverable(std::string_view name) {
    for (const ExpectedDeliverable& deliverable : kExpectedDeliverables) {
        if (deliverable.name == name) {
            return deliverable;
        }
    }
    throw std::out_of_range("no such deliverable");
}

}  // namespace bounce::testing
