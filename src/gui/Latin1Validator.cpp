/*
 * Refuses input with any character above U+00FF; empty input is acceptable.
 */
#include "gui/Latin1Validator.h"

QValidator::State Latin1Validator::validate(QString& input, int& /*position*/) const {
    for (const QChar c : input)
        if (c.unicode() > 0xFF) return Invalid;
    return Acceptable;
}
