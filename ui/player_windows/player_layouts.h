#pragma once
// The five player-mode windows as layout data in twips: window sizes, widget rectangles,
// divider lines and the texts the designs give. The windows build themselves from these.

#include "player_mode/cash_in.h"
#include "ui/widgets/twips.h"

namespace zorbix::layout {

struct Widget {
    const char* name;
    TwipsRect rect;
    const char* text = "";
};

// A divider from (x1, y1) to (x2, y2); drawn 3 pixels wide in dark red.
struct Line {
    const char* name;
    int x1, y1, x2, y2;
};

inline constexpr unsigned kDividerBgr = 0x000080;
inline constexpr int kDividerPixels = 3;
inline constexpr double kLabelPoints = 12;
inline constexpr double kTextBoxPoints = 9.75;

namespace buy {
inline constexpr int kWidth = 4575, kHeight = 1770;
inline constexpr Widget kLabel1{
    "Label1", {120, 120, 2175, 375}, QT_TRANSLATE_NOOP("PlayerMode", "Access Code")};
inline constexpr Widget kLabel2{
    "Label2", {2640, 120, 1815, 375}, QT_TRANSLATE_NOOP("PlayerMode", "Amount")};
inline constexpr Widget kText1{"Text1", {120, 600, 2175, 375}};
inline constexpr Widget kText2{"Text2", {2640, 600, 1815, 375}};
inline constexpr Line kLines[] = {{"Line2", 2460, 60, 2460, 960}, {"Line1", 60, 1080, 4440, 1080}};
inline constexpr Widget kOk{
    "Command1", {120, 1260, 855, 435}, QT_TRANSLATE_NOOP("PlayerMode", "OK")};
inline constexpr Widget kCancel{
    "Command2", {1080, 1260, 855, 435}, QT_TRANSLATE_NOOP("PlayerMode", "Cancel")};
}  // namespace buy

namespace new_user {
inline constexpr int kWidth = 5205, kHeight = 2985;
inline constexpr Widget kCodeCaption{
    "Label3", {120, 120, 2115, 375}, QT_TRANSLATE_NOOP("PlayerMode", "Access Code")};
inline constexpr Widget kCode{"Label2", {2340, 120, 2715, 375}};
inline constexpr Widget kNameCaption{
    "Label1", {120, 780, 2115, 375}, QT_TRANSLATE_NOOP("PlayerMode", "Name")};
inline constexpr Widget kName{"Text1", {2340, 780, 2715, 375}};
inline constexpr Widget kLimitCaption{
    "Label5", {120, 1260, 2115, 375}, QT_TRANSLATE_NOOP("PlayerMode", "Credit Limit")};
inline constexpr Widget kLimit{"Text2", {2340, 1260, 2715, 375}};
inline constexpr Widget kPaymentCaption{
    "Label4", {120, 1740, 2115, 375}, QT_TRANSLATE_NOOP("PlayerMode", "Payment")};
inline constexpr Widget kPayment{"Text3", {2340, 1740, 2715, 375}};
inline constexpr Line kLines[] = {{"Line1", 120, 600, 5100, 600}, {"Line2", 60, 2280, 5040, 2280}};
inline constexpr Widget kOk{
    "Command1", {120, 2400, 975, 495}, QT_TRANSLATE_NOOP("PlayerMode", "OK")};
inline constexpr Widget kCancel{
    "Command2", {1200, 2400, 975, 495}, QT_TRANSLATE_NOOP("PlayerMode", "Cancel")};
inline constexpr unsigned kCodeBackBgr = 0x00FFFF;  // yellow
}  // namespace new_user

namespace admin {
inline constexpr int kWidth = 9150, kHeight = 4935;
inline constexpr Widget kGrid{"Grid1", {120, 120, 8895, 2295}};
inline constexpr double kGridPoints = 9.75;
inline constexpr Widget kHint{"Label2", {1500, 2460, 5775, 255}};
inline constexpr Widget kAdd{"Add", {2880, 2700, 975, 435}, QT_TRANSLATE_NOOP("PlayerMode", "Add")};
inline constexpr Widget kDelete{
    "Command2", {3900, 2700, 975, 435}, QT_TRANSLATE_NOOP("PlayerMode", "Delete")};
inline constexpr Widget kModify{
    "Command3", {4920, 2700, 1035, 435}, QT_TRANSLATE_NOOP("PlayerMode", "Modify")};
inline constexpr Widget kPrint{
    "Command5", {7980, 2700, 1035, 435}, QT_TRANSLATE_NOOP("PlayerMode", "Print")};
// Beyond the design: the game history of every player, in the free space left of Print.
inline constexpr Widget kHistory{
    "History", {6900, 2700, 1035, 435}, QT_TRANSLATE_NOOP("PlayerMode", "History...")};
inline constexpr Widget kRestrictive{
    "Check1", {120, 3600, 2595, 255}, QT_TRANSLATE_NOOP("PlayerMode", "Set Restrictive Play Mode")};
inline constexpr Widget kPasswordCaption{
    "Label1", {6540, 3360, 2475, 315}, QT_TRANSLATE_NOOP("PlayerMode", "New Password")};
inline constexpr Widget kPassword{"Text1", {6540, 3780, 2475, 315}};
inline constexpr Line kLines[] = {{"Line1", 120, 3240, 9120, 3240},
                                  {"Line2", 4380, 3360, 4380, 4140},
                                  {"Line3", 9060, 4260, 60, 4260}};
inline constexpr Widget kAccept{
    "Command1", {120, 4380, 915, 435}, QT_TRANSLATE_NOOP("PlayerMode", "Accept")};
inline constexpr Widget kCancel{
    "Command4", {1140, 4380, 915, 435}, QT_TRANSLATE_NOOP("PlayerMode", "Cancel")};
inline constexpr Widget kExit{
    "Command6", {7680, 4380, 1335, 435}, QT_TRANSLATE_NOOP("PlayerMode", "Exit Program")};
// Beyond the design: the operator's books, in the free stretch of the bottom row.
inline constexpr Widget kReports{
    "Reports", {2880, 4380, 1335, 435}, QT_TRANSLATE_NOOP("PlayerMode", "Reports...")};
// Beyond the design: the venue's connection state, for the operator, in the free space between
// the mode and the password; its settings beside Reports.
inline constexpr Widget kVenueState{"VenueState", {4500, 3330, 1950, 870}};
inline constexpr double kVenueStatePoints = 7.5;
inline constexpr Widget kVenue{
    "Venue", {4320, 4380, 1335, 435}, QT_TRANSLATE_NOOP("PlayerMode", "Venue...")};
// Beyond the design, only when the players are the venue's: a silent machine's player freed,
// in the free space left of Add.
inline constexpr Widget kRelease{
    "Release", {1800, 2700, 1035, 435}, QT_TRANSLATE_NOOP("PlayerMode", "Release...")};
// Beyond the design: the administrator's full check of the journal, beside Venue.
inline constexpr Widget kCheckJournal{
    "CheckJournal", {5760, 4380, 1335, 435}, QT_TRANSLATE_NOOP("PlayerMode", "Check Journal")};
}  // namespace admin

// Cash_In and PlayerInfo share four captioned value fields; only their tops differ.
namespace summary {
inline constexpr int kLefts[] = {180, 2220, 4260, 6300};
inline constexpr int kFieldWidth = 1815, kFieldHeight = 315;
inline constexpr const char* kCaptionNames[] = {"Label3", "Label5", "Label7", "Label9"};
inline constexpr const char* kCaptions[] = {
    QT_TRANSLATE_NOOP("PlayerMode", "Name"), QT_TRANSLATE_NOOP("PlayerMode", "Bank"),
    QT_TRANSLATE_NOOP("PlayerMode", "Dept"), QT_TRANSLATE_NOOP("PlayerMode", "Limit")};
// What a screen reader calls the four values: the captions, with the debt spelt out.
inline constexpr const char* kSpokenCaptions[] = {
    QT_TRANSLATE_NOOP("PlayerMode", "Name"), QT_TRANSLATE_NOOP("PlayerMode", "Bank"),
    QT_TRANSLATE_NOOP("PlayerMode", "Debt"), QT_TRANSLATE_NOOP("PlayerMode", "Limit")};
inline constexpr const char* kValueNames[] = {"Label2", "Label4", "Label6", "Label8"};
inline constexpr double kPoints = 9.75;
inline constexpr unsigned kValueBgr = 0x00FF00;  // green on black
}  // namespace summary

namespace cash_in {
inline constexpr int kWidth = 8250, kHeight = 3495;
inline constexpr int kCaptionTop = 120, kValueTop = 540;
inline constexpr Widget kExplanation{
    "Label1",
    {180, 1080, 7935, 1575},
    QT_TRANSLATE_NOOP(
        "PlayerMode",
        "You have elected to cash-in your current bank account funds. If you have accumulated a "
        "dept, "
        "your dept will be subtracted from your winnings (bank). If your winnings is greater than "
        "your dept you may still apply towards your dept, in this case you will have a negative "
        "dept "
        "which will increase your credit limit. If your winnings is under your dept then the total "
        "amount will be applied towards your dept with a dept still in effect. Once you cash-in "
        "the "
        "bank will revert back to $0.")};
inline constexpr Line kLines[] = {{"Line1", 60, 960, 8160, 960}, {"Line2", 60, 2820, 8160, 2820}};
inline constexpr Widget kPrint{"Command1", {180, 2940, 1875, 435}, kPrintWinningsCaption};
inline constexpr Widget kApply{"Command2", {2160, 2940, 1875, 435}, kApplyTowardDebtCaption};
inline constexpr Widget kCancel{
    "Command3", {6660, 2940, 1455, 435}, QT_TRANSLATE_NOOP("PlayerMode", "Cancel")};
}  // namespace cash_in

namespace player_info {
inline constexpr int kWidth = 8280, kHeight = 1830;
inline constexpr int kCaptionTop = 180, kValueTop = 600;
inline constexpr Line kLines[] = {{"Line2", 60, 1200, 8160, 1200}};
inline constexpr Widget kOk{
    "Command1", {3660, 1320, 975, 375}, QT_TRANSLATE_NOOP("PlayerMode", "OK")};
}  // namespace player_info

}  // namespace zorbix::layout
