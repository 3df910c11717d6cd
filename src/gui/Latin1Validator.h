#pragma once
// Edit boxes of the pages take only what the printer's code page can carry: a character
// outside Latin-1 is refused as it is typed or pasted, never replaced later.

#include <QValidator>

class Latin1Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};
