#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "display/colour.h"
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

// One item of both picture lists of a deliverable.
struct PictureItem {
    const EmbeddedFile* bitmap = nullptr;
    bool transparent = false;
    Colour transparentColor = clNone;
};

// Everything in which the deliverables differ. Each executable is built with exactly one.
struct BuildProfile {
    std::string_view name;
    std::array<std::uint16_t, 4> fileVersion{};
    DirectionSet directionSet = DirectionSet::Full;
    bool hasColourDialogs = false;
    bool hasTransferTest = false;
    bool hasEmptyForm = false;
    Position leftStart;
    Position rightStart;
    EdgeConstants bounceLower;
    EdgeConstants bounceMargin;
    ControlGeometry draw1;
    ControlGeometry draw2;
    std::span<const PictureItem> pictureSet;
    FormLayout panel;
    FormLayout dialog;
};

}  // namespace bounce
