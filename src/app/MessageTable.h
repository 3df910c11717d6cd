#pragma once
// The numbered bilingual messages: every text the application puts in a message box, with
// its string resource numbers (even English, next odd Japanese), its code and its box style.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "model/PrinterModel.h"

namespace corvane {

// Information: a report the window makes of its own (no numbered message uses it).
enum class MessageIcon : uint8_t { Error, Warning, Question, Information };
enum class MessageButtons : uint8_t { Ok, OkCancel, YesNo };
enum class MessageAnswer : uint8_t { Ok, Cancel, Yes, No };

struct MessageStyle {
    MessageIcon icon;
    MessageButtons buttons;
    bool operator==(const MessageStyle&) const = default;
};

// True for the answers an operation proceeds on.
constexpr bool Proceeds(MessageAnswer answer) {
    return answer == MessageAnswer::Ok || answer == MessageAnswer::Yes;
}

struct MessageDefinition {
    int32_t englishResource;  // the Japanese text is englishResource + 1
    int32_t code;             // the code in the text; 0 for questions without one
    int32_t errorNumber;      // what an operation reports (code - 20); -1 for a question
    std::string_view englishText;
    std::string_view japaneseText;
    MessageStyle englishStyle;
    MessageStyle japaneseStyle;
};

constexpr MessageStyle ERROR_OK{MessageIcon::Error, MessageButtons::Ok};
constexpr MessageStyle WARNING_OK{MessageIcon::Warning, MessageButtons::Ok};
constexpr MessageStyle ERROR_YES_NO{MessageIcon::Error, MessageButtons::YesNo};
constexpr MessageStyle WARNING_OK_CANCEL{MessageIcon::Warning, MessageButtons::OkCancel};
constexpr MessageStyle WARNING_YES_NO{MessageIcon::Warning, MessageButtons::YesNo};
constexpr MessageStyle QUESTION_OK_CANCEL{MessageIcon::Question, MessageButtons::OkCancel};
constexpr MessageStyle QUESTION_YES_NO{MessageIcon::Question, MessageButtons::YesNo};

// Resource numbers of the questions, English member of each pair.
constexpr int32_t MSG_IMPORT_INVALID = 206;
constexpr int32_t MSG_CONFIRM_SEND = 240;
constexpr int32_t MSG_CONFIRM_RESTORE = 242;
constexpr int32_t MSG_ADVANCED_WARNING = 244;
constexpr int32_t MSG_CONFIRM_EXIT = 246;
constexpr int32_t MSG_CONFIRM_RECEIVE = 248;

// Error numbers the operations report; the message shows code 20 + n.
constexpr int32_t ERROR_IMPORT = 0;            // code 20
constexpr int32_t ERROR_EXPORT = 2;            // code 22
constexpr int32_t ERROR_INVALID_ITEM = 3;      // code 23
constexpr int32_t ERROR_NOTHING_SELECTED = 4;  // code 24
constexpr int32_t ERROR_OPEN_PORT = 10;        // code 30
constexpr int32_t ERROR_TRANSFER = 11;         // code 31
constexpr int32_t ERROR_ACQUISITION = 12;      // code 32
constexpr int32_t ERROR_NO_INTERFACE = 20;     // code 40

constexpr int MESSAGE_COUNT = 14;
extern const std::array<MessageDefinition, MESSAGE_COUNT> MESSAGES;

// The row holding a resource number (either member of the pair), or nothing.
const MessageDefinition* FindMessage(int32_t resource);
// The row of an error number, or nothing: numbers without a message show nothing.
const MessageDefinition* FindError(int32_t errorNumber);

// Resource number, text and box style of a row in a language.
int32_t MessageResource(const MessageDefinition& message, UiLanguage language);
std::string_view MessageText(const MessageDefinition& message, UiLanguage language);
MessageStyle MessageStyleOf(const MessageDefinition& message, UiLanguage language);

// The text of a resource number (English if even, Japanese if odd); empty when unknown.
std::string_view ResourceText(int32_t resource);

// Reports of no number and no code, boxes the window shows of its own: the outcome of the
// read-back after a Send. "%1" stands for the count of sent items, "%2" for the count the
// printer does not confirm.
// The cancelled Send: "%1" the bytes the printer took, "%2" the bytes of the frame. Worded by
// count: the "One" kinds are the read-back of a send of one item.
enum class ReportKind : uint8_t {
    ReadBackFailed,
    ReadBackAllTook,
    ReadBackSomeDiffer,
    SendCancelledPart,
    SendCancelledNothing,
    ReadBackOneTook,
    ReadBackOneDiffers,
};

struct ReportDefinition {
    ReportKind kind;
    std::string_view englishText;
    std::string_view japaneseText;
    MessageStyle style;
};

constexpr int REPORT_COUNT = 7;
extern const std::array<ReportDefinition, REPORT_COUNT> REPORTS;

const ReportDefinition& FindReport(ReportKind kind);
std::string_view ReportText(const ReportDefinition& report, UiLanguage language);

// The status line under the command buttons: what the last command did, never in a box.
enum class StatusText : uint8_t {
    Sent,              // bytes, target, time
    Received,          // scope, target, items
    SendCancelled,     // bytes written, bytes of the frame
    ReceiveCancelled,  //
    Imported,          // file, items
    Exported,          // file
    Restored,          // model
    SendFailed,        // code
    ReceiveFailed,     // code
    ImportFailed,      // code
    ExportFailed,      // code
};

struct StatusDefinition {
    StatusText which;
    std::string_view english;  // "%1" to "%3" stand for the values, in the order listed above
    std::string_view japanese;
};

constexpr int STATUS_TEXT_COUNT = 11;
extern const std::array<StatusDefinition, STATUS_TEXT_COUNT> STATUS_TEXTS;

// The reasons beside a numbered message, the window's details and corvane-cli's second line:
// what failed and why, each in both languages. "%1" to "%3" are the device, host or count.
enum class ReasonText : uint8_t {
    SystemFailed,
    SystemError,
    NoDeviceChosen,
    NotADevice,
    SerialNeedsGroup,
    PrinterNeedsGroup,
    DeviceInUse,
    NoSuchDevice,
    SerialSettingsRefused,
    NoHostChosen,
    HostNotFound,
    ProbeFailed,
    NoEchoReply,
    ConnectionRefused,
    NoConnectionWithin,
    Cancelled,
    WriteTookNothing,
    SendUnacknowledged,
    ConnectionDropped,
    LineNotQuiet,
    ResetAfterAcknowledging,
    PortNotOpen,
    NothingToWrite,
    AnswerTooLong,
    ClosedWithoutAnswer,
    SentNothingWithin,
    ClosedBeforeEnd,
    StillArriving,
    ListingBeforePrefix,
    NoPrefixLines,
    LineOfNoItem,
    NoModelKnowsIt,
    KnownTo,
    PrinterSentNothing,
    NoInformationKeys,
    ValuesShownInRed,
    NoQueue,
    QueueRefusedJob,
    NothingTicked,
    NothingTickedEither,
    CannotBeRead,
    FileTooLarge,
    NotASettingsFile,
};

struct ReasonDefinition {
    ReasonText which;
    std::string_view english;
    std::string_view japanese;
};

constexpr int REASON_COUNT = 43;
extern const std::array<ReasonDefinition, REASON_COUNT> REASONS;

// The reason in a language with its values put in.
std::string ReasonLine(ReasonText which, UiLanguage language,
                       std::initializer_list<std::string_view> values = {});

// `pattern` with "%1" to "%9" replaced by the values in order; a value is never read as a
// pattern itself, a number without a value stays as it is.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

// The status text in a language with its values put in.
std::string StatusLineText(StatusText which, UiLanguage language,
                           std::initializer_list<std::string_view> values);

}  // namespace corvane
