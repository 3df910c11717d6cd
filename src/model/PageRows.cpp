#include "model/PageRows.h"

#include "model/ConfigCatalogue.h"
#include "model/ModelTraits.h"

namespace corvane {

// Finds the Standard row that shows a configuration entry, or -1 if the entry has none. Nearly all
// entries sit at the row of the same number, so only the reordered stretch is searched and the
// rest is returned as it came. Callers must test for -1 before using the result as an index.
int StandardRowOfEntry(int entry) {
    // Entries from 93 upwards belong to the Advanced page and are refused here like negative ones;
    // AdvancedRowOfEntry covers them. The row count can serve as the limit for an entry number
    // because the Standard page has exactly one row per entry.
    if (entry < 0 || entry >= STANDARD_ROW_COUNT) {
        // The same marker for "no row" that AdvancedRowOfEntry returns, so both lookups can be
        // tested in the same way. It cannot be confused with a result, since row numbers start at
        // 0.
        return -1;
    }
    // The page shows entries 14..18 in the order 16, 17, 18, 14, 15.
    for (int row = 14; row <= 18; ++row) {
        // Reads the order from the table instead of repeating it here. Entry 14 is compared with
        // 16, 17 and 18 before it matches at row 17, while entry 16 matches at once at row 14.
        // Reordering rows inside this stretch therefore needs no change here, but moving a row
        // into or out of it means adjusting the loop bounds.
        if (StandardRows[row].entry == entry) {
            return row;
        }
    }
    // Reached only by entries 0 to 13 and 19 to 92, because rows 14 to 18 hold exactly the entries
    // 14 to 18 and the loop has already returned for those. Here entry and row number are the
    // same: entry 24 is row 24.
    return entry;
}

// Counterpart of StandardRowOfEntry for the Advanced page. No search is needed because the
// Advanced rows follow their entries without a gap or a change of order, which RowsComplete
// enforces.
int AdvancedRowOfEntry(int entry) {
    // Advanced entries are numbered straight on from the Standard ones, so the Standard count is
    // the offset: entry 93 gives row 0 and entry 129 gives row 36. A Standard entry comes out
    // negative, for example 92 as -1.
    const int row = entry - STANDARD_ROW_COUNT;
    // Both ends are tested, since the subtraction can leave the table on either side: entry 50
    // gives -43 and entry 139 gives 46, one past the last row, and both become -1. Passing an
    // entry to both lookups thus yields a row from one of them at most.
    return row >= 0 && row < ADVANCED_ROW_COUNT ? row : -1;
}

// Decides whether a row can be used for a model in the given UI language. The tests run from
// strongest to weakest: the model must have the row at all, then the model may be exempt from the
// language flags, and only then does the flag of the current language decide.
bool RowEnabled(const PageRow& row, PrinterModel model, UiLanguage language) {
    // The bounds on the model must stay to the left of the array access, because the short circuit
    // is what keeps an invalid model from indexing outside the row's per-model list. An unknown
    // model simply has no enabled rows. Only the value 1 counts as available; any other value
    // means no.
    if (model < 0 || model >= MODEL_COUNT || row.available[model] != 1) {
        return false;
    }
    // Asked after the range check, so that TraitsOf is called only with a model inside the table.
    // It also comes after the availability test, so the exemption lifts the language flags alone
    // and never brings back a row that the model lacks.
    if (TraitsOf(model).ignoresLanguageFlags) {
        return true;
    }
    // Just one of the two flags is looked at, and every language other than Japanese uses the
    // English one. WEB MONITOR carries 0 and 1, so it is off in the Japanese UI and on in the
    // English one; TOP FORM SENSOR carries 1 and 0 and behaves the other way round. A further UI
    // language would follow the English flags until it gets its own.
    const int32_t off = language == UiLanguage::Japanese ? row.offInJapaneseUi : row.offInEnglishUi;
    // The flags say "off", the reverse of the availability list, so a 0 in the table leaves the
    // row on. Mixing up the two senses when adding a row would hide it where it should appear.
    return off != 1;
}

std::string_view CheckBoxLabel(const PageRow& row, PrinterModel model) {
    if (row.entry == STANDBY_MODE_ENTRY && TraitsOf(model).lcdStandby) {
        return "LCD Standby";
    }
    return EntryLabel(row.entry);
}

// Gives the highest head check position for a model at a chosen resolution. Two facts decide it,
// the width of the head and whether the resolution index is 0, which makes four possible results:
// 848 and 1264 for the normal head, 1344 and 1984 for the wide one.
int32_t HeadCheckMaximum(PrinterModel model, int32_t resolutionIndex) {
    const bool wideHead = TraitsOf(model).wideHead;
    // Index 0 is singled out and every other value, negative ones included, falls through to the
    // larger limits below. The index is not validated, so a caller with no valid selection must
    // settle on an index before calling.
    if (resolutionIndex == 0) {
        // The 848 here is the same number that both head check rows carry as their range maximum
        // in AdvancedRows. RestoredRangeMaximum uses the table value for the normal head and this
        // function for the wide one, so the two places have to be changed together.
        return wideHead ? 1344 : 848;
    }
    // For any index but 0 the limit grows with the same head: from 848 to 1264, or from 1344 to
    // 1984. A position that was valid here can therefore be too large once index 0 is selected,
    // for example 1200 on a normal head.
    return wideHead ? 1984 : 1264;
}

// Gives the upper end of a row's range that goes with its default values. For nearly all rows this
// is the number in the table. The exception is the two head check rows, because the table has room
// for one maximum per row and not one per model.
int32_t RestoredRangeMaximum(const PageRow& row, PrinterModel model) {
    // Compares entry numbers, not row positions, so the test still holds if a row of the Standard
    // table is passed in: its entry lies below 93 and cannot match an Advanced entry by accident,
    // as a bare row index could.
    const bool headCheck = row.entry == HEAD_CHECK_START_POS_ENTRY || row.entry == HEAD_CHECK_STOP_POS_ENTRY;
    if (headCheck && TraitsOf(model).wideHead) {
        // The resolution index is fixed at 0, so the result is 1344 whatever resolution is
        // selected at the moment. This fits the table, where the default text of HEAD CHECK STOP
        // POS is "1344" on models 8 and 9; a range ending at the table's 848 would not contain
        // that value.
        return HeadCheckMaximum(model, 0);
    }
    // Also the way out for head check rows on a normal head, where the table's 848 already equals
    // HeadCheckMaximum at index 0. Rows without an up-down control carry 0 as both minimum and
    // maximum, so for them the 0 returned here is a filler and not a limit to enforce.
    return row.rangeMaximum;
}

}  // namespace corvane
