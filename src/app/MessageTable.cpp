/*
 * Holds the user-visible wording in English and Japanese as constant tables, and finds and fills
 * in the rows. Numbered messages are looked up by resource or error number; reports, status lines
 * and reasons by their enum value. The searches compare a key field instead of indexing, so row
 * order does not have to follow the enums. Message and report texts come back as views of the
 * table's literals, while status lines and reasons pass through FillIn and come back as new
 * strings. Nothing here changes after start-up, so the functions share no mutable state.
 */
#include "app/MessageTable.h"

namespace corvane {

// resource, code, error number, English, Japanese, English box, Japanese box
// clang-format off
const std::array<MessageDefinition, MESSAGE_COUNT> MESSAGES = {{
    {204, 20, 0, "code : 20\r\nImport error. Please check the file.", "code : 20\r\nファイル入力エラーです。ファイルを確認してください。", ERROR_OK, ERROR_OK},
    {206, 21, -1, "code : 21\r\nInvalid data error. Are you sure to continue to import?", "code : 21\r\n無効な項目があります。インポート処理を続行しますか？", ERROR_YES_NO, ERROR_YES_NO},
    {208, 22, 2, "code : 22\r\nExport error.", "code : 22\r\nファイル出力エラーです。", WARNING_OK, WARNING_OK},
    {210, 23, 3, "code : 23\r\nError. Please check the item(s) in red.", "code : 23\r\n設定データに誤りがあります。", ERROR_OK, ERROR_OK},
    {212, 24, 4, "code : 24\r\nPlease select item(s) to configure.", "code : 24\r\n設定する項目を選択して下さい。", ERROR_OK, ERROR_OK},
    {214, 30, 10, "code : 30\r\nOpen port error.", "code : 30\r\nポートのオープンに失敗しました。", ERROR_OK, ERROR_OK},
    {216, 31, 11, "code : 31\r\nData transfer error.", "code : 31\r\n転送中にエラーが発生しました。接続を確認して下さい。", ERROR_OK, ERROR_OK},
    {218, 32, 12, "code : 32\r\nAcquisition data has an error.", "code : 32\r\n取得したデータにエラーがあります。", ERROR_OK, ERROR_OK},
    {220, 40, 20, "code : 40\r\nPlease choose the interfece.", "code : 40\r\nプリンタとの通信インターフェースを選択してください。", ERROR_OK, ERROR_OK},
    {240, 0, -1, "Are you sure to send the configuration?", "プリンタへ設定データを送信しますか？", WARNING_OK_CANCEL, WARNING_YES_NO},
    {242, 0, -1, "Are you sure to restore defaults?", "設定を初期値に戻します。よろしいですか？", WARNING_OK_CANCEL, WARNING_YES_NO},
    {244, 0, -1, "Advanced menu contains mechanically sensitive items. Use at your own risk.", "拡張メニューには機器の性能に影響を与える項目が含まれています。十分ご注意下さい。", WARNING_OK_CANCEL, WARNING_YES_NO},
    {246, 0, -1, "Exit program?", "プログラムを終了しますか？", QUESTION_OK_CANCEL, QUESTION_YES_NO},
    {248, 0, -1, "Are you sure to receive the configuration?", "プリンタから設定データを取得しますか？", WARNING_OK_CANCEL, WARNING_YES_NO},
}};
// clang-format on

const std::array<ReportDefinition, REPORT_COUNT> REPORTS = {{
    {.kind = ReportKind::ReadBackFailed,
     .englishText = "Sent, but the printer could not be read back to verify it.",
     .japaneseText = "送信しましたが、確認のためにプリンターから読み戻せませんでした。",
     .style = ERROR_OK},
    {.kind = ReportKind::ReadBackAllTook,
     .englishText = "All %1 sent items took: the printer answers with the values sent.",
     .japaneseText = "送信した %1 項目はすべてプリンターに反映されました。",
     .style = {MessageIcon::Information, MessageButtons::Ok}},
    {.kind = ReportKind::ReadBackSomeDiffer,
     .englishText = "%2 of %1 sent items did not take: the printer answers otherwise (details: item, sent, "
                    "received).",
     .japaneseText = "送信した %1 項目のうち %2 項目が反映されていません（詳細：項目、送信値、受信値）。",
     .style = WARNING_OK},
    {.kind = ReportKind::SendCancelledPart,
     .englishText =
         "Send cancelled after %1 of %2 bytes: the printer may have taken part of the configuration. "
         "Send it again to be sure.",
     .japaneseText =
         "送信を %2 バイト中 %1 バイトの時点でキャンセルしました。プリンタが設定の一部だけを受け取った"
         "可能性があります。確実にするには、もう一度送信してください。",
     .style = WARNING_OK},
    {.kind = ReportKind::SendCancelledNothing,
     .englishText = "Send cancelled before any of its %2 bytes went out: the printer has taken nothing.",
     .japaneseText =
         "送信をキャンセルしました。%2 バイトのうち送り出したものはなく、プリンタは何も受け取っていません。",
     .style = WARNING_OK},
    {.kind = ReportKind::ReadBackOneTook,
     .englishText = "The one item sent took: the printer answers with the value sent.",
     .japaneseText = "送信した 1 項目はプリンターに反映されました。",
     .style = {MessageIcon::Information, MessageButtons::Ok}},
    {.kind = ReportKind::ReadBackOneDiffers,
     .englishText =
         "The one item sent did not take: the printer answers otherwise (details: item, sent, received).",
     .japaneseText = "送信した 1 項目が反映されていません（詳細：項目、送信値、受信値）。",
     .style = WARNING_OK},
}};

// Returns a reference, so there is no way to answer "not found" as FindMessage does with null.
// Each ReportKind listed in the header has its row, and a new kind needs both a row and a higher
// REPORT_COUNT: with too many rows for the count the array does not compile, with too few the rest
// are zero-filled rows with empty texts.
const ReportDefinition& FindReport(ReportKind kind) {
    for (const ReportDefinition& report : REPORTS) {
        if (report.kind == kind) return report;
    }
    // Reached only by a value without a row; the first row is ReadBackFailed, so such a value
    // shows as an error box and not as a success.
    return REPORTS.front();
}

// The text still has its "%1" and "%2" in it, unlike the results of ReasonLine and StatusLineText,
// so the caller has to run it through FillIn. The numbers are fixed per kind, not per text:
// SendCancelledNothing uses only "%2", so it needs both values passed, or "%2" stays visible.
std::string_view ReportText(const ReportDefinition& report, UiLanguage language) {
    return language == UiLanguage::Japanese ? report.japaneseText : report.englishText;
}

// clang-format off
const std::array<StatusDefinition, STATUS_TEXT_COUNT> STATUS_TEXTS = {{
    {StatusText::Sent,             "Sent %1 bytes to %2 at %3.",            "%2 へ %1 バイトを送信しました（%3）。"},
    {StatusText::Received,         "Received %1 from %2: %3 items.",        "%2 から%1を受信しました：%3 項目。"},
    {StatusText::SendCancelled,    "Send cancelled after %1 of %2 bytes.",  "送信をキャンセルしました（%2 バイト中 %1 バイト送信済み）。"},
    {StatusText::ReceiveCancelled, "Receive cancelled: nothing changed.",   "受信をキャンセルしました：変更はありません。"},
    {StatusText::Imported,         "Imported %1: %2 items.",                "%1 をインポートしました：%2 項目。"},
    {StatusText::Exported,         "Exported to %1.",                       "%1 にエクスポートしました。"},
    {StatusText::Restored,         "Restored the defaults of %1.",          "%1 の初期値に戻しました。"},
    {StatusText::SendFailed,       "Send failed: code %1.",                 "送信できませんでした：code %1。"},
    {StatusText::ReceiveFailed,    "Receive failed: code %1.",              "受信できませんでした：code %1。"},
    {StatusText::ImportFailed,     "Import failed: code %1.",               "インポートできませんでした：code %1。"},
    {StatusText::ExportFailed,     "Export failed: code %1.",               "エクスポートできませんでした：code %1。"},
}};
// clang-format on

// clang-format off
const std::array<ReasonDefinition, REASON_COUNT> REASONS = {{
    {ReasonText::SystemFailed,           "failed",                                                  "失敗しました"},
    {ReasonText::SystemError,            "%1: %2",                                                  "%1：%2"},
    {ReasonText::NoDeviceChosen,         "no device chosen",                                        "デバイスが選ばれていません"},
    {ReasonText::NotADevice,             "%1: not a serial, parallel or USB printer device",        "%1：シリアル、パラレル、USB のプリンタデバイスではありません"},
    {ReasonText::SerialNeedsGroup,       "%1: %2 \u2014 serial ports need the dialout group",        "%1：%2 \u2014 シリアルポートには dialout グループが必要です"},
    {ReasonText::PrinterNeedsGroup,      "%1: %2 \u2014 printer devices need the lp group",          "%1：%2 \u2014 プリンタデバイスには lp グループが必要です"},
    {ReasonText::DeviceInUse,            "%1: in use by another program",                           "%1：ほかのプログラムが使用中です"},
    {ReasonText::NoSuchDevice,           "%1: no such device",                                      "%1：そのようなデバイスはありません"},
    {ReasonText::SerialSettingsRefused,  "%1: the serial settings were refused (%2)",               "%1：シリアル設定が受け付けられませんでした（%2）"},
    {ReasonText::NoHostChosen,           "no host chosen",                                          "ホストが選ばれていません"},
    {ReasonText::HostNotFound,           "%1: host not found",                                      "%1：ホストが見つかりません"},
    {ReasonText::ProbeFailed,            "%1: the reachability check (ICMP echo) failed: %2%3",     "%1：到達確認（ICMP エコー）に失敗しました：%2%3"},
    {ReasonText::NoEchoReply,            "%1: no answer to the reachability check (ICMP echo) within %2 ms; a network that drops echo requests needs corvane-cli --no-probe",
                                         "%1：到達確認（ICMP エコー）に %2 ms 以内の応答がありません。エコー要求を捨てるネットワークでは corvane-cli --no-probe が必要です"},
    {ReasonText::ConnectionRefused,      "%1: connection refused",                                  "%1：接続を拒否されました"},
    {ReasonText::NoConnectionWithin,     "%1: no connection within %2",                             "%1：%2 以内に接続できませんでした"},
    {ReasonText::Cancelled,              "cancelled",                                               "キャンセルされました"},
    {ReasonText::WriteTookNothing,       "the printer took no data for %1 (the write's time limit)", "プリンタが %1 のあいだデータを受け取りませんでした（書き込みの制限時間）"},
    {ReasonText::SendUnacknowledged,     "the printer acknowledged nothing for %1 (the send's time limit)", "プリンタが %1 のあいだ何も受信確認しませんでした（送信の制限時間）"},
    {ReasonText::ConnectionDropped,      "the printer reset or dropped the connection",             "プリンタが接続をリセットしたか切断しました"},
    {ReasonText::LineNotQuiet,           "the line never went quiet before the request: bytes kept arriving (another device or program may be sending on it)",
                                         "要求の前に回線が静かになりませんでした：バイトが届き続けています（ほかの機器かプログラムが送信しているかもしれません）"},
    {ReasonText::ResetAfterAcknowledging, "the printer reset the connection after acknowledging every byte: it dropped them unread (busy, restarting, or taken by another job)",
                                         "プリンタはすべてのバイトを受信確認したあとで接続をリセットしました：読まずに捨てています（処理中、再起動中、またはほかのジョブの処理中）"},
    {ReasonText::PortNotOpen,            "the port is not open",                                    "ポートが開いていません"},
    {ReasonText::NothingToWrite,         "nothing to write",                                        "書き込むものがありません"},
    {ReasonText::AnswerTooLong,          "the answer exceeded %1 bytes",                            "応答が %1 バイトを超えました"},
    {ReasonText::ClosedWithoutAnswer,    "the printer closed the connection without answering",     "プリンタは応答せずに接続を閉じました"},
    {ReasonText::SentNothingWithin,      "the printer sent nothing within %1",                      "プリンタは %1 以内に何も送ってきませんでした"},
    {ReasonText::ClosedBeforeEnd,        "the printer closed the connection before the answer's \"END\" line", "プリンタは応答の \"END\" 行の前に接続を閉じました"},
    {ReasonText::StillArriving,          "the answer was still arriving when the %1 limit ended (%2 so far)", "%1 の制限時間が終わったとき、応答はまだ届いている途中でした（ここまで %2）"},
    {ReasonText::ListingBeforePrefix,    "the answer begins with listing lines instead of the two prefix lines: the rest of an earlier answer may still have been arriving",
                                         "応答が 2 行の前置き行ではなく一覧の行で始まっています：前の応答の残りがまだ届いていたのかもしれません"},
    {ReasonText::NoPrefixLines,          "the answer begins with neither of the two prefix lines",  "応答が 2 行の前置き行のどちらでも始まっていません"},
    {ReasonText::LineOfNoItem,           "line %1 is no item of %2: %3",                            "%1 行目は %2 の項目ではありません：%3"},
    {ReasonText::NoModelKnowsIt,         "; no model knows it",                                     "。どのモデルの項目でもありません"},
    {ReasonText::KnownTo,                "; known to %1",                                           "。%1 の項目です"},
    {ReasonText::PrinterSentNothing,     "the printer sent nothing",                                "プリンタは何も送ってきませんでした"},
    {ReasonText::NoInformationKeys,      "the answer holds none of the information keys",           "応答に情報のキーがひとつもありません"},
    {ReasonText::ValuesShownInRed,       "the answer holds values the model does not take (shown in red)", "応答にこのモデルが受け付けない値があります（赤で表示）"},
    {ReasonText::NoQueue,                "%1: no such print queue, or the scheduler cannot be reached", "%1：そのような印刷キューがないか、スケジューラに接続できません"},
    {ReasonText::QueueRefusedJob,        "%1: the print queue refused the job",                     "%1：印刷キューがジョブを受け付けませんでした"},
    {ReasonText::NothingTicked,          "no row of the Standard page is ticked (the Advanced page takes part only once unlocked)",
                                         "基本ページのどの行も選択されていません（拡張ページはロック解除後にだけ対象になります）"},
    {ReasonText::NothingTickedEither,    "no row of the Standard or Advanced page is ticked",       "基本ページにも拡張ページにも選択された行がありません"},
    {ReasonText::CannotBeRead,           "cannot be read",                                          "読み込めません"},
    {ReasonText::FileTooLarge,           "%1: larger than a settings file can be (%2 KiB)",         "%1：設定ファイルとして大きすぎます（%2 KiB まで）"},
    {ReasonText::NotASettingsFile,       "%1: not a settings file (it must begin with the two prefix lines)", "%1：設定ファイルではありません（2 行の前置き行で始まる必要があります）"},
}};
// clang-format on

const MessageDefinition* FindMessage(int32_t resource) {
    // Clears the lowest bit so that both members of a pair reach the same row: 241 becomes 240,
    // and 240 stays. This relies on every englishResource in the table being even; a row with an
    // odd one could not be found.
    const int32_t english = resource - (resource & 1);
    for (const MessageDefinition& message : MESSAGES) {
        if (message.englishResource == english) return &message;
    }
    // Numbers between or beyond the pairs end here, such as 238, so callers must test for null
    // before using the row.
    return nullptr;
}

// Error number 0 is a real one (the import error, code 20), so zero must not be treated as "no
// error" here. Number 1 has no row, because the code 21 message is a question and carries -1; it
// gives null like other unused numbers.
const MessageDefinition* FindError(int32_t errorNumber) {
    // Several rows share -1 as the mark of a question. Without this test a lookup of -1 would
    // return the first of them, the import question of resource 206.
    if (errorNumber < 0) return nullptr;
    for (const MessageDefinition& message : MESSAGES) {
        // The numbers from 0 up appear once each in the table, so the first match is the only one.
        // A new row has to keep that, or the later of two equal rows is never found.
        if (message.errorNumber == errorNumber) return &message;
    }
    return nullptr;
}

// The reverse of the rounding in FindMessage: the row of 204 gives 204 for English and 205 for
// Japanese, and either number leads back to the same row.
int32_t MessageResource(const MessageDefinition& message, UiLanguage language) {
    return message.englishResource + (language == UiLanguage::Japanese ? 1 : 0);
}

// Any language other than Japanese gets the English text. For a row of MESSAGES the view points at
// a string literal and stays valid for the whole run.
std::string_view MessageText(const MessageDefinition& message, UiLanguage language) {
    return language == UiLanguage::Japanese ? message.japaneseText : message.englishText;
}

// The style depends on the language as well as on the row: the send question (240) has OK and
// Cancel in English but Yes and No in Japanese. The agreeing answer is therefore Ok in one and Yes
// in the other, which is why a caller should test it with Proceeds and not against one value.
MessageStyle MessageStyleOf(const MessageDefinition& message, UiLanguage language) {
    return language == UiLanguage::Japanese ? message.japaneseStyle : message.englishStyle;
}

// The number alone picks the language, with no UiLanguage passed in: 204 gives the English import
// error and 205 the Japanese one.
std::string_view ResourceText(int32_t resource) {
    const MessageDefinition* message = FindMessage(resource);
    // An empty view means an unknown number without ambiguity, since each row has text in both
    // languages.
    if (!message) return {};
    // FindMessage drops the lowest bit for its search, so the language has to be taken from the
    // number as it was passed in.
    return MessageText(*message, (resource & 1) ? UiLanguage::Japanese : UiLanguage::English);
}

// Makes one pass from left to right and appends to a separate string, so inserted text is never
// scanned again: "%1: %2" with "a%2" and "b" gives "a%2: b". Values are picked by number, which
// lets a Japanese pattern use them in another order than the English one. The result owns its
// characters, so the values need to live only for the call.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // The length is tested before the next character is read, so a "%" at the end is copied as
        // it is. "%0" is no placeholder either. Only one digit is read: "%10" means "%1" followed
        // by a "0".
        const bool numbered =
            pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
        // The digits count from 1 and the list from 0, so "%2" gives index 1. Plain characters get
        // values.size(), an index one past the end, so the one test below sends both them and
        // numbers without a value to the copying branch.
        const size_t number = numbered ? static_cast<size_t>(pattern[i + 1] - '1') : values.size();
        if (number < values.size()) {
            text += *(values.begin() + number);
            // Steps over the digit; the loop's own increment steps over the "%". Without it the
            // digit would be printed after the value.
            ++i;
        } else {
            // For a number without a value only the "%" is copied here, and the digit follows as a
            // plain character in the next round, so "%3" with two values comes out unchanged.
            text += pattern[i];
        }
    }
    return text;
}

