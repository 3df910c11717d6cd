#pragma once
// The layers below speak UTF-8; Qt's widgets take QString.

#include <QString>
#include <string_view>

namespace corvane {

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace corvane
