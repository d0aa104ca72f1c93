/*
 * Holds the mostly German captions of the forms as constants shared by the sources that include
 * them. Each is a view of a string literal, which lives as long as the program, so it can be
 * passed around without copying.
 */
#pragma once

#include <string_view>

#include "profiles/product_name.h"

// The program's own texts, shown exactly as written ("&" marks an accelerator). The items of the
// radio groups stand beside what they mean in engine/option_tables.h.
namespace bounce::captions {

inline constexpr std::string_view kApplicationTitle = kProductName;

inline constexpr std::string_view kPanel = "ZEL";
// The letters marked from here to kTransferTest are M, O, H, E, P, W and T, all different; Qt
// treats a letter shared by two controls of one window as ambiguous.
inline constexpr std::string_view kMonitorEichen = "&Monitor eichen";
inline constexpr std::string_view kObjektfarbe = "&Objektfarbe";
inline constexpr std::string_view kHintergrundfarbe = "&Hintergrundfarbe";
inline constexpr std::string_view kEigenschaften = "&Eigenschaften";
inline constexpr std::string_view kProgrammBeenden = "&Programm beenden";
inline constexpr std::string_view kWechseln = "&wechseln";
inline constexpr std::string_view kTransferTest = "&Transfer-Test";

inline constexpr std::string_view kDialog = "Eigenschaften";
inline constexpr std::string_view kBewegungsreiz = "Bewegungsreiz";
// The left groups' caption is spelled so in every deliverable.
inline constexpr std::string_view kRichtungLinks = "Bewegunsrichtung (linkes Fenster)";
inline constexpr std::string_view kRichtungRechts = "Bewegungsrichtung (rechtes Fenster)";
inline constexpr std::string_view kGeschwindigkeit = "Bewegungsgeschwindigkeit";
inline constexpr std::string_view kPunktgroesseLinks = "Punktgröße (links)";
inline constexpr std::string_view kPunktgroesseRechts = "Punktgröße (rechts)";
inline constexpr std::string_view kOk = "ok";
inline constexpr std::string_view kAbbrechen = "Abbrechen";
inline constexpr std::string_view kTransferTestHeading = "Transfer-Test";

inline constexpr std::string_view kForm5 = "Form5";

// The text of kMonitorEichen without its "&": this one becomes a window title, where there is no
// accelerator to mark.
inline constexpr std::string_view kCalibrationDialog = "Monitor eichen";
inline constexpr std::string_view kCalibrationLeft = "<";
// Plain letters serve as arrows: "V" points down and "A" up.
inline constexpr std::string_view kCalibrationDown = "V";
inline constexpr std::string_view kCalibrationUp = "A";
inline constexpr std::string_view kCalibrationRight = ">";
inline constexpr std::string_view kCalibrationOk = "OK";

}  // namespace bounce::captions