// Some patterns expect the caller to bring or join punctuation. ProbeFailed has "%2%3" with
// nothing between them, so a third value must carry its own separator, or be empty. NoModelKnowsIt
// and KnownTo begin with theirs, so they read as the continuation of a reason before them.
std::string ReasonLine(ReasonText which, UiLanguage language,
                       std::initializer_list<std::string_view> values) {
    for (const ReasonDefinition& reason : REASONS) {
        // AnswerTooLong with "4096" gives "the answer exceeded 4096 bytes". When the values are
        // left out, a pattern without numbers passes through FillIn unchanged, but one with
        // numbers shows them raw.
        if (reason.which == which)
            return FillIn(language == UiLanguage::Japanese ? reason.japanese : reason.english, values);
    }
    // An enum value without a row gives an empty string, not an error, so a missing row would show
    // only as a blank reason. A new reason needs its enum value, its row and a higher REASON_COUNT
    // together.
    return {};
}

// The values go in the order noted beside each StatusText value, the same for both languages.
// `values` has no default here, so even ReceiveCancelled, which uses none, needs an empty list.
std::string StatusLineText(StatusText which, UiLanguage language,
                           std::initializer_list<std::string_view> values) {
    for (const StatusDefinition& status : STATUS_TEXTS) {
        // SendCancelled with "512" and "2048" gives "Send cancelled after 512 of 2048 bytes."; the
        // Japanese pattern names the 2048 first from the same list.
        if (status.which == which)
            return FillIn(language == UiLanguage::Japanese ? status.japanese : status.english, values);
    }
    // As in ReasonLine, a value without a row gives an empty line.
    return {};
}

}  // namespace corvane
