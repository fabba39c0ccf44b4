/*
 * Holds the names, texts and positions from which the reports window is built, with no code of its
 * own. Rectangles are left, top, width and height in twips, 1440 to the inch. QT_TRANSLATE_NOOP
 * only marks a text for translation; the window passes it through playerModeText() when it creates
 * the widget. Several arrays are read by index, so their order is part of their meaning.
 */
#pragma once
// The reports window of the administration, as layout data in twips like the player windows:
// the period on top, the three views on tabs, the commands at the foot.

#include "ui/player_windows/player_layouts.h"

namespace zorbix::layout::reports {

inline constexpr char kName[] = "OperatorReports";
inline constexpr char kTitle[] = QT_TRANSLATE_NOOP("PlayerMode", "Reports");
inline constexpr int kWidth = 11400, kHeight = 8520;

inline constexpr Widget kPeriodCaption{
    "PeriodCaption", {120, 120, 1000, 375}, QT_TRANSLATE_NOOP("PlayerMode", "Period")};
// Box and caption share a centre line: 135 + 345 / 2 and 120 + 375 / 2 are both 307.5.
inline constexpr Widget kPeriod{"Period", {1200, 135, 2100, 345}};
// The order must match PeriodChoice, since the combo box index is cast straight to it.
inline constexpr const char* kPeriodChoices[] = {QT_TRANSLATE_NOOP("PlayerMode", "Today"),
                                                 QT_TRANSLATE_NOOP("PlayerMode", "This week"),
                                                 QT_TRANSLATE_NOOP("PlayerMode", "From - to")};
inline constexpr Widget kFromCaption{
    "FromCaption", {3480, 120, 700, 375}, QT_TRANSLATE_NOOP("PlayerMode", "From")};
inline constexpr Widget kFrom{"FromDate", {4200, 135, 1800, 345}};
inline constexpr Widget kToCaption{
    "ToCaption", {6120, 120, 500, 375}, QT_TRANSLATE_NOOP("PlayerMode", "To")};
inline constexpr Widget kTo{"ToDate", {6640, 135, 1800, 345}};
// The second line lies midway between the tabs, which end at 720 + 6960 = 7680, and the buttons at
// 7920.
inline constexpr Line kLines[] = {{"Line1", 60, 600, 11340, 600}, {"Line2", 60, 7800, 11340, 7800}};

inline constexpr Widget kViews{"Views", {120, 720, 11160, 6960}};
// Indexed by ReportsWindow::Tab, as is kPreviewNames; a new tab needs an entry in both.
inline constexpr const char* kViewTitles[] = {QT_TRANSLATE_NOOP("PlayerMode", "Machine Meters"),
                                              QT_TRANSLATE_NOOP("PlayerMode", "Player Statement"),
                                              QT_TRANSLATE_NOOP("PlayerMode", "Cash-In Reprint")};
inline constexpr const char* kPreviewNames[] = {"MetersPreview", "StatementPreview",
                                                "ReprintPreview"};
inline constexpr char kPositionCaption[] = QT_TRANSLATE_NOOP("PlayerMode", "Position");
inline constexpr char kPositionName[] = "Position";
inline constexpr char kPositionPlayerName[] = "PositionName";
inline constexpr char kCashInsName[] = "CashIns";
// One heading for each cell, in the order in which showCashIns() fills a row.
inline constexpr const char* kCashInsHeaders[] = {
    QT_TRANSLATE_NOOP("PlayerMode", "Row"),      QT_TRANSLATE_NOOP("PlayerMode", "Date and time"),
    QT_TRANSLATE_NOOP("PlayerMode", "Position"), QT_TRANSLATE_NOOP("PlayerMode", "Name"),
    QT_TRANSLATE_NOOP("PlayerMode", "Way"),      QT_TRANSLATE_NOOP("PlayerMode", "Paid out")};
inline constexpr char kReprintHint[] =
    QT_TRANSLATE_NOOP("PlayerMode", "Choose a cash-in to see its report as it was printed.");
inline constexpr char kBuildingText[] = QT_TRANSLATE_NOOP("PlayerMode", "Reading the journal...");

inline constexpr Widget kPrint{
    "Print", {120, 7920, 1335, 435}, QT_TRANSLATE_NOOP("PlayerMode", "Print")};
inline constexpr Widget kExport{
    "ExportCsv", {1560, 7920, 1635, 435}, QT_TRANSLATE_NOOP("PlayerMode", "Export CSV...")};
// Ends at 9945 + 1335 = 11280, flush with the right edge of the tabs.
inline constexpr Widget kClose{
    "Close", {9945, 7920, 1335, 435}, QT_TRANSLATE_NOOP("PlayerMode", "Close")};

}  // namespace zorbix::layout::reports
